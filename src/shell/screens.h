// The registration of the shared screens: the start screen, the notice and the general retype
// screen; their names are in names/shell.h, which this includes.
#pragma once

#include "names/shell.h"

namespace tabulon {

class Runtime;

// Registers every shared screen.
void registerShellScreens(Runtime& runtime);

}  // namespace tabulon
