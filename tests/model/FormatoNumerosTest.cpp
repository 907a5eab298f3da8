#include "model/FormatoNumeros.h"
#include "model/Recinto.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace kai {
namespace {

TEST(FormatoG, SingleUsesCommaAndAtMostSevenDigits) {
    struct Caso {
        float x;
        const char* texto;
    };
    const Caso casos[] = {
        {6.5f, "6,5"},
        {3.0f, "3"},
        {0.1f, "0,1"},
        {0.7f, "0,7"},
        {0.0001f, "0,0001"},
        {-0.0f, "0"},
        {186.55f, "186,55"},
        {1234567.0f, "1234567"},
        {2.0f / 3.0f, "0,6666667"},
        {-12.25f, "-12,25"},
        {1600000.0f, "1600000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoG(c.x), c.texto) << c.x;
}

TEST(FormatoG, DoubleShowsFifteenDigits) {
    EXPECT_EQ(FormatoG(186.549995660782), "186,549995660782");
    EXPECT_EQ(FormatoG(0.1), "0,1");
    EXPECT_EQ(FormatoG(350.0), "350");
}

// The volume keeps the single-precision product unchanged; its texts show 7 significant digits of it.
TEST(FormatoVolumen, RoomsWhoseProductsCarryNoise) {
    struct Caso {
        float ancho, alto, largo;
        const char* volumen;    // 7 significant digits of the single product
        const char* unDecimal;  // those digits rounded again, halves to even
        const char* dosDecimas; // 0,2·V, from the widened volume
    };
    const Caso casos[] = {
        {9.0f, 4.8f, 2.9f, "125,28", "125,3", "25,056"},      // 125,28000640…
        {6.5f, 3.5f, 8.2f, "186,55", "186,6", "37,31"},       // 186,55000305…; 186,55 → 186,6 (5 is odd)
        {7.3f, 3.1f, 9.7f, "219,511", "219,5", "43,9022"},    // 219,51098632…
        {5.55f, 2.7f, 6.15f, "92,15775", "92,2", "18,43155"}, // 92,15775299…
        {10.0f, 5.0f, 7.0f, "350", "350", "70"},
        {0.1f, 0.1f, 0.1f, "0,001", "0", "0,0002"}, // 0,00100000004749…
    };
    for (const auto& c : casos) {
        const double v = VolumenDeDimensiones(c.ancho, c.alto, c.largo);
        // Stored exactly as the single-precision product: T, A and A/V start from the same value.
        EXPECT_EQ(v, static_cast<double>(c.ancho * c.alto * c.largo));
        EXPECT_EQ(FormatoVolumen(v), c.volumen) << c.volumen;
        EXPECT_EQ(FormatoVolumen(v, 1), c.unDecimal) << c.volumen;
        EXPECT_EQ(FormatoVolumen(v * 0.2), c.dosDecimas) << c.volumen;
    }
    EXPECT_EQ(FormatoVolumen(350.9572f * 0.2), "70,19144"); // 70,191442871…
    EXPECT_EQ(FormatoVolumen(250.0 * 0.024, 2), "6");
}

TEST(FormatoVolumen, SevenDigitsHalvesToEvenAndNoExponent) {
    EXPECT_EQ(FormatoVolumen(1234567.5), "1234568");       // exact tie: 7 is odd, up
    EXPECT_EQ(FormatoVolumen(1234568.5), "1234568");       // exact tie: 8 stays
    EXPECT_EQ(FormatoVolumen(1.0 / 2048), "0,0004882812"); // 0,00048828125: tie, 2 stays
    EXPECT_EQ(FormatoVolumen(123456789.0), "123456800");
    EXPECT_EQ(FormatoVolumen(0.0), "0");
    EXPECT_EQ(FormatoVolumen(-0.04, 1), "0");
    EXPECT_EQ(FormatoVolumen(99.96, 1), "100"); // the carry reaches a new digit
    EXPECT_EQ(FormatoVolumen(0.04, 1), "0");
    EXPECT_EQ(FormatoVolumen(0.06, 1), "0,1");
}

TEST(FormatoR, RoundsTheExactStoredValueHalvesToEven) {
    struct Caso {
        double x;
        int n;
        const char* texto;
    };
    const Caso casos[] = {
        {0.5, 2, "0,5"},                                               // no trailing zeros
        {0.125, 2, "0,12"},                                            // exact tie: even digit
        {0.375, 2, "0,38"},                                            // exact tie: even digit upwards
        {2.5, 0, "2"},         {3.5, 0, "4"},     {0.45, 1, "0,5"},    // the double 0.45 lies above the tie
        {0.45f, 1, "0,4"},                                             // the single 0.45 lies below it
        {0.47f, 1, "0,5"},     {0.64f, 1, "0,6"}, {-0.04, 1, "0"},     // no negative zero
        {186.55f, 1, "186,6"}, {12.5, 2, "12,5"}, {0.655f, 2, "0,65"}, // 0,6549999..., stored below the half
        {3.0, 3, "3"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoR(c.x, c.n), c.texto) << c.x << " a " << c.n;
}

// A compared value never reads equal to its limit, or on its complying side, against the verdict.
TEST(FormatoFrenteALimite, AddsDecimalsUntilTheTextsAgreeWithTheVerdict) {
    struct Caso {
        float valor;
        float limite;
        Exigencia exigencia;
        bool cumple;
        const char* textoValor;
        const char* textoLimite;
    };
    const Caso casos[] = {
        {0.55f, 0.5f, Exigencia::Maximo, false, "0,55", "0,5"},     // two decimals are enough
        {0.702f, 0.7f, Exigencia::Maximo, false, "0,702", "0,7"},   // «0,7» beside «NO cumple»
        {0.7004f, 0.7f, Exigencia::Maximo, false, "0,7004", "0,7"}, // up to four decimals
        {0.70001f, 0.7f, Exigencia::Maximo, false, "0,7", "0,7"},   // no further than four
        {0.7f, 0.7f, Exigencia::Maximo, true, "0,7", "0,7"},        // equality complies
        {0.698f, 0.7f, Exigencia::Maximo, true, "0,7", "0,7"},
        {0.199f, 0.2f, Exigencia::Minimo, false, "0,199", "0,2"}, // A/V of a common area
        {0.2004f, 0.2f, Exigencia::Minimo, true, "0,2", "0,2"},
        // A rounded limit gains decimals too: αm 0,652 against a required 0,6549 must not read
        // «0,652» against «0,65».
        {0.652f, 0.6549f, Exigencia::Minimo, false, "0,652", "0,655"},
    };
    for (const auto& c : casos) {
        const TextosComparados t = FormatoFrenteALimite(c.valor, 2, c.limite, 2, c.exigencia, c.cumple);
        EXPECT_EQ(t.valor, c.textoValor) << c.valor;
        EXPECT_EQ(t.limite, c.textoLimite) << c.valor;
    }
    // The required time written with one decimal keeps it until more are needed.
    EXPECT_EQ(FormatoFrenteALimite(0.47f, 2, 0.5f, 1, Exigencia::Maximo, true).valor, "0,47");
}

TEST(FormatoFrenteALimite, AgainstAGivenLimitText) {
    // An absorption of 70,1851 m² against 0,2·V = 70,1852: two decimals would read «70,19».
    EXPECT_EQ(FormatoFrenteALimite(70.1851, 2, "70,1852", Exigencia::Minimo, false), "70,185");
    EXPECT_EQ(FormatoFrenteALimite(70.5, 2, "70,19144", Exigencia::Minimo, true), "70,5");
    // Complying at the limit itself: as many decimals as the limit's text has.
    EXPECT_EQ(FormatoFrenteALimite(70.19144, 2, "70,19144", Exigencia::Minimo, true), "70,19144");
}

TEST(CifrasMostradas, ExactDecimalArithmetic) {
    EXPECT_EQ(SumaMostrada({"0,88", "7,44", "0", "2,41", "2,49", "6"}), "19,22");
    EXPECT_EQ(SumaMostrada({"0,1", "0,2"}), "0,3"); // not 0,30000000000000004
    EXPECT_EQ(SumaMostrada({}), "0");
    EXPECT_EQ(ProductoMostrado("10,5", "0,65", 2), "6,82"); // 6,825: tie, 2 stays
    EXPECT_EQ(ProductoMostrado("10,5", "0,67", 2), "7,04"); // 7,035: tie, 3 goes up
    EXPECT_EQ(ProductoMostrado("20", "0,0467", 2), "0,93");
    EXPECT_EQ(CocienteMostrado("10,11", "1,2", 2), "8,42");  // 8,425: tie, 2 stays
    EXPECT_EQ(CocienteMostrado("42,83", "1,1", 2), "38,94"); // 38,936…
    EXPECT_EQ(CocienteMostrado("-1", "3", 3), "-0,333");
}

TEST(Formatos, IgnoreTheMachineLocale) {
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(FormatoG(6.5f), "6,5");
    EXPECT_EQ(FormatoR(1234.5678, 2), "1234,57");
    EXPECT_EQ(LeeDecimal("3,5"), 3.5f);
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(LeeDecimal, AcceptsOnlyCommaDecimals) {
    EXPECT_EQ(LeeDecimal("3,5"), 3.5f);
    EXPECT_EQ(LeeDecimal("  3,5 "), 3.5f);
    EXPECT_EQ(LeeDecimal(",5"), 0.5f);
    EXPECT_EQ(LeeDecimal("-0,25"), -0.25f);
    EXPECT_EQ(LeeDecimal("12"), 12.0f);
    EXPECT_EQ(LeeDecimal("7,"), 7.0f);
    for (const char* malo : {"", " ", ",", "3,5,2", "3.5", "abc", "1e5", "--1", "+-1", "-+1", "3 5",
                             "999999999999999999999999999999999999999999"})
        EXPECT_FALSE(LeeDecimal(malo).has_value()) << '"' << malo << '"';
}

TEST(LeeEntero, SixteenBitsOnly) {
    EXPECT_EQ(LeeEntero("12"), 12);
    EXPECT_EQ(LeeEntero(" 7 "), 7);
    EXPECT_EQ(LeeEntero("-32768"), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(LeeEntero("+5"), 5);
    for (const char* malo : {"", "40000", "1,5", "x", "+", "+-5", "-+5", "++5", "--5", "+ 5"})
        EXPECT_FALSE(LeeEntero(malo).has_value()) << '"' << malo << '"';
}

} // namespace
} // namespace kai
