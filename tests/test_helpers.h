// Small helpers several test files share that need no running application (app_fixture.h has
// the application): the failure a call ends with, a screen design's navigation as text, and the
// draws' random source fed by the core generator.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "core/random.h"
#include "core/values.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "toolbox/draws.h"

namespace tabulon::testing {

// The failure a call ends with, or nothing.
template <class F> std::optional<FailureKind> failureOf(F&& call)
{
    try {
        call();
    } catch (const RuntimeFailure& f) {
        return f.kind();
    }
    return std::nullopt;
}

// A control's navigation: "show Form5", "hide Form29, show Form13", "end"; empty for a control
// that does not navigate.
inline QString stepsText(const ControlDesign& design)
{
    QStringList parts;
    for (const NavStep& step : design.steps) {
        switch (step.op) {
        case NavStep::Op::None: break;
        case NavStep::Op::Show: parts << "show " + qs(step.screen); break;
        case NavStep::Op::Hide: parts << "hide " + qs(step.screen); break;
        case NavStep::Op::End: parts << "end"; break;
        }
    }
    return parts.join(", ");
}

// The core generator in a state derived from `seed`, under a clock standing at `clock`.
struct SeededFractions {
    RandomGenerator generator;
    double clock;

    SeededFractions(std::uint64_t seed, double clockSeconds) : clock(clockSeconds) { generator.reset(seed); }
    RandomSource source()
    {
        return {[this] { return clock; }, [this](double s) { generator.reseed(s); },
                [this] { return generator.next(); }};
    }
};

}  // namespace tabulon::testing
