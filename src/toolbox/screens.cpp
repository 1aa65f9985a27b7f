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

// The program's sources of screens, each registered by the function its source defines: one
// screen each, but for the two indices together and the pyramid section (the golden section, the
// comparison table and the pyramid calculator).
constexpr void (*kSources[])(Runtime&) = {
    registerNumerinaCover,    registerNumerinaIndices, registerPrimeRange,
    registerTimeDifference,   registerTemperatures,    registerPyramids,
    registerLottery,          registerFootballPool,    registerSticks,
    registerPolygons,         registerBicycles,        registerFactorisation,
    registerCoordinates,      registerPrimesError,     registerFactorisationError,
    registerPyramidCancel,    registerPolygonReminder, registerBicycleReminder,
    registerCoordinatesError,
};

}  // namespace

void registerToolboxScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
