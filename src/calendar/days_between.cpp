// The days between two dates (Form22, "Diferencia en días"): the user types two dates in one
// answer, dd,mm,aaaa,dd,mm,aaaa, and the screen shows the six numbers it read, the first date
// in yellow, the second in green, and the days from the first to the second in red: negative
// when the second is the earlier. Nothing is checked beyond the zero check: 31 April counts as
// 1 May, and a field typed with one digit shifts the later ones, which are then read from the
// wrong characters.
#include "calendar/date_entry.h"
#include "calendar/day_numbers.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr ControlDesign heading(std::string_view name, std::string_view caption, int l, int t, int w, Rgb fore)
{
    return label(name, caption, l, t, w, 255).fore(fore).back(kNavy).font(kSansBoldUnderlined975);
}

// The boxes that show the six fields as read.
constexpr ControlDesign field(std::string_view name, int l, int t)
{
    return label(name, "", l, t, 1095, 300).centred().border().fore(kBlack).back(kGrey).font(kSansBold975);
}

// clang-format off
constexpr ControlDesign kControls[] = {
    heading("Label1", "Día 1º", 315, 900, 855, kYellow),
    heading("Label2", "Mes 1º", 315, 1380, 855, kYellow),
    heading("Label3", "Año 1º", 315, 1860, 855, kYellow),
    heading("Label4", "Día 2º", 3795, 900, 855, kLime),
    heading("Label5", "Mes2º", 3795, 1380, 855, kLime),
    heading("Label6", "Año 2º", 3795, 1860, 855, kLime),
    field("Label9", 1275, 900),
    field("Label10", 1275, 1380),
    field("Label11", 1275, 1860),
    field("Label12", 4755, 900),
    field("Label13", 4755, 1380),
    field("Label14", 4755, 1860),
    heading("Label7", "Diferencia", 1755, 2700, 1215, kCyan),
    label("Label15", "", 3195, 2700, 1095, 300).centred().border().fore(kRed).back(kWhite).font(kSansBold975),
    repeatButton(319, 3540, 1300, 375).font(kSansBold),
    indexButton(1799, 3540, 1095, 375).font(kSansBold),
    exitButton(3086, 3540, 2775, 375).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kDaysBetween, "Diferencia en días", kControls);

// Two blanks before "de la segunda"; the title is two blanks.
constexpr DateQuestion kQuestion{
    .prompt = "Escriba día, mes y año de la primera fecha y día, mes y año  de la segunda fecha "
              "dd,mm,aaaa,dd,mm,aaaa separados de comas, sin coma final",
    .title = "  ",
    .defaultAnswer = "03,07,1932,16,03,2007",
};

// dd,mm,aaaa,dd,mm,aaaa by character positions.
constexpr AnswerField kFirstDay = characters(1, 2);
constexpr AnswerField kFirstMonth = characters(4, 5);
constexpr AnswerField kFirstYear = characters(7, 10);
constexpr AnswerField kSecondDay = characters(12, 13);
constexpr AnswerField kSecondMonth = characters(15, 16);
constexpr AnswerField kSecondYear = characters(18, 21);

class DaysBetweenScreen final : public CalendarTool {
public:
    // Nothing after the zero check can fail; a leading number too large to be read shows the
    // general retype screen.
    explicit DaysBetweenScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen)
    { }

private:
    void compute(std::string_view answer) override
    {
        const TypedDate first{readField(answer, kFirstDay), readField(answer, kFirstMonth),
                              readField(answer, kFirstYear)};
        const TypedDate second{readField(answer, kSecondDay), readField(answer, kSecondMonth),
                               readField(answer, kSecondYear)};
        control("Label9").setCaption(numberText(first.day));
        control("Label10").setCaption(numberText(first.month));
        control("Label11").setCaption(numberText(first.year));
        control("Label12").setCaption(numberText(second.day));
        control("Label13").setCaption(numberText(second.month));
        control("Label14").setCaption(numberText(second.year));
        control("Label15").setCaption(numberText(daysBetween(first, second)));
    }
};

}  // namespace

void registerDaysBetween(Runtime& runtime) { addScreen<DaysBetweenScreen>(runtime, kDesign); }

}  // namespace tabulon
