// Platform services for tests and tabulon-script: prompts take queued answers (a prompt with
// none is cancelled), each given at once or after some virtual time with the prompt open, in
// which the clock moves and timers tick as under a real dialog; message boxes are accepted at once, the clock is
// virtual and moves only when advance() says so, timers tick in virtual time, the generator can be put into a fixed
// state, printed pages become PNG files and the beep is an event. Every service call and
// runtime event is reported as one JSON object to the event sink.
#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/random.h"
#include "runtime/services.h"

namespace tabulon {

class ScriptedServices final : public Services {
public:
    using EventSink = std::function<void(const QJsonObject&)>;

    ScriptedServices();
    ~ScriptedServices() override;

    void setEventSink(EventSink sink) { sink_ = std::move(sink); }

    // Script controls. An answer given `openMs` milliseconds after its prompt opened: that much
    // virtual time passes while the prompt is open, as advance() moves it.
    void queueAnswer(const QString& answer, std::int64_t openMs = 0) { answers_.push_back({answer, openMs}); }
    void queueCancel() { answers_.push_back({std::nullopt, 0}); }
    void setClock(int hours, int minutes, int seconds);  // fraction of the second 0
    // Moves virtual time on; the ticks that fall due run in time order.
    void advance(std::int64_t milliseconds);
    void seed(std::int64_t n) { random_.reset(std::uint64_t(n)); }
    void setPrinterDirectory(const QString& dir) { printerDir_ = dir; }

    // Services.
    QString inputPrompt(const PromptRequest& request) override;
    void messageBox(const QString& text, QWidget* owner) override;
    double secondsSinceMidnight() override;
    std::unique_ptr<TimerHandle> startTimer(int intervalMs, std::function<void()> tick) override;
    float randomFraction() override { return random_.next(); }
    void reseed(double seed) override { random_.reseed(seed); }
    void beep() override;
    bool printPage(const PrintedPage& page) override;
    void applicationEnded() override;
    void screenLoaded(const QString& screen) override;
    void screenActivated(const QString& screen) override;
    void handlerFailed(const QString& screen, const QString& handler, const QString& kind) override;

private:
    struct VirtualTimer {
        int id;
        std::int64_t interval;
        std::int64_t due;  // absolute virtual milliseconds
        std::function<void()> tick;
    };
    class Handle;
    void emitEvent(const QJsonObject& event);

    struct QueuedAnswer {
        std::optional<QString> text;  // none: a cancel
        std::int64_t openMs;
    };

    EventSink sink_;
    std::deque<QueuedAnswer> answers_;
    std::int64_t now_ = 0;  // virtual milliseconds since the run began
    std::int64_t midnightOffset_ = 0;  // time of day at now_ == 0
    std::vector<VirtualTimer> timers_;
    int nextTimerId_ = 1;
    RandomGenerator random_;
    QString printerDir_;
    int pages_ = 0;
};

}  // namespace tabulon
