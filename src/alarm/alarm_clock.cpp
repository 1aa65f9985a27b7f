// The alarm clock: its explanation (Form51), the clock (AlarmForm) and its warning (Form52).
//
// The explanation comes from the "Alarma" buttons of the covers. "Marcar hora" shows the clock
// and "No marcar" hides it; neither touches the alarm, so an alarm set before keeps running in
// the hidden clock. The clock is the one titled window of the application: a small clock near the
// top of the desktop, with a minimise and a close button and an icon of its own. Its 500 ms timer
// runs under every other screen and while it is hidden or minimised; the close button destroys it
// with its alarm. A click on its white "Click" box asks for the alarm time. When the time of day
// reaches it, the clock beeps and shows the warning, full-screen and red, whose activation copies
// the clock's time label: the activation runs after the tick has set it.
//
// The clock keeps time while any tool's prompt or message box is open: its ticks run inside the
// wait (see runtime.h), so the alarm goes off at its second under the prompt, which stays on
// top with what the user is typing; the warning shows behind it and the tool goes on with the
// answer when the prompt closes.
#include "alarm/alarm.h"
#include "alarm/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

// ---- The explanation -------------------------------------------------------------------------

constexpr ControlDesign instruction(std::string_view name, std::string_view caption, int top)
{
    return label(name, caption, 360, top, 8415, 255).centred().fore(kWhite).back(kNavy).font(kSansBold);
}

// clang-format off
constexpr ControlDesign kExplanationControls[] = {
    instruction("Label1", "Si quiere una pantalla de aviso a determinada hora mientras trabaja con este programa,",
                1800),
    instruction("Label2", "haga Click en 'Marcar hora' y aparecerá en la parte superior el reloj de la alarma", 2160),
    instruction("Label3", "Pulse en el rectángulo blanco, escriba la hora deseada, y 'acepte'", 2880),
    instruction("Label4", "Después puede minimizar a la Barra de Tareas o mantener abierto el reloj, pero no lo cierre",
                3600),
    button("Command1", "Marcar hora", 1170, 4680, 2415, 375).font(kSansBold).go(show(screens::kAlarmClock), hide(screens::kAlarmExplanation)),
    button("Command2", "No marcar", 5610, 4680, 2415, 375).font(kSansBold).go(hide(screens::kAlarmClock), hide(screens::kAlarmExplanation)),
};
// clang-format on

constexpr ScreenDesign kExplanation{
    .name = screens::kAlarmExplanation,
    .left = 0,
    .top = -150,
    .width = 9660,
    .height = 6975,
    .backColor = kNavy,
    .title = "Alarma",
    .controls = kExplanationControls,
};

// ---- The clock -------------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kClockControls[] = {
    label("Label2", "Si la activa, no cierre este cuadro con X. Minimícelo a la barra de tareas, o manténgalo abierto",
          120, 0, 4575, 495)
        .centred().fore(kWhite).back(kNavy),
    label("lblTime", {}, 1110, 420, 1095, 315).centred().fore(kBlack).back(kYellow).font(kSansBold12),
    label("Label3", "Click", 2310, 420, 855, 315).centred().fore(kBlack).back(kWhite).font(kSansBold12)
        .spoken("Marcar la hora de la alarma"),
    timer("Timer1", 500),
};
// clang-format on

constexpr ScreenDesign kClock{
    .name = screens::kAlarmClock,
    .left = 2325,
    .top = 330,
    .width = 4845,
    .height = 780,
    .backColor = kNavy,
    .font = kSansBold,
    .window = WindowKind::Titled,
    .caption = kClockCaption,
    .icon = ":/assets/alarm.png",
    .title = kClockCaption,
    .controls = kClockControls,
};

constexpr std::string_view kPrompt = "Escriba la hora de la alarma";
constexpr std::string_view kPromptTitle = "Alarma de TB";

class ClockScreen final : public Screen {
public:
    explicit ClockScreen(Runtime& runtime) : Screen(runtime, kClock)
    {
        onLoad([this] { state_ = {}; });
        onResize([this] { setCaption(qs(clockCaption(minimized(), now()))); });
        on("Label3", [this] { askAlarm(); });
        on("Timer1", [this] { tick(); });
    }

private:
    bool minimized() const { return windowState() == WindowState::Minimized; }
    DateTime now() { return clockTimeOfDay(runtime().services().secondsSinceMidnight()); }

    // No position: the prompt takes its default place.
    void askAlarm()
    {
        const QString answer
            = runtime().inputPrompt(*this, {qs(kPrompt), qs(kPromptTitle), qs(alarmTimeText(state_)), {}, {}});
        if (setAlarm(state_, answer.toStdString()) == AlarmAnswer::Invalid)
            runtime().messageBox(*this, qs(kInvalidTimeMessage));
    }

    void tick()
    {
        Control& timeLabel = control("lblTime");
        const std::string shown = timeLabel.caption();
        const std::string caption = this->caption().toStdString();
        const TickDecision decision = tickAlarm(state_, now(), {shown, minimized(), caption});
        if (decision.goesOff) {
            runtime().services().beep();
            screen(screens::kAlarmWarning).show();
        }
        if (decision.timeLabel)
            timeLabel.setCaption(*decision.timeLabel);
        if (decision.caption)
            setCaption(qs(*decision.caption));
    }

    AlarmState state_;
};

// ---- The warning -----------------------------------------------------------------------------

constexpr ControlDesign warningText(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return label(name, caption, l, t, w, h).fore(kWhite).back(kRed).font(kSansBold24);
}

// clang-format off
constexpr ControlDesign kWarningControls[] = {
    warningText("Label1", "Pantalla de aviso", 1343, 2220, 6975, 495).centred(),
    warningText("Label2", "¿ Qué  quería hacer a las", 570, 3180, 5775, 495).centred(),
    warningText("Label3", {}, 6390, 3180, 2175, 615),
    warningText("Label4", "?", 8520, 3180, 255, 615),
    button("Command1", "Volver", 4200, 4260, 1215, 495).face(kWhite).font(kSansBold975).go(hide(screens::kAlarmWarning)),
};
// clang-format on

constexpr ScreenDesign kWarning{
    .name = screens::kAlarmWarning,
    .left = 0,
    .top = -150,
    .width = 9660,
    .height = 6975,
    .backColor = kRed,
    .title = "Pantalla de aviso",
    .controls = kWarningControls,
};

// Shows the time the clock showed when the warning came to the top. A clock closed meanwhile
// is not brought back by looking at it: the time shown before stays.
class WarningScreen final : public Screen {
public:
    explicit WarningScreen(Runtime& runtime) : Screen(runtime, kWarning)
    {
        onActivate([this] {
            if (Screen* clock = this->runtime().findCreated(screens::kAlarmClock))
                control("Label3").setCaption(clock->control("lblTime").caption());
            // The warning comes up with the keyboard on "Volver": Return or Space puts it away.
            control("Command1").setFocus();
        });
    }
};

}  // namespace

void registerAlarmClock(Runtime& runtime)
{
    runtime.add(kExplanation);
    runtime.add(kClock, [](Runtime& rt) { return std::make_unique<ClockScreen>(rt); });
    runtime.add(kWarning, [](Runtime& rt) { return std::make_unique<WarningScreen>(rt); });
}

}  // namespace tabulon
