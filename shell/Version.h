#pragma once

#include <QString>

namespace kai {

// "Versión " and the program's major, minor and revision numbers, as the splash and about screens
// show it ("Versión 1.0.0"); built from the project's version.
QString TextoVersion();

} // namespace kai
