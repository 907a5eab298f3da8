#include "report/word/TamanoImagen.h"

#include <cstdint>

namespace kai {

namespace {

unsigned Byte(const std::string& s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

unsigned Grande16(const std::string& s, std::size_t i) {
    return (Byte(s, i) << 8) | Byte(s, i + 1);
}

std::uint32_t Grande32(const std::string& s, std::size_t i) {
    return (static_cast<std::uint32_t>(Grande16(s, i)) << 16) | Grande16(s, i + 2);
}

std::optional<DatosImagen> Png(const std::string& s) {
    // Signature, then the IHDR chunk: length, "IHDR", width and height (big-endian).
    if (s.size() < 24 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || s.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const std::uint32_t ancho = Grande32(s, 16);
    const std::uint32_t alto = Grande32(s, 20);
    if (ancho == 0 || alto == 0 || ancho > 100000 || alto > 100000)
        return std::nullopt;
    return DatosImagen{"png", "image/png", static_cast<int>(ancho), static_cast<int>(alto)};
}

std::optional<DatosImagen> Gif(const std::string& s) {
    // "GIF87a" or "GIF89a", then the logical screen's width and height (little-endian).
    if (s.size() < 10 || (s.compare(0, 6, "GIF87a") != 0 && s.compare(0, 6, "GIF89a") != 0))
        return std::nullopt;
    const int ancho = static_cast<int>(Byte(s, 6) | (Byte(s, 7) << 8));
    const int alto = static_cast<int>(Byte(s, 8) | (Byte(s, 9) << 8));
    if (ancho == 0 || alto == 0)
        return std::nullopt;
    return DatosImagen{"gif", "image/gif", ancho, alto};
}

std::optional<DatosImagen> Jpeg(const std::string& s) {
    if (s.size() < 4 || Byte(s, 0) != 0xFF || Byte(s, 1) != 0xD8)
        return std::nullopt;
    // Walk the segments up to a start-of-frame marker, which holds the height and the width.
    std::size_t i = 2;
    while (i + 4 <= s.size()) {
        if (Byte(s, i) != 0xFF)
            return std::nullopt;
        const unsigned marca = Byte(s, i + 1);
        if (marca == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marca == 0xD8 || marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marca == 0xD9 || marca == 0xDA) // end of picture, or the data begins: no frame header seen
            return std::nullopt;
        const unsigned largo = Grande16(s, i + 2);
        if (largo < 2)
            return std::nullopt;
        const bool inicioTrama =
            marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
        if (inicioTrama) {
            if (i + 9 > s.size())
                return std::nullopt;
            const int alto = static_cast<int>(Grande16(s, i + 5));
            const int ancho = static_cast<int>(Grande16(s, i + 7));
            if (ancho == 0 || alto == 0)
                return std::nullopt;
            return DatosImagen{"jpeg", "image/jpeg", ancho, alto};
        }
        i += 2 + largo;
    }
    return std::nullopt;
}

} // namespace

std::optional<DatosImagen> LeeDatosImagen(const std::string& contenido) {
    if (auto d = Png(contenido))
        return d;
    if (auto d = Gif(contenido))
        return d;
    return Jpeg(contenido);
}

} // namespace kai
