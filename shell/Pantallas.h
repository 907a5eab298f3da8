#pragma once

namespace kai {

class MDIFORM1;

// Every screen the main window hosts, registered once: the three stage screens and the catalogue. The
// program and its whole-project test register through here, so both run the same screens. A new stage
// screen adds its line in Pantallas.cpp.
void RegistraPantallas(MDIFORM1& marco);

} // namespace kai
