// The screen kit: what the screens of every program share, named once.
//
//  - the palette and the faces of the designs, and the notes written in them;
//  - ask(), a tool's question: the prompt, the zero check and the trap of run-time failures,
//    each leading to the screen the tool names;
//  - addScreen<S>(), the registration of a screen class.
//
// A new screen is its name (a ScreenName constant in its program's header of names/) and one
// source in its program's folder: its design (a constexpr table of controls over its program's
// frame), its handlers, and a register function, declared and listed in its program's
// screens.cpp. It shows any other screen by its name alone. The example below is compiled
// by the build (tools/kit-example), so it stays true:
//
//   #include <string>
//
//   #include "toolbox/frame.h"
//   #include "toolbox/screens.h"
//
//   namespace tabulon {
//
//   namespace {
//
//   constexpr ControlDesign kControls[] = {
//       label("Label1", "", 960, 2040, 5175, 375).fore(kYellow).back(kNavy).font(kSansBold),
//       button("Command2", "Indice", 3015, 3360, 1215, 375).font(kSansBold).go(show(screens::kNumerinaIndex)),
//       button("Command1", "Salir", 5160, 3360, 1215, 375).font(kSansBold).go(end()),
//   };
//   constexpr ScreenDesign kDesign = numerinaScreen(screens::kFactorisation, "Descomposición", kControls);
//
//   constexpr Question kQuestion{.prompt = "Teclee el número", .title = " Número", .defaultAnswer = "1932"};
//
//   // Asks at every activation and shows the answer as typed.
//   class FactorsScreen final : public Screen {
//   public:
//       explicit FactorsScreen(Runtime& runtime) : Screen(runtime, kDesign)
//       {
//           onActivate([this] {
//               ask(*this, kQuestion,
//                   [this](std::string_view answer) { control("Label1").setCaption(std::string(answer)); });
//           });
//       }
//   };
//
//   }  // namespace
//
//   void registerFactorisation(Runtime& runtime) { addScreen<FactorsScreen>(runtime, kDesign); }
//
//   }  // namespace tabulon
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/design.h"
#include "runtime/runtime.h"

namespace tabulon {

// ---- Palette ----------------------------------------------------------------------------------

// kBlack, kWhite, kGrey (#C0C0C0) and kNavy (#000080) come with the designs (design.h).
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kCyan = 0x00FFFF;
inline constexpr Rgb kLime = 0x00FF00;  // the bright green
inline constexpr Rgb kGreen = 0x00C000;  // the darker green of notes and "Salir"
inline constexpr Rgb kMagenta = 0xFF00FF;
inline constexpr Rgb kPink = 0xFF80FF;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kDeepBlue = 0x0000C0;  // the covers' check boxes, sundial diagrams, the month sheet
inline constexpr Rgb kDarkGrey = 0x808080;
inline constexpr Rgb kPaleCyan = 0x80FFFF;
inline constexpr Rgb kTeal = 0x008080;

// ---- Faces ------------------------------------------------------------------------------------

// kDefaultFont ("MS Sans Serif" 8.25) and kSansBold come with the designs (design.h).
inline constexpr FontDesign kSans = kDefaultFont;
inline constexpr FontDesign kSansBold975{"MS Sans Serif", 9.75, Bold};
inline constexpr FontDesign kSansBold12{"MS Sans Serif", 12, Bold};
inline constexpr FontDesign kSansBold135{"MS Sans Serif", 13.5, Bold};
inline constexpr FontDesign kSansBold24{"MS Sans Serif", 24, Bold};
inline constexpr FontDesign kCourierBold975{"Courier New", 9.75, Bold};
// The underlined bold headings.
inline constexpr FontDesign kSansBoldUnderlined{"MS Sans Serif", 8.25, Bold | Underline};
inline constexpr FontDesign kSansBoldUnderlined975{"MS Sans Serif", 9.75, Bold | Underline};

// ---- Notes ------------------------------------------------------------------------------------

// A note: a text centred in its box, in a colour on the navy of the programs' screens, in the
// screen's face unless it names its own (most take kSansBold).
constexpr ControlDesign note(std::string_view name, std::string_view caption, int l, int t, int w, int h, Rgb colour)
{
    return label(name, caption, l, t, w, h).centred().fore(colour).back(kNavy);
}

// ---- A tool's question --------------------------------------------------------------------------

struct Question {
    std::string_view prompt;  // UTF-8, as shown
    std::string_view title;
    std::string_view defaultAnswer;
    std::optional<int> x{}, y{};  // the prompt's top-left corner on the desktop, twips
    // Shown when the answer's leading number is 0: a cancel, an empty answer, "0", a text that
    // starts with no number. Empty: no zero check.
    ScreenName ifZero{};
    // Shown when a run-time failure (RuntimeFailure) ends the computation. Empty: the failure
    // is not trapped here, and the runtime ends the handler.
    ScreenName onFailure{};
};

// Asks, checks and computes: the prompt; the zero check, which shows `ifZero` and stops; then
// `compute` with the answer (the empty text for a cancel); a failure in it shows `onFailure`
// and stops. True when `compute` ran to its end.
bool ask(Screen& screen, const Question& question, const std::function<void(std::string_view answer)>& compute);

// The same steps for an answer already given (the calendar tools' "Repetir" asks first).
bool checkThenCompute(Screen& screen, const Question& question, std::string_view answer,
                      const std::function<void(std::string_view answer)>& compute);

// ---- Registration -----------------------------------------------------------------------------

// Registers the screen class S, built as S(Runtime&), under its design's name.
template <class S> void addScreen(Runtime& runtime, const ScreenDesign& design)
{
    runtime.add(design, [](Runtime& rt) { return std::make_unique<S>(rt); });
}

}  // namespace tabulon
