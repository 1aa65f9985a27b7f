// The day of the year of a day and month (Form23, "Día anual de una fecha mensual"): the user
// types dd,mm and the screen shows the date in words and its ordinal in a common year and in a
// leap year, side by side. 29 February has no ordinal in a common year and is day 60 of a leap
// year. The day is not checked (30 February answers as 1 March); a month without a name (above 12
// or below 0, as in 21,13) shows the general retype screen and leaves the screen as it was.
#include "calendar/date_entry.h"
#include "calendar/day_numbers.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr ControlDesign words(std::string_view name, int l, int w)
{
    return label(name, "", l, 840, w, 255).fore(kCyan).back(kNavy).font(kSansBold975);
}

constexpr ControlDesign ordinal(std::string_view name, int t)
{
    return label(name, "", 3570, t, 495, 300).centred().border().fore(kBlack).back(kWhite).font(kSansBold975);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    words("Label6", 2010, 375),  // the day
    words("Label7", 2370, 375),  // "de"
    words("Label8", 2730, 1215),  // the month's name
    label("Label4", "Año normal", 2010, 1365, 1335, 255).fore(kYellow).back(kNavy).font(kSansBoldUnderlined975),
    ordinal("Label1", 1365),
    label("Label2", "Año bisiesto", 2010, 2085, 1335, 255).fore(kLime).back(kNavy).font(kSansBoldUnderlined975),
    ordinal("Label5", 2085),
    repeatButton(90, 3120, 1815, 375).font(kSansBold),
    indexButton(2006, 3120, 2175, 375).font(kSansBold),
    exitButton(4283, 3120, 1815, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kDayOfYear, "Día anual de una fecha mensual", kControls);

constexpr DateQuestion kQuestion{
    .prompt = "Introduzca con dos dígitos el día (01 a 31) y el mes en cifra (01 a 12), separados por una coma "
              "(dd,mm)",
    .title = "  Día y mes",
    .defaultAnswer = "21,04",
};

// dd,mm: the day from the first two characters, the month from the last two (21,4 reads the
// month from ",4": 0).
constexpr AnswerField kDay = firstCharacters(2);
constexpr AnswerField kMonth = lastCharacters(2);

class DayOfYearScreen final : public CalendarTool {
public:
    explicit DayOfYearScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    // The month's name is looked up before any label changes.
    void compute(std::string_view answer) override
    {
        const YearDay n = dayOfYear(readField(answer, kDay), readField(answer, kMonth));
        control("Label6").setCaption(n.day);
        control("Label7").setCaption("de");
        control("Label8").setCaption(std::string(n.monthName));
        control("Label1").setCaption(n.common);
        control("Label5").setCaption(n.leap);
    }
};

}  // namespace

void registerDayOfYear(Runtime& runtime) { addScreen<DayOfYearScreen>(runtime, kDesign); }

}  // namespace tabulon
