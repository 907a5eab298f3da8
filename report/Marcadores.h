#pragma once

#include <string>

namespace kai {

// One text of the report document: it replaces the content of bookmark `numero` of the template.
struct TextoMarcador {
    int numero;
    std::string texto;

    bool operator==(const TextoMarcador&) const = default;
};

} // namespace kai
