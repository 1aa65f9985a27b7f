// The weekday of a date (Form20): the user types a date as dd,mm,aaaa and the screen shows it in
// words and names its weekday. Labels invite the user to look up the weekdays of history and
// warn about month lengths and 29 February 1900; impossible dates are answered as their
// continuation (31 April as 1 May). A month without a name and a weekday the congruence cannot
// give (years far below 1, or numbers beyond the 32-bit range) show the general retype screen.
#include "calendar/calendar.h"
#include "calendar/date_entry.h"
#include "calendar/screens.h"
#include "runtime/screen_kit.h"

namespace tabulon {

namespace {

constexpr Rgb kButtonColour = kTeal;  // the buttons' colour property; a standard face ignores it

// clang-format off
constexpr ControlDesign kControls[] = {
    note("Label2", "Calendario Romano desde el 15 de Octubre de 1.582", 203, 240, 5775, 375, kCyan)
        .font(kSansBoldUnderlined975),
    note("Label3", "Con este programa podrá saber en qué día de la semana murieron", 203, 600, 5775, 255, kCyan)
        .font(kSansBold),
    note("Label4", "sus ídolos, se declararon guerras, o comenzaron años o siglos", 203, 840, 5775, 255, kCyan)
        .font(kSansBold),
    note("Label6", "Cuide el tecleado como se explica en OBSERVACIONES. En este caso:", 30, 1320, 6135, 195, kYellow)
        .font(kSansBold).autoSized(),
    note("Label7", "dd,mm,aaaa (03,07,1932) - (12,01,2007) - (15,11,1705)", 210, 1560, 5775, 255, kYellow)
        .font(kSansBold),
    note("Label8", "Tenga también en cuenta el número de días de los meses y lo de ", 210, 1920, 5775, 255, kLime)
        .font(kSansBold),
    note("Label9", "los bisiestos. No pida el 29 de Febrero de 1.900", 210, 2160, 5775, 255, kLime).font(kSansBold),
    label("Label14", "", 2183, 2640, 1815, 200).centred().fore(kBlack).back(kWhite),  // the date in words
    label("Label1", "", 2523, 3000, 1095, 255).centred().border().fore(kBlack).back(kPaleCyan).font(kSansBold),
    repeatButton(263, 3480, 1335, 375).back(kButtonColour).font(kSansBold),
    indexButton(2490, 3480, 1215, 375).back(kButtonColour).font(kSansBold),
    exitButton(4710, 3480, 1215, 375).back(kButtonColour).font(kSansBold),
};
// clang-format on

constexpr ScreenDesign kDesign = calendarScreen(screens::kWeekday, "Otro calendario", kControls);

constexpr DateQuestion kQuestion{
    .prompt = "Introduzca día, mes en fecha (ambos de dos dígitos), y año (cuatro dígitos sin  el punto) "
              "Tenga en cuenta que Febrero no puede tener ni 30 ni 31 días. Además, los años 1700, 1800, "
              "1900 y 2100 no son bisiestos (los múltiplos de 4 terminados en dos ceros sólo son "
              "bisiestos si son divisibles por 400). Tampoco pueden tener 31 días Abril, Junio, "
              "Septiembre y Noviembre. Sepárelos con una coma dd,mm,aaaa",
    .title = "  Fecha",
    .defaultAnswer = "09,01,1827",
    .y = kUpperPromptY,
};

// dd,mm,aaaa: the year is read from the last four characters, whatever precedes it.
constexpr AnswerField kDay = characters(1, 2);
constexpr AnswerField kMonth = characters(4, 5);
constexpr AnswerField kYear = lastCharacters(4);

class WeekdayScreen final : public CalendarTool {
public:
    explicit WeekdayScreen(Runtime& runtime) : CalendarTool(runtime, kDesign, kQuestion, Failures::ShowRetypeScreen) { }

private:
    // The date first: a failing weekday leaves the new date shown above the old weekday.
    void compute(std::string_view answer) override
    {
        const double day = readField(answer, kDay);
        const double month = readField(answer, kMonth);
        const double year = readField(answer, kYear);
        control("Label14").setCaption(dateInWords(day, month, year));
        control("Label1").setCaption(std::string(weekdayName(day, month, year)));
    }
};

}  // namespace

void registerWeekdayTool(Runtime& runtime)
{
    runtime.add(kDesign, [](Runtime& rt) { return std::make_unique<WeekdayScreen>(rt); });
}

}  // namespace tabulon
