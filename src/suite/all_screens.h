// Every screen of Tabulon, registered with the runtime. Each program names its screens and
// declares their registration in its screens.h, and lists its sources in its screens.cpp
// (menus/, calendar/, sundials/, toolbox/, alarm/).
#pragma once

namespace tabulon {

class Runtime;

void registerAllScreens(Runtime& runtime);

}  // namespace tabulon
