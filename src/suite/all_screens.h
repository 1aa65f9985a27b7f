// Every screen of Tabulon, registered with the runtime by name. Each program keeps the list of
// its own screens (menus/, calendar/, sundials/, toolbox/, alarm/, each in its screens.cpp).
#pragma once

namespace tabulon {

class Runtime;

void registerAllScreens(Runtime& runtime);

}  // namespace tabulon
