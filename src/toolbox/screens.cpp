// The screens of Numerina, the recreational toolbox.
#include "toolbox/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Each registers the screens of one source, defined there.
void registerNumerinaCover(Runtime& runtime);
void registerNumerinaIndices(Runtime& runtime);
void registerPrimesError(Runtime& runtime);
void registerFactorisationError(Runtime& runtime);
void registerPyramidCancel(Runtime& runtime);
void registerPolygonReminder(Runtime& runtime);
void registerBicycleReminder(Runtime& runtime);
void registerCoordinatesError(Runtime& runtime);
void registerPrimeRange(Runtime& runtime);
void registerTimeDifference(Runtime& runtime);
void registerTemperatures(Runtime& runtime);
void registerPyramids(Runtime& runtime);
void registerLottery(Runtime& runtime);
void registerFootballPool(Runtime& runtime);
void registerSticks(Runtime& runtime);
void registerPolygons(Runtime& runtime);
void registerBicycles(Runtime& runtime);
void registerFactorisation(Runtime& runtime);
void registerCoordinates(Runtime& runtime);

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerNumerinaCover,  // Form4
    registerNumerinaIndices,  // Form5, Form6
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
    registerPrimesError,  // Form41
    registerFactorisationError,  // Form42
    registerPyramidCancel,  // Form45
    registerPolygonReminder,  // Form46
    registerBicycleReminder,  // Form47
    registerCoordinatesError,  // Form50
};

}  // namespace

void registerToolboxScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
