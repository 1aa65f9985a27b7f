/*
 * Scripted platform services: every service call and runtime notice becomes one JSON object passed
 * to the event sink, if one is set. Virtual time lives in now_ and moves only in advance(), which
 * runs the timer ticks that fall due in order of due time. inputPrompt() takes the oldest queued
 * answer and then advances by that answer's open time, so ticks can run while the prompt counts as
 * open. A Handle keeps a reference to its ScriptedServices and erases its timer when destroyed, so
 * it must not outlive them. printPage() renders each page into a numbered PNG file in one
 * directory per run.
 */
#include "runtime/scripted_services.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonValue>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

namespace tabulon {

namespace {

// One day in milliseconds: the modulus of every time-of-day computation.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

}  // namespace

class ScriptedServices::Handle final : public TimerHandle {
public:
    Handle(ScriptedServices& owner, int id) : owner_(owner), id_(id) { }
    ~Handle() override
    {
        // Ids come from a counter that only grows, so at most one entry matches; after
        // applicationEnded() has cleared the timers, nothing is erased.
        std::erase_if(owner_.timers_, [this](const VirtualTimer& t) { return t.id == id_; });
    }

private:
    ScriptedServices& owner_;
    int id_;
};

ScriptedServices::ScriptedServices() = default;
ScriptedServices::~ScriptedServices() = default;

void ScriptedServices::emitEvent(const QJsonObject& event)
{
    if (sink_)
        sink_(event);
}

void ScriptedServices::setClock(int hours, int minutes, int seconds)
{
    const std::int64_t timeOfDay = ((hours * 60LL + minutes) * 60 + seconds) * 1000;
    // Picks the offset so that (now_ + offset) mod a day equals timeOfDay; the added kDayMs keeps
    // the C++ remainder non-negative when timeOfDay < now_. Example: now_ = 90,000,000 (25 h),
    // clock set to 01:00:00 = 3,600,000 gives an offset of 0, and 90,000,000 % 86,400,000 =
    // 3,600,000.
    midnightOffset_ = ((timeOfDay - now_) % kDayMs + kDayMs) % kDayMs;
}

// Wraps past midnight: now_ + offset = 86,401,500 gives 1.5 seconds.
double ScriptedServices::secondsSinceMidnight() { return double((now_ + midnightOffset_) % kDayMs) / 1000.0; }

void ScriptedServices::advance(std::int64_t milliseconds)
{
    // A negative duration counts as zero, so virtual time never moves back.
    const std::int64_t target = now_ + std::max<std::int64_t>(0, milliseconds);
    for (;;) {
        // The earliest tick due by the target; ties go to the timer started first.
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const VirtualTimer& a, const VirtualTimer& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        // A tick due exactly at the target still runs.
        if (next == timers_.end() || next->due > target)
            break;
        now_ = next->due;
        // The timer is rescheduled before its tick runs, because the tick may erase timers or add
        // them, which invalidates `next`.
        next->due += next->interval;
        // The tick may stop or restart timers: call a copy.
        const auto tick = next->tick;
        tick();
    }
    // A tick may have opened a prompt that let time pass beyond the target.
    now_ = std::max(now_, target);
}

std::unique_ptr<TimerHandle> ScriptedServices::startTimer(int intervalMs, std::function<void()> tick)
{
    const int id = nextTimerId_++;
    // The first tick is due one interval after the start: started at now_ = 500 with 1000 ms, it
    // is due at 1500.
    timers_.push_back({id, intervalMs, now_ + intervalMs, std::move(tick)});
    return std::make_unique<Handle>(*this, id);
}

QString ScriptedServices::inputPrompt(const PromptRequest& request)
{
    // Answers are used in the order they were queued. With none queued, the prompt acts as
    // cancelled: a null answer in the event and an empty string returned.
    const bool queued = !answers_.empty();
    std::optional<QString> answer;
    std::int64_t openMs = 0;
    if (queued) {
        answer = answers_.front().text;
        openMs = answers_.front().openMs;
        answers_.pop_front();
    }
    QJsonObject event{{"event", "prompt"},
                      {"title", request.title},
                      {"prompt", request.prompt},
                      {"default", request.defaultAnswer},
                      {"x", request.xTwips ? QJsonValue(*request.xTwips) : QJsonValue()},
                      {"y", request.yTwips ? QJsonValue(*request.yTwips) : QJsonValue()},
                      {"answer", answer ? QJsonValue(*answer) : QJsonValue()},
                      {"queued", queued}};
    emitEvent(event);
    // The prompt event is emitted before the advance, so it comes before any tick events from the
    // time it stays open. A tick may open another prompt, which takes the next queued answer.
    advance(openMs);
    return answer.value_or(QString());
}

void ScriptedServices::messageBox(const QString& text, QWidget* /*owner*/)
{
    emitEvent({{"event", "message"}, {"text", text}});
}

void ScriptedServices::beep() { emitEvent({{"event", "beep"}}); }

bool ScriptedServices::printPage(const PrintedPage& page)
{
    if (printerDir_.isEmpty()) {
        // The XXXXXX template gives a fresh name, and autoRemove is off, so the directory and its
        // pages remain after `dir` is destroyed. The directory is chosen once and kept for later
        // pages.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tabulon-pages-XXXXXX"));
        dir.setAutoRemove(false);
        printerDir_ = dir.path();
    }
    // Also creates a directory given through setPrinterDirectory() that does not exist yet.
    QDir().mkpath(printerDir_);
    // Pages are numbered from 1 over the whole run and zero-padded to three digits: page-001.png.
    ++pages_;
    const QString file
        = QDir(printerDir_).absoluteFilePath(QStringLiteral("page-%1.png").arg(pages_, 3, 10, QLatin1Char('0')));
    QImage image(page.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.paint(painter);
    painter.end();
    const bool saved = image.save(file, "PNG");
    // The event is reported even when saving failed; only the return value tells.
    emitEvent({{"event", "print"}, {"screen", page.screen}, {"file", file}});
    return saved;
}

void ScriptedServices::applicationEnded()
{
    // Dropping the timers stops all ticks; handles destroyed later find nothing to erase.
    timers_.clear();
    emitEvent({{"event", "end"}});
}

void ScriptedServices::screenLoaded(const QString& screen) { emitEvent({{"event", "load"}, {"screen", screen}}); }

void ScriptedServices::screenActivated(const QString& screen)
{
    emitEvent({{"event", "activate"}, {"screen", screen}});
}

void ScriptedServices::handlerFailed(const QString& screen, const QString& handler, const QString& kind)
{
    emitEvent({{"event", "failure"}, {"screen", screen}, {"handler", handler}, {"kind", kind}});
}

}  // namespace tabulon
