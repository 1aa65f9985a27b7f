// The screens of Numerina, the recreational toolbox.
#include "runtime/runtime.h"

namespace tabulon {

void registerPrimeRange(Runtime& runtime);  // Form10
void registerFactorisation(Runtime& runtime);  // Form12
void registerCoordinates(Runtime& runtime);  // Form49

void registerToolboxScreens(Runtime& runtime)
{
    registerPrimeRange(runtime);
    registerFactorisation(runtime);
    registerCoordinates(runtime);
}

}  // namespace tabulon
