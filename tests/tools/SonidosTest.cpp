// Measures the delivered sound samples: their format, and the decay of the reverberation that follows
// the dry phrase, which must match the reverberation time of each file's class.

#include "tools/sonidos/Muestras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kCarpeta = std::string(KAI_RUTA_SALIDA) + "Sonidos/";

// What the test reads from a WAV file; a reader of its own, so that a fault of the generator's writer
// is not repeated here.
struct Wav {
    bool leido = false;
    std::string fallo;
    unsigned formato = 0, canales = 0, bits = 0, bloque = 0;
    std::uint32_t frecuencia = 0, bytesPorSegundo = 0;
    std::vector<double> muestras; // -1 .. 1
    std::vector<std::int16_t> enteras;
};

std::uint32_t Lee(const std::string& s, std::size_t p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[p + static_cast<std::size_t>(i)]);
    return v;
}

Wav LeeWav(const std::string& archivo) {
    Wav w;
    std::ifstream entrada(archivo, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        w.fallo = "not a RIFF WAVE file";
        return w;
    }
    if (Lee(s, 4, 4) != s.size() - 8) {
        w.fallo = "RIFF size is not the file size";
        return w;
    }
    bool hayFormato = false;
    for (std::size_t p = 12; p + 8 <= s.size();) {
        const std::string id = s.substr(p, 4);
        const std::uint32_t largo = Lee(s, p + 4, 4);
        if (p + 8 + largo > s.size()) {
            w.fallo = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt " && largo >= 16) {
            w.formato = Lee(s, p + 8, 2);
            w.canales = Lee(s, p + 10, 2);
            w.frecuencia = Lee(s, p + 12, 4);
            w.bytesPorSegundo = Lee(s, p + 16, 4);
            w.bloque = Lee(s, p + 20, 2);
            w.bits = Lee(s, p + 22, 2);
            hayFormato = true;
        } else if (id == "data" && hayFormato && w.bits == 16 && w.canales == 1) {
            for (std::size_t i = 0; i + 1 < largo; i += 2) {
                const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(Lee(s, p + 8 + i, 2)));
                w.enteras.push_back(x);
                w.muestras.push_back(x / 32768.0);
            }
            w.leido = true;
        }
        p += 8 + largo + (largo & 1);
    }
    if (!w.leido && w.fallo.empty())
        w.fallo = "no 16-bit mono data chunk after the format chunk";
    return w;
}

double Db(double razonEnergia) {
    return 10.0 * std::log10(razonEnergia);
}

double Energia(const std::vector<double>& x, std::size_t desde, std::size_t hasta) {
    double e = 0.0;
    for (std::size_t i = desde; i < hasta && i < x.size(); ++i)
        e += x[i] * x[i];
    return e;
}

std::size_t FinSeco(const Wav& w) {
    return static_cast<std::size_t>(std::lround(kai::sonidos::kDuracionSeco * w.frecuencia));
}

const char* const kNombres[] = {"0", "02", "04", "06", "08", "1", "2", "3", "4", "5", "6"};

TEST(Sonidos, EveryClassIsAMono16BitPcmFileAtMinus3DbfsWithoutClipping) {
    std::uintmax_t total = 0;
    for (const char* nombre : kNombres) {
        SCOPED_TRACE(nombre);
        const std::string archivo = kCarpeta + nombre + ".wav";
        ASSERT_TRUE(std::filesystem::exists(archivo)) << archivo;
        total += std::filesystem::file_size(archivo);
        const Wav w = LeeWav(archivo);
        ASSERT_TRUE(w.leido) << w.fallo;
        EXPECT_EQ(w.formato, 1u);
        EXPECT_EQ(w.canales, 1u);
        EXPECT_EQ(w.bits, 16u);
        EXPECT_EQ(w.bloque, 2u);
        EXPECT_GE(w.frecuencia, 11025u);
        EXPECT_LE(w.frecuencia, 48000u);
        EXPECT_EQ(w.bytesPorSegundo, w.frecuencia * 2);
        // The dry phrase is followed by something: silence in the dry class, reverberation elsewhere.
        ASSERT_GT(w.muestras.size(), FinSeco(w) + w.frecuencia / 5);
        EXPECT_LE(w.muestras.size(), 8u * w.frecuencia);

        const auto [menor, mayor] = std::minmax_element(w.enteras.begin(), w.enteras.end());
        EXPECT_GT(*menor, -32768);
        EXPECT_LT(*mayor, 32767);
        const double pico = std::max(-*menor, static_cast<int>(*mayor)) / 32768.0;
        EXPECT_NEAR(20.0 * std::log10(pico), -3.0, 0.5);

        // No click at the end: the last 20 ms are at least 50 dB below the peak.
        const std::size_t ultimos = w.frecuencia / 50;
        double finales = 0.0;
        for (std::size_t i = w.muestras.size() - ultimos; i < w.muestras.size(); ++i)
            finales = std::max(finales, std::abs(w.muestras[i]));
        EXPECT_LT(20.0 * std::log10(finales / pico + 1e-12), -50.0);
    }
    EXPECT_LT(total, 3'000'000u);
}

// The mean level of a stretch of the file relative to the mean level of the dry phrase, dB.
double NivelRelativo(const Wav& w, std::size_t desde, std::size_t hasta) {
    const std::size_t fin = FinSeco(w);
    hasta = std::min(hasta, w.muestras.size());
    const double frase = Energia(w.muestras, 0, fin) / static_cast<double>(fin);
    const double tramo = Energia(w.muestras, desde, hasta) / static_cast<double>(hasta - desde);
    return Db(tramo / frase + 1e-30);
}

TEST(Sonidos, DryClassHasNoTail) {
    // A room of 0.2 s still leaves the first 50 ms after the phrase about 11 dB below the phrase and the
    // rest about 34 dB below; a dry file leaves nothing.
    const Wav w = LeeWav(kCarpeta + "0.wav");
    ASSERT_TRUE(w.leido) << w.fallo;
    const std::size_t fin = FinSeco(w);
    const std::size_t ms50 = w.frecuencia / 20;
    EXPECT_LT(NivelRelativo(w, fin, fin + ms50), -40.0);
    EXPECT_LT(NivelRelativo(w, fin + ms50, w.muestras.size()), -60.0);
}

// The reverberation time of a file, measured on the reverberation left when the dry phrase stops
// (an interrupted-source decay): Schroeder's backward integral of the squared signal from that instant,
// a least-squares line through the curve between -5 and -35 dB, T = 2 times the time it takes to fall
// 30 dB (T30; the shorter T20 range follows the chance ups and downs of the room's noise more closely:
// up to 6 % off in these files, against under 3 % for T30). `desviacion` receives the largest distance
// in dB between the curve and the line.
double TiempoReverberacion(const Wav& w, double& desviacion) {
    const std::size_t fin = FinSeco(w);
    const std::size_t n = w.muestras.size() - fin;
    std::vector<double> curva(n);
    double acumulada = 0.0;
    for (std::size_t i = n; i-- > 0;) {
        acumulada += w.muestras[fin + i] * w.muestras[fin + i];
        curva[i] = acumulada;
    }
    std::vector<double> t, db;
    for (std::size_t i = 0; i < n; ++i) {
        const double nivel = Db(curva[i] / curva[0]);
        if (nivel <= -5.0 && nivel >= -35.0) {
            t.push_back(static_cast<double>(i) / w.frecuencia);
            db.push_back(nivel);
        }
    }
    if (t.size() < 10)
        return 0.0;
    double sumaT = 0, sumaDb = 0, sumaTt = 0, sumaTDb = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        sumaT += t[i];
        sumaDb += db[i];
        sumaTt += t[i] * t[i];
        sumaTDb += t[i] * db[i];
    }
    const double m = static_cast<double>(t.size());
    const double pendiente = (m * sumaTDb - sumaT * sumaDb) / (m * sumaTt - sumaT * sumaT);
    const double origen = (sumaDb - pendiente * sumaT) / m;
    desviacion = 0.0;
    for (std::size_t i = 0; i < t.size(); ++i)
        desviacion = std::max(desviacion, std::abs(db[i] - (origen + pendiente * t[i])));
    return -60.0 / pendiente;
}

TEST(Sonidos, ReverberationDecaysAtTheTimeOfItsClass) {
    struct Caso {
        const char* nombre;
        double tiempo;
    };
    // Neighbouring classes are at least 20 % apart, so a tolerance of 8 % tells every class from the next.
    const Caso casos[] = {{"02", 0.2}, {"04", 0.4}, {"06", 0.6}, {"08", 0.8}, {"1", 1.0},
                          {"2", 2.0},  {"3", 3.0},  {"4", 4.0},  {"5", 5.0},  {"6", 6.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Wav w = LeeWav(kCarpeta + c.nombre + ".wav");
        ASSERT_TRUE(w.leido) << w.fallo;
        double desviacion = 0.0;
        const double medido = TiempoReverberacion(w, desviacion);
        std::printf("%s.wav: T30 = %.3f s (class %.1f s), curve within %.2f dB of the line\n", c.nombre,
                    medido, c.tiempo, desviacion);
        EXPECT_NEAR(medido, c.tiempo, 0.08 * c.tiempo);
        EXPECT_LT(desviacion, 1.0) << "the decay is not a single exponential";
    }
}

} // namespace
