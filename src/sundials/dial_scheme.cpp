// The dial scheme (Form39): a horizontal dial (left) and a vertical dial (right).
//
// Each dial is a dark grey plate with a lighter drawing zone, the fan of hour lines from the
// centre (at the bottom of the horizontal zone, at the top of the vertical one), the red noon
// line, the green substyle, the blue index on its yellow foot, and a yellow sun whose ray passes
// the tip of the index and throws the white shadow; the label by each sun gives its time.
//
// The check box below merges the drawing zones into the plates: ticked, the zones and the two
// time labels take the plate's grey and the labels turn yellow; cleared, they are light grey with
// navy text again. The screen otherwise only leads on: "Portada" to the sundial cover, leaving
// the screen hidden, "Salir" out.
#include "sundials/frame.h"

#include <array>
#include <string_view>

#include "runtime/runtime.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

constexpr Rgb kPlate = kDarkGrey;
constexpr Rgb kZone = kGrey;
constexpr Rgb kHourLine = kMidnight;

constexpr ControlDesign filledBox(std::string_view name, int left, int top, int width, int height, Rgb colour)
{
    return shapeControl(name, left, top, width, height).filled(colour);
}
constexpr ControlDesign zone(std::string_view name, int left, int top)
{
    return filledBox(name, left, top, 3375, 3375, kZone).noBorder();
}
constexpr ControlDesign segment(std::string_view name, int x1, int y1, int x2, int y2, Rgb colour, int width = 1)
{
    return lineControl(name, x1, y1, x2, y2).outline(colour, width);
}
// Hour lines from the centre of each dial.
constexpr ControlDesign horizontalHour(std::string_view name, int x, int y)
{
    return segment(name, 1815, 3907, x, y, kHourLine, 2);
}
constexpr ControlDesign verticalHour(std::string_view name, int x, int y)
{
    return segment(name, 5415, 907, x, y, kBlack, 2);
}
constexpr ControlDesign dot(std::string_view name, int left, int top, int width, int height, Rgb colour)
{
    return shapeControl(name, left, top, width, height).shape(ShapeKind::Circle).filled(colour);
}
constexpr ControlDesign sun(std::string_view name, int left, int top)
{
    return dot(name, left, top, 255, 300, kYellow).outline(kYellow);
}
constexpr ControlDesign whiteWords(std::string_view name, std::string_view caption, int left, int top, int width)
{
    return label(name, caption, left, top, width, 255).fore(kWhite).back(kNavy);
}

// Back to front: plates, zones, hour lines, noon lines, substyles, feet, indexes, shadows, rays,
// suns, legend, texts, the buttons and the check box.
// clang-format off
constexpr ControlDesign kControls[] = {
    filledBox("Shape3", 15, 427, 3615, 4000, kPlate),
    filledBox("Shape5", 3615, 427, 3615, 4000, kPlate),
    zone("Shape1", 135, 547),
    zone("Shape2", 3735, 907),
    horizontalHour("Line3", 3495, 3315),
    horizontalHour("Line4", 3495, 2694),
    horizontalHour("Line5", 3495, 1977),
    horizontalHour("Line6", 3495, 997),
    horizontalHour("Line7", 3055, 547),
    horizontalHour("Line8", 2437, 547),
    horizontalHour("Line9", 1107, 547),
    horizontalHour("Line10", 143, 547),
    horizontalHour("Line11", 135, 2211),
    horizontalHour("Line12", 135, 3191),
    segment("Line13", 1815, 3907, 135, 3908, kBlack, 3),  // six o'clock
    verticalHour("Line20", 4665, 4267),
    verticalHour("Line21", 3735, 4146),
    verticalHour("Line22", 3735, 2550),
    verticalHour("Line23", 3735, 1628),
    verticalHour("Line24", 3735, 900),
    verticalHour("Line25", 7095, 1444),
    verticalHour("Line26", 7095, 2029),
    verticalHour("Line27", 7095, 2703),
    verticalHour("Line28", 7095, 3624),
    verticalHour("Line29", 6735, 4267),
    verticalHour("Line30", 6071, 4267),
    segment("Line1", 1815, 547, 1815, 3847, kRed, 3),  // noon
    segment("Line2", 5415, 952, 5415, 4272, kRed, 3),
    segment("Line15", 1815, 3847, 2115, 547, kGreen, 3),  // substyle
    segment("Line17", 5415, 952, 5775, 4242, kGreen, 3),
    filledBox("Shape4", 1575, 3547, 495, 385, kYellow),  // the index's foot
    filledBox("Shape7", 5175, 907, 495, 390, kYellow),  // and its mount on the wall
    segment("Line14", 1815, 3847, 2295, 2007, kDeepBlue, 5),  // index
    segment("Line18", 2895, 1627, 1815, 3907, kNavy, 4),
    segment("Line31", 6000, 3100, 5415, 952, kDeepBlue, 5),
    segment("Line34", 4815, 2587, 5415, 920, kNavy, 4),
    segment("Line16", 2115, 547, 2295, 1987, kWhite, 2),  // shadow
    segment("Line32", 5775, 4247, 6015, 3067, kWhite, 2),
    segment("Line19", 2895, 1627, 615, 3067, kYellow, 2),  // ray
    segment("Line33", 4815, 2587, 6615, 3307, kYellow, 2),
    sun("Shape6", 495, 2947),
    segment("Line35", 375, 3087, 855, 3087, kYellow),
    segment("Line36", 615, 2837, 615, 3327, kYellow),
    sun("Shape8", 6495, 3172),
    segment("Line37", 6375, 3307, 6855, 3307, kYellow),
    segment("Line38", 6615, 3067, 6615, 3557, kYellow),
    dot("Shape9", 135, 4627, 135, 195, kZone),  // legend
    dot("Shape10", 135, 4867, 135, 195, kPlate),
    label("Label4", "Verticales", 4815, 67, 1215, 255).centred().fore(kWhite).back(kNavy).font(kSansBold975),
    label("Label3", "Horizontales", 1215, 67, 1335, 255).centred().fore(kWhite).back(kNavy).font(kSansBold975),
    whiteWords("Label6", "Zona del dibujo", 375, 4627, 1215).at(0),
    whiteWords("Label6", "Placa del reloj", 375, 4867, 1215).at(1),
    label("Label1", "Sol 14h35'", 255, 2587, 855, 255).centred().fore(kNavy).back(kZone),
    label("Label2", "Sol 10h30'", 6255, 3547, 855, 255).fore(kNavy),
    whiteWords("Label5", "Haga 'Click'", 2040, 4770, 1215).font(kSansBold),
    button("Command2", "Salir", 5895, 4620, 1215, 435).font(kSansBold).go(end()),
    checkBox("Check1", {}, 1815, 4600, 255, 495).fore(kWhite).back(kNavy),
    button("Command1", "Portada", 3735, 4620, 1215, 435).font(kSansBold).go(hide(screens::kDialScheme), show(screens::kSundialCover)),
};
// clang-format on

constexpr ScreenDesign kDesign = sundialScreen(screens::kDialScheme, "Esquema", kControls);

// What the check box recolours: the two drawing zones and the two time labels.
constexpr std::array<std::string_view, 2> kZones{"Shape1", "Shape2"};
constexpr std::array<std::string_view, 2> kSunTimes{"Label1", "Label2"};

class DialSchemeScreen final : public Screen {
public:
    explicit DialSchemeScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        on("Check1", [this] { showZones(control("Check1").value() == 0); });
    }

private:
    // Zones apart from the plates (light grey, navy time labels), or merged into them.
    void showZones(bool apart)
    {
        const Rgb back = apart ? kZone : kPlate;
        for (std::string_view name : kZones)
            control(name).setBackColor(back);
        for (std::string_view name : kSunTimes) {
            control(name).setBackColor(back);
            control(name).setForeColor(apart ? kNavy : kYellow);
        }
    }
};

}  // namespace

void registerDialScheme(Runtime& runtime) { addScreen<DialSchemeScreen>(runtime, kDesign); }

}  // namespace tabulon
