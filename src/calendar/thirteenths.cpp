// Tuesdays and Fridays the 13th (Form27, "Treces-martes y treces-viernes"): the user types a
// year and the screen names, under "MARTES" and "VIERNES", the months whose 13th falls on that
// weekday, in calendar order, three labels a weekday (no year has more than three of either).
//
// Every completed run empties the six month labels first, so nothing of an earlier year stays.
// Years before 1583 are answered in the Gregorian calendar carried backwards, below 0 too. A year
// so large that the congruence leaves the 32-bit range shows the general retype screen and
// changes nothing.
#include <array>
#include <memory>
#include <string>

#include "calendar/calendar.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "calendar/weekday_searches.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr ControlDesign monthLabel(std::string_view name, std::string_view caption, int l, int t, Rgb colour)
{
    return label(name, caption, l, t, 1215, 345).centred().fore(colour).back(kNavy).font(kSansBold975);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    label("Label9", "", 2723, 480, 735, 255).centred().border().fore(kBlack).back(kWhite).font(kSansBold),  // the year
    monthLabel("Label1", "MARTES", 1763, 960, kYellow).font(kSansBoldUnderlined975),
    monthLabel("Label2", "", 1763, 1320, kYellow),
    monthLabel("Label3", "", 1763, 1800, kYellow),
    monthLabel("Label4", "", 1763, 2280, kYellow),
    monthLabel("Label5", "VIERNES", 3203, 960, kLime).font(kSansBoldUnderlined975),
    monthLabel("Label6", "", 3203, 1320, kLime),
    monthLabel("Label7", "", 3203, 1800, kLime),
    monthLabel("Label8", "", 3203, 2280, kLime),
    repeatButton(203, 3480, 1215, 375).font(kSansBold),
    indexButton(2476, 3480, 1215, 375).font(kSansBold),
    exitButton(4763, 3480, 1215, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kThirteenths, "Treces-martes y treces-viernes", kControls);

constexpr DateQuestion kQuestion{
    .prompt = "Escriba el año",
    .title = "  Año",
    .defaultAnswer = "1998",
};

constexpr std::array<std::string_view, 3> kTuesdayLabels{"Label2", "Label3", "Label4"};
constexpr std::array<std::string_view, 3> kFridayLabels{"Label6", "Label7", "Label8"};

class ThirteenthsScreen final : public CalendarTool {
public:
    explicit ThirteenthsScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    // The months are found before any label changes, so a failure leaves the screen as it was.
    void compute(std::string_view answer) override
    {
        const double year = readField(answer, kWholeAnswer);
        const Thirteenths found = thirteenths(year);
        control("Label9").setCaption(numberText(year));
        fill(kTuesdayLabels, found.tuesdays);
        fill(kFridayLabels, found.fridays);
    }

    // The months' names from the column's first label down; the labels after them are emptied.
    void fill(const std::array<std::string_view, 3>& labels, const std::vector<int>& months)
    {
        for (std::size_t n = 0; n < labels.size(); ++n)
            control(labels[n]).setCaption(n < months.size() ? std::string(monthNames[std::size_t(months[n])]) : "");
    }
};

}  // namespace

void registerThirteenths(Runtime& runtime) { addScreen<ThirteenthsScreen>(runtime, kDesign); }

}  // namespace tabulon
