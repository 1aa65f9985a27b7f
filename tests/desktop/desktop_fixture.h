// The desktop tier's fixture: the real `tabulon` program on its own X server (Xvfb, on a free
// display) under a real window manager (openbox, KWin, mutter or xfwm4, as the test chooses),
// driven with real X input (xdotool) and read through what the window manager reads (X
// properties over xcb, as xprop shows them) and what the X server holds (the input focus, the
// order of the root's children).
//
// Windows are found from outside by their WM_WINDOW_ROLE: a screen's role is its design name
// ("Form1", "AlarmForm"), an input prompt's is "InputPrompt" and a message box's "MessageBox".
// Where a control lies on its screen comes from the screen's own design, laid out by the same
// runtime in this process on Qt's offscreen platform (same faces, same sizes), so a test clicks
// at a control's place on the real window.
//
// What each window manager needs on a bare Xvfb (the packages are in scripts/common.sh's
// DESKTOP_TEST_PACKAGES): each runs with HOME and the XDG folders in the desktop's temporary
// folder and with no session manager.
//   openbox (package openbox): nothing more.
//   KWin (kwin-x11): compositing off (KWIN_COMPOSE=N), since Xvfb paints in software; it runs
//     without a bus, missing only its global shortcuts.
//   mutter (mutter): `--x11 --replace`; it always composites on X11. GSettings from memory, so
//     that it asks no dconf service for settings.
//   xfwm4 (xfwm4): compositor off; a D-Bus session bus of its own (dbus-daemon), over which
//     xfconfd, which the bus starts, gives it its settings at once (without a bus it waits half
//     a minute for them).
// A manager is ready once it has managed a window of the fixture's own: some name themselves
// on the root window seconds before they take windows.
//
// Nothing here sleeps for a fixed time: every wait polls what X reports, up to a deadline.
//
// Typical use, in a QtTest class (QT_QPA_PLATFORM=offscreen for the test itself):
//
//     Desktop desktop;                        // a member
//     void initTestCase() { QVERIFY2(desktop.start(), qPrintable(desktop.error())); }
//     void init() { QVERIFY2(desktop.launch(), qPrintable(desktop.error())); }
//     void cleanup() { desktop.quit(); }
//     ...
//     QVERIFY(desktop.clickControl(qs(screens::kStart), "Label5"));
//     QVERIFY(desktop.waitUntil([&] { return desktop.stackingTop() == qs(screens::kCalendarCover); }));
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct xcb_connection_t;

namespace tabulon::desktop {

using XWindow = std::uint32_t;

// How long a wait may take before it fails: generous, since the sanitizer build and a busy
// two-core machine are slow; a passing test never waits this long.
inline constexpr int kDeadlineMs = 15000;

// The X window managers a desktop can run under, each as Debian ships it (see start()).
enum class WindowManager { Openbox, KWin, Mutter, Xfwm4 };
inline constexpr WindowManager kWindowManagers[]
    = {WindowManager::Openbox, WindowManager::KWin, WindowManager::Mutter, WindowManager::Xfwm4};
QString windowManagerName(WindowManager manager);  // "openbox", "kwin", "mutter", "xfwm4"

// Who has the keyboard, as X says: the role of the application's window that holds the X input
// focus, and of the window the window manager names active (_NET_ACTIVE_WINDOW); "" for none
// or a window of no role.
struct Keyboard {
    QString focus;
    QString active;
    bool operator==(const Keyboard&) const = default;
    bool on(const QString& role) const { return focus == role && active == role; }
};

// Polls `condition` until it holds or `timeoutMs` has passed; true when it held.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kDeadlineMs);

// The places of controls on their screens, in pixels of the client area, as the runtime lays
// them out (auto-sized labels measured, frames' offsets added). Built on first use.
class ControlPlaces {
public:
    ControlPlaces();
    ~ControlPlaces();
    // The control's rectangle in its screen's client area; empty when the screen or control
    // is unknown.
    QRect rect(const QString& screen, const QString& control, int index = -1);
    // A list box's visible row (its viewport), in the client area.
    QRect listRow(const QString& screen, const QString& list, int index = -1);

private:
    struct Model;
    std::unique_ptr<Model> model_;
};

// The Wayland compositors a session can run on, all headless, and how real input reaches the
// X windows of their XWayland:
//  - weston: its XWayland has no seat, so no input reaches it at all;
//  - mutter: xdotool's keys reach the X input focus, which mutter sets, but its clicks do not
//    reach mutter, which neither raises nor activates what they hit; its remote-desktop service
//    (D-Bus) moves and presses a virtual pointer that mutter handles as a user's mouse;
//  - sway: xdotool's keys and clicks reach the X windows, but sway sees no click, and its own
//    cursor (swaymsg seat - cursor press) raises and activates a window without passing the
//    press on to it, since its headless seat has no pointer. It publishes _NET_ACTIVE_WINDOW and
//    the stacking of its X windows, and keeps every X window floating here, in the middle of the
//    desktop.
// KWin (kwin_wayland --virtual) is left out: like mutter it sees no click sent to XWayland, and
// it offers no virtual pointer or keyboard that a client could drive.
enum class Compositor { Weston, Mutter, Sway };

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts Xvfb on a free display and openbox on it, and waits until the window manager has
    // taken the screen. False (with error()) when either cannot start.
    bool start(int width = 1024, int height = 768) { return start(WindowManager::Openbox, width, height); }
    // The same under the window manager given: it is ready once it manages a window of its own.
    bool start(WindowManager manager, int width = 1024, int height = 768);
    WindowManager windowManager() const { return manager_; }
    // Instead of start(): a Wayland session, weston on its headless back end, with XWayland
    // (its X server, started on demand, is then this desktop's display) or without it. Input
    // cannot be sent there: XWayland has no seat on a headless compositor.
    bool startWayland(bool withXWayland, int width = 1024, int height = 768);
    // Instead of start(): a headless Wayland session of another compositor, with XWayland, whose
    // X window manager is read as any other (its X display is this desktop's display).
    bool startWayland(Compositor compositor, int width = 1024, int height = 768);
    // Starts the application (extra environment as NAME=VALUE) and waits until its start
    // screen is mapped and managed. In a Wayland session the application chooses its platform
    // itself, as on a user's desktop (WAYLAND_DISPLAY, and DISPLAY when XWayland runs); pass
    // `waitForStartScreen` false where no X server would show it.
    bool launch(const QStringList& environment = {}, bool waitForStartScreen = true);
    // Ends the application if it still runs, and waits until its windows are gone.
    void quit();
    bool appRunning() const;
    // What the application wrote on its standard error (Qt's warnings), for failure messages.
    QString appOutput();
    QString error() const { return error_; }
    QString display() const { return display_; }

    // ---- reading X ----
    // The managed windows (_NET_CLIENT_LIST), and the same bottom to top
    // (_NET_CLIENT_LIST_STACKING), each as its role ("" for a window without one).
    QList<XWindow> clientList();
    QList<XWindow> stacking();
    QStringList stackingRoles();  // bottom first
    QString stackingTop();  // the role of the top-most managed window
    // The managed window with that role; 0 when none is mapped.
    XWindow window(const QString& role);
    // The mapped window with that role anywhere in the window tree, for a window manager that
    // keeps no client list (weston's).
    XWindow windowInTree(const QString& role);
    QString role(XWindow window);
    QString title(XWindow window);  // _NET_WM_NAME
    // The names of the atoms a property lists (_NET_WM_STATE, _NET_WM_WINDOW_TYPE,
    // _NET_WM_ALLOWED_ACTIONS, ...).
    QStringList atoms(XWindow window, const char* property);
    // The 32-bit values of a property (_MOTIF_WM_HINTS: flags, functions, decorations, ...).
    QList<std::uint32_t> cardinals(XWindow window, const char* property, const char* type);
    XWindow transientFor(XWindow window);  // WM_TRANSIENT_FOR, 0 when unset
    bool mapped(XWindow window);
    // The client area on the root window.
    QRect geometry(XWindow window);
    // What the window shows now, as the X server holds it (a 24-bit visual).
    QImage grab(XWindow window);
    // Runs `action`, then waits until `area` of the window (client pixels) looks different
    // from before it: the application has taken the input and drawn its answer.
    bool changes(XWindow window, QRect area, const std::function<bool()>& action);
    // The window that has the keyboard focus (_NET_ACTIVE_WINDOW).
    XWindow activeWindow();
    // Runs `action`, then follows _NET_ACTIVE_WINDOW as X reports each change, until `settled`
    // holds: the roles of the windows it named, in turn (the one before the action first, none
    // twice running). Empty when the action failed or never settled.
    QStringList activeTrail(const std::function<bool()>& action, const std::function<bool()>& settled);
    // The window that holds the X input focus, as the X server says (xcb_get_input_focus): a
    // client window, its frame or a child of either.
    XWindow inputFocus();
    // The client window with a role that `window` is, lies in (a frame's child) or belongs to
    // (a child window of it); 0 when there is none.
    XWindow clientOf(XWindow window);
    // The mapped client windows with a role, bottom to top as the X server stacks the root's
    // children (each frame taken for the client window inside it): the true order, also where
    // a window manager publishes no _NET_CLIENT_LIST_STACKING (xfwm4).
    QList<XWindow> stackingInTree();
    QStringList stackingInTreeRoles();
    // The role of the top-most mapped window of the application, by the X server's order.
    QString topScreen();
    Keyboard keyboardOn();
    // What X says now, for a failure message: the keyboard, the stacking bottom to top and the
    // window each prompt or message box is transient for.
    QString readings();
    // The roles of the entries a task bar shows: managed windows without
    // _NET_WM_STATE_SKIP_TASKBAR, not transient for another window, of the normal type.
    QStringList taskListEntries();

    // ---- real input, through the X server ----
    bool clickAt(QPoint root, int button = 1, int count = 1);
    // A press at one place and the release at another, as a hand that slips.
    bool pressAndReleaseElsewhere(QPoint press, QPoint release);
    // A click at `at` of the screen's client area (pixels).
    bool clickIn(const QString& role, QPoint at, int count = 1);
    // A click in the middle of the control's place, or at `at` inside it when given.
    bool clickControl(const QString& screen, const QString& control, int index = -1, QPoint at = QPoint(-1, -1));
    bool typeText(const QString& text);
    bool key(const QString& keysym);  // xdotool's names: Return, Escape, Down, ctrl+a, ...
    bool wheel(QPoint root, int steps);  // steps > 0 down, < 0 up
    // A click of the compositor's own pointer (mutter's remote desktop) at a place of the root
    // window: the compositor raises and activates what it hits, and XWayland passes the press on.
    // mutter finds the window under its pointer where it last drew the windows, so a click on a
    // window just shown can land on the one it covers: click where nothing changed lately.
    bool compositorClick(QPoint root);

    // Moves the user's last action on the window `aheadMs` past the last one the application
    // noted there (its _NET_WM_USER_TIME, on the window that _NET_WM_USER_TIME_WINDOW names
    // where there is one), as when the user acts while the application is busy: a window
    // manager that keeps new windows from taking the keyboard (mutter, KWin) then maps the
    // application's next window without the keyboard, just below this one. False when the
    // window carries no user time.
    bool userActsLaterOn(XWindow window, int aheadMs);

    // ---- a screen reader ----
    // Starts the Orca screen reader on this desktop, headless, on a session bus of the
    // desktop's own (D-Bus starts the accessibility bus on it when asked): with no speech
    // server, Orca writes what it says into its debug log, which its customizations make line
    // buffered. Applications launched afterwards join that bus with accessibility on. True once
    // Orca has said that it is on.
    bool startScreenReader();
    // What Orca has said since it started, one utterance an entry, in order.
    QStringList speech();

    ControlPlaces& places() { return places_; }
    // Runs an X tool (xprop, wmctrl, xdotool, import...) on this display; its standard output.
    QString tool(const QString& program, const QStringList& arguments, bool* ok = nullptr);

private:
    // The environment of the programs it starts: the temporary home, this desktop's display,
    // no session bus and no platform of the test's own.
    QProcessEnvironment ownEnvironment() const;
    // The roles of the windows, in their order; the last one's.
    QStringList roles(const QList<XWindow>& windows);
    QString topRole(const QList<XWindow>& order);
    std::uint32_t atom(const char* name);
    std::string atomName(std::uint32_t atom);
    XWindow root() const;
    bool xdotool(const QStringList& arguments);

    bool connect();
    bool startMutter(int width, int height);
    bool startSway(int width, int height);
    // Waits until the X window manager of the session has taken XWayland's screen.
    bool waitForXWindowManager(const QString& name);
    // Starts a D-Bus session bus of this desktop's own; its address is put into `env`.
    bool startBus(QProcessEnvironment& env);
    // Maps a window of the fixture's own and waits until the window manager lists it, then
    // destroys it: the manager takes new windows from then on.
    bool managesAWindow();

    QTemporaryDir home_;
    WindowManager manager_ = WindowManager::Openbox;
    QProcess xvfb_, bus_, wm_, app_, reader_;
    QString speechLog_;  // Orca's debug log, once it runs
    QString busAddress_;  // the session bus's, where mutter offers its remote desktop
    QString remoteDesktop_;  // the object path of mutter's remote-desktop session, once started
    std::unique_ptr<QTemporaryDir> swayRuntime_;  // sway's runtime folder, which it may own
    QString waylandSocket_;  // set in a Wayland session
    QString display_;
    QString error_;
    xcb_connection_t* connection_ = nullptr;
    XWindow root_ = 0;
    std::map<std::string, std::uint32_t> atoms_;
    ControlPlaces places_;
};

}  // namespace tabulon::desktop
