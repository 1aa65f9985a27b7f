// The registration of Numerina's screens, the recreational calculators; their names are in
// names/toolbox.h, which this includes.
#pragma once

#include "names/toolbox.h"

namespace tabulon {

class Runtime;

// Registers every screen of the program.
void registerToolboxScreens(Runtime& runtime);

}  // namespace tabulon
