// genera_sonidos: writes the eleven reverberation samples that the program plays.
//
//   genera_sonidos <folder>
//
// Every sample is the same dry phrase, made here (two hand claps, a synthetic voice saying "ka-i", a
// last clap), convolved with the impulse response of a room whose reverberation time is the class's:
// the direct sound plus Gaussian noise whose amplitude falls 60 dB in T. Each file is normalized to a
// peak of -3 dBFS. The noise comes from fixed seeds, so running the tool again gives the same bytes.

#include "tools/sonidos/Muestras.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace kai::sonidos;

constexpr double kPi = std::numbers::pi;
constexpr double kFs = kFrecuencia;

// ln(1000): an amplitude multiplied by exp(-kLn1000 * t / T) falls 60 dB in T.
constexpr double kLn1000 = 6.907755278982137;

// The reverberant energy of the impulse response equals its direct energy at this reverberation time
// and grows in proportion to T, as the reverberant field of a room does for a fixed source and distance.
constexpr double kTiempoCritico = 0.4;

// The reverberation arrives this long after the direct sound and fades in over the next few ms.
constexpr double kRetardoInicial = 0.005;
constexpr double kEntradaReverberacion = 0.015;

// The end of every file fades out over this time, so a tail cut at the maximum length does not click.
constexpr double kFundidoFinal = 0.05;

constexpr double kPicoDbfs = -3.0;

std::size_t Muestras(double segundos) {
    return static_cast<std::size_t>(std::lround(segundos * kFs));
}

// Gaussian noise built on the Mersenne Twister's own output, whose sequence the language fixes
// (std::normal_distribution differs between standard libraries).
class Ruido {
public:
    explicit Ruido(std::uint32_t semilla) : motor_(semilla) {}

    double Gauss() {
        if (hayOtro_) {
            hayOtro_ = false;
            return otro_;
        }
        const double u1 = (static_cast<double>(motor_()) + 0.5) / 4294967296.0;
        const double u2 = (static_cast<double>(motor_()) + 0.5) / 4294967296.0;
        const double radio = std::sqrt(-2.0 * std::log(u1));
        otro_ = radio * std::sin(2.0 * kPi * u2);
        hayOtro_ = true;
        return radio * std::cos(2.0 * kPi * u2);
    }

private:
    std::mt19937 motor_;
    double otro_ = 0.0;
    bool hayOtro_ = false;
};

// A second-order filter section (direct form I).
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad PasaBanda(double centro, double q) {
    const double w0 = 2.0 * kPi * centro / kFs;
    const double alfa = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alfa;
    Biquad f;
    f.b0 = alfa / a0;
    f.b1 = 0.0;
    f.b2 = -alfa / a0;
    f.a1 = -2.0 * std::cos(w0) / a0;
    f.a2 = (1.0 - alfa) / a0;
    return f;
}

Biquad PasaAlto(double corte, double q) {
    const double w0 = 2.0 * kPi * corte / kFs;
    const double alfa = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alfa;
    Biquad f;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = (1.0 + c) / 2.0 / a0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alfa) / a0;
    return f;
}

// Adds a piece of sound to the phrase at a time, scaled so that its own peak is `pico`.
void Suma(std::vector<double>& frase, const std::vector<double>& pieza, double inicio, double pico) {
    double maximo = 0.0;
    for (double x : pieza)
        maximo = std::max(maximo, std::abs(x));
    const std::size_t n0 = Muestras(inicio);
    for (std::size_t i = 0; i < pieza.size() && n0 + i < frase.size(); ++i)
        frase[n0 + i] += pieza[i] * pico / maximo;
}

// Raised-cosine fade: 0 at x = 0, 1 at x = 1.
double Rampa(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// A hand clap: three quick bursts of band-passed noise, the last ringing for a few ms; the whole is over
// within 40 ms.
std::vector<double> Palmada(double centro, Ruido& ruido) {
    const std::size_t largo = Muestras(0.04);
    struct Rafaga {
        double inicio, amplitud, caida;
    };
    constexpr Rafaga rafagas[] = {{0.0, 0.5, 0.0015}, {0.0035, 0.8, 0.0015}, {0.0075, 1.0, 0.006}};
    Biquad filtro = PasaBanda(centro, 1.1);
    std::vector<double> s(largo);
    for (std::size_t i = 0; i < largo; ++i) {
        const double t = static_cast<double>(i) / kFs;
        double envolvente = 0.0;
        for (const Rafaga& r : rafagas)
            if (t >= r.inicio)
                envolvente += r.amplitud * std::exp(-(t - r.inicio) / r.caida);
        envolvente *= Rampa((0.04 - t) / 0.01);
        s[i] = envolvente * filtro(ruido.Gauss());
    }
    return s;
}

// The "k": a short burst of high-passed noise.
std::vector<double> Oclusiva(Ruido& ruido) {
    const std::size_t largo = Muestras(0.03);
    Biquad filtro = PasaAlto(2500.0, 0.8);
    std::vector<double> s(largo);
    for (std::size_t i = 0; i < largo; ++i) {
        const double t = static_cast<double>(i) / kFs;
        const double envolvente = Rampa(t / 0.001) * std::exp(-t / 0.006) * Rampa((0.03 - t) / 0.005);
        s[i] = envolvente * filtro(ruido.Gauss());
    }
    return s;
}

struct Formantes {
    double frecuencia[3];
    double ancho[3];
    double amplitud[3];
};

constexpr Formantes kVocalA = {{750.0, 1200.0, 2550.0}, {90.0, 110.0, 160.0}, {1.0, 0.6, 0.25}};
constexpr Formantes kVocalI = {{290.0, 2250.0, 3000.0}, {60.0, 120.0, 200.0}, {1.0, 0.35, 0.3}};

// The vowel "a" gliding into "i": the harmonics of a falling pitch, each weighted by the source's
// spectral slope and by the formant peaks of the moment (additive synthesis, so the formants can move
// smoothly and nothing aliases).
std::vector<double> Vocal(double duracion) {
    constexpr double kLimite = 5000.0; // no harmonic above this
    const std::size_t largo = Muestras(duracion);
    std::vector<double> s(largo);
    double fase = 0.0;
    for (std::size_t i = 0; i < largo; ++i) {
        const double t = static_cast<double>(i) / kFs;
        const double f0 = 135.0 - 30.0 * t / duracion;
        const double m = Rampa((t - 0.18) / 0.12); // 0: "a", 1: "i"
        Formantes f{};
        for (int j = 0; j < 3; ++j) {
            f.frecuencia[j] = (1.0 - m) * kVocalA.frecuencia[j] + m * kVocalI.frecuencia[j];
            f.ancho[j] = (1.0 - m) * kVocalA.ancho[j] + m * kVocalI.ancho[j];
            f.amplitud[j] = (1.0 - m) * kVocalA.amplitud[j] + m * kVocalI.amplitud[j];
        }
        double x = 0.0;
        for (int k = 1; k * f0 < kLimite; ++k) {
            const double fk = k * f0;
            double peso = 0.0;
            for (int j = 0; j < 3; ++j) {
                const double mitad = f.ancho[j] / 2.0;
                peso += f.amplitud[j] * mitad / std::hypot(fk - f.frecuencia[j], mitad);
            }
            const double atenuacion = (1.0 - fk / kLimite) * (1.0 - fk / kLimite);
            x += peso * atenuacion / k * std::sin(k * fase);
        }
        const double envolvente =
            Rampa(t / 0.025) * (1.0 - 0.3 * t / duracion) * (1.0 - 0.25 * m) * Rampa((duracion - t) / 0.06);
        s[i] = envolvente * x;
        fase += 2.0 * kPi * f0 / kFs;
        if (fase > 2.0 * kPi)
            fase -= 2.0 * kPi;
    }
    return s;
}

// The dry phrase: clap, clap, "ka-i", clap, silent from kDuracionSeco on. It ends with the last clap, so
// that even a short reverberation is still well above the quietest sample the file can hold when the
// phrase stops.
std::vector<double> FraseSeca() {
    Ruido ruido(7);
    std::vector<double> frase(Muestras(kDuracionSeco), 0.0);
    Suma(frase, Palmada(1400.0, ruido), 0.02, 0.9);
    Suma(frase, Palmada(1700.0, ruido), 0.30, 0.8);
    Suma(frase, Oclusiva(ruido), 0.58, 0.3);
    Suma(frase, Vocal(0.46), 0.615, 0.7);
    Suma(frase, Palmada(1500.0, ruido), kDuracionSeco - 0.04, 0.9);
    return frase;
}

// The room: the direct sound, then after a short gap Gaussian noise, slightly low-passed, whose amplitude
// falls as exp(-ln(1000) t / T). A dry room (T = 0) is the direct sound alone.
std::vector<double> RespuestaImpulso(double tiempo, std::size_t largo, std::uint32_t semilla) {
    std::vector<double> h(largo, 0.0);
    h[0] = 1.0;
    if (tiempo <= 0.0)
        return h;
    Ruido ruido(semilla);
    const double polo = std::exp(-2.0 * kPi * 6000.0 / kFs);      // one-pole low-pass at about 6 kHz
    const double unidad = std::sqrt((1.0 + polo) / (1.0 - polo)); // back to unit variance
    const double ganancia = std::sqrt(2.0 * kLn1000 / (kTiempoCritico * kFs));
    const std::size_t retardo = Muestras(kRetardoInicial);
    double filtrado = 0.0;
    for (std::size_t n = 1; n < largo; ++n) {
        filtrado = (1.0 - polo) * ruido.Gauss() + polo * filtrado;
        if (n < retardo)
            continue;
        const double t = static_cast<double>(n) / kFs;
        const double entrada = Rampa((t - kRetardoInicial) / kEntradaReverberacion);
        h[n] = ganancia * unidad * filtrado * entrada * std::exp(-kLn1000 * t / tiempo);
    }
    return h;
}

void Fft(std::vector<std::complex<double>>& a, bool inversa) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t largo = 2; largo <= n; largo <<= 1) {
        const double angulo = 2.0 * kPi / static_cast<double>(largo) * (inversa ? 1.0 : -1.0);
        for (std::size_t i = 0; i < n; i += largo) {
            for (std::size_t k = 0; k < largo / 2; ++k) {
                const std::complex<double> w = std::polar(1.0, angulo * static_cast<double>(k));
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + largo / 2] * w;
                a[i + k] = u + v;
                a[i + k + largo / 2] = u - v;
            }
        }
    }
    if (inversa)
        for (auto& x : a)
            x /= static_cast<double>(n);
}

std::vector<double> Convoluciona(const std::vector<double>& x, const std::vector<double>& h) {
    const std::size_t largo = x.size() + h.size() - 1;
    std::size_t n = 1;
    while (n < largo)
        n <<= 1;
    std::vector<std::complex<double>> fx(n), fh(n);
    std::copy(x.begin(), x.end(), fx.begin());
    std::copy(h.begin(), h.end(), fh.begin());
    Fft(fx, false);
    Fft(fh, false);
    for (std::size_t i = 0; i < n; ++i)
        fx[i] *= fh[i];
    Fft(fx, true);
    std::vector<double> y(largo);
    for (std::size_t i = 0; i < largo; ++i)
        y[i] = fx[i].real();
    return y;
}

std::vector<std::int16_t> Cuantifica(const std::vector<double>& y) {
    double maximo = 0.0;
    for (double x : y)
        maximo = std::max(maximo, std::abs(x));
    const double escala = std::pow(10.0, kPicoDbfs / 20.0) * 32767.0 / maximo;
    std::vector<std::int16_t> m(y.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        m[i] = static_cast<std::int16_t>(std::lround(y[i] * escala));
    return m;
}

void Pon16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void Pon32(std::string& s, std::uint32_t v) {
    Pon16(s, v & 0xFFFF);
    Pon16(s, v >> 16);
}

// A canonical 44-byte-header RIFF WAVE file, PCM, mono, 16 bits, little-endian whatever the machine.
bool EscribeWav(const std::filesystem::path& archivo, const std::vector<std::int16_t>& m) {
    const auto datos = static_cast<std::uint32_t>(m.size() * 2);
    std::string s;
    s.reserve(44 + datos);
    s += "RIFF";
    Pon32(s, 36 + datos);
    s += "WAVEfmt ";
    Pon32(s, 16);
    Pon16(s, 1); // PCM
    Pon16(s, 1); // mono
    Pon32(s, kFrecuencia);
    Pon32(s, kFrecuencia * 2);
    Pon16(s, 2);
    Pon16(s, 16);
    s += "data";
    Pon32(s, datos);
    for (std::int16_t x : m)
        Pon16(s, static_cast<std::uint16_t>(x));
    std::ofstream salida(archivo, std::ios::binary | std::ios::trunc);
    salida.write(s.data(), static_cast<std::streamsize>(s.size()));
    return static_cast<bool>(salida);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: genera_sonidos <carpeta>\n");
        return 2;
    }
    const std::filesystem::path carpeta = argv[1];
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    if (error) {
        std::fprintf(stderr, "No se puede crear la carpeta %s: %s\n", carpeta.string().c_str(),
                     error.message().c_str());
        return 1;
    }

    const std::vector<double> seca = FraseSeca();
    const std::size_t maximo = Muestras(kDuracionMaxima);
    std::uint32_t semilla = 20260;
    for (const ClaseSonido& clase : kClases) {
        // The tail runs 1.2 T (72 dB of decay) plus a quarter second, within the maximum length.
        const std::size_t cola = std::min(Muestras(1.2 * clase.tiempo + 0.25), maximo - seca.size() + 1);
        std::vector<double> y = Convoluciona(seca, RespuestaImpulso(clase.tiempo, cola, semilla++));
        const std::size_t fundido = Muestras(kFundidoFinal);
        for (std::size_t i = 0; i < fundido; ++i)
            y[y.size() - 1 - i] *= Rampa(static_cast<double>(i) / static_cast<double>(fundido));
        const std::vector<std::int16_t> m = Cuantifica(y);
        const std::filesystem::path archivo = carpeta / (std::string(clase.nombre) + ".wav");
        if (!EscribeWav(archivo, m)) {
            std::fprintf(stderr, "No se puede escribir %s\n", archivo.string().c_str());
            return 1;
        }
        std::printf("%s: T = %.1f s, %.2f s, %zu bytes\n", archivo.string().c_str(), clase.tiempo,
                    static_cast<double>(m.size()) / kFs, 44 + m.size() * 2);
    }
    return 0;
}
