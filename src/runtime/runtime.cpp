#include "runtime/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "runtime/fonts.h"
#include "runtime/results_text.h"
#include "runtime/widgets.h"
#include "runtime/window_hints.h"

namespace tabulon {

namespace {

Rgb defaultBack(Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::Shape: return kWhite;
    default: return kGrey;
    }
}

// "Command1_Click", "gg(0)_Click", "Timer1_Timer".
QString handlerName(const Control& control)
{
    QString name = qs(control.name());
    if (control.index() >= 0)
        name += QStringLiteral("(%1)").arg(control.index());
    return name + (control.kind() == Kind::Timer ? QStringLiteral("_Timer") : QStringLiteral("_Click"));
}

std::string handlerKey(std::string_view name, int index)
{
    std::string key(name);
    if (index >= 0)
        key += '(' + std::to_string(index) + ')';
    return key;
}

// False on the offscreen platform, which has no stacking of windows to keep.
bool windowSystem()
{
    static const bool real = QGuiApplication::platformName() != QLatin1String("offscreen");
    return real;
}

}  // namespace

// ---- Control ---------------------------------------------------------------------------------

Control::Control(Screen& screen, const ControlDesign& design)
    : screen_(screen),
      design_(&design),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      visible_(!design.hidden),
      caption_(design.caption),
      text_(design.kind == Kind::TextBox ? std::string(design.caption) : std::string()),
      fore_(design.foreColor.value_or(kBlack)),
      back_(design.backColor.value_or(defaultBack(design.kind))),
      border_(design.borderColor),
      value_(design.checked ? 1 : 0),
      interval_(design.interval)
{
    for (auto item : design.items)
        items_.emplace_back(item);
    fitPending_ = design.kind == Kind::Label && design.autoSize;
}

const FontSpec& Control::fontSpec() const { return design_->fontSpec ? *design_->fontSpec : screen_.design().font; }

void Control::fitToCaption() const
{
    // The label takes the size of its text in whole pixels, with room on either side for the
    // ink a slanted or swashed glyph puts beyond its advance, and for its border with two pixels
    // of space inside it. It measures with the font its widget draws in, which takes what the
    // control's face leaves unset from its screen's.
    fitPending_ = false;
    const QFontMetricsF fm(widget_ ? widget_->font() : fontFor(fontSpec()));
    const QString caption = QString::fromStdString(caption_);
    const double advance = fm.horizontalAdvance(caption);
    const QRectF ink = fm.tightBoundingRect(caption);
    const double overhang = std::max({0.0, -ink.left(), ink.right() - advance});
    const double side = design_->bordered ? 1 + std::max(2.0, overhang) : overhang;
    // The design's box of an auto-sized label is its caption's size in the design's face. Our
    // stand-in face is a little narrower or wider, so the first fit keeps a centred label's
    // middle, and a right-aligned one's right edge, where the design put them. A box far from
    // the caption's size was not made by the face (a caption set later), and keeps its left
    // edge, as every later fit does.
    const double width = std::ceil(advance + 2 * side) * kTwipsPerPixel;
    const bool designBox = !fitted_ && std::abs(width - design_->width) <= 0.25 * design_->width;
    if (designBox && design_->alignment == Align::Centre)
        left_ += (width_ - width) / 2;
    else if (designBox && design_->alignment == Align::Right)
        left_ += width_ - width;
    fitted_ = true;
    width_ = width;
    height_ = (std::ceil(fm.height()) + (design_->bordered ? 2 : 0)) * kTwipsPerPixel;
}

double Control::left() const
{
    if (fitPending_)
        fitToCaption();
    return left_;
}

double Control::width() const
{
    if (fitPending_)
        fitToCaption();
    return width_;
}

double Control::height() const
{
    if (fitPending_)
        fitToCaption();
    return height_;
}

void Control::move(double left, double top)
{
    left_ = left;
    top_ = top;
    if (widget_ && visible_ && screen_.widgetsSynced() && design_->kind != Kind::Line)
        widget_->move(toPixels(left), toPixels(top));
}

bool Control::shown() const
{
    if (!visible_ || !screen_.visible())
        return false;
    if (!design_->container.empty())
        return screen_.control(design_->container).shown();
    return true;
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    syncWidget();
}

void Control::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    fitPending_ = design_->kind == Kind::Label && design_->autoSize;
    syncWidget();
}

std::string Control::text() const
{
    if (design_->kind == Kind::ListBox)
        return listIndex_ >= 0 && listIndex_ < int(items_.size()) ? items_[std::size_t(listIndex_)] : std::string();
    if (design_->kind == Kind::TextBox)
        return text_;
    return caption_;
}

void Control::setText(std::string text)
{
    if (design_->kind == Kind::TextBox) {
        text_ = std::move(text);
        syncWidget();
    } else {
        setCaption(std::move(text));
    }
}

void Control::setForeColor(Rgb rgb)
{
    fore_ = rgb;
    syncWidget();
}

void Control::setBackColor(Rgb rgb)
{
    back_ = rgb;
    syncWidget();
}

void Control::setBorderColor(Rgb rgb)
{
    border_ = rgb;
    syncWidget();
}

void Control::addItem(std::string item)
{
    items_.push_back(std::move(item));
    syncWidget();
}

void Control::clearItems()
{
    items_.clear();
    listIndex_ = -1;
    syncWidget();
}

void Control::setListIndex(int index)
{
    listIndex_ = (index >= 0 && index < int(items_.size())) ? index : -1;
    syncWidget();
}

void Control::setValue(int value)
{
    if (design_->kind != Kind::OptionButton) {
        value_ = value != 0 ? 1 : 0;
        syncWidget();
        return;
    }
    if (value == 0) {
        value_ = 0;
        syncWidget();
        return;
    }
    const bool wasOff = value_ == 0;
    screen_.turnOptionOn(*this);
    if (wasOff)
        screen_.runControlEvent(*this);
}

void Control::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    timer_.reset();
    if (interval_ > 0 && !screen_.runtime().ended())
        timer_ = screen_.runtime().services().startTimer(interval_, [this] { screen_.runtime().timerTick(*this); });
}

void Control::stopTimer() { timer_.reset(); }

void Control::setFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::actsOnClick() const
{
    switch (design_->kind) {
    case Kind::CommandButton:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton: return true;
    case Kind::Label:
    case Kind::Frame: return design_->navigates() || screen_.hasClickHandler(name(), index());
    // Shapes and lines let a click through to what lies beneath; a shape that marks the place
    // of the screen's own Click is pressed from the keyboard instead. Timers are never seen.
    case Kind::Shape: return screen_.hasScreenClick() && screen_.isPlaceForClick(name());
    case Kind::Line:
    case Kind::Timer: return false;
    }
    return false;
}

bool Control::looksEmpty() const
{
    return design_->kind == Kind::TextBox && !design_->bordered && text_.empty()
        && !screen_.hasClickHandler(name(), index());
}

bool Control::takesFocus() const { return actsOnClick() && shown() && !looksEmpty(); }

QRectF Control::designPlace() const
{
    const ControlDesign& d = *design_;
    QRectF r(d.left, d.top, d.width, d.height);
    for (std::string_view frame = d.container; !frame.empty();) {
        const ControlDesign& f = screen_.control(frame).design();
        r.translate(f.left, f.top);
        frame = f.container;
    }
    return r;
}

namespace {

// The share of the shorter of two spans that they have in common.
double overlap(double a0, double a1, double b0, double b1)
{
    const double shorter = std::min(a1 - a0, b1 - b0);
    return shorter > 0 ? std::max(0.0, std::min(a1, b1) - std::max(a0, b0)) / shorter : 0;
}

bool hasCaption(const Control& c) { return c.caption().find_first_not_of(' ') != std::string::npos; }

}  // namespace

const Control* Control::namingLabel() const
{
    if (namingLabelKnown_)
        return namingLabel_;
    namingLabelKnown_ = true;
    // What stands nearest on its left on the same row, else nearest above it in the same
    // column: when that is a label with a caption that does nothing on a click, it names the
    // control.
    const QRectF me = designPlace();
    const Control* left = nullptr;
    const Control* above = nullptr;
    QRectF leftPlace, abovePlace;
    for (const auto& other : screen_.controls()) {
        const Control& o = *other;
        if (&o == this || o.design().hidden)
            continue;
        const bool naming = o.kind() == Kind::Label && hasCaption(o) && !o.actsOnClick();
        if (!naming && !o.actsOnClick())
            continue;
        const QRectF p = o.designPlace();
        if (p.left() < me.left() && p.center().x() < me.center().x()
            && overlap(p.top(), p.bottom(), me.top(), me.bottom()) >= 0.5 && (!left || p.left() > leftPlace.left())) {
            left = &o;
            leftPlace = p;
        }
        if (p.top() < me.top() && p.bottom() <= me.top() + me.height() / 2
            && overlap(p.left(), p.right(), me.left(), me.right()) >= 0.5 && me.top() - p.bottom() < 600
            && (!above || p.top() > abovePlace.top())) {
            above = &o;
            abovePlace = p;
        }
    }
    for (const Control* c : {left, above}) {
        if (c && c->kind() == Kind::Label && !c->actsOnClick()) {
            namingLabel_ = c;
            break;
        }
    }
    return namingLabel_;
}

QString Control::ownName() const
{
    if (design_->kind != Kind::TextBox && hasCaption(*this))
        return qs(caption_).simplified();
    if (QString spoken = screen_.spokenNameOf(handlerKey(name(), index())); !spoken.isEmpty())
        return spoken;
    if (const Control* label = namingLabel())
        return qs(label->caption()).simplified();
    switch (design_->kind) {
    case Kind::CommandButton: return QStringLiteral("Botón");
    case Kind::TextBox: return QStringLiteral("Cuadro de texto");
    case Kind::ListBox: return QStringLiteral("Lista");
    case Kind::CheckBox: return QStringLiteral("Casilla");
    case Kind::OptionButton: return QStringLiteral("Opción");
    case Kind::Frame: return QStringLiteral("Marco");
    case Kind::Shape: return QStringLiteral("Figura");
    default: return QStringLiteral("Elemento");
    }
}

QString Control::accessibleName() const
{
    QString own = ownName();
    if (!actsOnClick())
        return own;
    // Among the controls a user reaches, each name is said once: a name that several share
    // says the group it stands in ("Plato, grupo 2"), then its turn ("Lista 3").
    std::vector<const Control*> namesakes;
    for (const auto& other : screen_.controls())
        if (other->actsOnClick() && other->ownName() == own)
            namesakes.push_back(other.get());
    if (namesakes.size() < 2)
        return own;
    const std::vector<Control*> order = screen_.keyboardOrder();
    std::vector<const Control*> groups;
    for (const Control* c : order)
        if (const Control* g = screen_.groupOf(*c); g && std::find(groups.begin(), groups.end(), g) == groups.end())
            groups.push_back(g);
    const auto qualified = [&](const Control* c) {
        const Control* g = screen_.groupOf(*c);
        if (!g)
            return own;
        if (g->kind() == Kind::Frame && hasCaption(*g))
            return own + QStringLiteral(", ") + qs(g->caption()).simplified();
        const auto at = std::find(groups.begin(), groups.end(), g) - groups.begin();
        return own + QStringLiteral(", grupo %1").arg(at + 1);
    };
    const QString mine = qualified(this);
    int turn = 0, same = 0;
    for (const Control* c : order) {
        if (std::find(namesakes.begin(), namesakes.end(), c) == namesakes.end() || qualified(c) != mine)
            continue;
        ++same;
        if (c == this)
            turn = same;
    }
    return same < 2 ? mine : mine + QStringLiteral(" %1").arg(turn);
}

void Control::syncWidget()
{
    if (screen_.widgetsSynced())
        syncControlWidget(*this);
}

// ---- Screen ----------------------------------------------------------------------------------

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
    return handlers_.contains(handlerKey(name, index));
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
            || (b->kind() == Kind::Label && b->design().opaque && !hasCaption(*b) && !b->actsOnClick());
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
        // The screen opens with the focus on itself, on no control: the first Tab goes to the
        // first control, marked, and Enter presses nothing unseen.
        if (!window_->focusWidget())
            window_->setFocus(Qt::OtherFocusReason);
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

void Screen::hide()
{
    if (!visible_)
        return;
    visible_ = false;
    window_->hide();
    window_->releaseBuffers();
    runtime_.screenHidden(*this);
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

PrintedPage Screen::printedPage()
{
    syncWidgets();
    PrintedPage page;
    page.screen = qs(design_.name);
    page.title = qs(design_.title);
    page.size = window_->size();
    page.paint = [this](QPainter& painter) {
        const auto paintWindow = [this](QPainter& p) {
            p.fillRect(QRect(QPoint(0, 0), window_->size()), qcolor(back_));
            window_->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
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

bool Screen::printScreenImage() { return runtime_.services().printPage(printedPage()); }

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
    throw std::out_of_range("no control " + handlerKey(name, index) + " on " + std::string(design_.name));
}

Screen& Screen::screen(std::string_view name) { return runtime_.screen(name); }

void Screen::on(std::string_view name, std::function<void()> handler)
{
    handlers_[std::string(name)] = std::move(handler);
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
    for (const auto& [key, handler] : handlers_) {
        const auto open = key.find('(');
        const std::string name = key.substr(0, open);
        const int index = open == std::string::npos ? -1 : std::stoi(key.substr(open + 1));
        const bool found = std::any_of(design_.controls.begin(), design_.controls.end(),
                                       [&](const ControlDesign& c) { return c.name == name && c.index == index; });
        if (!found)
            fault("a handler for " + key + ", which the design lacks");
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
                if (!runtime_.isScreenName(step.screen))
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
    if (auto it = handlers_.find(handlerKey(c.name(), c.index())); it != handlers_.end()) {
        it->second();
        return;
    }
    runSteps(c.design());
}

void Screen::runSteps(const ControlDesign& d)
{
    // A control whose target screen is not part of the application yet does nothing at all,
    // rather than half of its steps.
    for (const NavStep& step : d.steps)
        if (step.op != NavStep::Op::None && step.op != NavStep::Op::End && !runtime_.knows(step.screen))
            return;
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

// ---- Runtime ---------------------------------------------------------------------------------

Runtime::Runtime(Services& services) : services_(services) { }

Runtime::~Runtime()
{
    // Screens refer to each other only by name; drop them before the services go.
    for (auto& [name, entry] : entries_)
        entry.instance.reset();
}

void Runtime::add(std::string_view name, Factory factory)
{
    entries_[std::string(name)] = Entry{std::move(factory), nullptr};
}

void Runtime::add(const ScreenDesign& design)
{
    add(design.name, [&design](Runtime& rt) { return std::make_unique<Screen>(rt, design); });
}

bool Runtime::knows(std::string_view name) const { return entries_.contains(name); }

bool Runtime::isScreenName(std::string_view name) const
{
    return knows(name) || std::find(screenNames_.begin(), screenNames_.end(), name) != screenNames_.end();
}

std::vector<std::string> Runtime::screenNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

Screen& Runtime::screen(std::string_view name)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        throw std::out_of_range("no screen " + std::string(name));
    Entry& entry = it->second;
    if (!entry.instance) {
        auto created = entry.factory(*this);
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

void Runtime::start(std::string_view startScreen)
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
    ++depth_;
    guarded(screen.name(), handler, body);
    --depth_;
    if (depth_ == 0 && std::exchange(restack_, false) && !stack_.empty() && !ended_)
        raise(*stack_.back());
    drain();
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

void Runtime::drain()
{
    if (draining_ || depth_ > 0)
        return;
    draining_ = true;
    while (!ended_) {
        if (!pending_.empty()) {
            Screen* s = pending_.front();
            pending_.pop_front();
            if (s->hasActivate()) {
                services_.screenActivated(qs(s->name()));
                dispatch(*s, QStringLiteral("Form_Activate"), [s] { s->runActivate(); });
            }
        } else if (!pendingResizes_.empty()) {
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
            // warning) and keeps the keyboard. The window system may lift the screen that asked
            // with it: the windows take the order of the screens when the handler has ended.
            dialog->raise();
            dialog->activateWindow();
            restack_ = true;
        } else {
            w->activateWindow();
        }
    }
}

void Runtime::screenHidden(Screen& screen)
{
    std::erase(stack_, &screen);
    if (active_ != &screen)
        return;
    active_ = stack_.empty() ? nullptr : stack_.back();
    if (active_) {
        pending_.push_back(active_);
        if (ScreenWindow* w = active_->window(); w && windowSystem() && !QApplication::activeModalWidget())
            w->activateWindow();
    }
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
    if (ended_ || screen.design().window != WindowKind::Titled)
        return;
    screen.setWindowStateFromUser(minimized ? WindowState::Minimized : WindowState::Normal);
    if (busy()) {
        // Inside a prompt or message box: the resize work runs when the handler has ended.
        if (std::find(pendingResizes_.begin(), pendingResizes_.end(), &screen) == pendingResizes_.end())
            pendingResizes_.push_back(&screen);
        return;
    }
    dispatch(screen, QStringLiteral("Form_Resize"), [&screen] { screen.runResize(); });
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
    runTick(timer);
    while (!pending_.empty() && !ended_) {
        Screen* s = pending_.front();
        pending_.pop_front();
        if (s->hasActivate()) {
            services_.screenActivated(qs(s->name()));
            dispatch(*s, QStringLiteral("Form_Activate"), [s] { s->runActivate(); });
        }
    }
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
