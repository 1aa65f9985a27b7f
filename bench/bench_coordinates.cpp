// The coordinate converter: its activation (the form emptied and set back to Cartesian to
// polar) with the repaint, and a Cartesian-to-polar "Click" with the repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"
#include "toolbox/screens.h"

using namespace tabulon;

namespace {

struct Converter {
    ScriptedServices services;
    Runtime runtime{services};
    Screen* form = nullptr;

    Converter()
    {
        registerAllScreens(runtime);
        runtime.start(screens::kStart);
        form = &runtime.screen(screens::kCoordinates);
        runtime.dispatch(*form, QStringLiteral("bench"), [this] { form->show(); });
        QCoreApplication::processEvents();
    }
};

// From the polar-in-degrees state with its boxes filled, "Option1" empties the form and shows
// the Cartesian frame again: the same work as the activation.
void BM_CoordinatesResetAndRepaint(benchmark::State& state)
{
    Converter c;
    for (auto _ : state) {
        state.PauseTiming();
        clickWidget(c.form->control("Option2"));
        clickWidget(c.form->control("Option4"));
        typeInto(c.form->control("Text8"), QStringLiteral("98765,4321"));
        typeInto(c.form->control("Text9"), QStringLiteral("-30"));
        state.ResumeTiming();
        clickWidget(c.form->control("Option1"));
        c.form->window()->repaint();
    }
}
BENCHMARK(BM_CoordinatesResetAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_CoordinatesClickAndRepaint(benchmark::State& state)
{
    Converter c;
    typeInto(c.form->control("Text1"), QStringLiteral("-12.345,678"));
    typeInto(c.form->control("Text2"), QStringLiteral("98765,4321"));
    for (auto _ : state) {
        clickWidget(c.form->control("Label5"));
        c.form->window()->repaint();
    }
    if (c.form->control("Text16").text() != "97")
        state.SkipWithError("the angle is not 97 degrees");
}
BENCHMARK(BM_CoordinatesClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
