// The start screen (Form1) and the backdrop behind every other screen: four titles bounce
// across a dithered picture until "Seguir" replaces them by the program menu. It is never
// hidden; "Salir" ends the application.
//
// The four titles share one step pair, so they move as a group: each tick of any of the four
// timers moves its own title by (stepX, stepY), and when any title passes an edge all four turn
// round together. The first vertical step is 1000 twips, ten times the later ones, so the
// titles first fall fast until the lowest passes the bottom edge.
#include "runtime/screen_kit.h"

#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/runtime.h"

namespace tabulon {

namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label12", "Tabulon", 2820, 1275, 4095, 1755).centred().autoSized().transparent().fore(kRed)
        .font({"Brush Script MT", 72, Bold | Italic}),
    label("Label14", "Fechario", 3420, 4560, 3975, 480).centred().autoSized().transparent().fore(kCyan)
        .font({"Wide Latin", 24, Bold}),
    label("Label15", "Numerina", 1740, 3600, 3165, 840).centred().autoSized().transparent().fore(kLime)
        .font({"Matura MT Script Capitals", 36, Bold | Italic}),
    label("Label16", "Relojes de Sol", 4950, 2280, 3285, 555).centred().autoSized().transparent().fore(kYellow)
        .font(kSansBold24),
    label("Label18", "Seguir", 270, 6240, 2175, 495).transparent().fore(kRed).font({"Wide Latin", 18, Bold}),
    label("Label19", "Salir", 7830, 6240, 1695, 375).centred().transparent().fore(kPink)
        .font({"Wide Latin", 18, Bold}).go(end()),
    // The program menu, hidden until "Seguir".
    label("Label13", "Elija un programa", 2955, 1680, 3825, 390).centred().autoSized().transparent().fore(kPink)
        .font({"Algerian", 18, Bold}),
    label("Label2", "Fechario", 2685, 2425, 4365, 525).centred().autoSized().transparent().fore(kCyan)
        .font({"Wide Latin", 26.25, Bold}).go(show(screens::kCalendarCover)),
    label("Label3", "Relojes solares", 2670, 3170, 4395, 690).centred().autoSized().transparent().fore(kYellow)
        .font({"Arial", 30, Bold}).go(show(screens::kSundialCover)),
    label("Label4", "Numerina", 3420, 3840, 2895, 960).centred().autoSized().transparent().fore(kGreen)
        .font({"Matura MT Script Capitals", 36, Bold}).go(show(screens::kNumerinaCover)),
    label("Label5", "Salir", 1620, 5040, 6495, 615).centred().transparent().fore(kPink)
        .font({"Arial", 24, Bold}).go(end()),
    timer("Timer1"),
    timer("Timer2"),
    timer("Timer3"),
    timer("Timer4"),
};
// clang-format on

constexpr ScreenDesign kDesign{
    .name = screens::kStart,
    .left = -45,
    .top = -150,
    .width = 9660,
    .height = 6975,
    .backColor = kNavy,
    .picture = ":/assets/backdrop.png",
    .title = "Inicio",
    .controls = kControls,
};

constexpr int kTickMs = 100;
constexpr double kStep = 100;  // twips per tick and per axis
constexpr double kFirstFall = 1000;  // the first vertical step

class StartScreen final : public Screen {
public:
    explicit StartScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onLoad([this] { load(); });
        on("Label18", [this] { showMenu(); });
        on("Timer1", [this] { step(control("Label12")); });
        on("Timer2", [this] { step(control("Label14")); });
        on("Timer3", [this] { step(control("Label15")); });
        on("Timer4", [this] { step(control("Label16")); });
    }

private:
    static constexpr std::string_view kTitles[] = {"Label12", "Label14", "Label15", "Label16"};
    static constexpr std::string_view kMenu[] = {"Label13", "Label2", "Label3", "Label4", "Label5"};

    void load()
    {
        for (auto name : kMenu)
            control(name).setVisible(false);
        for (auto name : {"Timer1", "Timer2", "Timer3", "Timer4"})
            control(name).setInterval(kTickMs);
        stepX_ = kStep;
        stepY_ = kFirstFall;
    }

    // One animation step of a title: move it, then turn the whole group at the edges it
    // passed. When both tests of an axis hold (a title larger than the screen) the second wins.
    void step(Control& title)
    {
        title.move(title.left() + stepX_, title.top() + stepY_);
        const double width = design().width, height = design().height;
        if (title.left() < 0)
            stepX_ = kStep;
        if (title.left() + title.width() > width)
            stepX_ = -kStep;
        if (title.top() < 0)
            stepY_ = kStep;
        if (title.top() + title.height() > height)
            stepY_ = -kStep;
    }

    void showMenu()
    {
        for (auto name : kTitles)
            control(name).setVisible(false);
        control("Label18").setVisible(false);
        control("Label19").setVisible(false);
        clearPicture();
        for (auto name : kMenu)
            control(name).setVisible(true);
    }

    double stepX_ = kStep;
    double stepY_ = kFirstFall;
};

}  // namespace

void registerStartScreen(Runtime& runtime)
{
    runtime.add(kDesign, [](Runtime& rt) { return std::make_unique<StartScreen>(rt); });
}

}  // namespace tabulon
