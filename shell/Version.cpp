#include "Version.h"

namespace kai {

QString TextoVersion() {
    return QStringLiteral("Versión ") + QStringLiteral(KAI_VERSION);
}

} // namespace kai
