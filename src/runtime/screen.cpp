#include "runtime/runtime.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/results_text.h"
#include "runtime/widgets.h"
#include "runtime/window_hints.h"

namespace tabulon {

Screen::Screen(Runtime& runtime, const ScreenDesign& design)
    : runtime_(runtime),
      design_(design),
      surface_(design.font, design.foreColor),
      back_(design.backColor),
      caption_(qs(design.caption)),
      picture_(qs(design.picture))
{ }

Screen::~Screen()
{
    // Controls refer to their widgets, which the window owns: drop the controls first.
    for (auto& c : controls_)
        c->stopTimer();
    controls_.clear();
}

void Screen::build()
{
    window_ = std::make_unique<ScreenWindow>(*this);
    window_->setPicture(picture_);
    offerResultsCopy(*window_, *this);
    controls_.reserve(design_.controls.size());
    for (const ControlDesign& d : design_.controls)
        controls_.push_back(std::make_unique<Control>(*this, d));
    // Widgets in design order (later ones on top); a framed control goes into its frame,
    // whose widget is made first when the frame comes later in the table.
    std::function<QWidget*(Control&)> widgetOf = [&](Control& c) -> QWidget* {
        if (c.widget() || c.kind() == Kind::Timer)
            return c.widget();
        QWidget* parent = window_.get();
        if (!c.design().container.empty())
            parent = widgetOf(control(c.design().container));
        c.attach(createControlWidget(c, parent));
        return c.widget();
    };
    for (auto& c : controls_)
        widgetOf(*c);
    orderTabs();
    for (auto& c : controls_)
        if (c->kind() == Kind::Timer && c->interval() > 0)
            c->setInterval(c->interval());
}

bool Screen::hasClickHandler(std::string_view name, int index) const
{
    if (index >= 0 && arrayHandlers_.contains(name))
        return true;
    return handlers_.contains(ControlKey{std::string(name), index});
}

const Control* Screen::groupOf(const Control& control) const
{
    if (auto known = groups_.find(&control); known != groups_.end())
        return known->second;
    return groups_[&control] = findGroup(control);
}

const Control* Screen::findGroup(const Control& control) const
{
    // The outermost frame that holds it.
    const Control* frame = nullptr;
    for (std::string_view f = control.design().container; !f.empty();) {
        frame = const_cast<Screen*>(this)->findControl(f);
        f = frame ? frame->design().container : std::string_view();
    }
    if (frame)
        return frame;
    // Else the smallest coloured block of the design that it lies in: a shape, or a label
    // without a caption, that holds two acting controls or more.
    const QRectF me = control.designPlace();
    const Control* best = nullptr;
    double bestArea = 0;
    for (const auto& b : controls_) {
        const bool block = b->kind() == Kind::Shape
            || (b->kind() == Kind::Label && b->design().opaque && !b->hasCaption() && !b->actsOnClick());
        if (!block || b.get() == &control || !b->design().container.empty())
            continue;
        const QRectF place = b->designPlace();
        if (!place.contains(me))
            continue;
        int held = 0;
        for (const auto& c : controls_)
            if (c->actsOnClick() && c->kind() != Kind::Shape && place.contains(c->designPlace()))
                ++held;
        const double area = place.width() * place.height();
        if (held >= 2 && (!best || area < bestArea)) {
            best = b.get();
            bestArea = area;
        }
    }
    return best;
}

std::vector<Control*> Screen::keyboardOrder() const
{
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (c->actsOnClick())
            order.push_back(c.get());
    // The place as the design gives it: an auto-sized label keeps its place in the order
    // whatever its face measures. A group (a frame, a coloured block) takes its turn at its
    // own place, and its controls follow one another in their reading order.
    struct Key {
        QPointF group, own;
    };
    std::map<const Control*, Key> keys;
    for (const Control* c : order) {
        const QPointF own = c->designPlace().topLeft();
        const Control* g = groupOf(*c);
        keys[c] = {g ? g->designPlace().topLeft() : own, own};
    }
    const auto before = [](QPointF a, QPointF b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
    std::stable_sort(order.begin(), order.end(), [&](const Control* a, const Control* b) {
        const Key &ka = keys[a], &kb = keys[b];
        if (ka.group != kb.group)
            return before(ka.group, kb.group);
        return before(ka.own, kb.own);
    });
    return order;
}

void Screen::orderTabs()
{
    const std::vector<Control*> order = keyboardOrder();
    for (const auto& c : controls_) {
        QWidget* w = c->widget();
        if (!w || c->kind() == Kind::Timer)
            continue;
        const bool acts = std::find(order.begin(), order.end(), c.get()) != order.end();
        w->setAccessibleName(c->accessibleName());
        if (!acts)
            w->setFocusPolicy(Qt::NoFocus);
        else if (c->kind() == Kind::Label || c->kind() == Kind::Frame || c->kind() == Kind::Shape)
            w->setFocusPolicy(Qt::TabFocus);  // a mouse click leaves the focus where it was
    }
    // The window takes the keys for its own Click when no control has the focus.
    if (onClick_)
        window_->setFocusPolicy(Qt::StrongFocus);
    QString title = qs(design_.title);
    if (title.isEmpty())
        title = caption_;
    if (title.isEmpty())
        title = QGuiApplication::applicationDisplayName();
    window_->setAccessibleName(title);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

bool Screen::active() const { return runtime_.activeScreen() == this; }

void Screen::syncWidgets()
{
    if (synced_)
        return;
    synced_ = true;
    for (auto& c : controls_)
        c->syncWidget();
}

void Screen::show()
{
    if (runtime_.ended())
        return;
    if (!visible_) {
        visible_ = true;
        syncWidgets();
        // The start screen and the titled window are the application's entries in the task
        // list; every other screen stays out of it (window_hints.h).
        if (runtime_.startScreen() != this && design_.window != WindowKind::Titled)
            keepOutOfTaskList(window_.get());
        // The screen opens with the keyboard on its first control in sight, marked, so that
        // Enter presses nothing unseen; until its handlers have run, on the screen itself.
        if (!window_->focusWidget())
            window_->setFocus(Qt::OtherFocusReason);
        keyboardArrived();
        if (windowState_ == WindowState::Minimized)
            window_->showMinimized();
        else
            window_->show();
    }
    runtime_.raise(*this);
    if (!active())
        runtime_.makeActive(*this);
    if (!everShown_) {
        everShown_ = true;
        runResize();
    }
}

void Screen::placeArrivedKeyboard()
{
    if (!std::exchange(keyboardArrived_, false) || !visible_)
        return;
    if (QWidget* f = window_->focusWidget(); f && f != window_.get())
        return;
    // It comes as a Tab would bring it: a text box offers its text to be typed over.
    for (Control* c : keyboardOrder())
        if (QWidget* w = c->widget(); w && c->takesFocus() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void Screen::hide()
{
    if (!visible_)
        return;
    visible_ = false;
    const QWindow* handle = window_->windowHandle();
    // The X server may have given the window the keyboard a moment ago (a question closing
    // hands it back to its screen) before Qt hears of it.
    const bool hadKeyboard = handle
        && (QGuiApplication::focusWindow() == handle || keyboardWindow() == std::optional<WId>(handle->winId()));
    if (runtime_.screenHidden(*this, hadKeyboard))
        takeWindowOff();
}

void Screen::takeWindowOff()
{
    if (visible_ || window_->isHidden())
        return;
    window_->hide();
    window_->releaseBuffers();
}

void Screen::setCaption(const QString& caption)
{
    caption_ = caption;
    window_->setWindowTitle(caption);
}

void Screen::setBackColor(Rgb rgb)
{
    back_ = rgb;
    cls();
}

void Screen::clearPicture()
{
    picture_.clear();
    window_->setPicture({});
    window_->update();
}

void Screen::cls()
{
    surface_.cls();
    update();
}

void Screen::print(std::initializer_list<PrintItem> items)
{
    surface_.print(items);
    update();
}

void Screen::print(std::span<const PrintItem> items)
{
    surface_.print(items);
    update();
}

void Screen::line(double x1, double y1, double x2, double y2)
{
    surface_.line(x1, y1, x2, y2);
    update();
}

void Screen::line(double x1, double y1, double x2, double y2, Rgb color)
{
    surface_.line(x1, y1, x2, y2, color);
    update();
}

void Screen::box(double x1, double y1, double x2, double y2, Rgb color)
{
    surface_.box(x1, y1, x2, y2, color);
    update();
}

void Screen::arc(double x, double y, double r, double a, double b)
{
    surface_.arc(x, y, r, a, b);
    update();
}

void Screen::printAt(double x, double y, std::initializer_list<PrintItem> items)
{
    surface_.setCurrentX(x);
    surface_.setCurrentY(y);
    print(items);
}

void Screen::printNoteAt(double x, double y, std::initializer_list<PrintItem> items)
{
    surface_.setCurrentX(x);
    surface_.setCurrentY(y);
    surface_.printNote(items);
    update();
}

PrintedPage Screen::printedPage()
{
    syncWidgets();
    PrintedPage page;
    page.screen = qs(design_.name);
    page.title = qs(design_.title);
    page.size = window_->size();
    page.owner = window_.get();
    page.paint = [this](QPainter& painter) {
        const auto paintWindow = [this](QPainter& p) {
            p.fillRect(QRect(QPoint(0, 0), window_->size()), qcolor(back_));
            window_->renderPage(p);
        };
        if (painter.device()->devType() != QInternal::Printer) {
            paintWindow(painter);
            return;
        }
        // Onto a printer the window and its controls paint into a recording, which is then
        // replayed onto the page: the printer or the PDF gets the very drawing operations of
        // the screen (texts in their faces, lines, shapes), where rendering straight onto a
        // printer would send it a picture of the window.
        QPicture recording;
        QPainter recorder(&recording);
        paintWindow(recorder);
        recorder.end();
        recording.play(&painter);
    };
    return page;
}

bool Screen::printScreenImage()
{
    // Without a printer a message says where the page went.
    runtime_.dialogClosed();
    return runtime_.services().printPage(printedPage());
}

void Screen::update()
{
    ++printedGeneration_;
    if (!window_)
        return;
    if (visible_)
        window_->update();
    window_->printedChanged();
}

Control* Screen::findControl(std::string_view name, int index)
{
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index)
            return c.get();
    return nullptr;
}

Control& Screen::control(std::string_view name, int index)
{
    if (Control* c = findControl(name, index))
        return *c;
    throw std::out_of_range("no control " + ControlKey{std::string(name), index}.text() + " on "
                            + std::string(design_.name));
}

Screen& Screen::screen(ScreenName name) { return runtime_.screen(name); }

void Screen::on(std::string_view name, std::function<void()> handler)
{
    handlers_[{std::string(name)}] = std::move(handler);
}

void Screen::onArray(std::string_view name, std::function<void(int)> handler)
{
    arrayHandlers_[std::string(name)] = std::move(handler);
}

void Screen::checkNames() const
{
    const auto fault
        = [this](const std::string& what) { throw std::logic_error(std::string(design_.name) + ": " + what); };
    const auto hasControl = [this](std::string_view name, bool array) {
        return std::any_of(design_.controls.begin(), design_.controls.end(),
                           [&](const ControlDesign& c) { return c.name == name && (!array || c.index >= 0); });
    };
    for (const auto& entry : handlers_) {
        const ControlKey& key = entry.first;  // a lambda cannot capture a structured binding in C++20
        const bool found = std::any_of(design_.controls.begin(), design_.controls.end(), [&](const ControlDesign& c) {
            return c.name == key.name && c.index == key.index;
        });
        if (!found)
            fault("a handler for " + key.text() + ", which the design lacks");
    }
    for (const auto& [name, handler] : arrayHandlers_)
        if (!hasControl(name, true))
            fault("a handler for the control array " + name + ", which the design lacks");
    for (const ControlDesign& c : design_.controls) {
        if (!c.container.empty()
            && !std::any_of(design_.controls.begin(), design_.controls.end(),
                            [&](const ControlDesign& f) { return f.name == c.container && f.kind == Kind::Frame; }))
            fault(std::string(c.name) + " stands in the frame " + std::string(c.container)
                  + ", which the design lacks");
        for (const NavStep& step : c.steps)
            if (step.op == NavStep::Op::Show || step.op == NavStep::Op::Hide)
                if (!runtime_.knows(step.screen))
                    fault(std::string(c.name) + " leads to " + std::string(step.screen) + ", which is no screen");
    }
}

void Screen::runLoad()
{
    if (onLoad_)
        onLoad_();
}

void Screen::runActivate()
{
    if (onActivate_)
        onActivate_();
}

void Screen::runResize()
{
    if (onResize_)
        onResize_();
}

void Screen::runScreenClick()
{
    if (onClick_)
        onClick_();
}

void Screen::runControlEvent(Control& c)
{
    if (c.index() >= 0) {
        if (auto it = arrayHandlers_.find(c.name()); it != arrayHandlers_.end()) {
            it->second(c.index());
            return;
        }
    }
    if (auto it = handlers_.find(c.key()); it != handlers_.end()) {
        it->second();
        return;
    }
    runSteps(c.design());
}

void Screen::runSteps(const ControlDesign& d)
{
    for (const NavStep& step : d.steps) {
        switch (step.op) {
        case NavStep::Op::None: return;
        case NavStep::Op::Show: screen(step.screen).show(); break;
        case NavStep::Op::Hide: screen(step.screen).hide(); break;
        case NavStep::Op::End: runtime_.end();
        }
    }
}

void Screen::turnOptionOn(Control& option)
{
    for (auto& c : controls_)
        if (c.get() != &option && c->kind() == Kind::OptionButton && c->design().container == option.design().container
            && c->value() != 0) {
            c->userToggled(0);
            c->syncWidget();
        }
    option.userToggled(1);
    option.syncWidget();
}

void Screen::setWindowStateFromUser(WindowState state)
{
    windowState_ = state;
    if (!visible_)
        return;
    const bool minimized = window_->isMinimized();
    if (state == WindowState::Minimized && !minimized)
        window_->showMinimized();
    else if (state == WindowState::Normal && minimized)
        window_->showNormal();
}

void Screen::shutdown()
{
    for (auto& c : controls_)
        c->stopTimer();
    visible_ = false;
    if (window_)
        window_->hide();
}

}  // namespace tabulon
