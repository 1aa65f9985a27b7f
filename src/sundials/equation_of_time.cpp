// The equation of time through the year (Form38), the difference between the sun's noon and the
// clock's.
//
// A cyan line of width 3 stands for noon by the clock. Beside it, a chain of dots follows the
// sun through the year from the top (mid June) to the bottom (late December): a large yellow dot
// for each dated point, on the line when the sun is on time, left of it when the sun is late and
// right of it when it is early, and small white dots between them. The dates stand at the left
// (right-aligned) and at the right (left-aligned) in a monospaced face; their blanks are part
// of the design. On the right, the extremes of the year and how to read the chart.
//
// The screen only leads on: "Portada" to the sundial cover, leaving the screen hidden, "Salir"
// out.
#include "sundials/frame.h"

#include "runtime/runtime.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

// A date at the left of the line, aligned on the right, or at the right, aligned on the left.
constexpr ControlDesign dateLeft(std::string_view name, std::string_view date, int top)
{
    return label(name, date, 375, top, 1215, 255).rightAligned().fore(kCyan).back(kNavy).font(kCourierBold975);
}
constexpr ControlDesign dateRight(std::string_view name, std::string_view date, int top)
{
    return label(name, date, 3255, top, 1215, 255).fore(kCyan).back(kNavy).font(kCourierBold975);
}
// A dated point of the sun's course: on the line (a dot centred in a box across it), or beside it.
constexpr ControlDesign sunOnTime(std::string_view name, int top)
{
    return shapeControl(name, 1815, top, 1215, 300).shape(ShapeKind::Circle).filled(kYellow).outline(kYellow);
}
constexpr ControlDesign sunBeside(std::string_view name, int left, int top)
{
    return shapeControl(name, left, top, 375, 300).shape(ShapeKind::Circle).filled(kYellow).outline(kYellow);
}
// A point of the course between the dated ones.
constexpr ControlDesign coursePoint(std::string_view name, int left, int top)
{
    return shapeControl(name, left, top, 135, 105).shape(ShapeKind::Circle).filled(kWhite);
}
constexpr ControlDesign extreme(std::string_view name, std::string_view caption, int top)
{
    return note(name, caption, 4575, top, 2175, 255, kCyan).font(kSansBold975);
}

// Back to front: the noon line, the dates, the sun's dots over the line, the notes, the buttons.
// clang-format off
constexpr ControlDesign kControls[] = {
    lineControl("Line1", 2415, 315, 2415, 4455).outline(kCyan, 3),  // noon by the clock
    dateLeft("Label1", "    15 Jun ", 375),
    dateLeft("Label2", "26 Jul", 855),
    dateRight("Label3", "14 May", 855),
    dateLeft("Label4", "    16 Abr  ", 1575),
    dateRight("Label5", " 1 Sep", 1575),
    dateLeft("Label6", "21 Mar", 2175),
    dateRight("Label7", "23 Sep", 2175),
    dateLeft("Label8", "11 Feb", 3135),
    dateRight("Label9", " 4 Nov", 3135),
    dateLeft("Label10", "26 Dic", 3855),
    sunOnTime("Shape1", 375),  // 15 June
    sunBeside("Shape2", 1950, 855),  // 26 July, late
    sunBeside("Shape3", 2465, 855),  // 14 May, early
    sunOnTime("Shape4", 1575),  // 16 April and 1 September
    sunBeside("Shape5", 1865, 2175),  // 21 March, late
    sunBeside("Shape6", 2655, 2175),  // 23 September, early
    sunBeside("Shape7", 1735, 3125),  // 11 February, the latest
    sunBeside("Shape8", 2835, 3135),  // 4 November, the earliest
    sunOnTime("Shape9", 3855),  // 26 December
    coursePoint("Shape10", 2200, 600),
    coursePoint("Shape11", 2120, 720),
    coursePoint("Shape12", 2145, 1200),
    coursePoint("Shape13", 2250, 1440),
    coursePoint("Shape14", 2570, 1920),
    coursePoint("Shape15", 2630, 2040),
    coursePoint("Shape16", 2850, 2520),
    coursePoint("Shape17", 2920, 2760),
    coursePoint("Shape18", 2950, 3000),
    coursePoint("Shape19", 2880, 3480),
    coursePoint("Shape20", 2640, 3720),
    note("Label11",
         "Retrasos y adelantos del Sol al Mediodía. Van desde un adelanto máximo de 16' el 4 de Noviembre hasta un "
         "retraso máximo de 14' el 11 de Febrero",
         4320, 240, 2655, 1815, kLime).font(kSansBold975),
    extreme("Label12", "11 Febrero -14'", 2175),
    extreme("Label13", "14 Mayo +3,5'", 2535),
    extreme("Label14", "26 Julio -6'", 2895),
    extreme("Label15", "4 Noviemfre +16'", 3255),
    note("Label16", "Interpole 'a ojo' el valor de la fecha en que se encuentre", 4455, 3615, 2535, 735, kLime)
        .font(kSansBold975),
    button("Command1", "Portada", 855, 4695, 1455, 375).font(kSansBold975).go(hide(screens::kEquationOfTime), show(screens::kSundialCover)),
    button("Command2", "Salir", 5040, 4695, 1455, 375).font(kSansBold975).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign = sundialScreen(screens::kEquationOfTime, "Ecuación del tiempo", kControls);

}  // namespace

void registerEquationOfTime(Runtime& runtime) { runtime.add(kDesign); }

}  // namespace tabulon
