// The screens of Numerina, the recreational toolbox.
#include "runtime/runtime.h"

namespace tabulon {

void registerPrimeRange(Runtime& runtime);  // Form10
void registerTimeDifference(Runtime& runtime);  // Form16
void registerTemperatures(Runtime& runtime);  // Form18
void registerPyramids(Runtime& runtime);  // Form7, Form8, Form9

void registerToolboxScreens(Runtime& runtime)
{
    registerPrimeRange(runtime);
    registerTimeDifference(runtime);
    registerTemperatures(runtime);
    registerPyramids(runtime);
}

}  // namespace tabulon
