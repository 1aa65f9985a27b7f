// The screens of Numerina, the recreational toolbox.
#include "toolbox/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerPrimeRange,  // Form10
    registerTimeDifference,  // Form16
    registerTemperatures,  // Form18
    registerPyramids,  // Form7, Form8, Form9
    registerLottery,  // Form14
    registerFootballPool,  // Form44
    registerSticks,  // Form53
    registerPolygons,  // Form15
    registerBicycles,  // Form17
    registerFactorisation,  // Form12
    registerCoordinates,  // Form49
};

}  // namespace

void registerToolboxScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
