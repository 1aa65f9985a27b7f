// The screen runtime: screens, controls, the activation rule and the dispatcher.
//
// Every behaviour of Tabulon is a handler of one event of one screen or control: a click, a
// screen's load or activation, a timer tick, a resize. The Runtime runs them one at a time on
// the UI thread and keeps the activation rule:
//
//  - the active screen changes when Show is called on another screen, when the user clicks an
//    inactive visible screen, and when the active screen is hidden (the top-most remaining
//    visible screen takes over);
//  - each change queues the new active screen's activation, which runs only when no handler is
//    running, in queue order, before any further input or timer tick. So code after a Show
//    runs before the activation work of the screen shown, and a "Repetir" that hides and shows
//    its own screen gets its activation again right after the click.
//  - closing a prompt or message box changes nothing.
//  - on a desktop, after every step, the screen held active is the top-most of the
//    application's windows and has the keyboard, or its open prompt has, above it, whatever
//    the window manager did meanwhile (fell back to another screen when a window closed,
//    minimised a screen, lifted a screen clicked while a prompt was open).
//  - a timer tick that comes while a handler waits in a prompt or message box runs at once,
//    inside the wait, followed by the activations it caused (a clock keeps time under a
//    dialog); the dialog stays above the screens it shows. Only a timer whose own tick is the
//    handler waiting is held until that has ended.
//
// A RuntimeFailure that no handler traps ends that handler, leaves the screens as they stand
// and is reported to the services; end() unwinds the running handler at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <compare>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/accessibility.h"
#include "runtime/design.h"
#include "runtime/services.h"
#include "runtime/surface.h"
#include "runtime/text.h"

class QWidget;
class QWindow;

namespace tabulon {

class Runtime;
class Screen;
class ScreenWindow;

enum class WindowState { Normal, Minimized };

// Thrown by Runtime::end() to unwind the running handler; the dispatcher swallows it.
struct ApplicationEnded { };

// A control of a screen: its design's name and, for a member of a control array, its index
// (-1 for a control on its own).
struct ControlKey {
    std::string name;
    int index = -1;

    // clang-tidy 14 takes the defaulted comparison's own zero for a null pointer.
    friend auto operator<=>(const ControlKey&, const ControlKey&) = default;  // NOLINT(modernize-use-nullptr)
    // How handlers and messages name it: "Command1", "gg(0)".
    std::string text() const { return index < 0 ? name : name + '(' + std::to_string(index) + ')'; }
};

// A control of a screen: its design, its run-time properties and its widget. Properties are
// kept here (the widget only shows them), so a hidden or offscreen screen reads the same.
class Control {
public:
    Control(Screen& screen, const ControlDesign& design);

    const ControlDesign& design() const { return *design_; }
    Kind kind() const { return design_->kind; }
    std::string_view name() const { return design_->name; }
    int index() const { return design_->index; }
    ControlKey key() const { return {std::string(name()), index()}; }
    Screen& screen() const { return screen_; }
    // Its widget, which its screen's window owns; nullptr for a timer, and once the window is
    // gone.
    QWidget* widget() const;

    // Geometry, twips. For a Line: x1, y1, x2, y2 in left, top, width, height.
    double left() const;
    double top() const { return top_; }
    double width() const;
    double height() const;
    void move(double left, double top);

    bool visible() const { return visible_; }  // its own flag
    bool shown() const;  // what the user sees: visible, inside visible frames, on a visible screen
    void setVisible(bool visible);

    std::string caption() const { return caption_; }
    void setCaption(std::string caption);
    bool hasCaption() const;  // one that shows something besides blanks

    // Text boxes: the text. List boxes: the selected item's text, empty when none.
    std::string text() const;
    void setText(std::string text);

    Rgb foreColor() const { return fore_; }
    Rgb backColor() const { return back_; }
    void setForeColor(Rgb rgb);
    void setBackColor(Rgb rgb);
    Rgb borderColor() const { return border_; }
    void setBorderColor(Rgb rgb);

    // List boxes.
    const std::vector<std::string>& items() const { return items_; }
    void addItem(std::string item);
    int listIndex() const { return listIndex_; }  // -1 when nothing is selected
    void setListIndex(int index);  // no Click

    // Check boxes: 0 or 1. Option buttons: setting one on turns the others of its container
    // off and runs its Click when it was off.
    int value() const { return value_; }
    void setValue(int value);

    // Timers: a value above 0 starts the ticks (a new phase), 0 stops them.
    int interval() const { return interval_; }
    void setInterval(int ms);

    void setFocus();
    // Whether a click on it does something (its design navigates, or its screen handles its
    // Click), so that the keyboard reaches it and a screen reader offers to press it.
    bool actsOnClick() const;
    // A text box without a border that holds nothing and does nothing on a click is not there to
    // the eye: it waits for a result and takes the focus only once it shows one.
    bool looksEmpty() const;
    // Whether Tab stops at it now: it acts on a click, the user sees it, and it shows something.
    bool takesFocus() const;
    // Decoration that does nothing on a click: a screen reader does not find it.
    bool hiddenFromReaders() const { return design_->decoration && !actsOnClick(); }
    // What a screen reader calls it: the name its design or its screen gives it, its caption,
    // the label that names it on the screen, or a short word for its kind; a label without a
    // caption that does nothing on a click says nothing. Among the controls the user reaches no
    // two share a name; controls never shown together may.
    QString accessibleName() const;
    // The label that names it on the screen: the captioned label just left of it on its row,
    // else just above it; nullptr when there is none.
    const Control* namingLabel() const;
    // Its place on the screen as the design gives it, twips (frames added in).
    QRectF designPlace() const;

    // The font the control draws with (its own or its screen's).
    const FontDesign& fontDesign() const;

    // --- used by the runtime and the widgets ---
    void attach(QWidget* widget);
    void userChangedText(std::string text) { text_ = std::move(text); }
    void userSelected(int index) { listIndex_ = index; }
    void userToggled(int value) { value_ = value; }
    void syncWidget();
    void stopTimer();

private:
    void fitToCaption() const;
    QString ownName() const;  // before it is told apart from namesakes

    Screen& screen_;
    const ControlDesign* design_;
    QPointer<QWidget> widget_;
    mutable double left_;  // moves with the fit of a centred or right-aligned auto-sized label
    double top_;
    // An auto-sized label is measured when its size is first needed: loading a face costs
    // milliseconds, and most such labels start hidden.
    mutable double width_, height_;
    mutable bool fitPending_ = false;
    mutable bool fitted_ = false;
    mutable const Control* namingLabel_ = nullptr;
    mutable bool namingLabelKnown_ = false;
    bool visible_;
    std::string caption_;
    std::string text_;
    Rgb fore_, back_, border_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int value_ = 0;
    int interval_ = 0;
    std::unique_ptr<TimerHandle> timer_;
};

// One screen: a top-level window built from its design, created on first use, then only shown
// and hidden (the titled window is destroyed by its close button). Subclasses register their
// handlers in their constructor; controls whose design carries navigation steps need none.
//
// A screen keeps its design by reference, and each control its control's design: a design
// outlives every screen built on it. Designs are constants with static storage; a temporary
// one does not compile.
class Screen {
public:
    Screen(Runtime& runtime, const ScreenDesign& design);
    Screen(Runtime& runtime, const ScreenDesign&& design) = delete;
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const ScreenDesign& design() const { return design_; }
    std::string_view name() const { return design_.name; }
    Runtime& runtime() const { return runtime_; }

    void show();
    void hide();
    bool visible() const { return visible_; }
    // A screen hidden while its window had the keyboard may keep the window on the desktop
    // until the screen taking over is there (Runtime::screenHidden): this takes it off.
    void takeWindowOff();
    bool active() const;
    // The keyboard comes to the screen itself: it comes up, or the control that had the focus
    // went out of sight. Once the running handler has ended, placeArrivedKeyboard() hands it to
    // the first control in sight, whose focus mark then shows where it is; a screen with no
    // control in sight keeps it.
    void keyboardArrived() { keyboardArrived_ = true; }
    void placeArrivedKeyboard();

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    WindowState windowState() const { return windowState_; }

    Rgb backColor() const { return back_; }
    void setBackColor(Rgb rgb);  // erases the drawn output, as cls() does
    Rgb foreColor() const { return surface_.foreColor(); }
    void setForeColor(Rgb rgb) { surface_.setForeColor(rgb); }
    void setFontSize(double points) { surface_.setFontSize(points); }
    bool hasPicture() const { return !picture_.isEmpty(); }
    void clearPicture();  // the background picture disappears for good

    // The drawing surface. Every call that draws repaints the screen by itself.
    const PrintSurface& surface() const { return surface_; }
    void cls();
    void print(std::initializer_list<PrintItem> items);
    void print(std::span<const PrintItem> items);
    void printAt(double x, double y, std::initializer_list<PrintItem> items);
    // Prints a note at (x, y) beside a printed line, which a reader takes as a line of its own.
    void printNoteAt(double x, double y, std::initializer_list<PrintItem> items);
    // A line in the ForeColor, or in `color`; a filled box; an arc (angles in radians,
    // counter-clockwise from 3 o'clock). Lines and arcs take the draw width and style.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Rgb color);
    void box(double x1, double y1, double x2, double y2, Rgb color);
    void arc(double x, double y, double r, double a, double b);
    void setDrawWidth(int pixels) { surface_.setDrawWidth(pixels); }
    void setDrawStyle(LineStyle style) { surface_.setDrawStyle(style); }
    double currentX() const { return surface_.currentX(); }
    double currentY() const { return surface_.currentY(); }
    void setCurrentX(double x) { surface_.setCurrentX(x); }
    void setCurrentY(double y) { surface_.setCurrentY(y); }
    double textWidth(const QString& text) const { return surface_.textWidth(text); }
    // Sends the image of the client area as it looks now (background, picture, drawn output
    // and the controls shown) to the printer as one page. False when the page could be
    // neither printed nor kept.
    bool printScreenImage();
    // That page, not yet sent: what the printer or the PDF gets.
    PrintedPage printedPage();
    double lineHeight() const { return surface_.lineHeight(); }
    // Grows with every change of the drawn output: readers of the printed lines know when to
    // read them again.
    std::uint64_t printedGeneration() const { return printedGeneration_; }

    // Controls by name (and index for control arrays). An unknown name is a programming
    // error: std::out_of_range.
    Control& control(std::string_view name, int index = -1);
    Control* findControl(std::string_view name, int index = -1);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Another screen of the application, created on first use.
    Screen& screen(ScreenName name);

    // --- events, run by the runtime ---
    bool hasActivate() const { return static_cast<bool>(onActivate_); }
    bool hasScreenClick() const { return static_cast<bool>(onClick_); }
    // Whether a Click handler is registered for the control (or its control array).
    bool hasClickHandler(std::string_view name, int index = -1) const;
    // The controls that act on a click, in reading order: top to bottom, then left to right, by
    // their place on the screen, each group of related controls (a frame, a coloured block of
    // the design) at its own place and whole before the next. Tab follows this order.
    std::vector<Control*> keyboardOrder() const;
    // The group the control belongs to, nullptr when none.
    const Control* groupOf(const Control& control) const;
    // A shape that marks the place of the screen's own Click: Space or Enter on it clicks the
    // screen.
    bool isPlaceForClick(std::string_view name) const { return placesForClick_.contains(name); }
    void runLoad();
    void runActivate();
    void runResize();
    void runScreenClick();
    void runControlEvent(Control& control);  // Click, or the tick of a Timer

    void turnOptionOn(Control& option);  // the others of its container go off; no Click
    void shutdown();  // the end of the application: hidden, timers stopped
    // Widgets take their controls' properties when the screen is first shown or drawn, so
    // that the load work's changes cost nothing and hidden labels load no face.
    bool widgetsSynced() const { return synced_; }
    void syncWidgets();

    ScreenWindow* window() const { return window_.get(); }
    void setWindowStateFromUser(WindowState state);

protected:
    // Handler registration, for the constructors of the screens.
    void onLoad(std::function<void()> handler) { onLoad_ = std::move(handler); }
    void onActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    void onResize(std::function<void()> handler) { onResize_ = std::move(handler); }
    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Click of a control (or tick of a timer).
    void on(std::string_view name, std::function<void()> handler);
    // One handler for a whole control array, given the member's index.
    void onArray(std::string_view name, std::function<void(int)> handler);
    // What a screen reader calls a control that has no caption to say, for names made as the
    // screen is built ("Palillo 3 de la fila 2"); a design's spoken() gives the others.
    void spokenName(std::string_view name, QString spoken) { spokenNames_[{std::string(name)}] = std::move(spoken); }
    // The shape that shows where to click the screen, which the keyboard then reaches.
    void placeForClick(std::string_view shape) { placesForClick_.emplace(shape); }

public:
    QString spokenNameOf(const ControlKey& control) const
    {
        auto it = spokenNames_.find(control);
        return it == spokenNames_.end() ? QString() : it->second;
    }

private:
    friend class Runtime;
    // Throws std::logic_error for a handler of a control the design lacks, a control in a
    // frame that is not there, or a step towards a screen the application does not have.
    void checkNames() const;
    void build();  // creates the window and the controls from the design
    void orderTabs();  // focus policies and the Tab chain of the acting controls
    const Control* findGroup(const Control& control) const;
    void runSteps(const ControlDesign& design);
    void update();  // repaints after drawing

    Runtime& runtime_;
    const ScreenDesign& design_;
    std::unique_ptr<ScreenWindow> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    PrintSurface surface_;
    Rgb back_;
    QString caption_;
    QString picture_;
    bool visible_ = false;
    bool everShown_ = false;
    bool synced_ = false;
    bool keyboardArrived_ = false;
    std::uint64_t printedGeneration_ = 0;
    WindowState windowState_ = WindowState::Normal;

    std::function<void()> onLoad_, onActivate_, onResize_, onClick_;
    std::map<ControlKey, std::function<void()>> handlers_;
    std::map<std::string, std::function<void(int)>, std::less<>> arrayHandlers_;
    std::map<ControlKey, QString> spokenNames_;
    std::set<std::string, std::less<>> placesForClick_;
    mutable std::map<const Control*, const Control*> groups_;  // by the design, which stays
};

// A QObject for one use: work queued for after the running Qt event (closing a titled window
// destroys it once Qt has left the event) takes the runtime as its context, so that it is
// dropped when the runtime goes first.
class Runtime : public QObject {
public:
    using Factory = std::function<std::unique_ptr<Screen>(Runtime&)>;

    explicit Runtime(Services& services);
    ~Runtime() override;

    Services& services() { return services_; }

    // Registration of the screens of the application, each under its design's name: a second
    // screen of a name is refused (std::logic_error), and so is a screen that the factory
    // builds with another design than the one it was registered with, when it is built.
    void add(const ScreenDesign& design, Factory factory);
    void add(const ScreenDesign&& design, Factory factory) = delete;
    void add(const ScreenDesign& design);  // a screen with navigation only
    void add(const ScreenDesign&& design) = delete;
    bool knows(std::string_view name) const;
    std::vector<ScreenName> screenNames() const;

    // The screen, created (and loaded) on first use.
    Screen& screen(ScreenName name) { return screenNamed(name.text()); }
    // The same for a name read as text: a script's, a test table's. An unknown name is a fault
    // of the caller: std::out_of_range.
    Screen& screenNamed(std::string_view name);
    // The screen if it was created, else nullptr; never creates it.
    Screen* findCreated(std::string_view name) const;

    // Starts the application: the start screen loads and shows. It is the application's entry
    // in the desktop's task list; every other screen but the titled one stays out of it.
    void start(ScreenName startScreen);
    Screen* startScreen() const { return findCreated(startScreen_); }
    // Ends the application: every screen disappears, timers stop, no further handler runs.
    // Throws ApplicationEnded to unwind the running handler.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    Screen* activeScreen() const { return active_; }
    // Visible screens, top first.
    std::vector<Screen*> visibleScreens() const;

    // --- user input, each a top-level event followed by the pending activations ---
    // A click on a control or (control == nullptr) on the screen's client area, as its widget
    // reports it (clickedByUser() in widgets.h; user_input.h sends such clicks). An inactive
    // screen becomes active first and its activation runs; then `choose` applies what the click
    // picked (a list row), a check box turns over or an option button goes on, and the Click
    // runs.
    void userClick(Screen& screen, Control* control, const std::function<void()>& choose = {});
    // The screen becomes active (its activation runs now) unless it is already.
    void userPressed(Screen& screen);
    // A key that reached the screen itself, not taken by a control: Esc clicks the screen's
    // cancel button through its widget. Enter clicks only a button that has the focus, which
    // the button does itself; in a text box or a list, Enter clicks nothing. Enter and Space
    // on a screen with a Click of its own, when no control has the focus, click its area.
    void userKey(Screen& screen, int qtKey);
    void userMinimize(Screen& screen, bool minimized);
    void userClose(Screen& screen);  // the close button of a titled window
    void timerTick(Control& timer);

    // A question in a modal prompt, and a modal message, of the screen whose handler asks: the
    // dialog is transient for that screen's window, and when it closes the windows take the
    // order of the screens again, the active one with the keyboard.
    QString inputPrompt(Screen& asking, PromptRequest request);
    void messageBox(Screen& asking, const QString& text);

    // Runs an event handler as a top-level step: failures are trapped and reported, then the
    // pending activations and timer ticks run until idle.
    void dispatch(Screen& screen, const QString& handler, const std::function<void()>& body);
    bool busy() const { return depth_ > 0; }

    // --- used by Screen ---
    // `hadKeyboard`: the screen's window had the keyboard when it was hidden. False when the
    // runtime keeps the window on the desktop for now, and takes it off itself.
    bool screenHidden(Screen& screen, bool hadKeyboard);
    // A dialog was open inside the running handler (a page's message): the order is kept when
    // the handler has ended.
    void dialogClosed() { orderDisturbed_ = true; }
    void makeActive(Screen& screen);
    void raise(Screen& screen);

private:
    struct Entry {
        Factory factory;
        const ScreenDesign* design;  // the one it was registered with
        std::unique_ptr<Screen> instance;
    };
    // Runs the pending activations, resizes and timer ticks, in that order, until none is left.
    void drain();
    // Takes the first pending activation and runs it; false when none is pending.
    bool runNextActivation();
    // Runs a handler's body, trapping what it throws: failures are reported, the end unwinds.
    void guarded(std::string_view screenName, const QString& handler, const std::function<void()>& body);
    void destroyScreen(std::string_view name);
    void runTick(Control& timer);
    // The windows take the order of the screens, bottom to top, and the active screen, or the
    // open dialog above it, gets the keyboard. Only on a window system.
    void keepOrder();
    // The windows of screens hidden with the keyboard go once the screen that has it now is on
    // the desktop.
    void takeHiddenWindowsOff();
    // The keyboard went to one of the application's windows: where the window manager put it
    // on a screen other than the active one, it goes back; on the titled window, which the
    // user brings up by its title bar or task-list entry, it stays.
    void keyboardMoved();
    // A screen without a title bar that a window manager minimised comes straight back.
    void restoreMinimized(std::string_view name);
    // Where the keyboard belongs: the active screen, or, while the user keeps it minimised, the
    // top-most screen shown.
    Screen* keyboardScreen() const;
    // The screen whose window has the keyboard, nullptr for none (a dialog, a menu, another
    // application).
    Screen* screenWithKeyboard() const;

    Services& services_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::string startScreen_;
    std::vector<Screen*> stack_;  // visible screens, top last
    Screen* active_ = nullptr;
    std::deque<Screen*> pending_;
    std::vector<Screen*> pendingResizes_;
    std::vector<Control*> pendingTicks_;
    std::vector<Control*> ticking_;  // timers whose tick is running (nested ones included)
    int depth_ = 0;
    bool draining_ = false;
    // A dialog was open, or a screen came up under one: the windows take the order of the
    // screens when the handler has ended.
    bool orderDisturbed_ = false;
    // Screens hidden within the running handler whose windows still hold the keyboard.
    std::vector<std::string> hiddenWithKeyboard_;
    bool ended_ = false;
    bool stepOpen_ = false;  // a step runs: its handler, then the activations it left
    SpokenChanges spoken_;
};

}  // namespace tabulon
