// The notice window (Form2) that a cover's check box shows (or brings to the front again). It
// prints a few lines about Tabulon when it is created and stays where it is until the end.
#include <iterator>

#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/screen_kit.h"
#include "shell/screens.h"

namespace tabulon {

namespace {

constexpr ScreenDesign kNotice{
    .name = screens::kNotice,
    .left = 3750,
    .top = 3390,
    .width = 2160,
    .height = 1020,
    .backColor = kWhite,
    .window = WindowKind::Notice,
    .title = "Aviso",
};

// Five lines of about 140 pixels each: the window is 144 pixels wide and 68 tall.
constexpr std::string_view kNoticeLines[] = {
    "Tabulon reúne un", "calendario perpetuo,", "relojes de sol y", "juegos de números.", "¡Que lo disfrute!",
};
constexpr double kNoticeMargin = 90;  // twips from the left edge

class NoticeScreen final : public Screen {
public:
    explicit NoticeScreen(Runtime& runtime) : Screen(runtime, kNotice)
    {
        onLoad([this] { printNotice(); });
    }

private:
    // The five lines stand in the middle of the window, clear of its border: a margin above
    // them as large as the one below.
    void printNotice()
    {
        setCurrentY((design().height - double(std::size(kNoticeLines)) * lineHeight()) / 2);
        for (auto line : kNoticeLines) {
            setCurrentX(kNoticeMargin);
            print({line});
        }
    }
};

}  // namespace

void registerNotice(Runtime& runtime)
{
    runtime.add(kNotice, [](Runtime& rt) { return std::make_unique<NoticeScreen>(rt); });
}

}  // namespace tabulon
