// How to read the hour-line values of horizontal (Form33) and of vertical dials (Form36).
//
// Each chart shows the plate of side 1, the white square ("recuadro blanco") with the centre of
// the hour lines in the middle of one side, and below or above it the square that the lines
// reach when they run on through the centre. Coloured bars of width 3 mark where the printed
// values fall: positive tangents on the side opposite the centre, right of noon; cotangents on
// the lateral sides; negative tangents left of noon. The vertical chart is the horizontal one
// turned upside down: its lines leave the middle of the plate's upper side.
//
// Beside the diagram, a bordered text tells the order of the values and a second one, laid over
// its lower part, why the values on the right are half cotangents. A copy of that second text,
// a little to the right, lies beneath the bordered one and is not seen.
//
// The screens only lead on: "Indice" to setting the dial's index, "Portada" to the sundial cover,
// leaving the chart hidden, "Salir" out.
#include "sundials/frame.h"

#include "runtime/runtime.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

// The half-cotangent text, with the ending shown and that of the copy hidden on the vertical chart.
#define HALF_COTANGENT_OPENING                                                                                         \
    "Si piensa normalmente en un reloj más o menos cuadrado, observará que cuando tenga que trazar las líneas "     \
    "horarias dadas por la cotangente, la escala gráfica reduce la coordenada 'x' a la mitad, y por eso los "         \
    "valores que le aparecen a la derecha son los de la mitad de la cotangente, que son los que usted "                \
    "necesita para el dibujo. No olvide que todos estos valores son funciones trigonométricas de ángulos, y "        \
    "que sólo puede tomarlos directamente como medidas métricas "
constexpr std::string_view kHalfCotangentText = HALF_COTANGENT_OPENING "con un cuadrado de 1 x 1.";
constexpr std::string_view kHalfCotangentScaleText = HALF_COTANGENT_OPENING "en el caso de que trabaje a escala 1:1";
#undef HALF_COTANGENT_OPENING

constexpr std::string_view kClockwiseOrder
    = "El orden en el que aparecen los valores de la tangente en la página 'Valores H' va desde la una de la tarde "
      "hasta  las once de la mañana, pero solamente los 11 comprendidos en el recuadro blanco, que es el que a usted "
      "le interesa. En el gráfico, el orden es rojo, azul claro, fucsia, azul oscuro, (EN EL SENTIDO DE LAS AGUJAS "
      "DEL RELOJ), empezando por la parte vertical superior, que es el mediodía.";
constexpr std::string_view kCounterClockwiseOrder
    = "El orden en el que aparecen los valores de la tangente en la página 'Valores H' va desde la una de la tarde "
      "hasta  las once de la mañana, pero solamente los 11 comprendidos en el recuadro blanco, que es el que a usted "
      "le interesa. En el gráfico, el orden es rojo, azul claro, fucsia, azul oscuro, (EN SENTIDO  CONTRARIO A LAS "
      "AGUJAS DEL RELOJ), empezando por la parte vertical inferior, que es el mediodía.";

// A square of side 1995: the plate, filled white, or its extension, an outline.
constexpr ControlDesign square(std::string_view name, int left, int top)
{
    return shapeControl(name, left, top, 1995, 1995).shape(ShapeKind::Square);
}
// Where a kind of value falls: a bar of width 3 along a side.
constexpr ControlDesign valueBar(std::string_view name, int x1, int y1, int x2, int y2, Rgb colour)
{
    return lineControl(name, x1, y1, x2, y2).outline(colour, 3);
}
constexpr ControlDesign dot(std::string_view name, int left, int top, int width, int height, Rgb colour)
{
    return shapeControl(name, left, top, width, height).shape(ShapeKind::Circle).filled(colour).outline(colour);
}
// A line of the legend: its coloured dot, 375 x 150 at the left edge, and its words.
constexpr ControlDesign legendDot(std::string_view name, int top, Rgb colour)
{
    return dot(name, 255, top, 375, 150, colour);
}
constexpr ControlDesign legendText(std::string_view name, std::string_view caption, int top)
{
    return label(name, caption, 615, top, 1575, 255);
}
// The long texts beside the chart: centred, bold.
constexpr ControlDesign explanation(std::string_view name, std::string_view caption, int l, int t, int w, int h)
{
    return label(name, caption, l, t, w, h).centred().font(kSansBold);
}
constexpr ControlDesign navButton(std::string_view name, std::string_view caption, int left, NavStep a, NavStep b = {})
{
    return button(name, caption, left, 4680, 1215, 375).font(kSansBold).go(a, b);
}

// ---- Horizontal dials --------------------------------------------------------------------------

// Back to front: the plate beneath everything, the lines, the dots, the texts, the buttons.
// clang-format off
constexpr ControlDesign kHorizontalControls[] = {
    square("Shape1", 255, 62).filled(kWhite),
    square("Shape2", 255, 2057),
    // The hour lines, all through the centre in the middle of the plate's lower side.
    lineControl("Line2", 255, 1067, 2255, 3067),
    lineControl("Line3", 1260, 2062, 1760, 62),
    lineControl("Line4", 2260, 1067, 1260, 2067),
    lineControl("Line6", 750, 62, 1750, 4062),
    lineControl("Line5", 1260, 2057, 1260, 4057).stroke(LineStyle::Dash),  // noon, run on
    lineControl("Line1", 1260, 107, 1260, 2007).outline(kBlack, 3),  // noon
    valueBar("Line7", 1275, 62, 1725, 62, kRed),  // positive tangents
    valueBar("Line8", 2250, 1112, 2250, 2012, kCyan),  // positive cotangents
    valueBar("Line9", 255, 1112, 255, 2012, kMagenta),  // negative cotangents
    valueBar("Line11", 2250, 2057, 2250, 3007, kMagenta),
    valueBar("Line10", 750, 62, 1250, 62, kBlue),  // negative tangents
    valueBar("Line12", 1275, 4067, 1745, 4067, kBlue),
    dot("Shape7", 655, 1972, 1215, 195, kBlack),  // the centre
    legendDot("Shape3", 4172, kRed),
    legendDot("Shape4", 4432, kCyan),
    legendDot("Shape6", 4702, kMagenta),
    legendDot("Shape5", 4972, kBlue),
    legendText("Label1", "Tangente positiva", 4142),
    legendText("Label2", "Cotangente positiva", 4402),
    legendText("Label3", "Cotangente negativa", 4672),
    legendText("Label4", "Tangente negativa", 4957),
    explanation("Label8", kHalfCotangentText, 2865, 2040, 4095, 2415),  // beneath Label5: not seen
    explanation("Label5", kClockwiseOrder, 2640, 240, 4335, 4245).border(),
    explanation("Label6", kHalfCotangentText, 2760, 2040, 4095, 2415),
    label("Label7", "Relojes horizontales", 2655, -15, 4335, 255).centred().font(kSansBoldUnderlined975),
    navButton("Command3", "Salir", 5760, end()),
    navButton("Command2", "Portada", 4200, hide(screens::kHorizontalCharts), show(screens::kSundialCover)),
    navButton("Command1", "Indice", 2640, show(screens::kHorizontalIndexSetting)),
};
// clang-format on

constexpr ScreenDesign kHorizontal
    = sundialScreen(screens::kHorizontalCharts, "Relojes horizontales", kHorizontalControls).withBack(kGrey);

// ---- Vertical dials ----------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kVerticalControls[] = {
    square("Shape1", 255, 2117).filled(kWhite),
    square("Shape2", 255, 117),
    // The hour lines, all through the centre in the middle of the plate's upper side.
    lineControl("Line3", 1260, 2117, 1760, 4117),
    lineControl("Line2", 1260, 2097, 2260, 3117),
    lineControl("Line5", 260, 3077, 2260, 1077),
    lineControl("Line8", 760, 4077, 1760, 77),
    lineControl("Line9", 1260, 77, 1260, 2077).stroke(LineStyle::Dash),  // noon, run on
    lineControl("Line1", 1260, 2162, 1260, 4062).outline(kBlack, 3),  // noon
    valueBar("Line7", 1275, 4112, 1725, 4112, kRed),  // positive tangents
    valueBar("Line4", 2265, 2142, 2265, 3092, kCyan),  // positive cotangents
    valueBar("Line6", 255, 2127, 255, 3097, kMagenta),  // negative cotangents
    valueBar("Line12", 2260, 1087, 2260, 2087, kMagenta),
    valueBar("Line10", 1260, 4112, 765, 4112, kBlue),  // negative tangents
    valueBar("Line11", 1260, 97, 1750, 97, kDeepBlue),
    dot("Shape3", 665, 2007, 1215, 195, kBlack),  // the centre
    legendDot("Shape7", 4187, kRed),
    legendDot("Shape8", 4442, kCyan),
    legendDot("Shape10", 4712, kMagenta),
    legendDot("Shape9", 4982, kBlue),
    legendText("Label7", "Tangente positiva", 4157),
    legendText("Label8", "Cotangente positiva", 4412),
    legendText("Label9", "Cotangente negativa", 4682),
    legendText("Label10", "Tangente negativa", 4967),
    explanation("Label6", kHalfCotangentScaleText, 2760, 2235, 4095, 2175),  // beneath Label5: not seen
    explanation("Label5", kCounterClockwiseOrder, 2640, 240, 4335, 4300).border(),
    explanation("Label1", kHalfCotangentText, 2760, 2115, 4095, 2415),
    label("Label2", "Relojes verticales", 2655, -18, 4335, 255).centred().font(kSansBoldUnderlined975),
    navButton("Command3", "Salir", 5760, end()),
    navButton("Command2", "Portada", 4200, hide(screens::kVerticalCharts), show(screens::kSundialCover)),
    navButton("Command1", "Indice", 2640, show(screens::kVerticalIndexSetting)),
};
// clang-format on

constexpr ScreenDesign kVertical
    = sundialScreen(screens::kVerticalCharts, "Relojes verticales", kVerticalControls).withBack(kGrey);

}  // namespace

void registerHourLineCharts(Runtime& runtime)
{
    runtime.add(kHorizontal);
    runtime.add(kVertical);
}

}  // namespace tabulon
