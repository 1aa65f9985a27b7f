// Platform services on a desktop: Qt dialogs, QTimer, the system clock, the default printer
// (or a PDF in the documents folder when there is none) and the desktop's alert sound.
#pragma once

#include <functional>

#include "core/random.h"
#include "runtime/services.h"

class QMessageBox;
class QWidget;

namespace tabulon {

class DesktopServices final : public Services {
public:
    DesktopServices();

    QString inputPrompt(const PromptRequest& request) override;
    void messageBox(const QString& text, QWidget* owner) override;
    double secondsSinceMidnight() override;
    std::unique_ptr<TimerHandle> startTimer(int intervalMs, std::function<void()> tick) override;
    float randomFraction() override { return random_.next(); }
    void reseed(double seed) override { random_.reseed(seed); }
    void beep() override;
    bool printPage(const PrintedPage& page) override;
    void applicationEnded() override;

private:
    RandomGenerator random_;
};

// Widens a message box so that its title shows whole in the window manager's title bar.
void keepTitleWhole(QMessageBox& box);

}  // namespace tabulon
