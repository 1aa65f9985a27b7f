// How long a key takes to reach the screen, with and without the Orca screen reader listening:
// the real `tabulon` on its own X server (Xvfb under openbox, the desktop tier's fixture), with a
// private session bus, the accessibility bus and Orca (headless: no speech server, its settings
// in a private folder), each key sent with XTEST and timed until the window's first X DAMAGE
// report after it: the moment the application has put its answer on the screen.
//
// Timed: the Down and Up keys in the Celsius list of Numerina's temperatures screen (each moves
// the pick, fills both value boxes and draws both thermometers' bars), and the same keys in two
// bare Qt windows (bench/bare_label.cpp, accessibility on), the yardsticks: a label whose number
// they change, and a one-row list of Qt's own with the same degrees, which shows what Orca's
// reading of a list item costs any Qt program. Each runs without Orca, then with it at two
// paces: a key a second (a user who hears each value out) and four keys a second (a brisk user).
// Each key waits besides until the window has been quiet a while. Every run starts its own Orca,
// and the tool's runs a new application that clicks its way to the screen, so that their first
// keys meet what Orca still has to say about the screens passed. Reported per run: the median,
// the 90th percentile and the slowest of the keys, in milliseconds. A frame is 16 ms.
//
//   build/bench/bench_keys_with_screen_reader
//
// Needs what the desktop tier needs (xvfb, openbox, dbus-daemon, at-spi2-core, orca) and the
// xcb DAMAGE and XTEST extensions' libraries (libxcb-damage0-dev, libxcb-xtest0-dev).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "desktop_fixture.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/text.h"

namespace {

using tabulon::qs;
using tabulon::desktop::Desktop;
using tabulon::desktop::waitUntil;
using Clock = std::chrono::steady_clock;

constexpr xcb_keysym_t kDown = 0xff54, kUp = 0xff52;
// The window is quiet once it has drawn nothing for this long.
constexpr int kQuietMs = 100;
// A key that has not reached the screen after this long counts as lost.
constexpr int kLostMs = 3000;
constexpr int kKeys = 60;
// Keys run down the list this many rows, then up again, and so on: the Celsius list has 146.
constexpr int kStretch = 40;

// Orca's settings: no speech server to wait for, and a file that says when Orca listens (its
// main loop has started).
constexpr char kOrcaCustomizations[] = R"(import os
from gi.repository import GLib
import orca.settings as _settings
_settings.enableSpeech = False
def _ready():
    open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "listening"), "w").close()
    return False
GLib.idle_add(_ready)
)";

// The desktop with its session bus and accessibility bus, and Orca once asked for.
class Session {
public:
    bool start()
    {
        if (!dir_.isValid() || !desktop_.start())
            return error_ = desktop_.error(), false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir_.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("DISPLAY"), desktop_.display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        env_ = env;
        bus_.setProcessEnvironment(env_);
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        waitUntil([&] {
            bus_.waitForReadyRead(50);
            address += bus_.readAllStandardOutput();
            return address.contains('\n') || bus_.state() == QProcess::NotRunning;
        });
        if (!address.contains('\n'))
            return error_ = QStringLiteral("dbus-daemon gave no address"), false;
        env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
        // The accessibility bus, which the session bus names to whoever asks (org.a11y.Bus).
        atspi_.setProcessEnvironment(env_);
        atspi_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
        if (!atspi_.waitForStarted(5000))
            return error_ = QStringLiteral("at-spi-bus-launcher does not start (at-spi2-core)"), false;
        return true;
    }

    // A new Orca for each run, so that no run inherits what Orca still had to say about the last.
    bool startOrca()
    {
        stopOrca();
        const QString prefs = dir_.filePath(QStringLiteral("orca"));
        QDir().mkpath(prefs);
        const QString listening = prefs + QStringLiteral("/listening");
        QFile::remove(listening);
        QFile customizations(prefs + QStringLiteral("/orca-customizations.py"));
        if (!customizations.open(QIODevice::WriteOnly) || customizations.write(kOrcaCustomizations) < 0)
            return error_ = QStringLiteral("cannot write Orca's settings"), false;
        customizations.close();
        orca_.setProcessEnvironment(env_);
        orca_.setStandardOutputFile(dir_.filePath(QStringLiteral("orca.out")));
        orca_.setStandardErrorFile(dir_.filePath(QStringLiteral("orca.out")));
        orca_.start(QStringLiteral("orca"), {QStringLiteral("-u"), prefs, QStringLiteral("--replace")});
        if (!waitUntil([&] { return QFileInfo::exists(listening) || orca_.state() == QProcess::NotRunning; },
                       4 * tabulon::desktop::kDeadlineMs)
            || !QFileInfo::exists(listening))
            return error_ = QStringLiteral("Orca does not come up (the orca package)"), false;
        return true;
    }

    void stopOrca() { stop(orca_); }
    bool orcaRunning() const { return orca_.state() == QProcess::Running; }

    ~Session()
    {
        desktop_.quit();
        for (QProcess* p : {&orca_, &atspi_, &bus_})
            stop(*p);
    }

    // What every program of the session runs with, as NAME=VALUE: its bus, accessibility on.
    QStringList environment() const
    {
        return {QStringLiteral("HOME=") + dir_.path(), QStringLiteral("XDG_RUNTIME_DIR=") + dir_.path(),
                QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + env_.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")};
    }
    QProcessEnvironment processEnvironment() const
    {
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

    Desktop& desktop() { return desktop_; }
    QString error() const { return error_; }

private:
    static void stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    }

    QTemporaryDir dir_;
    Desktop desktop_;
    QProcess bus_, atspi_, orca_;
    QProcessEnvironment env_;
    QString error_;
};

// The X DAMAGE reports of one window and real keys through XTEST, on a connection of its own.
class DamageClock {
public:
    explicit DamageClock(const QString& display) : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) { }
    ~DamageClock()
    {
        if (damage_)
            xcb_damage_destroy(connection_, damage_);
        xcb_disconnect(connection_);
    }
    DamageClock(const DamageClock&) = delete;
    DamageClock& operator=(const DamageClock&) = delete;

    bool watch(xcb_window_t window)
    {
        if (xcb_connection_has_error(connection_))
            return false;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            return false;
        damageNotify_ = std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        return keycode(kDown) != 0 && keycode(kUp) != 0;
    }

    // Presses and releases the key once the last one is `gapMs` old, and returns the
    // milliseconds until the window's first damage after it; a negative value when nothing was
    // drawn in kLostMs.
    double keyToDamage(xcb_keysym_t keysym, int gapMs)
    {
        settle(gapMs);
        const xcb_keycode_t code = keycode(keysym);
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        lastKey_ = Clock::now();
        xcb_flush(connection_);
        if (!damagedWithin(kLostMs))
            return -1;
        return std::chrono::duration<double, std::milli>(drawn_ - lastKey_).count();
    }

private:
    // Waits until the window has drawn nothing for kQuietMs and the last key is `gapMs` old.
    void settle(int gapMs)
    {
        const auto sinceKey = [&] { return Clock::now() - lastKey_; };
        while (damagedWithin(kQuietMs) || sinceKey() < std::chrono::milliseconds(gapMs)) { }
    }

    // True when the window reports damage within `ms`; drawn_ is when. The damage is taken
    // away at once, so that the next drawing reports again.
    bool damagedWithin(int ms)
    {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            bool damaged = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == damageNotify_)
                    damaged = true;
                std::free(event);
            }
            if (damaged) {
                drawn_ = Clock::now();
                xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
                return true;
            }
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || xcb_connection_has_error(connection_))
                return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
            if (syms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        std::free(map);
        return found;
    }

    xcb_connection_t* connection_;
    xcb_damage_damage_t damage_ = 0;
    std::uint8_t damageNotify_ = 0;
    Clock::time_point lastKey_, drawn_;
};

Session* theSession = nullptr;  // main's

// The session, its desktop started on first use; null (with the reason in `why`) when it
// cannot start.
Session* session(QString& why)
{
    static const bool started = theSession->start();
    if (!started)
        return why = theSession->error(), nullptr;
    return theSession;
}

// Orca listening through one run when the run's first argument asks for it.
class OrcaForRun {
public:
    OrcaForRun(Session& session, const benchmark::State& state) : session_(session), wanted_(state.range(0) != 0) { }
    ~OrcaForRun() { session_.stopOrca(); }
    OrcaForRun(const OrcaForRun&) = delete;
    OrcaForRun& operator=(const OrcaForRun&) = delete;
    bool start() { return !wanted_ || session_.startOrca(); }
    // Orca still runs at the end of the run, or was never wanted.
    bool listened() const { return !wanted_ || session_.orcaRunning(); }

private:
    Session& session_;
    bool wanted_;
};

// Google Benchmark keeps the message's address, not a copy.
void skip(benchmark::State& state, const QString& why)
{
    static std::string message;
    message = why.toStdString();
    state.SkipWithError(message.c_str());
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

// Times kKeys keys into the window with that role, which has the keyboard.
void timeKeys(benchmark::State& state, Desktop& desktop, const QString& role, const OrcaForRun& orca)
{
    DamageClock clock(desktop.display());
    if (!clock.watch(desktop.window(role))) {
        state.SkipWithError("the X server offers no DAMAGE or XTEST, or no Down key");
        return;
    }
    std::vector<double> ms;
    int lost = 0, sent = 0;
    for (auto _ : state) {
        const double took = clock.keyToDamage((sent++ / kStretch) % 2 == 0 ? kDown : kUp, int(state.range(1)));
        if (took < 0) {
            ++lost;
            state.SetIterationTime(kLostMs / 1000.0);
            continue;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    if (!orca.listened())
        state.SkipWithError("Orca ended during the run");
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p90_ms"] = percentile(ms, 0.9);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["lost"] = lost;
}

// Numerina's temperatures screen reached by real clicks, its Celsius list clicked so that it
// has the keyboard.
void BM_TemperaturesList(benchmark::State& state)
{
    QString why;
    Session* s = session(why);
    if (!s) {
        skip(state, why);
        return;
    }
    OrcaForRun orca(*s, state);
    if (!orca.start()) {
        skip(state, s->error());
        return;
    }
    Desktop& desktop = s->desktop();
    namespace screens = tabulon::screens;
    const auto clickAndSee = [&](tabulon::ScreenName screen, const char* control, tabulon::ScreenName then) {
        return desktop.clickControl(qs(screen), QString::fromLatin1(control))
            && waitUntil([&] { return desktop.window(qs(then)) != 0 && desktop.keyboardOn().on(qs(then)); });
    };
    const QString tool = qs(screens::kTemperatures);
    const bool there = desktop.launch(s->environment())
        && desktop.clickControl(qs(screens::kStart), QStringLiteral("Label18"))  // "Seguir"
        && clickAndSee(screens::kStart, "Label4", screens::kNumerinaCover)
        && clickAndSee(screens::kNumerinaCover, "Command2", screens::kNumerinaIndex)
        && clickAndSee(screens::kNumerinaIndex, "Label8", screens::kTemperatures)
        && desktop.clickIn(tool, desktop.places().listRow(tool, QStringLiteral("c")).center());
    if (!there) {
        skip(state, QStringLiteral("the temperatures screen is out of reach: ") + desktop.error() + desktop.readings());
        desktop.quit();
        return;
    }
    timeKeys(state, desktop, tool, orca);
    desktop.quit();
}

// A bare Qt window (bench/bare_label.cpp) started with `arguments`, whose window has `role`.
void timeBareWindow(benchmark::State& state, const QStringList& arguments, const QString& role)
{
    QString why;
    Session* s = session(why);
    if (!s) {
        skip(state, why);
        return;
    }
    OrcaForRun orca(*s, state);
    if (!orca.start()) {
        skip(state, s->error());
        return;
    }
    Desktop& desktop = s->desktop();
    QProcess bare;
    bare.setProcessEnvironment(s->processEnvironment());
    bare.start(QStringLiteral(TABULON_BARE_LABEL), arguments);
    if (!waitUntil([&] { return desktop.keyboardOn().on(role); })) {
        state.SkipWithError("the bare window does not come up with the keyboard");
        bare.kill();
        bare.waitForFinished(2000);
        return;
    }
    timeKeys(state, desktop, role, orca);
    bare.terminate();
    bare.waitForFinished(5000);
}

void BM_BareLabel(benchmark::State& state) { timeBareWindow(state, {}, QStringLiteral("BareLabel")); }
void BM_BareList(benchmark::State& state)
{
    timeBareWindow(state, {QStringLiteral("list")}, QStringLiteral("BareList"));
}

// Arguments: Orca listening (0 or 1), the least time between two keys (ms).
void keyTiming(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"orca", "gap_ms"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kKeys);
}
BENCHMARK(BM_TemperaturesList)->Apply(keyTiming)->Args({0, 250});
BENCHMARK(BM_BareLabel)->Apply(keyTiming)->Args({0, 250});
BENCHMARK(BM_BareList)->Apply(keyTiming)->Args({0, 250});
BENCHMARK(BM_TemperaturesList)->Apply(keyTiming)->Args({1, 1000})->Args({1, 250});
BENCHMARK(BM_BareLabel)->Apply(keyTiming)->Args({1, 1000})->Args({1, 250});
BENCHMARK(BM_BareList)->Apply(keyTiming)->Args({1, 1000})->Args({1, 250});

}  // namespace

int main(int argc, char** argv)
{
    // This process only lays the screens out to find where to click; the programs it times run
    // on the desktop's X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session session;
    theSession = &session;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
