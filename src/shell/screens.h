// The screens of the application, registered with the runtime by name.
#pragma once

namespace tabulon {

class Runtime;

// Every screen of Tabulon.
void registerAllScreens(Runtime& runtime);

// One registration function per screen source (or group of screens).
void registerStartScreen(Runtime& runtime);

}  // namespace tabulon
