// The screens of Numerina, the recreational toolbox.
#include "runtime/runtime.h"

namespace tabulon {

void registerPrimeRange(Runtime& runtime);  // Form10

void registerToolboxScreens(Runtime& runtime) { registerPrimeRange(runtime); }

}  // namespace tabulon
