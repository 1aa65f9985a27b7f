#include "runtime/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "runtime/application.h"
#include "runtime/widgets.h"
#include "runtime/window_hints.h"

namespace tabulon {

namespace {

// How long the window of a screen hidden with the keyboard waits for the screen taking over to
// be drawn: only a screen that is never drawn makes it wait so long.
constexpr std::chrono::milliseconds kLongestWaitForDrawing{1000};

// "Command1_Click", "gg(0)_Click", "Timer1_Timer".
QString handlerName(const Control& control)
{
    return qs(control.key().text())
        + (control.kind() == Kind::Timer ? QStringLiteral("_Timer") : QStringLiteral("_Click"));
}

// False on the offscreen platform, which has no stacking of windows to keep.
bool windowSystem()
{
    static const bool real = QGuiApplication::platformName() != QLatin1String("offscreen");
    return real;
}

// Brings the open dialog to the top with the keyboard. Under XWayland the compositor stacks by
// itself and puts the window mapped last on top, so the dialog is mapped anew there (the
// desktop's dialogs outlive being hidden, desktop_services.cpp).
void bringUp(QWidget* dialog)
{
    if (!dialog->isVisible())
        return;
    if (onXWayland()) {
        dialog->hide();
        dialog->show();
    } else {
        dialog->raise();
    }
    dialog->activateWindow();
}

}  // namespace

Runtime::Runtime(Services& services) : services_(services)
{
    // Where the keyboard went, once the window system has moved it; what to do about it waits
    // until the event that moved it has been handled. On X11 the X server says it, since Qt's
    // focus window can miss a window manager's fall-back.
    if (windowSystem() && !watchKeyboard(this, [this] { keyboardMoved(); }))
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (now)
                QMetaObject::invokeMethod(this, &Runtime::keyboardMoved, Qt::QueuedConnection);
        });
}

Runtime::~Runtime()
{
    // Screens refer to each other only by name; drop them before the services go.
    for (auto& [name, entry] : entries_)
        entry.instance.reset();
}

void Runtime::add(const ScreenDesign& design, Factory factory)
{
    if (!entries_.try_emplace(std::string(design.name), Entry{std::move(factory), &design, nullptr}).second)
        throw std::logic_error("the screen " + std::string(design.name) + " is registered twice");
}

void Runtime::add(const ScreenDesign& design)
{
    add(design, [&design](Runtime& rt) { return std::make_unique<Screen>(rt, design); });
}

bool Runtime::knows(std::string_view name) const { return entries_.contains(name); }

std::vector<ScreenName> Runtime::screenNames() const
{
    std::vector<ScreenName> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(entry.design->name);
    return names;
}

Screen& Runtime::screenNamed(std::string_view name)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        throw std::out_of_range("no screen " + std::string(name));
    Entry& entry = it->second;
    if (!entry.instance) {
        auto created = entry.factory(*this);
        if (&created->design() != entry.design)
            throw std::logic_error("the screen registered as " + std::string(name) + " is built with the design of "
                                   + std::string(created->name()));
        created->checkNames();
        entry.instance = std::move(created);
        Screen& s = *entry.instance;
        s.build();
        services_.screenLoaded(qs(s.name()));
        s.runLoad();
    }
    return *entry.instance;
}

Screen* Runtime::findCreated(std::string_view name) const
{
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.instance.get();
}

void Runtime::start(ScreenName startScreen)
{
    startScreen_ = startScreen;
    ++depth_;
    guarded(startScreen, QStringLiteral("Form_Load"), [&] { screen(startScreen).show(); });
    --depth_;
    drain();
}

void Runtime::end()
{
    if (!ended_) {
        ended_ = true;
        pending_.clear();
        pendingResizes_.clear();
        pendingTicks_.clear();
        for (auto& [name, entry] : entries_)
            if (entry.instance)
                entry.instance->shutdown();
        stack_.clear();
        active_ = nullptr;
        services_.applicationEnded();
    }
    throw ApplicationEnded{};
}

std::vector<Screen*> Runtime::visibleScreens() const { return {stack_.rbegin(), stack_.rend()}; }

void Runtime::dispatch(Screen& screen, const QString& handler, const std::function<void()>& body)
{
    if (ended_)
        return;
    // A step, as a screen reader hears it: the handler and all it left to run.
    const bool opensStep = !std::exchange(stepOpen_, true);
    if (opensStep)
        spoken_.stepBegins(*this, !ticking_.empty());
    ++depth_;
    guarded(screen.name(), handler, body);
    --depth_;
    if (depth_ == 0 && std::exchange(orderDisturbed_, false))
        keepOrder();
    if (depth_ == 0)
        takeHiddenWindowsOff();
    drain();
    if (opensStep) {
        stepOpen_ = false;
        spoken_.stepEnded(*this);
    }
}

QString Runtime::inputPrompt(Screen& asking, PromptRequest request)
{
    // A question asked right after its screen hid another: the window hidden goes first.
    takeHiddenWindowsOff();
    request.owner = asking.window();
    QString answer = services_.inputPrompt(request);
    orderDisturbed_ = true;
    return answer;
}

void Runtime::messageBox(Screen& asking, const QString& text)
{
    takeHiddenWindowsOff();
    services_.messageBox(text, asking.window());
    orderDisturbed_ = true;
}

void Runtime::guarded(std::string_view screenName, const QString& handler, const std::function<void()>& body)
{
    // The screen is looked up again afterwards: the handler may have closed it.
    const std::string name(screenName);
    try {
        body();
    } catch (const RuntimeFailure& f) {
        if (findCreated(name))
            services_.handlerFailed(qs(name), handler, QString::fromLatin1(failureKindName(f.kind())));
    } catch (const ApplicationEnded&) {
    } catch (const std::exception& e) {
        // A fault of the program itself: the handler ends, the application goes on.
        qWarning("tabulon: %s in %s: %s", name.c_str(), qPrintable(handler), e.what());
        if (findCreated(name))
            services_.handlerFailed(qs(name), handler, QStringLiteral("internal"));
    }
}

bool Runtime::runNextActivation()
{
    if (pending_.empty())
        return false;
    Screen* s = pending_.front();
    pending_.pop_front();
    if (s->hasActivate()) {
        services_.screenActivated(qs(s->name()));
        dispatch(*s, QStringLiteral("Form_Activate"), [s] { s->runActivate(); });
    }
    return true;
}

void Runtime::drain()
{
    if (draining_ || depth_ > 0)
        return;
    draining_ = true;
    while (!ended_) {
        if (runNextActivation())
            continue;
        if (!pendingResizes_.empty()) {
            Screen* s = pendingResizes_.front();
            pendingResizes_.erase(pendingResizes_.begin());
            dispatch(*s, QStringLiteral("Form_Resize"), [s] { s->runResize(); });
        } else if (!pendingTicks_.empty()) {
            Control* c = pendingTicks_.front();
            pendingTicks_.erase(pendingTicks_.begin());
            runTick(*c);
        } else {
            break;
        }
    }
    for (Screen* s : stack_)
        s->placeArrivedKeyboard();
    draining_ = false;
}

void Runtime::makeActive(Screen& screen)
{
    active_ = &screen;
    raise(screen);
    pending_.push_back(&screen);
}

void Runtime::raise(Screen& screen)
{
    std::erase(stack_, &screen);
    stack_.push_back(&screen);
    if (ScreenWindow* w = screen.window(); w && screen.visible() && windowSystem()) {
        w->raise();
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // A prompt or message box stays above what comes up while it is open (the alarm's
            // warning) and keeps the keyboard: it becomes that screen's dialog, which the window
            // manager keeps above its owner. Under XWayland it goes up once the screen is on
            // the desktop, which the compositor maps when it has been drawn, not when it is
            // shown. The windows take the order of the screens when the handler has ended.
            if (QWindow* handle = dialog->windowHandle())
                handle->setTransientParent(w->windowHandle());
            setTransientFor(dialog, w);
            if (!onXWayland() || (w->windowHandle() && w->windowHandle()->isExposed()))
                bringUp(dialog);
            else
                whenFirstPainted(w, [dialog = QPointer<QWidget>(dialog)] {
                    if (dialog)
                        bringUp(dialog);
                });
            orderDisturbed_ = true;
        } else {
            w->activateWindow();
            // A window manager may turn the request down (mutter, when the user last acted on
            // the titled clock's frame, which the application never hears of): the keyboard
            // then moves among the application's own windows, once the screen is on the desktop.
            // A window it maps without the keyboard it also puts just below the one that has it
            // (mutter): a screen just shown goes up again once drawn, if still the one on top.
            if (w->windowHandle() && w->windowHandle()->isExposed())
                takeKeyboard(w);
            else
                whenFirstPainted(w, [this, w = QPointer<ScreenWindow>(w)] {
                    if (const Screen* top = keyboardScreen(); w && top && top->window() == w) {
                        w->raise();
                        // A question the screen asked as it came up keeps the keyboard: taken
                        // away and given back, it would be a window's coming and going to a
                        // screen reader, said between the keys typed.
                        if (!QApplication::activeModalWidget())
                            takeKeyboard(w);
                    }
                });
        }
    }
}

bool Runtime::screenHidden(Screen& screen, bool hadKeyboard)
{
    std::erase(stack_, &screen);
    if (active_ == &screen) {
        active_ = stack_.empty() ? nullptr : stack_.back();
        if (active_)
            pending_.push_back(active_);
    } else if (!hadKeyboard) {
        return true;
    }
    // Within a handler the windows are put in order once it has ended. The window with the
    // keyboard stays until then, and until the screen taking over is on the desktop: gone
    // first, it would have the window manager give the keyboard to the screen beneath for a
    // moment (the start screen, when the factorisation gives way to the error screen), and a
    // screen reader announce each window it passes by.
    if (busy()) {
        orderDisturbed_ = true;
        if (!hadKeyboard || !windowSystem())
            return true;
        hiddenWithKeyboard_.emplace_back(screen.name());
        return false;
    }
    // The screen now active is on top and has the keyboard, wherever the window manager would
    // send it (its fall-back, after a window went, is its own choice of window).
    if (active_ && windowSystem() && !QApplication::activeModalWidget())
        if (ScreenWindow* w = active_->window(); w && active_->windowState() != WindowState::Minimized) {
            w->raise();
            w->activateWindow();
        }
    return true;
}

void Runtime::takeHiddenWindowsOff()
{
    if (hiddenWithKeyboard_.empty())
        return;
    auto takeOff = [this, names = std::exchange(hiddenWithKeyboard_, {})] {
        for (const std::string& name : names)
            if (Screen* s = findCreated(name))
                s->takeWindowOff();
    };
    const Screen* top = keyboardScreen();
    ScreenWindow* w = top ? top->window() : nullptr;
    if (ended_ || !w || QApplication::activeModalWidget() || (w->windowHandle() && w->windowHandle()->isExposed())) {
        takeOff();
        return;
    }
    // The keyboard goes over first, straight from window to window (the X server takes the two
    // requests in order), then the hidden windows go. A screen that never comes to be drawn
    // holds them back no longer than a moment.
    whenFirstPainted(w, [this, w = QPointer<ScreenWindow>(w), takeOff] {
        if (const Screen* now = keyboardScreen(); w && now && now->window() == w && !QApplication::activeModalWidget())
            takeKeyboard(w);
        takeOff();
    });
    QTimer::singleShot(kLongestWaitForDrawing, this, takeOff);
}

void Runtime::keepOrder()
{
    if (ended_ || !windowSystem())
        return;
    for (Screen* s : stack_)
        if (ScreenWindow* w = s->window(); w && s->windowState() != WindowState::Minimized)
            w->raise();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        bringUp(dialog);
    } else if (Screen* s = keyboardScreen(); s && s->window()) {
        s->window()->activateWindow();
        takeKeyboard(s->window());
    }
}

Screen* Runtime::keyboardScreen() const
{
    // The user may minimise the titled alarm clock while it is the active screen: the screen
    // stays active, and the keyboard goes to the top-most screen still shown.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if ((*it)->windowState() != WindowState::Minimized)
            return *it;
    return nullptr;
}

Screen* Runtime::screenWithKeyboard() const
{
    const QWindow* focus = QGuiApplication::focusWindow();
    const std::optional<WId> x11Focus = keyboardWindow();
    if (!x11Focus && !focus)
        return nullptr;
    for (const auto& [name, entry] : entries_) {
        const QWindow* handle
            = entry.instance && entry.instance->window() ? entry.instance->window()->windowHandle() : nullptr;
        if (handle && (x11Focus ? handle->winId() == *x11Focus : handle == focus))
            return entry.instance.get();
    }
    return nullptr;
}

void Runtime::keyboardMoved()
{
    if (ended_)
        return;
    // Qt's widgets can miss the keyboard coming back to a window that the window manager
    // restored (a dialog brought back from minimised): they follow the X server.
    if (const std::optional<WId> x11 = keyboardWindow(); x11 && *x11)
        if (QWidget* w = QWidget::find(*x11); w && w->isWindow() && w->isVisible() && w != QApplication::activeWindow()
            && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            QApplication::setActiveWindow(w);
    Screen* on = screenWithKeyboard();
    if (!on)
        return;  // the keyboard left the application, or is on a window that is no screen (a menu)
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // Nothing but the dialog takes input while it is open.
        bringUp(dialog);
        takeKeyboard(dialog);
        return;
    }
    if (busy() || on == keyboardScreen() || !keyboardScreen())
        return;
    // A press moves the keyboard before the click arrives; the click then makes its screen
    // active (PressWatcher in widgets.cpp), so the keyboard is judged once the button is up.
    if (mouseButtonHeld()) {
        QTimer::singleShot(50, this, &Runtime::keyboardMoved);
        return;
    }
    // The titled alarm clock has a task-list entry and a title bar of its own: the keyboard
    // the user took there, by either, stays there until a screen is clicked or shown.
    if (on->design().window != WindowKind::Titled)
        keepOrder();
}

void Runtime::userPressed(Screen& screen)
{
    if (ended_ || busy() || !screen.visible() || active_ == &screen)
        return;
    makeActive(screen);
    drain();
}

void Runtime::userClick(Screen& screen, Control* control, const std::function<void()>& choose)
{
    if (ended_ || busy())
        return;
    // A screen just hidden may keep its window on the desktop a moment (screenHidden).
    if (!screen.visible() && screen.window() && screen.window()->isVisible())
        return;
    userPressed(screen);
    if (ended_)
        return;
    const QString handler = control ? handlerName(*control) : QStringLiteral("Form_Click");
    dispatch(screen, handler, [&screen, control, &choose] {
        if (choose)
            choose();
        if (!control) {
            screen.runScreenClick();
            return;
        }
        // The widgets leave their values to the runtime, so that each click changes them once.
        switch (control->kind()) {
        case Kind::CheckBox:
            control->userToggled(control->value() != 0 ? 0 : 1);
            control->syncWidget();
            break;
        case Kind::OptionButton: screen.turnOptionOn(*control); break;
        default: break;
        }
        screen.runControlEvent(*control);
    });
}

void Runtime::userKey(Screen& screen, int qtKey)
{
    if (ended_ || busy())
        return;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Space) {
        if (screen.hasScreenClick())
            userClick(screen, nullptr);
        return;
    }
    if (qtKey != Qt::Key_Escape)
        return;
    for (auto& c : screen.controls())
        if (c->design().cancelButton && c->kind() == Kind::CommandButton && c->shown())
            if (auto* button = qobject_cast<QAbstractButton*>(c->widget())) {
                button->click();
                return;
            }
}

void Runtime::userMinimize(Screen& screen, bool minimized)
{
    if (ended_)
        return;
    if (screen.design().window != WindowKind::Titled) {
        // Only the titled window offers to minimise; a window manager may minimise any window
        // all the same (a key of its own), and a screen out of the task list would be lost.
        // The start screen, the application's entry in the task list, comes back from there.
        if (minimized && &screen != startScreen())
            QMetaObject::invokeMethod(
                this, [this, name = std::string(screen.name())] { restoreMinimized(name); }, Qt::QueuedConnection);
        return;
    }
    screen.setWindowStateFromUser(minimized ? WindowState::Minimized : WindowState::Normal);
    if (busy()) {
        // Inside a prompt or message box: the resize work runs when the handler has ended.
        if (std::find(pendingResizes_.begin(), pendingResizes_.end(), &screen) == pendingResizes_.end())
            pendingResizes_.push_back(&screen);
        return;
    }
    dispatch(screen, QStringLiteral("Form_Resize"), [&screen] { screen.runResize(); });
}

void Runtime::restoreMinimized(std::string_view name)
{
    Screen* s = findCreated(name);
    if (ended_ || !s || !s->visible() || !s->window() || !s->window()->isMinimized())
        return;
    s->window()->showNormal();
    keepOrder();
}

void Runtime::userClose(Screen& screen)
{
    if (ended_ || busy() || screen.design().window != WindowKind::Titled)
        return;
    destroyScreen(std::string(screen.name()));
    drain();
}

void Runtime::destroyScreen(std::string_view name)
{
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.instance)
        return;
    Screen* s = it->second.instance.get();
    s->hide();
    std::erase(pending_, s);
    std::erase(pendingResizes_, s);
    std::erase_if(pendingTicks_, [s](Control* c) { return &c->screen() == s; });
    it->second.instance.reset();
}

void Runtime::timerTick(Control& timer)
{
    if (ended_)
        return;
    if (!busy()) {
        runTick(timer);
        return;
    }
    // A tick comes while a handler runs only from the event loop of its prompt or message box.
    // A clock keeps time under a dialog: the tick runs now, inside the wait, and then the
    // activations it caused (the alarm's warning copies the time it went off); the activations
    // queued before it wait for the handler, as ever. A timer whose own tick is the handler
    // waiting ticks once more when that has ended.
    if (std::find(ticking_.begin(), ticking_.end(), &timer) != ticking_.end()) {
        if (std::find(pendingTicks_.begin(), pendingTicks_.end(), &timer) == pendingTicks_.end())
            pendingTicks_.push_back(&timer);
        return;
    }
    std::deque<Screen*> waiting = std::exchange(pending_, {});
    spoken_.stepBegins(*this, true);
    runTick(timer);
    while (!ended_ && runNextActivation()) { }
    spoken_.stepEnded(*this);
    if (!ended_)
        pending_ = std::move(waiting);
}

void Runtime::runTick(Control& timer)
{
    ticking_.push_back(&timer);
    dispatch(timer.screen(), handlerName(timer), [&timer] { timer.screen().runControlEvent(timer); });
    std::erase(ticking_, &timer);
}

}  // namespace tabulon
