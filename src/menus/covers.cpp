// The covers of the three programs and the notice window.
//
// Form11 (Fechario), Form30 (sundials) and Form4 (Numerina) are what the start screen's menu
// opens. They only lead on: to the program's index, to the alarm clock, back to the menu, or
// out. Each carries a small check box without caption: checking it shows the notice window
// Form2 (or brings it to the front again); unchecking it does nothing. Form2 prints a few
// lines about Tabulon when it is created and stays where it is until the end.
#include <iterator>

#include "alarm/screens.h"
#include "calendar/frame.h"
#include "menus/screens.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "sundials/frame.h"
#include "sundials/screens.h"
#include "toolbox/frame.h"

namespace tabulon {

namespace {

// ---- Form4, cover of Numerina ----------------------------------------------------------------

// clang-format off
constexpr ControlDesign kNumerinaControls[] = {
    label("Label1", "Numerina para jugar", 120, 240, 6975, 1095).centred().fore(kYellow).back(kNavy)
        .font({"Brush Script MT", 48, Italic}),
    button("Command4", "Programas", 960, 1560, 1215, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    checkBox("Check1", {}, 2715, 1575, 210, 195).back(kDeepBlue),
    button("Command3", "Alarma", 5160, 1560, 1215, 375).face(kYellow).font(kSansBold).go(show(screens::kAlarmExplanation)),
    label("Label2", "Entretenimientos útiles elementales", 540, 2330, 6255, 375).centred().fore(kCyan).back(kNavy)
        .font({"Arial", 15.75, Bold}),
    label("Label3", {}, 960, 2760, 5400, 375).back(kMagenta),  // a plain bar
    button("Command2", "Indice ", 960, 3360, 1215, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
    button("Command1", "Salir", 5160, 3360, 1215, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kNumerina = numerinaScreen(screens::kNumerinaCover, "Numerina", kNumerinaControls);

// ---- Form11, cover of Fechario ---------------------------------------------------------------

// clang-format off
constexpr ControlDesign kFecharioControls[] = {
    label("Label1", "Fechario", 120, 240, 5895, 1335).centred().fore(kCyan).back(kNavy)
        .font({"Brush Script MT", 48, Bold | Italic | Underline}),
    checkBox("Check1", {}, 2400, 1365, 210, 195).back(kDeepBlue),
    button("Command4", "Alarma", 120, 2040, 1935, 375).face(kYellow).go(show(screens::kAlarmExplanation)),
    shapeControl("Shape1", 2280, 2040, 3735, 375).filled(kCyan),
    label("Label4", "Indice", 120, 2520, 1935, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(show(screens::kCalendarIndex)),
    label("Label2",
          "Relaciones entre los días del mes, días de la semana, meses y años, desde el viernes 15 de Octbre de "
          "1.582",
          2310, 2580, 3735, 675)
        .centred().fore(kYellow).back(kNavy),
    label("Label7", "Programas", 480, 2800, 1215, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(show(screens::kStart)),
    label("Label5", "Observaciones", 120, 3080, 1935, 255).centred().transparent().fore(kCyan)
        .font(kSansBold975).go(show(screens::kCalendarObservations)),
    label("Label6", "Salir", 120, 3360, 1935, 255).centred().transparent().fore(kCyan).font(kSansBold975)
        .go(end()),
    shapeControl("Shape2", 2280, 3360, 3735, 375).filled(kCyan),
};
// clang-format on

constexpr ScreenDesign kFechario
    = calendarScreen(screens::kCalendarCover, "Fechario", kFecharioControls, kNavy, kSansBold);

// ---- Form30, cover of the sundial program ----------------------------------------------------

// clang-format off
constexpr ControlDesign kSundialControls[] = {
    label("Label1", "Su reloj solar", 135, -165, 6975, 1695).fore(kYellow).back(kNavy)
        .font({"Brush Script MT", 72, Bold | Italic}),
    checkBox("Check1", {}, 2655, 1515, 255, 195).back(kDeepBlue),
    note("Label5",
         "Un reloj de sol es la cosa más decorativa que puede poner en la fachada de su casa de campo, o en "
         "horizontal, en su jardín, pero no mide el tiempo exactamente igual que nuestra Administración. El "
         "Sol y la Tierra no se mueven obedeciendo al Ministerio del Interior (ni siquiera al de "
         "Agricultura), sino como Dios les dió a entender.",
         135, 1920, 6975, 1095, kCyan)
        .font(kSansBold).at(0),
    note("Label7",
         "Por lo tanto hay pequeñas diferencias, que puede ver en 'La ecuación del tiempo', pero vale en todo "
         "caso para conocer la hora de comer o de echar la siesta, que es lo que importa al fin y al cabo.",
         135, 3000, 6975, 615, kCyan)
        .font(kSansBold),
    note("Label4",
         "Lea tranquilamente las Observaciones y ármese del valor suficiente para emular a los sabios que en "
         "el mundo han sido.",
         120, 3675, 6975, 375, kLime)
        .font(kSansBold),
    button("Command7", "Programas", 120, 4200, 1575, 375).face(kCyan).font(kSansBold).go(show(screens::kStart)),
    button("Command6", "Alarma", 5560, 4200, 1575, 375).face(kYellow).font(kSansBold).go(show(screens::kAlarmExplanation)),
    button("Command1", "Observaciones", 105, 4755, 1575, 375).font(kSansBold).go(show(screens::kSundialObservations)),
    button("Command2", "Esquema", 1710, 4755, 1215, 375).font(kSansBold).go(show(screens::kDialScheme)),
    button("Command3", "Ejecutar", 2955, 4755, 1095, 375).font(kSansBold).go(show(screens::kSundialIndex)),
    button("Command4", "Ecuación del tiempo", 4078, 4755, 2175, 375).font(kSansBold).go(show(screens::kEquationOfTime)),
    button("Command5", "Salir", 6284, 4755, 855, 375).font(kSansBold).go(end()),
};
// clang-format on

constexpr ScreenDesign kSundials
    = sundialScreen(screens::kSundialCover, "Relojes solares", kSundialControls).at(1185, 1275, 7245, 5205);

// ---- Form2, the notice window ----------------------------------------------------------------

constexpr ScreenDesign kNotice{
    .name = screens::kNotice,
    .left = 3750,
    .top = 3390,
    .width = 2160,
    .height = 1020,
    .backColor = kWhite,
    .window = WindowKind::Notice,
    .title = "Aviso",
};

// Five lines of about 140 pixels each: the window is 144 pixels wide and 68 tall.
constexpr std::string_view kNoticeLines[] = {
    "Tabulon reúne un", "calendario perpetuo,", "relojes de sol y", "juegos de números.", "¡Que lo disfrute!",
};
constexpr double kNoticeMargin = 90;  // twips from the left edge

class NoticeScreen final : public Screen {
public:
    explicit NoticeScreen(Runtime& runtime) : Screen(runtime, kNotice)
    {
        onLoad([this] { printNotice(); });
    }

private:
    // The five lines stand in the middle of the window, clear of its border: a margin above
    // them as large as the one below.
    void printNotice()
    {
        setCurrentY((design().height - double(std::size(kNoticeLines)) * lineHeight()) / 2);
        for (auto line : kNoticeLines) {
            setCurrentX(kNoticeMargin);
            print({line});
        }
    }
};

// A cover: navigation in its design, and the check box that shows the notice window.
class CoverScreen final : public Screen {
public:
    CoverScreen(Runtime& runtime, const ScreenDesign& design) : Screen(runtime, design)
    {
        on("Check1", [this] {
            if (control("Check1").value() == 1)
                screen(kNotice.name).show();
        });
    }
};

void addCover(Runtime& runtime, const ScreenDesign& design)
{
    runtime.add(design.name, [&design](Runtime& rt) { return std::make_unique<CoverScreen>(rt, design); });
}

}  // namespace

void registerCovers(Runtime& runtime)
{
    addCover(runtime, kNumerina);
    addCover(runtime, kFechario);
    addCover(runtime, kSundials);
    runtime.add(kNotice.name, [](Runtime& rt) { return std::make_unique<NoticeScreen>(rt); });
}

}  // namespace tabulon
