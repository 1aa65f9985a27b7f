// The coordinate converter of Numerina (Form49): plane coordinates from Cartesian to polar and
// back, the polar angle in radians or in degrees, minutes and seconds. The options of Frame1
// choose the conversion ("Polares a cartesianas" then asks for the angle's unit in Frame2);
// one of three frames shows its fields, and its yellow "Click" computes into its red boxes. The
// computations are in toolbox/polar.h, on the texts of the boxes, which are the only state.
//
// Every change of conversion, and every return of the screen to the top, empties the working
// boxes (all but Text5, which serves as a caption) and starts from the Cartesian-to-polar form.
// A text that is no number, a result beyond the number range, or polar inputs that are all 0 lead
// to the error screen, whose "Repetir" brings this screen back, emptied; the boxes a conversion
// rewrote before it failed keep their new texts.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "toolbox/frame.h"
#include "toolbox/polar.h"
#include "toolbox/screens.h"

namespace tabulon {

namespace {

constexpr FontDesign kClickFont = kSansBold975;
constexpr FontDesign kResultFont = kSansBold;

// A yellow "Click" that computes.
constexpr ControlDesign clickLabel(std::string_view name, int l, int t, std::string_view frame)
{
    return label(name, "Click", l, t, 1095, 255).centred().fore(kBlack).back(kYellow).font(kClickFont).in(frame);
}
// The caption of a result: black on white, framed.
constexpr ControlDesign resultCaption(std::string_view name, std::string_view caption, int l, int t, int w,
                                      std::string_view frame)
{
    return label(name, caption, l, t, w, 285).fore(kBlack).back(kWhite).border().in(frame);
}
// A red result box.
constexpr ControlDesign resultBox(std::string_view name, int l, int t, std::string_view frame)
{
    return textBox(name, "", l, t, 1095, 285).fore(kRed).back(kWhite).font(kResultFont).in(frame);
}
// A box for degrees, minutes or seconds.
constexpr ControlDesign angleBox(std::string_view name, int l, int t, std::string_view frame)
{
    return textBox(name, "", l, t, 375, 285).in(frame);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    frame("Frame1", "Conversión", 135, 570, 3375, 2415),
    optionButton("Option1", "Cartesianas a polares", 240, 480, 2295, 255).on().in("Frame1"),
    optionButton("Option2", "Polares a cartesianas", 240, 840, 2295, 255).in("Frame1"),
    frame("Frame2", "Tipo de ángulo", 960, 1200, 1455, 975).in("Frame1"),
    optionButton("Option3", "Radianes", 240, 360, 975, 195).in("Frame2"),
    optionButton("Option4", "Grados", 240, 600, 1095, 195).in("Frame2"),

    frame("Frame3", "Cartesianas a polares", 3720, 570, 3375, 2415).invisible(),
    label("Label1", "Abscisa X", 480, 480, 1095, 285).in("Frame3"),
    textBox("Text1", "", 2040, 450, 1095, 285).in("Frame3"),
    label("Label2", "Ordenada Y", 480, 760, 1095, 285).in("Frame3"),
    textBox("Text2", "", 2040, 760, 1095, 285).in("Frame3"),
    clickLabel("Label5", 2040, 1095, "Frame3"),
    resultCaption("Label3", "Radio", 480, 1395, 1455, "Frame3"),
    resultBox("Text3", 2040, 1395, "Frame3"),
    resultCaption("Label4", "Ángulo en radianes", 480, 1720, 1455, "Frame3"),
    resultBox("Text4", 2040, 1720, "Frame3"),
    textBox("Text5", "Ángulo en gº m' s''", 480, 2040, 1455, 285).in("Frame3"),
    angleBox("Text16", 2040, 2040, "Frame3"),
    angleBox("Text17", 2400, 2040, "Frame3"),
    angleBox("Text18", 2760, 2040, "Frame3"),

    frame("Frame4", "Polares en radianes a cartesianas", 3735, 570, 3375, 2415).invisible(),
    label("Label6", "Radio", 240, 480, 1935, 255).in("Frame4"),
    textBox("Text6", "", 2160, 450, 1095, 285).in("Frame4"),
    label("Label7", "Ángulo en radianes", 240, 840, 1935, 255).in("Frame4"),
    textBox("Text7", "", 2160, 810, 1095, 285).in("Frame4"),
    clickLabel("Label14", 2160, 1200, "Frame4"),
    resultCaption("Label8", "Abscisa X", 240, 1515, 1935, "Frame4"),
    resultBox("Text14", 2160, 1515, "Frame4"),
    resultCaption("Label9", "Ordenada Y", 240, 1875, 1935, "Frame4"),
    resultBox("Text15", 2160, 1875, "Frame4"),

    frame("Frame5", "Polares en grados a cartesianas", 3735, 570, 3375, 2415).invisible(),
    label("Label10", "Radio", 240, 480, 1455, 255).in("Frame5"),
    textBox("Text8", "", 2160, 480, 1095, 285).in("Frame5"),
    label("Label11", "Ángulo en gº m' s''", 240, 840, 1455, 255).in("Frame5"),
    angleBox("Text9", 2160, 840, "Frame5"),
    angleBox("Text10", 2520, 840, "Frame5"),
    angleBox("Text11", 2880, 840, "Frame5"),
    clickLabel("Label15", 2160, 1200, "Frame5"),
    resultCaption("Label12", "Abscisa X", 240, 1560, 1695, "Frame5"),
    resultBox("Text12", 2160, 1560, "Frame5"),
    resultCaption("Label13", "Ordenada Y", 240, 1875, 1695, "Frame5"),
    resultBox("Text13", 2160, 1875, "Frame5"),

    button("Command2", "Indice", 540, 3330, 1095, 375).go(show(screens::kNumerinaIndex)),
    button("Command3", "Salir", 5640, 3330, 1095, 375).go(end()),
};
// clang-format on

constexpr ScreenDesign kDesign
    = numerinaScreen(screens::kCoordinates, "Conversión de coordenadas", kControls).withBack(kGrey);

// Every text box but Text5 (a caption that stays).
constexpr std::string_view kWorkingBoxes[] = {
    "Text1",  "Text2",  "Text3",  "Text4",  "Text6",  "Text7",  "Text8",  "Text9",  "Text10",
    "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
};

// The four states of the form: which option goes on, whether the angle's unit is asked, which
// conversion's frame shows, and where the caret goes.
struct Mode {
    std::string_view option;  // set on (its Click runs when it was off)
    std::string_view unit;  // Option3 or Option4 set on too; empty: both off
    bool unitShown;  // Frame2
    std::string_view frame;  // the one of Frame3 .. Frame5 shown; empty: none
    std::string_view focus;  // empty: the focus stays
};
constexpr Mode kCartesian{"Option1", {}, false, "Frame3", "Text1"};
constexpr Mode kPolarNoUnit{"Option2", {}, true, {}, {}};
constexpr Mode kPolarRadians{"Option2", "Option3", true, "Frame4", "Text6"};
constexpr Mode kPolarDegrees{"Option2", "Option4", true, "Frame5", "Text8"};

constexpr std::string_view kConversionFrames[] = {"Frame3", "Frame4", "Frame5"};

// Which box holds which field of a conversion.
template <class Form> using Box = std::pair<std::string_view, std::string Form::*>;

constexpr std::array<Box<CartesianForm>, 7> kCartesianBoxes{{
    {"Text1", &CartesianForm::x},
    {"Text2", &CartesianForm::y},
    {"Text3", &CartesianForm::radius},
    {"Text4", &CartesianForm::radians},
    {"Text16", &CartesianForm::degrees},
    {"Text17", &CartesianForm::minutes},
    {"Text18", &CartesianForm::seconds},
}};
constexpr std::array<Box<PolarRadiansForm>, 4> kRadiansBoxes{{
    {"Text6", &PolarRadiansForm::radius},
    {"Text7", &PolarRadiansForm::angle},
    {"Text14", &PolarRadiansForm::x},
    {"Text15", &PolarRadiansForm::y},
}};
constexpr std::array<Box<PolarDegreesForm>, 6> kDegreesBoxes{{
    {"Text8", &PolarDegreesForm::radius},
    {"Text9", &PolarDegreesForm::degrees},
    {"Text10", &PolarDegreesForm::minutes},
    {"Text11", &PolarDegreesForm::seconds},
    {"Text12", &PolarDegreesForm::x},
    {"Text13", &PolarDegreesForm::y},
}};

class CoordinatesScreen final : public Screen {
public:
    explicit CoordinatesScreen(Runtime& runtime) : Screen(runtime, kDesign)
    {
        onActivate([this] { setMode(kCartesian); });
        on("Option1", [this] { setMode(kCartesian); });
        on("Option2", [this] { setMode(kPolarNoUnit); });
        on("Option3", [this] { setMode(kPolarRadians); });
        on("Option4", [this] { setMode(kPolarDegrees); });
        on("Label5", [this] {
            convert(kCartesianBoxes, [](CartesianForm& form) {
                cartesianToPolar(form);
                return true;
            });
        });
        on("Label14", [this] { convert(kRadiansBoxes, polarRadiansToCartesian); });
        on("Label15", [this] { convert(kDegreesBoxes, polarDegreesToCartesian); });
    }

private:
    void setMode(const Mode& mode)
    {
        for (std::string_view box : kWorkingBoxes)
            control(box).setText({});
        control(mode.option).setValue(1);
        // The unit's options are Frame2's own: only the polar states set them.
        if (mode.unitShown) {
            control("Option3").setValue(mode.unit == "Option3" ? 1 : 0);
            control("Option4").setValue(mode.unit == "Option4" ? 1 : 0);
        }
        control("Frame2").setVisible(mode.unitShown);
        for (std::string_view frame : kConversionFrames)
            control(frame).setVisible(frame == mode.frame);
        if (!mode.focus.empty())
            control(mode.focus).setFocus();
    }

    // Reads the conversion's boxes, converts, and writes every box back as the conversion left
    // it, also after a failure; a failure, or inputs that are all 0, then show the error screen.
    template <class Form, std::size_t N, class Conversion>
    void convert(const std::array<Box<Form>, N>& boxes, Conversion conversion)
    {
        Form form;
        for (const auto& [name, field] : boxes)
            form.*field = control(name).text();
        bool converted = false;
        try {
            converted = conversion(form);
        } catch (const RuntimeFailure&) {
            // The error screen below.
        }
        for (const auto& [name, field] : boxes)
            control(name).setText(form.*field);
        if (!converted)
            screen(screens::kCoordinatesError).show();
    }
};

}  // namespace

void registerCoordinates(Runtime& runtime) { addScreen<CoordinatesScreen>(runtime, kDesign); }

}  // namespace tabulon
