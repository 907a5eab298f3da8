#pragma once

// What the sound samples in Sonidos/ are made of, shared by the generator and the test that measures
// the delivered files.

namespace kai::sonidos {

// Every sample is 16-bit PCM mono at this rate.
inline constexpr int kFrecuencia = 22050;

// The dry phrase (two claps, a synthetic "ka-i", a last clap) lasts this long in every file; after it
// the file holds only the room's reverberation, which is where its decay is measured.
inline constexpr double kDuracionSeco = 1.40;

// No file is longer than this; the 6 s class is cut short of its full tail (it is 65 dB down by then).
inline constexpr double kDuracionMaxima = 8.0;

struct ClaseSonido {
    const char* nombre; // file name without ".wav"
    double tiempo;      // reverberation time T (60 dB decay), s; 0 for the dry class
};

inline constexpr ClaseSonido kClases[] = {
    {"0", 0.0}, {"02", 0.2}, {"04", 0.4}, {"06", 0.6}, {"08", 0.8}, {"1", 1.0},
    {"2", 2.0}, {"3", 3.0},  {"4", 4.0},  {"5", 5.0},  {"6", 6.0},
};

} // namespace kai::sonidos
