// The pyramid section of Numerina, under the index of the pyramid screens:
//
//   Form7  the golden section: a drawn construction of Φ, and the section of the pyramid
//          through its central plane; the arc that swings the leg 1 onto the base line is
//          drawn at every activation.
//   Form8  the Great Pyramid against the regular pyramid, a fixed table. Its captions stand as
//          the design has them, "asista" and the 146,5387 of the long note included (the
//          computation gives 146,5287, as the table says).
//   Form9  the user's own pyramid: at every activation it asks for the base and shows the
//          seven measures (toolbox/golden_pyramid.h). An answer that gives no base (empty,
//          cancelled, zero, no number) shows the cancel screen, though "0,5" is half a metre;
//          a base the regional reading cannot take ("2,97 m"), or a measure beyond the number
//          range, shows the general retype screen, and the measures shown before the failure
//          keep their new values.
#include "toolbox/frame.h"

#include <optional>
#include <string>

#include "core/values.h"
#include "names/shell.h"
#include "toolbox/golden_pyramid.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr FontDesign kSymbolBold{"Symbol", 8.25, Bold};  // its F is the capital phi, Φ

// Labels of the section: on the screens' blue, bold unless said otherwise.
constexpr ControlDesign text(std::string_view name, std::string_view caption, int l, int t, int w, int h, Rgb colour)
{
    return label(name, caption, l, t, w, h).fore(colour).back(kNavy).font(kSansBold);
}
constexpr ControlDesign centredText(std::string_view name, std::string_view caption, int l, int t, int w, int h,
                                    Rgb colour)
{
    return text(name, caption, l, t, w, h, colour).centred();
}
constexpr ControlDesign choice(std::string_view name, std::string_view caption, int l, int t, int w, NavStep step)
{
    return button(name, caption, l, t, w, 375).font(kSansBold).go(step);
}
constexpr ControlDesign edge(std::string_view name, int x1, int y1, int x2, int y2, Rgb colour)
{
    return lineControl(name, x1, y1, x2, y2).outline(colour);
}

// ---- The golden section ----------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kGoldenSectionControls[] = {
    centredText("Label1",
                "La Gran Pirámide del faraón Keops (ahora se llama Jufu), encierra varios misterios en los que no "
                "entraremos, pero parece que toda su geometría está basada en el número FI. Este número lo da "
                "teóricamente la sección áurea, y su valor es 1,6180, aunque hay quien piensa que los egipcios "
                "utilizaron el cuadrado de (4/PI), cuyo valor es 1,611. Si tomamos una base de 2 x 2 metros, la altura "
                "de tal pirámide resulta la raiz cuadrada de FI, y la mediatriz FI.",
                120, 120, 7095, 1215, kCyan),
    // The construction: legs 1 and 2, hypotenuse √5 on the base line, which the arc extends by
    // 1 to 2Φ.
    edge("Line1", 270, 1800, 3840, 1800, kWhite),
    edge("Line6", 1440, 1680, 3825, 1680, kWhite),
    edge("Line2", 1440, 1800, 1920, 2880, kWhite),
    edge("Line3", 1920, 2880, 3840, 1800, kWhite),
    edge("Line4", 1920, 2880, 1920, 1800, kWhite),
    centredText("Label2", "Raíz de 5 = 2,2360", 1800, 1440, 1695, 255, kYellow),
    text("Label3", "2 F", 2040, 1695, 375, 255, kCyan).font(kSymbolBold),
    centredText("Label4", "1", 1560, 2280, 135, 255, kYellow),
    centredText("Label5", "2", 3000, 2280, 135, 255, kYellow),
    centredText("Label11", "Sección áurea", 1320, 3000, 1215, 255, kYellow).font(kSans),
    // The section through the central plane: half base 1, apothem Φ, height √Φ.
    edge("Line7", 4635, 2880, 6635, 2880, kWhite),
    edge("Line8", 5640, 1605, 5640, 2878, kWhite),
    edge("Line9", 5635, 1605, 4635, 2878, kWhite),
    centredText("Label9", "F", 5160, 2205, 135, 255, kCyan).font(kSymbolBold),
    text("Label10", "1", 5160, 2640, 135, 255, kYellow).font(kSymbolBold),
    text("Label8", "Raiz de", 5715, 2205, 735, 255, kCyan),
    text("Label12", "F", 6405, 2220, 135, 255, kCyan).font(kSymbolBold),
    centredText("Label6", "Corte por el plano central", 4680, 3000, 1815, 255, kYellow).font(kSans),
    choice("Command2", "Seguir", 75, 3480, 1215, show(screens::kPyramidComparison)),
    choice("Command4", "Portada Pirámides", 1515, 3480, 1815, show(screens::kPyramidIndex)),
    choice("Command5", "Portada General", 3555, 3480, 2175, show(screens::kNumerinaCover)),
    choice("Command1", "Salir", 5955, 3480, 1215, end()),
};
// clang-format on

constexpr ScreenDesign kGoldenSection = numerinaScreen(screens::kGoldenSection, "Sección áurea", kGoldenSectionControls)
                                            .withFore(kYellow)
                                            .withFont({"Symbol", 8.25, Regular});

// The arc: centre and radius of the circle through the leg 1's ends, and its lower half.
constexpr double kArcX = 1440, kArcY = 1800, kArcRadius = 1170;

class GoldenSectionScreen final : public Screen {
public:
    explicit GoldenSectionScreen(Runtime& runtime) : Screen(runtime, kGoldenSection)
    {
        // The surface holds only the arc: drawn afresh, not over itself, so that its smoothed
        // edge keeps its look and the drawing does not grow with every visit.
        onActivate([this] {
            cls();
            arc(kArcX, kArcY, kArcRadius, pi(), 2 * pi());
        });
    }
};

// ---- The comparison table --------------------------------------------------------------------

constexpr ControlDesign rowCaption(std::string_view name, std::string_view caption, int top, int width,
                                   Rgb colour = kCyan)
{
    return text(name, caption, 120, top, width, 255, colour);
}
// A value, right-aligned: the Great Pyramid's end at x = 3375, the regular pyramid's at 5055.
constexpr ControlDesign value(std::string_view name, std::string_view caption, int l, int t, int w, Rgb colour = kCyan)
{
    return text(name, caption, l, t, w, 255, colour).rightAligned();
}
constexpr ControlDesign columnHead(std::string_view name, std::string_view caption, int l, int w)
{
    return value(name, caption, l, 1440, w).font(kSansBoldUnderlined);
}
constexpr ControlDesign way(std::string_view name, std::string_view caption, int l, int t, int w, NavStep step)
{
    return centredText(name, caption, l, t, w, 255, kGreen).go(step);
}

// clang-format off
constexpr ControlDesign kComparisonControls[] = {
    centredText("Label1", "DIFERENCIAS ENTRE LA GRAN PIRÁMIDE Y LA PIRÁMIDE REGULAR", 135, 120, 6975, 255, kYellow),
    centredText("Label2",
                "La Gran Pirámide es más 'chata' que la regular, y aunque los faraones tendrían sus buenas razones "
                "para esa elección, nadie lo ha explicado de momento. Acaso intervino en el asunto algún antepasado de "
                "Moisés, que parece que pertenecía a raza inteligente, si como dicen ha sido el mejor ajedrecista del "
                "mundo, porque hizo tablas con Dios.",
                120, 360, 6975, 975, kYellow),
    columnHead("Label3", "Gran Pirámide", 2040, 1335),
    columnHead("Label4", "Pirámide regular", 3600, 1455),
    rowCaption("Label5", "Ángulo base - asista", 1680, 1815),
    rowCaption("Label6", "Ángulo altura - arista", 1920, 1815),
    text("Label7", "Ángulo altura - mediatriz", 120, 2160, 2175, 375, kCyan),
    rowCaption("Label8", "Base", 2400, 3255),
    rowCaption("Label9", "Altura ", 2640, 1095),
    rowCaption("Label10", "Mediatriz", 2880, 1455),
    rowCaption("Label11", "Arista", 3120, 1455),
    rowCaption("Label12", "Base real", 3360, 1455),
    rowCaption("Label13", "Altura real", 3600, 1455, kYellow),
    value("Label14", "58,2825", 2160, 1680, 1215),
    value("Label15", "50,5051", 2160, 1920, 1215),
    value("Label16", "38,1727", 2160, 2160, 1215),
    value("Label17", "2,0000", 2160, 2400, 1215),
    value("Label18", "Raiz de FI=1,2720", 1560, 2640, 1815),
    value("Label19", "FI=1,6180", 2160, 2880, 1215),
    value("Label20", "1,7828", 2160, 3120, 1215),
    value("Label21", "230,3875", 2160, 3360, 1215),
    value("Label22", "146,5287", 2160, 3600, 1215, kYellow),
    value("Label23", "60,0000", 3840, 1680, 1215),
    value("Label24", "45,0000", 3840, 1920, 1215),
    value("Label25", "35,2644", 3840, 2160, 1215),
    value("Label26", "2,0000", 3840, 2400, 1215),
    value("Label27", "Raiz de 2=1,4142", 3360, 2640, 1695),
    value("Label28", "Raiz de 3=1,7321", 3480, 2880, 1575),
    value("Label29", "2,0000", 3840, 3120, 1215),
    value("Label30", "230,3875", 3840, 3360, 1215),
    value("Label31", "162,9086", 3840, 3600, 1215, kYellow),
    // Clicked, the note takes the calculator and the two prime tools off the screen.
    centredText("Label33",
                "La base media real de la Gran Pirámide es 230,3875 metros, y la altura (sin contar la erosión), "
                "debería haber sido de 146,5387 (ó 146,6692 si consideramos la segunda teoría).",
                5115, 1440, 2055, 1815, kYellow)
        .go(hide(screens::kPyramidCalculator), hide(screens::kPrimeRange), hide(screens::kFactorisation)),
    way("Label35", "PIRÁMIDES", 5160, 3360, 1095, show(screens::kPyramidIndex)),
    way("Label32", "SEGUIR", 6240, 3360, 975, show(screens::kPyramidCalculator)),
    way("Label34", "PRINCIPAL", 5160, 3600, 1095, show(screens::kNumerinaCover)),
    way("Label36", "SALIR", 6240, 3600, 975, end()),
};
// clang-format on

constexpr ScreenDesign kComparison = numerinaScreen(
    screens::kPyramidComparison, "Diferencias entre la Gran Pirámide y la pirámide regular", kComparisonControls);

// ---- The user's own pyramid ------------------------------------------------------------------

constexpr ControlDesign measureName(std::string_view name, std::string_view caption, int top, int width)
{
    return text(name, caption, 120, top, width, 255, kCyan);
}
// A measure, right-aligned to x = 4575.
constexpr ControlDesign measure(std::string_view name, int left, int top)
{
    return text(name, "", left, top, 4575 - left, 255, kCyan).rightAligned();
}
constexpr Rgb kSkin = 0xFFE0C0;
constexpr ControlDesign bodyPart(std::string_view name, int l, int t, int w, int h, ShapeKind kind)
{
    return shapeControl(name, l, t, w, h).shape(kind).filled(kSkin);
}

// clang-format off
constexpr ControlDesign kCalculatorControls[] = {
    centredText("Label15",
                "Si se atreve a experimentar lo que se siente, si es bueno o malo, si cura las enfermedades o las "
                "agrava, si le sube o le baja la moral, o lo que oía el buenazo del Faraón, vivo o muerto, puede "
                "probar en su jardín o en su propio dormitorio. Monte sólo las aristas, o recúbralas con mosquitero o "
                "tela.",
                0, 60, 7095, 820, kCyan),
    centredText("Label17", "Teclee la base de su pirámide", 2160, 850, 2655, 255, kYellow),
    measureName("Label1", "Altura", 1080, 495),
    measureName("Label2", "Mediatriz", 1440, 855),
    measureName("Label3", "Arista", 1800, 495),
    measureName("Label4", "Superficie cara", 2160, 1335),
    measureName("Label5", "Superficie lateral total", 2520, 1935),
    measureName("Label6", "Superficie total, con base", 2880, 2295),
    measureName("Label7", "Volumen", 3240, 735),
    measure("Label8", 720, 1080),
    measure("Label9", 960, 1440),
    measure("Label10", 720, 1800),
    measure("Label11", 1560, 2160),
    measure("Label12", 2160, 2520),
    measure("Label13", 2520, 2880),
    measure("Label14", 960, 3240),
    // A bed under the pyramid, seen from above: the base square against the wall, its
    // diagonals (the edges), the bed and its sleeper, head away from the wall.
    edge("Line7", 4920, 3000, 6960, 3000, kYellow),
    edge("Line8", 4920, 960, 4920, 3000, kYellow),
    edge("Line9", 6960, 960, 6960, 3000, kYellow),
    edge("Line3", 7080, 960, 4800, 960, kYellow),
    edge("Line10", 4920, 3000, 6960, 960, kWhite),
    edge("Line11", 6960, 3000, 4920, 960, kWhite),
    edge("Line1", 5400, 960, 5400, 2520, kYellow),
    edge("Line2", 6480, 960, 6480, 2520, kYellow),
    edge("Line5", 5400, 2520, 6480, 2520, kYellow),
    edge("Line6", 5400, 2280, 6480, 2280, kYellow),
    edge("Line4", 5400, 1200, 6480, 1200, kYellow).stroke(LineStyle::Dot),
    bodyPart("Shape1", 5820, 2280, 255, 255, ShapeKind::Circle),
    bodyPart("Shape2", 5760, 1800, 375, 495, ShapeKind::RoundedRectangle),
    bodyPart("Shape3", 5640, 1680, 135, 615, ShapeKind::Rectangle),
    bodyPart("Shape4", 6120, 1680, 135, 615, ShapeKind::Rectangle),
    bodyPart("Shape5", 5760, 1080, 165, 735, ShapeKind::Rectangle),
    bodyPart("Shape6", 5970, 1080, 165, 735, ShapeKind::Rectangle),
    centredText("Label16", "Ponga la cabeza en el lado opuesto a la pared", 4920, 3090, 2055, 375, kCyan),
    text("Label18", "REPETIR", 120, 3600, 975, 255, kGreen).go(hide(screens::kPyramidCalculator), show(screens::kPyramidCalculator)),
    way("Label19", "PIRÁMIDES", 2115, 3600, 1095, show(screens::kPyramidIndex)),
    way("Label20", "INDICE", 4120, 3600, 975, show(screens::kNumerinaIndex)),
    text("Label21", "SALIR", 6120, 3600, 975, 255, kGreen).rightAligned().go(end()),
};
// clang-format on

constexpr ScreenDesign kCalculator
    = numerinaScreen(screens::kPyramidCalculator, "Construya su propia pirámide", kCalculatorControls);

// The result labels, in the order of kPyramidMeasures.
constexpr std::string_view kMeasureLabels[]
    = {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};
static_assert(std::size(kMeasureLabels) == kPyramidMeasures.size());

constexpr std::string_view kMeasurePattern = " 0.###0";

class CalculatorScreen final : public Screen {
public:
    explicit CalculatorScreen(Runtime& runtime) : Screen(runtime, kCalculator)
    {
        onActivate([this] {
            cls();
            ask(*this, kQuestion, [this](std::string_view answer) {
                if (const std::optional<double> base = pyramidBase(answer))
                    showMeasures(*base);
                else
                    screen(screens::kPyramidCancel).show();
            });
        });
    }

private:
    // One label after the other: a failure leaves those already set with their new values.
    void showMeasures(double base)
    {
        for (std::size_t i = 0; i < kPyramidMeasures.size(); ++i)
            control(kMeasureLabels[i])
                .setCaption(formatNumber(pyramidMeasure(kPyramidMeasures[i], base), kMeasurePattern));
    }

    static constexpr Question kQuestion{
        .prompt = "Escriba la longitud de la base de su pirámide. Decimales con coma, no use el punto",
        .title = " Medida de la base",
        .defaultAnswer = "2,97",
        .x = 1155,
        .y = 2700,
        .onFailure = screens::kRetype,
    };
};

}  // namespace

void registerPyramids(Runtime& runtime)
{
    addScreen<GoldenSectionScreen>(runtime, kGoldenSection);
    runtime.add(kComparison);
    addScreen<CalculatorScreen>(runtime, kCalculator);
}

}  // namespace tabulon
