/*
 * Prompts through the runtime, then applies the question's zero check and failure trap around the
 * caller's computation, each sending control to a screen the question names.
 */
#include "runtime/screen_kit.h"

#include <QString>

#include <string>

#include "core/values.h"

namespace tabulon {

bool checkThenCompute(Screen& screen, const Question& question, std::string_view answer,
                      const std::function<void(std::string_view answer)>& compute)
{
    try {
        // An empty ifZero skips the check; otherwise a leading number of 0 shows that screen and
        // stops before compute runs.
        if (!question.ifZero.empty() && parseLeadingNumber(answer) == 0) {
            screen.screen(question.ifZero).show();
            return false;
        }
        compute(answer);
        return true;
    } catch (const RuntimeFailure&) {
        // Without an onFailure screen the failure is rethrown unchanged.
        if (question.onFailure.empty())
            throw;
        screen.screen(question.onFailure).show();
        return false;
    }
}

bool ask(Screen& screen, const Question& question, const std::function<void(std::string_view answer)>& compute)
{
    const PromptRequest request{qs(question.prompt), qs(question.title), qs(question.defaultAnswer), question.x,
                                question.y};
    // The answer is held here as UTF-8, so the view passed to compute stays valid throughout.
    const std::string answer = screen.runtime().inputPrompt(screen, request).toStdString();
    return checkThenCompute(screen, question, answer, compute);
}

}  // namespace tabulon
