// The day and month of a day of the year (Form24, "Fecha mensual de un día anual"): the user
// types an ordinal from 1 to 366 and the screen shows it with the date it falls on in a common
// year (yellow) and in a leap year (green). A common year has no day 366: its row keeps only
// its "de". An ordinal that matches no month (below 0) changes only the ordinal's box.
//
// An ordinal above 366 is asked for again at once, with the whole run (the index hidden, a
// fresh prompt, the zero check); the box shows the refused number until an answer replaces it,
// and keeps it when the new prompt is cancelled. The refused answer leaves nothing else behind:
// once a later answer has been shown, the run that refused it does not go on. The runs ask
// again in a loop, never one inside another, so any number of refusals in a row costs no stack.
#include "calendar/date_entry.h"
#include "calendar/day_numbers.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

// A row of the answer: its heading, the day (right-aligned), "de" and the month's name.
constexpr ControlDesign rowLabel(std::string_view name, std::string_view caption, int l, int t, int w, Rgb fore)
{
    return label(name, caption, l, t, w, 375).fore(fore).back(kNavy).font(kSansBold975);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label9", "", 2850, 960, 495, 255).centred().border().fore(kBlack).back(kWhite).font(kSansBold975),
    label("Label1", "Año normal", 1530, 1440, 1455, 255).fore(kYellow).back(kNavy).font(kSansBoldUnderlined975),
    rowLabel("Label7", "", 2970, 1440, 375, kYellow).rightAligned(),
    rowLabel("Label3", "de", 3450, 1440, 375, kYellow),
    rowLabel("Label5", "", 3810, 1440, 1455, kYellow),
    label("Label2", "Año bisiesto", 1530, 1920, 1455, 255).fore(kLime).back(kNavy).font(kSansBoldUnderlined975),
    rowLabel("Label8", "", 2970, 1920, 375, kLime).rightAligned(),
    rowLabel("Label4", "de", 3450, 1920, 375, kLime),
    rowLabel("Label6", "", 3810, 1920, 1455, kLime),
    repeatButton(203, 3120, 1215, 375).font(kSansBold),
    indexButton(2483, 3120, 1215, 375).font(kSansBold),
    exitButton(4763, 3120, 1215, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kDateOfYearDay, "Fecha mensual de un día anual", kControls);

constexpr DateQuestion kQuestion{
    .prompt = "Escriba un número del 1 al 366",
    .title = "  Número anual",
    .defaultAnswer = "184",
};

class DateOfYearDayScreen final : public CalendarTool {
public:
    // Nothing after the zero check can fail; a leading number too large to be read shows the
    // general retype screen.
    explicit DateOfYearDayScreen(Runtime& runtime)
        : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    void compute(std::string_view answer) override
    {
        const double n = readField(answer, kWholeAnswer);
        control("Label9").setCaption(numberText(n));
        if (n > kDaysInLeapYear) {
            askAgain();
            return;
        }
        const OrdinalDates dates = datesOfOrdinal(n);
        showRow(dates.common, "Label7", "Label5");
        showRow(dates.leap, "Label8", "Label6");
    }

    void showRow(const std::optional<MonthDay>& row, std::string_view dayLabel, std::string_view monthLabel)
    {
        if (!row)
            return;
        control(dayLabel).setCaption(row->day);
        control(monthLabel).setCaption(std::string(row->monthName));
    }

    // The whole run again. Called from a run that is itself asking again, it only marks the
    // refusal, and that run's loop asks once more after it returns.
    void askAgain()
    {
        if (asking_) {
            refused_ = true;
            return;
        }
        asking_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{asking_};
        do {
            refused_ = false;
            run();
        } while (refused_);
    }

    bool asking_ = false;  // a loop of askAgain is running
    bool refused_ = false;  // the last answer in it was above 366
};

}  // namespace

void registerDateOfYearDay(Runtime& runtime) { addScreen<DateOfYearDayScreen>(runtime, kDesign); }

}  // namespace tabulon
