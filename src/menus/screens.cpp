// The screens of the shell: start, covers, indices, observations and confirmations.
#include "menus/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

namespace {

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerStartScreen,  // Form1
    registerCovers,  // Form2, Form4, Form11, Form30
    registerIndices,  // Form5, Form6, Form13, Form31
    registerObservations,  // Form29
    registerRetype,  // Form19
    registerPrimesError,  // Form41
    registerFactorisationError,  // Form42
    registerPyramidCancel,  // Form45
    registerPolygonReminder,  // Form46
    registerBicycleReminder,  // Form47
    registerCalendarRetype,  // Form48
    registerCoordinatesError,  // Form50
};

}  // namespace

void registerMenuScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
