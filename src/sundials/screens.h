// The registration of the sundial program's screens; their names are in names/sundials.h, which
// this includes.
#pragma once

#include "names/sundials.h"

namespace tabulon {

class Runtime;

// Registers every screen of the program.
void registerSundialScreens(Runtime& runtime);

}  // namespace tabulon
