#pragma once

#include <optional>
#include <string>

namespace kai {

// A picture file as the report document takes it: its kind and its size in pixels, read from the file's
// header (PNG, JPEG or GIF; the kind comes from the contents, not from the file name).
struct DatosImagen {
    std::string extension; // "png", "jpeg" or "gif": the name of its part in the document
    std::string tipoMime;  // "image/png", "image/jpeg", "image/gif"
    int anchoPx = 0;
    int altoPx = 0;
};

// The kind and size of a picture held in memory; nothing when it is none of the three kinds or its header
// is damaged.
std::optional<DatosImagen> LeeDatosImagen(const std::string& contenido);

} // namespace kai
