// Setting the index (the style) of a horizontal dial (Form34) and of a vertical dial (Form37)
// with the values TgS and TgI.
//
// The plate, dark with an olive border, shows the noon line in white, the substyle in green
// leaning away from it (with the offset TsS it makes along the side opposite its foot), and the
// index in blue over it; the "-" and "+" in the lower corners give the signs of the substyle
// angle. Below the plate the template for the index, a right triangle whose sides are 1 and
// TgI. On the vertical dial the substyle leaves the middle of the upper side and leans down.
//
// Two bordered texts say how the template and a squared block set the index. The screens only
// lead on: "Portada" to the sundial cover, leaving the screen hidden, "Salir" out.
#include "sundials/frame.h"

#include "runtime/runtime.h"
#include "sundials/screens.h"

namespace tabulon {

namespace {

constexpr Rgb kPlate = kMidnight;
constexpr Rgb kPlateBorder = 0xC0C000;

constexpr std::string_view kSubstyleSign
    = "El ángulo subestilar 'S', cuando exista, será positivo para las declinaciones negativas, como en este caso, "
      "y negativo para las positivas.";

// How the template sets the index, with the page its values come from.
#define TEMPLATE_TEXT(page)                                                                                            \
    "Para colocar la varilla (Indice) en los relojes, le bastará con una plantilla de cartón grueso o tablero, "     \
    "utilizando el valor de la tangente de I (TgI) de la página " page ". Ajuste un paralelepípedo bien "             \
    "escuadrado al trazo del mediodía en los relojes sin declinación, y al de la subestilar, con la TgS, en "        \
    "los que tengan declinación."
constexpr std::string_view kTemplateTextH = TEMPLATE_TEXT("Valores H");
constexpr std::string_view kTemplateTextV = TEMPLATE_TEXT("Valores V");
#undef TEMPLATE_TEXT

constexpr ControlDesign plate(int left, int top)
{
    return shapeControl("Shape1", left, top, 3840, 3840)
        .shape(ShapeKind::Square)
        .filled(kPlate)
        .outline(kPlateBorder, 5);
}
// A word on the plate: "TsS".
constexpr ControlDesign plateWord(std::string_view name, std::string_view caption, int left, int top)
{
    return label(name, caption, left, top, 375, 255).fore(kLime).back(kPlate).font(kSansBold);
}
// The signs of the substyle angle in the plate's lower corners, on the plate's colour. The "+"
// of the substitute face is 10 pixels wide: its box is 30 twips wider than the 135 of the "-",
// about the same middle, so that it shows whole.
constexpr ControlDesign sign(std::string_view name, std::string_view caption, int left, int top, int width = 135)
{
    return label(name, caption, left, top, width, 255).centred().fore(kLime).back(kPlate).font(kSansBold135);
}
// The template's "TgI", beside it on the screen's grey.
constexpr ControlDesign templateWord(int left, int top)
{
    return label("Label5", "TgI", left, top, 375, 255).fore(kPlate).font(kSansBold);
}
constexpr ControlDesign templateSide(std::string_view name, int x1, int y1, int x2, int y2, Rgb colour)
{
    return lineControl(name, x1, y1, x2, y2).outline(colour, 2);
}
// The explanations of the right column: centred, bordered, bold navy text.
constexpr ControlDesign explanation(std::string_view name, std::string_view caption, int top, int height)
{
    return label(name, caption, 4680, top, 2055, height).centred().border().fore(kNavy).font(kSansBold);
}
constexpr ControlDesign navButton(std::string_view name, std::string_view caption, int left, int top, NavStep a,
                                  NavStep b = {})
{
    return button(name, caption, left, top, 1095, 375).font(kSansBold).go(a, b);
}

// ---- Horizontal dials --------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kHorizontalControls[] = {
    plate(315, 137),
    lineControl("Line3", 2235, 152, 2235, 3962).outline(kWhite),  // noon
    lineControl("Line4", 2685, 242, 2235, 3842).outline(kLime, 3),  // substyle
    lineControl("Line5", 2485, 1682, 2215, 3852).outline(kBlue, 5),  // index
    lineControl("Line6", 2270, 132, 2695, 132).outline(kRed, 5),  // the substyle's offset
    plateWord("Label1", "TsS", 2265, 242),
    sign("Label3", "-", 435, 3617),
    sign("Label4", "+", 3900, 3617, 165),
    // The template: the vertical leg 1, the horizontal leg TgI, the slope the index follows.
    templateSide("Line1", 2445, 4082, 2445, 4682, kWhite),
    templateSide("Line7", 2418, 4682, 1635, 4682, kLime),
    templateSide("Line2", 2445, 4082, 1635, 4682, kDeepBlue),
    templateWord(2550, 4367),
    explanation("Label7", kTemplateTextH, 120, 3255),
    explanation("Label6", kSubstyleSign, 3555, 1455),
    navButton("Command1", "Portada", 322, 4642, hide(screens::kHorizontalIndexSetting), show(screens::kSundialCover)),
    navButton("Command2", "Salir", 3075, 4642, end()),
};
// clang-format on

constexpr ScreenDesign kHorizontal
    = sundialScreen(screens::kHorizontalIndexSetting, "Indice de relojes horizontales", kHorizontalControls)
          .withBack(kGrey);

// ---- Vertical dials ----------------------------------------------------------------------------

// clang-format off
constexpr ControlDesign kVerticalControls[] = {
    plate(311, 135),
    lineControl("Line3", 2235, 150, 2235, 3960).outline(kWhite),  // noon
    lineControl("Line4", 2235, 240, 2870, 3840).outline(kLime, 3),  // substyle
    lineControl("Line5", 2640, 2640, 2235, 240).outline(kBlue, 5),  // index
    lineControl("Line6", 2280, 3960, 2880, 3960).outline(kRed, 5),  // the substyle's offset
    plateWord("Label1", "TsS", 2325, 3600),
    sign("Label3", "-", 431, 3615),
    sign("Label4", "+", 3896, 3615, 165),
    templateSide("Line1", 2280, 4680, 2640, 4680, kWhite),
    templateSide("Line7", 2260, 4200, 2260, 4680, kGreen),
    templateSide("Line2", 2640, 4680, 2260, 4200, kDeepBlue),
    templateWord(2295, 4725),
    explanation("Label2", kSubstyleSign, 3560, 1455),
    explanation("Label15", kTemplateTextV, 120, 3255),
    navButton("Command2", "Salir", 3071, 4640, end()),
    navButton("Command1", "Portada", 318, 4640, hide(screens::kVerticalIndexSetting), show(screens::kSundialCover)),
};
// clang-format on

constexpr ScreenDesign kVertical
    = sundialScreen(screens::kVerticalIndexSetting, "Indice de relojes verticales", kVerticalControls).withBack(kGrey);

}  // namespace

void registerIndexSetting(Runtime& runtime)
{
    runtime.add(kHorizontal);
    runtime.add(kVertical);
}

}  // namespace tabulon
