// The screens of the sundial program.
#include "runtime/runtime.h"

namespace tabulon {

void registerHourLineValues(Runtime& runtime);  // Form32, Form35

void registerSundialScreens(Runtime& runtime) { registerHourLineValues(runtime); }

}  // namespace tabulon
