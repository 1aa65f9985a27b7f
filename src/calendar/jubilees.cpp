// The jubilee years (Form26, "Jubileos"): the user types a day, a month and a weekday digit as
// dd,mm,s and the screen prints every year from 1583 to 2100 in which that date falls on that
// weekday, in six columns by century, 200 twips a line. The help text beside the list gives
// the classic questions: one's birthday on a Thursday, Santiago's day on a Sunday ("Año
// Jacobeo", 25,07,7), Christmas on a Sunday ("Año Santo", 25,12,7).
//
// The text colour is the screen's and is never reset: the last two columns set white and then
// yellow before they print, so the first run prints the first four columns in the design's
// cyan and every later run in yellow. A weekday digit outside 1..7 prints nothing; 29,02 lists
// common years by 1 March. The fields are two characters at most and cannot fail; an answer whose
// leading number is beyond reading (1e999) shows the general retype screen, the list left as it
// was.
#include <memory>

#include "calendar/calendar.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "calendar/weekday_searches.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

// The blanks push each phrase onto its own line in the design's face: "'Año Santo' (25,12,7)",
// the first four weekday digits and the last three.
constexpr std::string_view kHelpText
    = "Con este programa puede saber cuáles son los años en los que una fecha determinada cae en cierto día de la "
      "semana. Por ejemplo, en jueves el día de su cumpleaños (dd,mm,4), en domingo el día de Santiago 'Año "
      "Jacobeo' (25,07,7), o en  domingo el día de Navidad      'Año Santo' (25,12,7)       Lun = 1, Mar = 2, "
      "Mié = 3,   Jue = 4, Vie = 5, Sáb = 6, Dom = 7";

// The buttons and the help text take the screen's face, "MS Sans Serif" 8.25 bold.
// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label2", kHelpText, 3720, 190, 2415, 3135).centred().fore(kCyan).back(kNavy),
    repeatButton(203, 3565, 1215, 375),
    indexButton(2483, 3565, 1215, 375),
    exitButton(4763, 3565, 1215, 375),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kJubilees, "Jubileos", kControls, kNavy, kSansBold, kCyan);

constexpr DateQuestion kQuestion{
    .prompt = "Escriba el día del mes (dos dígitos), el mes en cifra (dos dígitos) y el día de la semana que desee "
              "(un dígito) (Lun=1,Mar=2,...Dom=7), separados por comas dd,mm,s",
    .title = "  Día del mes, mes del año y día de la semana",
    .defaultAnswer = "03,07,7",
};

// dd,mm,s: the weekday is the last character, whatever precedes it.
constexpr AnswerField kDay = characters(1, 2);
constexpr AnswerField kMonth = characters(4, 5);
constexpr AnswerField kWeekday = lastCharacters(1);

// Column c (0..5) at x = 600c, its years from y = 200 down, 200 twips apart: 15 years at most,
// so the lowest at y = 3000, above the buttons. The last two columns set their colour first.
constexpr double kColumnWidth = 600;
constexpr double kLineStep = 200;
constexpr std::optional<Rgb> kColumnColour[] = {{}, {}, {}, {}, kWhite, kYellow};

class JubileesScreen final : public CalendarTool {
public:
    explicit JubileesScreen(Runtime& runtime)
        : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen) { }

private:
    void compute(std::string_view answer) override
    {
        const JubileeYears years
            = jubileeYears(readField(answer, kDay), readField(answer, kMonth), readField(answer, kWeekday));
        cls();
        for (std::size_t column = 0; column < years.size(); ++column) {
            if (kColumnColour[column])
                setForeColor(*kColumnColour[column]);
            for (std::size_t line = 0; line < years[column].size(); ++line)
                printAt(kColumnWidth * double(column), kLineStep * double(line + 1), {years[column][line]});
        }
    }
};

}  // namespace

void registerJubilees(Runtime& runtime) { addScreen<JubileesScreen>(runtime, kDesign); }

}  // namespace tabulon
