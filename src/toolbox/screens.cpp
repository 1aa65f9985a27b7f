// The screens of Numerina, the recreational toolbox.
#include "runtime/runtime.h"

namespace tabulon {

void registerPrimeRange(Runtime& runtime);  // Form10
void registerTimeDifference(Runtime& runtime);  // Form16
void registerTemperatures(Runtime& runtime);  // Form18
void registerPyramids(Runtime& runtime);  // Form7, Form8, Form9
void registerLottery(Runtime& runtime);  // Form14
void registerFootballPool(Runtime& runtime);  // Form44
void registerSticks(Runtime& runtime);  // Form53
void registerPolygons(Runtime& runtime);  // Form15
void registerBicycles(Runtime& runtime);  // Form17
void registerFactorisation(Runtime& runtime);  // Form12
void registerCoordinates(Runtime& runtime);  // Form49

void registerToolboxScreens(Runtime& runtime)
{
    registerPrimeRange(runtime);
    registerTimeDifference(runtime);
    registerTemperatures(runtime);
    registerPyramids(runtime);
    registerLottery(runtime);
    registerFootballPool(runtime);
    registerSticks(runtime);
    registerPolygons(runtime);
    registerBicycles(runtime);
    registerFactorisation(runtime);
    registerCoordinates(runtime);
}

}  // namespace tabulon
