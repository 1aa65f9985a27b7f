// The screens of the sundial program.
#include "sundials/screens.h"

#include "runtime/runtime.h"

namespace tabulon {

// Each registers the screens of one source, defined there.
void registerSundialCover(Runtime& runtime);
void registerSundialIndex(Runtime& runtime);
void registerHourLineValues(Runtime& runtime);
void registerHourLineCharts(Runtime& runtime);
void registerIndexSetting(Runtime& runtime);
void registerEquationOfTime(Runtime& runtime);
void registerDialScheme(Runtime& runtime);
void registerSundialObservations(Runtime& runtime);

namespace {

// The program's sources of screens, each registered by the function its source defines; the
// hour-line values, their charts and the index setting hold a screen for horizontal and one for
// vertical dials each.
constexpr void (*kSources[])(Runtime&) = {
    registerSundialCover, registerSundialIndex,   registerHourLineValues, registerHourLineCharts,
    registerIndexSetting, registerEquationOfTime, registerDialScheme,     registerSundialObservations,
};

}  // namespace

void registerSundialScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
