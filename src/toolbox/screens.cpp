// The screens of Numerina, the recreational toolbox.
#include "runtime/runtime.h"

namespace tabulon {

void registerPrimeRange(Runtime& runtime);  // Form10
void registerPolygons(Runtime& runtime);  // Form15
void registerBicycles(Runtime& runtime);  // Form17

void registerToolboxScreens(Runtime& runtime)
{
    registerPrimeRange(runtime);
    registerPolygons(runtime);
    registerBicycles(runtime);
}

}  // namespace tabulon
