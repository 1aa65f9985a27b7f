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

// The program's sources of screens, each registered by the function its source defines.
constexpr void (*kSources[])(Runtime&) = {
    registerSundialCover,  // Form30
    registerSundialIndex,  // Form31
    registerHourLineValues,  // Form32, Form35
    registerHourLineCharts,  // Form33, Form36
    registerIndexSetting,  // Form34, Form37
    registerEquationOfTime,  // Form38
    registerDialScheme,  // Form39
    registerSundialObservations,  // Form40
};

}  // namespace

void registerSundialScreens(Runtime& runtime)
{
    for (auto registerSource : kSources)
        registerSource(runtime);
}

}  // namespace tabulon
