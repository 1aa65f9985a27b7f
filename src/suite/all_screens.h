// Every screen of Tabulon, registered with the runtime. The shared screens (shell/) and each
// program (calendar/, sundials/, toolbox/, alarm/) declare their registration in their
// screens.h and list their sources in their screens.cpp; the names are in names/.
#pragma once

namespace tabulon {

class Runtime;

void registerAllScreens(Runtime& runtime);

}  // namespace tabulon
