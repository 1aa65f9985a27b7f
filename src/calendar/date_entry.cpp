// The shared date entry of the calendar tools; date_entry.h gives the steps.
#include "calendar/date_entry.h"

#include <QString>

namespace tabulon {

namespace {

constexpr std::string_view kCalendarIndex = "Form13";
constexpr std::string_view kCancelScreen = "Form48";
constexpr std::string_view kRetypeScreen = "Form19";

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string piece(std::string_view answer, AnswerField field)
{
    switch (field.from) {
    case AnswerField::From::Start: return mid(answer, field.first, field.count);
    case AnswerField::From::End: return right(answer, field.count);
    case AnswerField::From::Whole: break;
    }
    return std::string(answer);
}

}  // namespace

double readField(std::string_view answer, AnswerField field) { return parseLeadingNumber(piece(answer, field)); }

CalendarTool::CalendarTool(Runtime& runtime, const ScreenDesign& design, const DateQuestion& question,
                           Failures failures)
    : Screen(runtime, design), question_(question), failures_(failures)
{
    onActivate([this] { run(); });
    on("Command1", [this] { run(); });
}

void CalendarTool::run()
{
    screen(kCalendarIndex).hide();
    prepare();
    const PromptRequest request{qs(question_.prompt), qs(question_.title), qs(question_.defaultAnswer), kPromptX,
                                question_.y};
    respond(runtime().services().inputPrompt(request).toStdString());
}

void CalendarTool::respond(std::string_view answer)
{
    if (failures_ == Failures::Untrapped) {
        zeroCheckThenCompute(answer);
        return;
    }
    try {
        zeroCheckThenCompute(answer);
    } catch (const RuntimeFailure&) {
        screen(kRetypeScreen).show();
    }
}

// The zero check and the tool's step; a failure leaves here to the caller.
void CalendarTool::zeroCheckThenCompute(std::string_view answer)
{
    if (readField(answer, kWholeAnswer) == 0) {
        screen(kCancelScreen).show();
        return;
    }
    compute(answer);
}

}  // namespace tabulon
