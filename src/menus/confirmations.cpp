// The confirmation and error screens, each in its own source (see confirmation.h), registered
// together.
#include "menus/confirmation.h"

namespace tabulon {

void registerConfirmations(Runtime& runtime)
{
    registerRetype(runtime);
    registerPrimesError(runtime);
    registerFactorisationError(runtime);
    registerPyramidCancel(runtime);
    registerPolygonReminder(runtime);
    registerBicycleReminder(runtime);
    registerCalendarRetype(runtime);
    registerCoordinatesError(runtime);
}

}  // namespace tabulon
