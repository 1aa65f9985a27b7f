// The screens of the sundial program.
#include "runtime/runtime.h"

namespace tabulon {

void registerHourLineValues(Runtime& runtime);  // Form32, Form35
void registerHourLineCharts(Runtime& runtime);  // Form33, Form36
void registerIndexSetting(Runtime& runtime);  // Form34, Form37
void registerEquationOfTime(Runtime& runtime);  // Form38
void registerDialScheme(Runtime& runtime);  // Form39
void registerSundialObservations(Runtime& runtime);  // Form40

void registerSundialScreens(Runtime& runtime)
{
    registerHourLineValues(runtime);
    registerHourLineCharts(runtime);
    registerIndexSetting(runtime);
    registerEquationOfTime(runtime);
    registerDialScheme(runtime);
    registerSundialObservations(runtime);
}

}  // namespace tabulon
