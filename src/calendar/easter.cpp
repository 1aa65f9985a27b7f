// Easter Sunday (Form25, "Domingo de Pascua"): the user types a year and the screen prints,
// in yellow in its wide face, the year and the date of that year's Easter Sunday by the
// Gregorian computus (calendar/computus.h): " 1997    30 de MARZO". Each run clears the window
// before it asks, so a cancel leaves it empty behind the calendar's retype screen. Any year is
// taken, 1500 as well; a year too large for the computus's remainders shows the general retype
// screen over the cleared window.
#include "calendar/computus.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr FontDesign kAnswerFont{"Wide Latin", 12, Bold};

// clang-format off
constexpr ControlDesign kControls[] = {
    repeatButton(203, 2775, 1215, 375).font(kSansBold),
    indexButton(2483, 2775, 1215, 375).font(kSansBold),
    exitButton(4763, 2775, 1215, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign
    = calendarScreen(screens::kEasterSunday, "Domingo de Pascua", kControls, kNavy, kAnswerFont);

constexpr DateQuestion kQuestion{
    .prompt = "Introduzca el año",
    .title = "  Año",
    .defaultAnswer = "1997",
};

// Where and how the answer is printed.
constexpr double kAnswerX = 700;
constexpr double kAnswerY = 1500;
constexpr Rgb kAnswerColour = kYellow;

class EasterScreen final : public CalendarTool {
public:
    explicit EasterScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen) { }

private:
    void prepare() override { cls(); }

    // One line: the year and the day as numbers (sign blank before, blank after), three blanks
    // between them, then "de " and the month: " 1997 " "   " " 30 " "de " "MARZO".
    void compute(std::string_view answer) override
    {
        const double year = readField(answer, kWholeAnswer);
        const EasterSunday easter = easterSunday(year);
        setCurrentX(kAnswerX);
        setCurrentY(kAnswerY);
        setForeColor(kAnswerColour);
        setFontSize(kAnswerFont.points);
        print({year, "   ", easter.day, "de ", easter.monthText});
    }
};

}  // namespace

void registerEasterSunday(Runtime& runtime) { addScreen<EasterScreen>(runtime, kDesign); }

}  // namespace tabulon
