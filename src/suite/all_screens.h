// Every screen of Tabulon, registered with the runtime by name. Each program keeps the list of
// its own screens (menus/, calendar/, sundials/, toolbox/, alarm/, each in its screens.cpp).
#pragma once

#include <span>
#include <string_view>

namespace tabulon {

class Runtime;

void registerAllScreens(Runtime& runtime);

// The names of the application's screens, registered or still to come: navigation that names
// anything else is a mistake of a design.
std::span<const std::string_view> applicationScreenNames();

}  // namespace tabulon
