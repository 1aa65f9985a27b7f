/*
 * Runs the application program on a real X or Wayland desktop and reads back its windows, focus,
 * stacking, pixels and speech through the X server and the screen reader's log. Desktop first
 * starts Xvfb with a window manager, or a Wayland compositor with XWayland, and sometimes a D-Bus
 * session bus and Orca; only then does launch run the application, in the environment that
 * ownEnvironment builds from what the start left in display_, busAddress_ and speechLog_. Every
 * reader shares the one xcb connection and root window that connect sets, while input goes through
 * xdotool or mutter's remote desktop. ControlPlaces lays the screens out in-process so that
 * clickControl can aim at a control inside the live window.
 */
#include "desktop_fixture.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "names/shell.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/widgets.h"
#include "suite/all_screens.h"

namespace tabulon::desktop {

// Polls the condition until it holds or the deadline passes. The condition is tried before the
// deadline is looked at, so a condition that already holds returns true even with a timeout of
// zero. Between tries, up to 5 ms of this process's queued Qt work runs and then the thread sleeps
// 15 ms, so each round lasts about 20 ms plus the condition's own time.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(15);
    }
}

// ---- ControlPlaces ---------------------------------------------------------------------------

struct ControlPlaces::Model {
    // The same application as the in-process tests, over scripted services, with every screen
    // registered; no window of it is ever put on the desktop under test.
    Model() : runtime(services) { registerAllScreens(runtime); }
    // Declared before runtime because members are built in declaration order and the runtime's
    // constructor is handed these services.
    ScriptedServices services;
    Runtime runtime;
};

// Defaulted here, where Model is a complete type, as the unique_ptr that owns it needs for its
// destruction.
ControlPlaces::ControlPlaces() = default;
ControlPlaces::~ControlPlaces() = default;

namespace {

// Null for a screen the runtime does not know, a control not on it, or a control without a widget.
// Otherwise the control, every frame that holds it and the window are made visible, so that its
// widget has a real size and position before anyone measures it.
QWidget* laidOut(Runtime& runtime, const QString& screenName, const QString& controlName, int index)
{
    const std::string screen = screenName.toStdString();
    if (!runtime.knows(screen))
        return nullptr;
    Screen& s = runtime.screenNamed(screen);
    Control* c = s.findControl(controlName.toStdString(), index);
    if (!c || !c->widget())
        return nullptr;
    s.syncWidgets();
    // A control that the real screen shows later (a menu under the titles) is laid out as
    // shown here, with the frames around it.
    for (Control* shown = c; shown;) {
        // Climbs from the control through the containers its design names, up to a control with no
        // container; a container name that findControl cannot find ends the climb as well.
        if (!shown->visible())
            shown->setVisible(true);
        const std::string_view frame = shown->design().container;
        shown = frame.empty() ? nullptr : s.findControl(frame);
    }
    // Shown on the offscreen platform, so that every widget has had its resize.
    if (!s.window()->isVisible())
        s.window()->show();
    return c->widget();
}

}  // namespace

// The model is built on the first query and then kept, so later queries reuse the same screens.
// The result is in the coordinates of the widget's top-level window; an empty rectangle, when
// nothing is found, is what clickControl reads as no such control.
QRect ControlPlaces::rect(const QString& screen, const QString& control, int index)
{
    if (!model_)
        model_ = std::make_unique<Model>();
    QWidget* w = laidOut(model_->runtime, screen, control, index);
    if (!w)
        return {};
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The viewport of the list, which is where the rows are drawn, without the list's frame or scroll
// bars. It is empty when the control is not found or its widget is not a scroll area.
QRect ControlPlaces::listRow(const QString& screen, const QString& list, int index)
{
    if (!model_)
        model_ = std::make_unique<Model>();
    auto* view = qobject_cast<QAbstractScrollArea*>(laidOut(model_->runtime, screen, list, index));
    if (!view)
        return {};
    QWidget* port = view->viewport();
    return QRect(port->mapTo(view->window(), QPoint(0, 0)), port->size());
}

// ---- Desktop ---------------------------------------------------------------------------------

Desktop::Desktop()
{
    // Standard output and error are kept apart so that each can be read alone: Xvfb's display
    // number and the bus address come from standard output, while the error messages quote
    // standard error. The screen reader is not in the list; startScreenReader merges its channels.
    for (QProcess* p : {&xvfb_, &bus_, &wm_, &app_})
        p->setProcessChannelMode(QProcess::SeparateChannels);
}

// quit comes first, while Xvfb and the connection still exist, because it waits for the client
// list to empty. The helpers then stop in reverse of their start, so the X server goes last; each
// gets 5 s after terminate and then 2 s after kill. The xcb connection closes only after that.
Desktop::~Desktop()
{
    quit();
    for (QProcess* p : {&reader_, &wm_, &bus_, &xvfb_}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    if (connection_)
        xcb_disconnect(connection_);
}

// The name that readings puts in front of its line; empty for a value outside the enumeration.
QString windowManagerName(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox: return QStringLiteral("openbox");
    case WindowManager::KWin: return QStringLiteral("kwin");
    case WindowManager::Mutter: return QStringLiteral("mutter");
    case WindowManager::Xfwm4: return QStringLiteral("xfwm4");
    }
    return {};
}

namespace {

// How each window manager is started on a bare Xvfb, and why so.
struct ManagerStart {
    // The program run, which must be on the search path.
    QString program;
    // Passed as they stand; each manager is given --replace or --sm-disable as its own start
    // needs.
    QStringList arguments;
    QStringList environment;  // NAME=VALUE
    // When set, start calls startBus before the manager and passes it the new address.
    bool bus;  // runs with a D-Bus session bus of its own
    // Named in the error when the program does not start at all.
    QString package;
};

// An empty description for a value outside the enumeration, whose program then fails to start.
ManagerStart managerStart(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        // No session manager to talk to.
        return {QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, {}, false, QStringLiteral("openbox")};
    case WindowManager::KWin:
        // Compositing off: Xvfb has no GPU, and painting every window in software only slows
        // the machine down. No bus: without one KWin only misses its global shortcuts, and it
        // starts faster.
        return {QStringLiteral("kwin_x11"),
                {QStringLiteral("--replace")},
                {QStringLiteral("KWIN_COMPOSE=N")},
                false,
                QStringLiteral("kwin-x11")};
    case WindowManager::Mutter:
        // Mutter on X11 always composites (in software here). Its settings come from the
        // in-memory GSettings back end, so that it asks no dconf service over a bus it does
        // not need.
        return {QStringLiteral("mutter"),
                {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")},
                {QStringLiteral("GSETTINGS_BACKEND=memory")},
                false,
                QStringLiteral("mutter")};
    case WindowManager::Xfwm4:
        // xfwm4 reads its settings from xfconfd, which the bus starts on demand: without a
        // bus it waits half a minute for them. Its compositor off, as KWin's.
        return {QStringLiteral("xfwm4"),
                {QStringLiteral("--compositor=off"), QStringLiteral("--replace")},
                {},
                true,
                QStringLiteral("xfwm4")};
    }
    return {};
}

}  // namespace

// Order matters: the display number must be known before connect, and connect must succeed before
// the window manager is checked through root properties. Each failure returns false with error_
// set; whatever has started by then stays running until the destructor stops it.
bool Desktop::start(WindowManager manager, int width, int height)
{
    // Kept for readings, which names the manager.
    manager_ = manager;
    // home_ is the temporary folder that serves as HOME and XDG_RUNTIME_DIR for every program
    // started through ownEnvironment.
    if (!home_.isValid())
        return error_ = QStringLiteral("no temporary folder"), false;
    // Owner-only access, since a runtime folder must belong to its user alone.
    QFile::setPermissions(home_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // -displayfd: the server picks a free display and writes its number once it listens.
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("%1x%2x24").arg(width).arg(height), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                 QStringLiteral("-noreset")});
    // Xvfb is started with -noreset, so the server does not reset when its last client goes, such
    // as between two launches.
    if (!xvfb_.waitForStarted(5000))
        return error_ = QStringLiteral("Xvfb does not start (is the xvfb package installed?)"), false;
    // With -displayfd 1, Xvfb writes its display number and a newline to standard output: "99\n"
    // becomes ":99" after trimming. Reading stops at the newline, at the deadline, or when Xvfb
    // exits.
    QByteArray number;
    const QDeadlineTimer deadline(kDeadlineMs);
    while (!number.contains('\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(100);
        number += xvfb_.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return error_ = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(xvfb_.readAllStandardError()),
               false;
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    // Sets connection_ and root_, which every property read below needs.
    if (!connect())
        return false;

    const ManagerStart how = managerStart(manager);
    // ownEnvironment now finds display_ set and points DISPLAY at the new server; the XDG folders
    // inside home_ keep the manager's settings, cache and data in the temporary folder, not in the
    // machine user's.
    QProcessEnvironment env = ownEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    // Without it, the manager could reach the session manager of a desktop that the test was
    // started from.
    env.remove(QStringLiteral("SESSION_MANAGER"));
    // No bus unless the manager needs one, and then its own (startBus).
    if (how.bus && !startBus(env))
        return false;
    // Each pair is split at its first '=': "KWIN_COMPOSE=N" sets KWIN_COMPOSE to N. They are
    // inserted last, so they override anything set above.
    for (const QString& pair : how.environment) {
        const auto eq = pair.indexOf(QLatin1Char('='));
        env.insert(pair.left(eq), pair.mid(eq + 1));
    }
    wm_.setProcessEnvironment(env);
    // Its messages go to a file, so that a talkative manager never waits on a full pipe.
    const QString log = home_.filePath(QStringLiteral("window-manager.log"));
    // Standard output and error share the one log, which the error below quotes.
    wm_.setStandardOutputFile(log);
    wm_.setStandardErrorFile(log);
    wm_.start(how.program, how.arguments);
    if (!wm_.waitForStarted(5000))
        return error_
               = QStringLiteral("%1 does not start (is the %2 package installed?)").arg(how.program, how.package),
               false;
    // The window manager names itself on the root window early (KWin seconds before it takes
    // windows): it has taken the screen once it manages a window.
    const bool managing
        = waitUntil([this] { return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK", "WINDOW").isEmpty(); })
        && managesAWindow();
    if (!managing) {
        QFile said(log);
        said.open(QIODevice::ReadOnly);
        // Only the last 4000 bytes of the log are quoted, where its latest complaints are.
        return error_ = QStringLiteral("%1 does not manage the display: %2")
                            .arg(how.program, QString::fromLocal8Bit(said.readAll().right(4000))),
               false;
    }
    return true;
}

// Starts a session bus and writes its address into env for the caller to pass on. --nofork keeps
// the daemon as this QProcess's own child, so it can be stopped, and --print-address=1 writes the
// address and a newline to standard output. Reading stops at that newline or when the daemon
// exits.
bool Desktop::startBus(QProcessEnvironment& env)
{
    bus_.setProcessEnvironment(env);
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus_.waitForStarted(5000))
        return error_ = QStringLiteral("dbus-daemon does not start (is the dbus-daemon package installed?)"), false;
    QByteArray address;
    waitUntil([&] {
        bus_.waitForReadyRead(50);
        address += bus_.readAllStandardOutput();
        return address.contains('\n') || bus_.state() != QProcess::Running;
    });
    if (!address.contains('\n'))
        return error_
               = QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(bus_.readAllStandardError()),
               false;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
    return true;
}

bool Desktop::managesAWindow()
{
    // The probe is a 64 by 64 window on the root, unmapped at first.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 64, 64, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // A manager still starting may drop a request to map that came before it listened (openbox
    // does): the request is made again until the window is taken.
    QDeadlineTimer again;
    const bool managed = waitUntil([&] {
        if (again.hasExpired()) {
            xcb_map_window(connection_, probe);
            xcb_flush(connection_);
            again.setRemainingTime(500);
        }
        return clientList().contains(probe) && mapped(probe);
    });
    // The probe is destroyed, and the wait goes on until the manager drops it from its client
    // list, so that later reads of that list and of the task bar entries see only the
    // application's windows.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return managed && waitUntil([&] { return !clientList().contains(probe); });
}

// xcb_connect always returns a connection object; a failure is known only through
// xcb_connection_has_error. The root is that of the first screen of the display.
bool Desktop::connect()
{
    connection_ = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection_))
        return error_ = QStringLiteral("cannot connect to ") + display_, false;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    return true;
}

// Runs weston on its headless back end, with or without XWayland. Without XWayland no X connection
// is made, so the X readers have no connection_ and quit does not wait on a client list.
bool Desktop::startWayland(bool withXWayland, int width, int height)
{
    if (!home_.isValid())
        return error_ = QStringLiteral("no temporary folder"), false;
    // The compositor's runtime folder must be the user's alone.
    QFile::setPermissions(home_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // XWayland's socket goes where every X server's does; Xvfb makes the folder, weston does not.
    const QString sockets = QStringLiteral("/tmp/.X11-unix");
    // The folder is made only when XWayland will need it.
    if (withXWayland && !QFileInfo::exists(sockets)) {
        QDir().mkpath(sockets);
        QFile::setPermissions(sockets, QFileDevice::Permissions(0x7777));
    }
    // A fixed name, looked for in XDG_RUNTIME_DIR, which here is home_.
    waylandSocket_ = QStringLiteral("wayland-tabulon-test");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    env.insert(QStringLiteral("HOME"), home_.path());
    // The outer session's displays stay out of weston's environment.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    wm_.setProcessEnvironment(env);
    QStringList arguments{QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + waylandSocket_,
                          QStringLiteral("--width=%1").arg(width), QStringLiteral("--height=%1").arg(height),
                          QStringLiteral("--idle-time=0")};
    if (withXWayland)
        arguments << QStringLiteral("--xwayland");
    wm_.start(QStringLiteral("weston"), arguments);
    if (!wm_.waitForStarted(5000))
        return error_ = QStringLiteral("weston does not start (is the weston package installed?)"), false;
    // weston says which X display XWayland will answer on once it listens for it.
    static const QRegularExpression kListening(QStringLiteral("xserver listening on display (:[0-9]+)"));
    QString log;
    // Without XWayland, the compositor is ready once its socket file appears in home_. With it,
    // the output is searched for the listening line: "xserver listening on display :1" sets
    // display_ to ":1". Output gathers across rounds, so a line split over two reads still
    // matches.
    const bool ready = waitUntil([&] {
        wm_.waitForReadyRead(50);
        log += QString::fromLocal8Bit(wm_.readAllStandardOutput() + wm_.readAllStandardError());
        if (!withXWayland)
            return QFileInfo::exists(home_.filePath(waylandSocket_));
        const QRegularExpressionMatch m = kListening.match(log);
        if (m.hasMatch())
            display_ = m.captured(1);
        return m.hasMatch();
    });
    if (!ready)
        return error_ = QStringLiteral("weston does not come up: ") + log, false;
    // An X connection is made only when there is an X server to connect to.
    return !withXWayland || connect();
}

namespace {

// XWayland's socket goes where every X server's does; a compositor does not make the folder.
void makeXSocketFolder()
{
    const QString sockets = QStringLiteral("/tmp/.X11-unix");
    if (!QFileInfo::exists(sockets)) {
        QDir().mkpath(sockets);
        QFile::setPermissions(sockets, QFileDevice::Permissions(0x7777));
    }
}

// Collects what a process writes until `pattern` matches it; the first captured group, or ""
// at the deadline.
QString awaitLine(QProcess& process, const QRegularExpression& pattern, QString& log)
{
    QString found;
    waitUntil([&] {
        process.waitForReadyRead(50);
        log += QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        const QRegularExpressionMatch m = pattern.match(log);
        if (m.hasMatch())
            found = m.captured(1);
        return m.hasMatch() || process.state() == QProcess::NotRunning;
    });
    return found;
}

// Used as both the bus name and the interface name of mutter's remote desktop.
const QString kRemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

}  // namespace

// Sets up what the three compositors share and then starts the chosen one. A value outside the
// enumeration returns false without setting error_.
bool Desktop::startWayland(Compositor compositor, int width, int height)
{
    if (!home_.isValid())
        return error_ = QStringLiteral("no temporary folder"), false;
    QFile::setPermissions(home_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    makeXSocketFolder();
    // Only mutter's XWayland asks for a cookie (see startMutter).
    qunsetenv("XAUTHORITY");
    switch (compositor) {
    case Compositor::Weston: return startWayland(true, width, height);
    case Compositor::Mutter: return startMutter(width, height);
    case Compositor::Sway: return startSway(width, height);
    }
    return false;
}

// Connects to the XWayland display in display_ and waits until a window manager has named itself
// on its root. Unlike start, this sends no probe window.
bool Desktop::waitForXWindowManager(const QString& name)
{
    if (!connect())
        return false;
    if (waitUntil([this] { return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK", "WINDOW").isEmpty(); }))
        return true;
    return error_ = name + QStringLiteral(" does not manage XWayland's screen: ")
               + QString::fromLocal8Bit(wm_.readAllStandardError()),
           false;
}

// The bus starts before mutter and its address stays in busAddress_, where compositorClick reaches
// the remote desktop, startScreenReader reuses the bus, and ownEnvironment gives it to the
// application once Orca runs.
bool Desktop::startMutter(int width, int height)
{
    waylandSocket_ = QStringLiteral("wayland-tabulon-test");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    env.insert(QStringLiteral("HOME"), home_.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // mutter needs a session bus, where it also offers its remote desktop.
    if (!startBus(env))
        return false;
    busAddress_ = env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    wm_.setProcessEnvironment(env);
    wm_.start(QStringLiteral("mutter"),
              {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--sm-disable"),
               QStringLiteral("--virtual-monitor"), QStringLiteral("%1x%2").arg(width).arg(height),
               QStringLiteral("--wayland-display"), waylandSocket_});
    if (!wm_.waitForStarted(5000))
        return error_ = QStringLiteral("mutter does not start (is the mutter package installed?)"), false;
    // A line "Using public X11 display :0" gives ":0"; an empty result means mutter ended or the
    // deadline passed first.
    static const QRegularExpression kDisplay(QStringLiteral("Using public X11 display (:[0-9]+)"));
    QString log;
    display_ = awaitLine(wm_, kDisplay, log);
    if (display_.isEmpty())
        return error_ = QStringLiteral("mutter starts no XWayland: ") + log, false;
    // Its XWayland admits the clients that show the cookie mutter wrote for it; this process,
    // its X tools and the application find it through XAUTHORITY.
    QString cookie;
    // The cookie is a hidden file in home_, which is mutter's HOME; the first match is taken.
    waitUntil([&] {
        const QStringList files
            = QDir(home_.path()).entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        if (!files.isEmpty())
            cookie = home_.filePath(files.front());
        return !cookie.isEmpty();
    });
    if (cookie.isEmpty())
        return error_ = QStringLiteral("mutter wrote no cookie for its XWayland"), false;
    // Set in this process, so that connect below and every environment copied from the system
    // environment afterwards, the application's and xdotool's included, find the cookie.
    qputenv("XAUTHORITY", QFile::encodeName(cookie));
    return waitForXWindowManager(QStringLiteral("mutter"));
}

// Runs sway headless, as nobody when this process is root, and learns the X display and Wayland
// socket from a file that sway's own shell writes once XWayland runs.
bool Desktop::startSway(int width, int height)
{
    // sway refuses to run as root: then it runs as nobody, in a runtime folder of its own.
    const bool asRoot = ::getuid() == 0;
    const passwd* nobody = asRoot ? ::getpwnam("nobody") : nullptr;
    if (asRoot && !nobody)
        return error_ = QStringLiteral("sway does not run as root, and there is no user nobody"), false;
    // Its own folder, not this process's: nobody must reach it.
    swayRuntime_ = std::make_unique<QTemporaryDir>();
    if (!swayRuntime_->isValid())
        return error_ = QStringLiteral("no temporary folder for sway"), false;
    const QString runtime = swayRuntime_->path();
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only when running as root: the folder then belongs to nobody, the user sway runs as.
    if (nobody && ::chown(QFile::encodeName(runtime).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        return error_ = QStringLiteral("cannot give sway its runtime folder"), false;
    // Every X window floats, as on a desktop, rather than being tiled. Once XWayland runs, sway's
    // own shell says where it and sway listen; XWayland admits only the user that runs sway, so
    // the shell admits this one too (xhost).
    const QString said = runtime + QStringLiteral("/session");
    const QString admit = asRoot ? QStringLiteral("xhost +si:localuser:root >/dev/null && ") : QString();
    QFile config(runtime + QStringLiteral("/config"));
    if (!config.open(QIODevice::WriteOnly))
        return error_ = QStringLiteral("cannot write sway's configuration"), false;
    // The shell writes DISPLAY and WAYLAND_DISPLAY to a .part file and then renames it, so a
    // reader never sees half a file. When root, xhost first admits root to XWayland, as the
    // comment above explains.
    config.write(QStringLiteral("xwayland force\n"
                                "output HEADLESS-1 resolution %1x%2\n"
                                "for_window [shell=\"xwayland\"] floating enable\n"
                                "exec sh -c '%3printenv DISPLAY WAYLAND_DISPLAY > %4.part && mv %4.part %4'\n")
                     .arg(width)
                     .arg(height)
                     .arg(admit, said)
                     .toUtf8());
    config.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), runtime);
    // wlroots settings: the headless back end, a start with no input devices, and the pixman
    // software renderer.
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    wm_.setProcessEnvironment(env);
    const QStringList arguments{QStringLiteral("-c"), config.fileName()};
    // setpriv sets the real and effective user and group to nobody's and drops all supplementary
    // groups before it runs sway.
    if (nobody)
        wm_.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                              QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                              QStringLiteral("sway")}
                      + arguments);
    else
        wm_.start(QStringLiteral("sway"), arguments);
    if (!wm_.waitForStarted(5000))
        return error_ = QStringLiteral("sway does not start (is the sway package installed?)"), false;
    QStringList session;
    // Waits for exactly two lines, the X display then the Wayland socket name, or for sway to
    // exit.
    waitUntil([&] {
        QFile f(said);
        if (f.open(QIODevice::ReadOnly))
            session = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return session.size() == 2 || wm_.state() == QProcess::NotRunning;
    });
    if (session.size() != 2)
        return error_
               = QStringLiteral("sway starts no XWayland: ") + QString::fromLocal8Bit(wm_.readAllStandardError()),
               false;
    display_ = session[0];
    // The application finds sway's socket in sway's runtime folder, not in its own.
    waylandSocket_ = runtime + QLatin1Char('/') + session[1];
    return waitForXWindowManager(QStringLiteral("sway"));
}

// The environment of every program that Desktop starts, apart from the compositors. HOME and
// XDG_RUNTIME_DIR point at home_; DISPLAY is set only once a display is known.
QProcessEnvironment Desktop::ownEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    // The test itself runs on Qt's offscreen platform; the programs it starts must not.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    if (!display_.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display_);
    // No session bus but the screen reader's: without an address, D-Bus would start one per
    // program through dbus-launch on the X display, and such a start can hold a program up for
    // minutes.
    if (!speechLog_.isEmpty()) {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    } else {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("no-bus")));
    }
    return env;
}

// Must come before launch: ownEnvironment gives the application the reader's bus and accessibility
// only once speechLog_ is set. The bus is mutter's when there is one, otherwise a new one whose
// address stays in busAddress_.
bool Desktop::startScreenReader()
{
    QProcessEnvironment env = ownEnvironment();
    if (busAddress_.isEmpty()) {
        if (!startBus(env))
            return false;
        busAddress_ = env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    } else {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    }
    // Orca's own words in English, whatever the machine's language; the application's are
    // Spanish all the same.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    const QString prefs = home_.filePath(QStringLiteral("orca"));
    QDir().mkpath(prefs);
    // A Python file that Orca loads from its preferences folder.
    QFile customizations(prefs + QStringLiteral("/orca-customizations.py"));
    if (!customizations.open(QIODevice::WriteOnly))
        return error_ = QStringLiteral("cannot write Orca's customizations"), false;
    // Each line of the log as it is written, and only the informative ones: every event at
    // the finest level would slow Orca down.
    customizations.write("import orca.debug as debug\n"
                         "if debug.debugFile is not None:\n"
                         "    debug.debugFile.reconfigure(line_buffering=True)\n"
                         "debug.debugLevel = debug.LEVEL_INFO\n");
    customizations.close();
    const QString log = home_.filePath(QStringLiteral("orca.log"));
    reader_.setProcessEnvironment(env);
    // Orca's own output, both channels, goes to a file; the speech comes from its debug log
    // instead.
    reader_.setProcessChannelMode(QProcess::MergedChannels);
    reader_.setStandardOutputFile(home_.filePath(QStringLiteral("orca.out")));
    reader_.start(
        QStringLiteral("orca"),
        {QStringLiteral("--user-prefs"), prefs, QStringLiteral("--debug-file"), log, QStringLiteral("--replace")});
    if (!reader_.waitForStarted(5000))
        return error_ = QStringLiteral("orca does not start (is the orca package installed?)"), false;
    // Set before the wait, since speech reads this log.
    speechLog_ = log;
    // The first thing it says, once it listens.
    if (!waitUntil([&] { return !speech().isEmpty() || reader_.state() != QProcess::Running; }, 4 * kDeadlineMs)
        || reader_.state() != QProcess::Running)
        return error_ = QStringLiteral("Orca never spoke"), speechLog_.clear(), false;
    return true;
}

// Rereads the whole log on every call and returns each spoken text in the order written; empty
// when no reader runs.
QStringList Desktop::speech()
{
    QFile file(speechLog_);
    if (speechLog_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // SPEECH OUTPUT: 'Seguir push button.'{'established': False} -- the voice's settings after
    // the text, where there are some.
    static const QRegularExpression said(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*(\\{.*\\})?\\s*$"));
    QStringList out;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const QRegularExpressionMatch m = said.match(QString::fromUtf8(line)); m.hasMatch())
            out << m.captured(1).trimmed();
    return out;
}

// Any running application is stopped first, so at most one runs. On X the xcb platform is forced;
// on Wayland the socket and the session type are set, and QT_QPA_PLATFORM stays unset unless the
// caller's pairs set it. The caller's NAME=VALUE pairs come last and override the rest.
bool Desktop::launch(const QStringList& environment, bool waitForStartScreen)
{
    quit();
    QProcessEnvironment env = ownEnvironment();
    if (waylandSocket_.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }
    for (const QString& pair : environment) {
        const auto eq = pair.indexOf(QLatin1Char('='));
        env.insert(pair.left(eq), pair.mid(eq + 1));
    }
    app_.setProcessEnvironment(env);
    app_.start(QStringLiteral(TABULON_APP_PROGRAM), {});
    if (!app_.waitForStarted(5000))
        return error_ = QStringLiteral("tabulon does not start"), false;
    if (!waitForStartScreen)
        return true;
    // Start-up loads the faces: slow under the sanitizers on a busy machine.
    const auto startScreen
        = [this] { return waylandSocket_.isEmpty() ? window(qs(screens::kStart)) : windowInTree(qs(screens::kStart)); };
    if (!waitUntil([&] { return startScreen() != 0; }, 4 * kDeadlineMs)) {
        // The message gives the process state or exit code, then its standard error and output.
        error_ = QStringLiteral("the start screen never came up (%1): ")
                     .arg(app_.state() == QProcess::Running ? QStringLiteral("running")
                                                            : QStringLiteral("ended with %1").arg(app_.exitCode()))
            + appOutput() + QString::fromLocal8Bit(app_.readAllStandardOutput());
        return false;
    }
    return true;
}

// terminate, then kill after 5 s. With an X connection it then waits up to 5 s for the client list
// to empty, so the next launch or reading does not meet the old windows; a timeout there is not
// reported.
void Desktop::quit()
{
    if (app_.state() != QProcess::NotRunning) {
        app_.terminate();
        if (!app_.waitForFinished(5000)) {
            app_.kill();
            app_.waitForFinished(2000);
        }
    }
    if (connection_)
        waitUntil([this] { return clientList().isEmpty(); }, 5000);
}

bool Desktop::appRunning() const { return app_.state() == QProcess::Running; }

QString Desktop::appOutput() { return QString::fromLocal8Bit(app_.readAllStandardError()); }

// ---- reading X -------------------------------------------------------------------------------

std::uint32_t Desktop::atom(const char* name)
{
    if (auto it = atoms_.find(name); it != atoms_.end())
        return it->second;
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    const std::uint32_t a = reply ? reply->atom : 0;
    std::free(reply);
    atoms_[name] = a;
    return a;
}

// Empty when the server gives no reply, for instance for an unknown atom.
std::string Desktop::atomName(std::uint32_t a)
{
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, a), nullptr);
    if (!reply)
        return {};
    std::string name(xcb_get_atom_name_name(reply), std::size_t(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

XWindow Desktop::root() const { return root_; }

namespace {

// Reads up to 4096 units of 32 bits from the start of the property, without deleting it. When the
// stored type differs from the one asked for, the server sends no value, so the result is empty;
// format is then also set, but to something other than the value's real width.
QByteArray propertyBytes(xcb_connection_t* c, XWindow w, std::uint32_t property, std::uint32_t type, int* format)
{
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr);
    if (!reply)
        return {};
    QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    if (format)
        *format = reply->format;
    std::free(reply);
    return bytes;
}

// xcb delivers 32-bit property data in the client's byte order, so a plain copy gives each value;
// a tail shorter than 4 bytes is dropped.
QList<std::uint32_t> words(const QByteArray& bytes)
{
    QList<std::uint32_t> out;
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        std::uint32_t v;
        std::memcpy(&v, bytes.constData() + i, 4);
        out.push_back(v);
    }
    return out;
}

}  // namespace

// Empty unless the property exists, has the asked type and is stored as 32-bit values.
QList<std::uint32_t> Desktop::cardinals(XWindow w, const char* property, const char* type)
{
    int format = 0;
    const QByteArray bytes = propertyBytes(connection_, w, atom(property), atom(type), &format);
    return format == 32 ? words(bytes) : QList<std::uint32_t>();
}

QList<XWindow> Desktop::clientList() { return cardinals(root_, "_NET_CLIENT_LIST", "WINDOW"); }
QList<XWindow> Desktop::stacking() { return cardinals(root_, "_NET_CLIENT_LIST_STACKING", "WINDOW"); }

QStringList Desktop::roles(const QList<XWindow>& windows)
{
    QStringList out;
    for (XWindow w : windows)
        out << role(w);
    return out;
}

// EWMH lists the stacking order bottom to top, so the last window is the top one.
QString Desktop::topRole(const QList<XWindow>& order) { return order.isEmpty() ? QString() : role(order.back()); }

QStringList Desktop::stackingRoles() { return roles(stacking()); }
QString Desktop::stackingTop() { return topRole(stacking()); }

// The first client with that role that is viewable, or 0.
XWindow Desktop::window(const QString& wanted)
{
    for (XWindow w : clientList())
        if (role(w) == wanted && mapped(w))
            return w;
    return 0;
}

// Depth 2 checks the root's children and, for each one that does not match, its children too.
// Without an X connection it finds nothing.
XWindow Desktop::windowInTree(const QString& wanted)
{
    // Top-level windows, or the frames a window manager put them in: two levels suffice.
    const std::function<XWindow(XWindow, int)> search = [&](XWindow parent, int depth) -> XWindow {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        XWindow found = 0;
        for (int i = 0; i < count && !found; ++i) {
            if (role(children[i]) == wanted && mapped(children[i]))
                found = children[i];
            else if (depth > 1)
                found = search(children[i], depth - 1);
        }
        std::free(tree);
        return found;
    };
    return connection_ ? search(root_, 2) : 0;
}

// Read as type STRING only; a role of any other type reads as empty.
QString Desktop::role(XWindow w)
{
    return QString::fromUtf8(propertyBytes(connection_, w, atom("WM_WINDOW_ROLE"), XCB_ATOM_STRING, nullptr));
}

QString Desktop::title(XWindow w)
{
    return QString::fromUtf8(propertyBytes(connection_, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), nullptr));
}

// The names of an ATOM-list property, such as a window's types or states.
QStringList Desktop::atoms(XWindow w, const char* property)
{
    QStringList names;
    for (std::uint32_t a : cardinals(w, property, "ATOM"))
        names << QString::fromStdString(atomName(a));
    return names;
}

// The window this one is transient for, or 0.
XWindow Desktop::transientFor(XWindow w)
{
    const QList<std::uint32_t> v = cardinals(w, "WM_TRANSIENT_FOR", "WINDOW");
    return v.isEmpty() ? 0 : v.front();
}

// Moves the window's last user time forward by aheadMs milliseconds, on the window EWMH names for
// it in _NET_WM_USER_TIME_WINDOW, or else on the window itself. A time of 1000 with 5000 ahead
// becomes 6000, wrapping around at 32 bits. A missing time or 0, which in EWMH asks that the
// window not be focused, changes nothing and returns false.
bool Desktop::userActsLaterOn(XWindow w, int aheadMs)
{
    const QList<std::uint32_t> timeWindow = cardinals(w, "_NET_WM_USER_TIME_WINDOW", "WINDOW");
    const XWindow holder = timeWindow.isEmpty() ? w : timeWindow.front();
    const QList<std::uint32_t> time = cardinals(holder, "_NET_WM_USER_TIME", "CARDINAL");
    if (time.isEmpty() || time.front() == 0)
        return false;
    const std::uint32_t later = time.front() + std::uint32_t(aheadMs);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, holder, atom("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                        &later);
    xcb_flush(connection_);
    return true;
}

bool Desktop::mapped(XWindow w)
{
    xcb_get_window_attributes_reply_t* reply
        = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, w), nullptr);
    // Viewable means mapped with all its ancestors mapped; merely mapped under an unmapped frame
    // does not count.
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// The position comes from a translation to root coordinates and the size from the window's
// geometry, border excluded. Both replies are needed; otherwise the rectangle is empty.
QRect Desktop::geometry(XWindow w)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr);
    xcb_translate_coordinates_reply_t* t
        = xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr);
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
}

QImage Desktop::grab(XWindow w)
{
    const QRect r = geometry(w);
    if (r.isEmpty())
        return {};
    xcb_get_image_reply_t* reply
        = xcb_get_image_reply(connection_,
                              xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, std::uint16_t(r.width()),
                                            std::uint16_t(r.height()), ~0u),
                              nullptr);
    if (!reply)
        return {};
    QImage image;
    // Accepted only at 4 bytes a pixel: a 640 by 480 window must send 1,228,800 bytes. The copy
    // detaches the image from the reply's memory, which is freed just below.
    if (xcb_get_image_data_length(reply) == r.width() * r.height() * 4)
        image = QImage(xcb_get_image_data(reply), r.width(), r.height(), QImage::Format_RGB32).copy();
    std::free(reply);
    return image;
}

// The area is in window coordinates. True once the area differs from its look before the action;
// false when there is no first image, when the action fails, or when nothing changes before the
// deadline.
bool Desktop::changes(XWindow w, QRect area, const std::function<bool()>& action)
{
    const QImage before = grab(w).copy(area);
    if (before.isNull() || !action())
        return false;
    return waitUntil([&] {
        const QImage now = grab(w);
        return !now.isNull() && now.copy(area) != before;
    });
}

XWindow Desktop::activeWindow()
{
    const QList<std::uint32_t> v = cardinals(root_, "_NET_ACTIVE_WINDOW", "WINDOW");
    return v.isEmpty() ? 0 : v.front();
}

// The roles that _NET_ACTIVE_WINDOW names, in order, from before the action until settled holds.
// Root property changes are watched only for the duration; a role equal to the last one is not
// written again, and an empty role is skipped. The result is empty when the action or the wait
// fails.
QStringList Desktop::activeTrail(const std::function<bool()>& action, const std::function<bool()>& settled)
{
    QStringList trail;
    const auto note = [&] {
        // A window manager may name no window for a moment between two (mutter).
        if (const QString r = role(activeWindow()); !r.isEmpty() && (trail.isEmpty() || trail.back() != r))
            trail << r;
    };
    const std::uint32_t active = atom("_NET_ACTIVE_WINDOW");
    const auto read = [&] {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
            // The top bit marks events sent by another client, so it is cleared before the type is
            // compared.
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                && reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == active)
                note();
            std::free(e);
        }
    };
    std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    note();
    const bool done = action() && waitUntil([&] {
                          read();
                          return settled();
                      });
    read();
    mask = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the events sent before the mask changed are in, and go.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
        std::free(e);
    return done ? trail : QStringList{};
}

// The X window that holds the input focus, often a child inside a client; clientOf turns it into
// the window that has a role.
XWindow Desktop::inputFocus()
{
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const XWindow focus = reply ? reply->focus : 0;
    std::free(reply);
    // None and PointerRoot are no window.
    return focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT ? 0 : focus;
}

namespace {

// The children of a window, bottom to top, and its parent.
QList<XWindow> children(xcb_connection_t* c, XWindow w, XWindow* parent = nullptr)
{
    QList<XWindow> out;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return out;
    const xcb_window_t* list = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        out.push_back(list[i]);
    if (parent)
        *parent = tree->parent;
    std::free(tree);
    return out;
}

}  // namespace

// The window with a role for any window on the desktop, or 0. It looks first at w and then up to
// three levels below it, for a frame or w itself, and then at w's ancestors, for a child window.
// Reaching a top-level without a role gives 0.
XWindow Desktop::clientOf(XWindow w)
{
    if (!w || w == root_)
        return 0;
    // A frame holds its client a level or two down (a decoration's own window between).
    const std::function<XWindow(XWindow, int)> inside = [&](XWindow parent, int depth) -> XWindow {
        if (!role(parent).isEmpty())
            return parent;
        if (depth == 0)
            return 0;
        for (XWindow child : children(connection_, parent))
            if (const XWindow found = inside(child, depth - 1))
                return found;
        return 0;
    };
    if (const XWindow found = inside(w, 3))
        return found;
    // A child window of a client (or of its frame): up to the client.
    for (XWindow up = w; up && up != root_;) {
        // Starts at 0, so a failed query ends the climb.
        XWindow parent = 0;
        children(connection_, up, &parent);
        if (parent == root_)
            return 0;
        if (!role(parent).isEmpty())
            return parent;
        up = parent;
    }
    return 0;
}

// The stacking order, bottom to top, as seen in the window tree, without relying on the manager's
// stacking list: each viewable top-level window gives its client once, if that client is viewable.
QList<XWindow> Desktop::stackingInTree()
{
    QList<XWindow> order;
    for (XWindow top : children(connection_, root_)) {
        if (!mapped(top))
            continue;
        const XWindow client = clientOf(top);
        if (client && mapped(client) && !order.contains(client))
            order.push_back(client);
    }
    return order;
}

QStringList Desktop::stackingInTreeRoles() { return roles(stackingInTree()); }
QString Desktop::topScreen() { return topRole(stackingInTree()); }

// The role of the client holding the input focus and of the client named as active; each is empty
// when there is none.
Keyboard Desktop::keyboardOn()
{
    const XWindow active = activeWindow();
    return {role(clientOf(inputFocus())), active ? role(clientOf(active)) : QString()};
}

QString Desktop::readings()
{
    const Keyboard keyboard = keyboardOn();
    const auto named = [](const QString& role) { return role.isEmpty() ? QStringLiteral("-") : role; };
    // A diagnostic line such as "[kwin] _NET_ACTIVE_WINDOW Form2, input focus Form2 (0x...);
    // stacking bottom to top: Form1 Form2", with "-" for no role and each transient's owner
    // appended.
    QString said = QStringLiteral("[%1] _NET_ACTIVE_WINDOW %2, input focus %3 (0x%4); stacking bottom to top: %5")
                       .arg(windowManagerName(manager_), named(keyboard.active), named(keyboard.focus),
                            QString::number(inputFocus(), 16), stackingInTreeRoles().join(u' '));
    for (XWindow w : stackingInTree())
        if (const XWindow owner = transientFor(w))
            said += QStringLiteral("; %1 transient for %2 (0x%3)")
                        .arg(role(w), named(role(owner)), QString::number(owner, 16));
    return said;
}

// The roles of the clients that a task bar would list: windows of normal type or of no stated
// type, not transient for another, and not marked to skip the task bar.
QStringList Desktop::taskListEntries()
{
    QStringList entries;
    for (XWindow w : clientList()) {
        // Qt lists a KDE extension before the standard type of a frameless window.
        const QStringList types = atoms(w, "_NET_WM_WINDOW_TYPE").filter(QStringLiteral("_NET_WM_WINDOW_TYPE_"));
        if (!types.isEmpty() && !types.contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")))
            continue;
        if (transientFor(w) != 0 || atoms(w, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")))
            continue;
        entries << role(w);
    }
    return entries;
}

// ---- real input ------------------------------------------------------------------------------

QString Desktop::tool(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    const bool done = p.waitForFinished(kDeadlineMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    if (!done)
        error_ = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool Desktop::xdotool(const QStringList& arguments)
{
    bool ok = false;
    tool(QStringLiteral("xdotool"), arguments, &ok);
    return ok;
}

// Moves the pointer to root coordinates and then clicks count times, 60 ms apart; button follows X
// numbering, 1 being the left button.
bool Desktop::clickAt(QPoint at, int button, int count)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                    QStringLiteral("--delay"), QStringLiteral("60"), QString::number(button)});
}

// A drag with the left button: pressed at one point and released at another.
bool Desktop::pressAndReleaseElsewhere(QPoint press, QPoint release)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(press.x()), QString::number(press.y()),
                    QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                    QString::number(release.x()), QString::number(release.y()), QStringLiteral("mouseup"),
                    QStringLiteral("1")});
}

// at is measured from the top-left corner of the client window with that role, not from its frame.
bool Desktop::clickIn(const QString& role, QPoint at, int count)
{
    // A window just mapped may be on the screen before the window manager lists it (KWin on a
    // busy machine): it is clicked once managed.
    XWindow w = 0;
    if (!waitUntil([&] { return (w = window(role)) != 0; })) {
        error_ = role + QStringLiteral(" is not on the desktop");
        return false;
    }
    return clickAt(geometry(w).topLeft() + at, 1, count);
}

// A negative at.x aims at the control's centre; otherwise at is an offset from the control's
// top-left corner. The place comes from the offscreen layout and is added to the live window's
// origin, so the two layouts must agree.
bool Desktop::clickControl(const QString& screen, const QString& control, int index, QPoint at)
{
    const QRect r = places_.rect(screen, control, index);
    if (r.isEmpty()) {
        error_ = QStringLiteral("no control %1.%2").arg(screen, control);
        return false;
    }
    return clickIn(screen, at.x() < 0 ? r.center() : r.topLeft() + at);
}

// 20 ms between keys; the "--" keeps a text that starts with '-' from being read as an option.
bool Desktop::typeText(const QString& text)
{
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), text});
}

bool Desktop::key(const QString& keysym) { return xdotool({QStringLiteral("key"), QStringLiteral("--"), keysym}); }

// A left click through mutter's remote desktop, for sessions where xdotool's input does not reach
// the compositor. Needs mutter's bus, so it fails at once without busAddress_.
bool Desktop::compositorClick(QPoint at)
{
    if (busAddress_.isEmpty())
        return error_ = QStringLiteral("this session's compositor offers no pointer"), false;
    // Qt reuses a named connection, so the name, which carries the address, gives every call for
    // this bus the same connection, and the session stays alive with it.
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, QStringLiteral("tabulon-desktop ") + busAddress_);
    const auto failed = [this](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ErrorMessage)
            return false;
        error_ = QStringLiteral("mutter's remote desktop: ") + reply.errorMessage();
        return true;
    };
    // The session lives as long as this connection, which holds the virtual pointer.
    if (remoteDesktop_.isEmpty()) {
        QDBusInterface service(kRemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kRemoteDesktop, bus);
        const QDBusMessage created = service.call(QStringLiteral("CreateSession"));
        if (failed(created) || created.arguments().isEmpty())
            return false;
        remoteDesktop_ = qdbus_cast<QDBusObjectPath>(created.arguments().front()).path();
        QDBusInterface session(kRemoteDesktop, remoteDesktop_, kRemoteDesktop + QStringLiteral(".Session"), bus);
        if (failed(session.call(QStringLiteral("Start"))))
            return false;
    }
    QDBusInterface session(kRemoteDesktop, remoteDesktop_, kRemoteDesktop + QStringLiteral(".Session"), bus);
    // Without a screen cast the pointer moves only by steps: to the top-left corner first, where
    // it stops, then to the place (mutter does not accelerate a virtual pointer). mutter moves it
    // on a thread of its own: each step is over once XWayland has the pointer there, or the
    // press would go where the pointer was.
    const auto pointer = [this] {
        xcb_query_pointer_reply_t* reply
            = xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
        const QPoint p = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        std::free(reply);
        return p;
    };
    const auto move = [&](QPoint by) {
        return !failed(session.call(QStringLiteral("NotifyPointerMotionRelative"), double(by.x()), double(by.y())));
    };
    const auto reached = [&](QPoint to) {
        if (pointer() == to)
            return true;
        error_ = QStringLiteral("mutter's pointer is not at %1,%2").arg(to.x()).arg(to.y());
        return false;
    };
    // A new pointer takes no motion until mutter has set it up: the corner is sought until the
    // pointer is there, which no repetition overshoots.
    const QPoint corner(-100000, -100000);
    // The huge motion toward the corner is repeated until the pointer stands at 0,0, which makes
    // the following relative move by at land exactly on at. A failed D-Bus call ends the first
    // wait, and the second check then returns false with error_ set.
    if (!waitUntil([&] { return !move(corner) || reached(QPoint(0, 0)); }) || !reached(QPoint(0, 0)) || !move(at)
        || !waitUntil([&] { return reached(at); }))
        return false;
    constexpr int kLeftButton = 0x110;  // BTN_LEFT
    // Press, then release: one click.
    return !failed(session.call(QStringLiteral("NotifyPointerButton"), kLeftButton, true))
        && !failed(session.call(QStringLiteral("NotifyPointerButton"), kLeftButton, false));
}

// X buttons 4 and 5 scroll up and down: positive steps turn down, so -3 sends three clicks of
// button 4, 30 ms apart.
bool Desktop::wheel(QPoint at, int steps)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(steps)),
                    QStringLiteral("--delay"), QStringLiteral("30"),
                    steps > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}

}  // namespace tabulon::desktop
