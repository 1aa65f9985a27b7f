// The month sheet (Form21, "Almanario"): the user types mm,aaaa and the screen fills six weeks
// of day cells, Monday to Sunday with Sundays in red, and names the month and the year beside
// them. October 1582 starts on Friday the 15th. A month number above 14 and a weekday the
// congruence cannot give (years far below 1, numbers beyond the 32-bit range) show the general
// retype screen and leave the sheet as it was.
#include <array>
#include <memory>

#include "calendar/calendar.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr Rgb kSheetPaper = 0xFFFFC0;
constexpr FontDesign kCellFont = kSansBold975;

// Six weeks of seven cells, Label1 .. Label42, row by row from Monday.
constexpr int kCells = 42;
constexpr std::string_view kCellNames[kCells] = {
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  //
    "Label8",  "Label9",  "Label10", "Label11", "Label12", "Label13", "Label14",  //
    "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21",  //
    "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28",  //
    "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35",  //
    "Label36", "Label37", "Label38", "Label39", "Label40", "Label41", "Label42",  //
};

// Cell k (1..42) in column (k - 1) mod 7 at 1680 + 600c and row (k - 1) div 7 at 540 + 480r.
constexpr ControlDesign dayCell(int k)
{
    const int column = (k - 1) % kDaysPerWeek;
    const int row = (k - 1) / kDaysPerWeek;
    const bool sunday = column == kDaysPerWeek - 1;
    const int height = k == 34 ? 345 : 300;
    return label(kCellNames[k - 1], "", 1680 + 600 * column, 540 + 480 * row, 375, height)
        .centred()
        .border()
        .fore(sunday ? kRed : kBlack)
        .back(kWhite)
        .font(kCellFont);
}

// The weekday initials above the columns; Sunday's in white on red.
constexpr ControlDesign initial(std::string_view name, std::string_view caption, int column)
{
    return label(name, caption, 1680 + 600 * column, 180, 375, 250)
        .centred()
        .border()
        .fore(kNavy)
        .back(kLime)
        .font(kSansBold);
}

// clang-format off
constexpr ControlDesign kFixedControls[] = {
    initial("Label43", "L", 0),
    initial("Label44", "M", 1),
    initial("Label45", "M", 2),
    initial("Label46", "J", 3),
    initial("Label47", "V", 4),
    initial("Label48", "S", 5),
    initial("Label49", "D", 6).fore(kWhite).back(kRed),
    label("Label52", "", 120, 180, 1335, 255).centred().border().fore(kRed).back(kWhite).font(kSansBold),  // month
    label("Label51", "", 120, 540, 1335, 345).centred().border().fore(kDeepBlue).back(kWhite)
        .font(kSansBold12),  // year
    label("Label53", "", 120, 1020, 1335, 2295).border().back(kNavy),
    label("Label54", "F", 300, 1260, 975, 1455).fore(kCyan).back(kNavy).font({"Brush Script MT", 69.75, Italic}),
    label("Label50", "", 5760, 180, 300, 3735).border().back(kNavy),
    repeatButton(120, 3540, 1335, 375).font(kSansBold),
    indexButton(1680, 3540, 1575, 375).font(kSansBold),
    exitButton(3480, 3540, 2175, 375).font(kSansBold),
};
// clang-format on

constexpr auto kControls = [] {
    std::array<ControlDesign, kCells + std::size(kFixedControls)> all{};
    for (int k = 1; k <= kCells; ++k)
        all[std::size_t(k - 1)] = dayCell(k);
    for (std::size_t i = 0; i < std::size(kFixedControls); ++i)
        all[kCells + i] = kFixedControls[i];
    return all;
}();

constexpr ScreenDesign kDesign = calendarScreen(screens::kMonthSheet, "Almanario", kControls, kSheetPaper);

constexpr DateQuestion kQuestion{
    .prompt = "Escriba el mes y el año, de dos y cuatro dígitos, sin punto, y separados por una coma mm,aaaa",
    .title = "  Mes y año",
    .defaultAnswer = "07,1999",
    .y = kUpperPromptY,
};

// mm,aaaa; a one-digit month reads as well ("7,1999": 7 and a comma).
constexpr AnswerField kMonth = firstCharacters(2);
constexpr AnswerField kYear = lastCharacters(4);

class MonthSheetScreen final : public CalendarTool {
public:
    explicit MonthSheetScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    // The whole sheet is computed before any label changes; Label38 .. Label42 stay empty.
    void compute(std::string_view answer) override
    {
        const MonthSheet sheet = monthSheet(readField(answer, kMonth), readField(answer, kYear));
        control("Label52").setCaption(std::string(sheet.monthName));
        control("Label51").setCaption(sheet.year);
        for (int k = 1; k <= kSheetDayCells; ++k)
            control(kCellNames[k - 1]).setCaption(sheet.cells[std::size_t(k - 1)]);
    }
};

}  // namespace

void registerMonthSheet(Runtime& runtime)
{
    runtime.add(kDesign, [](Runtime& rt) { return std::make_unique<MonthSheetScreen>(rt); });
}

}  // namespace tabulon
