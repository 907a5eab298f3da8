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

TEST(FormatoG, VolumeFromSingleDimensionsPrintsWithoutBinaryNoise) {
    EXPECT_EQ(FormatoG(VolumenDeDimensiones(6.5f, 3.5f, 8.2f)), "186,55");
    EXPECT_EQ(FormatoG(VolumenDeDimensiones(10.0f, 5.0f, 7.0f)), "350");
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

TEST(FormatoR, VolumeToOneDecimal) {
    EXPECT_EQ(FormatoR(VolumenDeDimensiones(6.5f, 3.5f, 8.2f), 1), "186,6");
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
