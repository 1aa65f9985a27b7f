// Weekday coincidences (Form28, "Coincidencias días semana"): the user types a day and a month
// as dd,mm; the screen shows the date's ordinal in a common year and prints, in four groups of
// three months, every day of a common year on the same weekday, each with the day that has the
// same ordinal in a leap year (weekday_searches.h gives the columns). The list is in a
// fixed-pitch face, so its columns align.
//
// The line of the typed date turns the text yellow and the first line after it cyan; the lines
// before it print in whatever colour the screen has, which is never reset: yellow after a run
// that ended on its typed date (31,12), else cyan. The list is cleared before the question, so
// a cancel leaves it empty. A month 0 (05,00, or 21,4 read as "21" and ",4") and a day that gives
// an ordinal below 1 have no day to start from: they show the general retype screen, whose
// "Volver" asks again, and leave the ordinal as it was; so does an answer whose leading number is
// beyond reading (1e999).
#include <memory>

#include "calendar/calendar.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "calendar/weekday_searches.h"
#include "names/shell.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr std::string_view kHelpText
    = "Con éste programa podrá conocer qué días coinciden en día de semana con el que Vd. elija. Segunda columna "
      "para años normales, y tercera y cuarta para bisiestos.";

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label3", "", -22, 0, 975, 645).border().back(kNavy).font(kSans),  // the frame of the ordinal
    label("Label1", "", 228, 200, 445, 250).centred().border().fore(kBlack).back(kWhite).font(kSansBold),
    label("Label2", kHelpText, 960, 0, 5220, 645).centred().border().fore(kYellow).back(kNavy).font(kSansBold),
    repeatButton(240, 3660, 1215, 375).font(kSansBold),
    indexButton(2420, 3660, 1215, 375).font(kSansBold),
    exitButton(4600, 3660, 1215, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kWeekdayCoincidences, "Coincidencias días semana", kControls,
                                                kNavy, kCourierBold975, kCyan);

constexpr DateQuestion kQuestion{
    .prompt = "Introduzca con dos dígitos el día (01 a 31) y el mes en cifra (01 a 12), separados por una coma (dd,mm)",
    .title = "  Día y mes",
    .defaultAnswer = "21,04",
};

// dd,mm: the month is read from the last two characters, whatever precedes them.
constexpr AnswerField kDay = characters(1, 2);
constexpr AnswerField kMonth = lastCharacters(2);

// Group g at its x; its lines from y = 700 down, 200 twips apart: 14 at most, so the lowest at
// y = 3300, above the buttons.
constexpr double kGroupX[kCoincidenceGroups] = {50, 1600, 3150, 4700};
constexpr double kFirstLineY = 700;
constexpr double kLineStep = 200;

class WeekdayCoincidencesScreen final : public CalendarTool {
public:
    explicit WeekdayCoincidencesScreen(Runtime& runtime)
        : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    void prepare() override { cls(); }

    void compute(std::string_view answer) override
    {
        const auto found = weekdayCoincidences(readField(answer, kDay), readField(answer, kMonth));
        if (!found) {
            screen(screens::kRetype).show();
            return;
        }
        control("Label1").setCaption(numberText(found->ordinal));
        for (const CoincidenceLine& line : found->lines) {
            if (line.mark == Mark::Typed)
                setForeColor(kYellow);
            else if (line.mark == Mark::Later)
                setForeColor(kCyan);
            printAt(kGroupX[line.group], kFirstLineY + kLineStep * line.row, {line.month, line.common, line.leap});
        }
    }
};

}  // namespace

void registerWeekdayCoincidences(Runtime& runtime) { addScreen<WeekdayCoincidencesScreen>(runtime, kDesign); }

}  // namespace tabulon
