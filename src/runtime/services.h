// The platform services the screens use, behind one interface with two implementations:
// DesktopServices (Qt dialogs, QTimer, the system clock, the default printer, the alert sound)
// and ScriptedServices (queued answers, a virtual clock and timers, a seedable generator,
// pages as PNG files, the beep as an event), which the tests and tabulon-script use.
//
// Besides the services proper, the interface receives the runtime's notable events (a screen
// loaded or activated, an untrapped failure, the end), which only the scripted side reports.
#pragma once

#include <QSize>
#include <QString>

class QPainter;
class QWidget;

#include <functional>
#include <memory>
#include <optional>

#include "core/values.h"

namespace tabulon {

// A page to print: what a screen's client area shows, drawn by `paint` in logical pixels (96 to
// the inch) onto any painter, so that a printer or a PDF gets it at full resolution, with the
// names it is known by.
struct PrintedPage {
    QString screen;  // the screen's design name
    QString title;  // what the page shows, for the name of a saved page
    QSize size;  // logical pixels
    std::function<void(QPainter&)> paint;
    QWidget* owner = nullptr;  // the screen's window: a message about the page stands over it
};

struct PromptRequest {
    QString prompt;
    QString title;
    QString defaultAnswer;
    std::optional<int> xTwips, yTwips;  // the dialog's top-left corner on the desktop
    // The window of the screen that asks: the dialog is transient for it, so that every window
    // manager keeps it above that screen. Nullptr: a dialog of no screen.
    QWidget* owner = nullptr;
};

// A repeating timer owned by a Timer control. Destroying it stops it.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
};

class Services {
public:
    virtual ~Services() = default;

    // Modal prompt: the accepted text (possibly empty), or the empty text on a cancel.
    virtual QString inputPrompt(const PromptRequest& request) = 0;
    // Modal message box titled "Tabulon", transient for `owner` (the window of the screen that
    // speaks, or nullptr); returns when accepted.
    virtual void messageBox(const QString& text, QWidget* owner) = 0;

    // Local time of day in seconds since midnight, with its fraction.
    virtual double secondsSinceMidnight() = 0;

    // Starts ticks every intervalMs milliseconds (> 0); `tick` runs on the UI thread.
    virtual std::unique_ptr<TimerHandle> startTimer(int intervalMs, std::function<void()> tick) = 0;

    // The next random fraction in [0, 1) with 24 bits; reseed mixes into the running state.
    virtual float randomFraction() = 0;
    virtual void reseed(double seed) = 0;

    virtual void beep() = 0;

    // Prints the page at its physical size, its top-left corner at the top-left of the
    // printable area, or keeps it where the page goes without a printer. False when it could
    // be neither printed nor kept.
    virtual bool printPage(const PrintedPage& page) = 0;

    // The application ended: leave the event loop (the runtime has hidden every screen).
    virtual void applicationEnded() = 0;

    // Notable events of the runtime; the scripted services report them, the desktop ignores them.
    virtual void screenLoaded(const QString& /*screen*/) { }
    virtual void screenActivated(const QString& /*screen*/) { }
    virtual void handlerFailed(const QString& /*screen*/, const QString& /*handler*/, const QString& /*kind*/) { }
};

}  // namespace tabulon
