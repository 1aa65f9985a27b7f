#include "runtime/runtime.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/fonts.h"
#include "runtime/widgets.h"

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

// The share of the shorter of two spans that they have in common.
double overlap(double a0, double a1, double b0, double b1)
{
    const double shorter = std::min(a1 - a0, b1 - b0);
    return shorter > 0 ? std::max(0.0, std::min(a1, b1) - std::max(a0, b0)) / shorter : 0;
}

}  // namespace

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

QWidget* Control::widget() const { return widget_.data(); }

void Control::attach(QWidget* widget) { widget_ = widget; }

const FontDesign& Control::fontDesign() const
{
    return design_->fontDesign ? *design_->fontDesign : screen_.design().font;
}

void Control::fitToCaption() const
{
    // The label takes the size of its text in whole pixels, with room on either side for the
    // ink a slanted or swashed glyph puts beyond its advance, and for its border with two pixels
    // of space inside it. It measures with the font its widget draws in, which takes what the
    // control's face leaves unset from its screen's.
    fitPending_ = false;
    const QFontMetricsF fm(widget_ ? widget_->font() : fontFor(fontDesign()));
    const QString caption = qs(caption_);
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
    const bool changed = visible_ != visible;
    visible_ = visible;
    syncWidget();
    // Its namesakes' names tell it apart from them only while it is in sight.
    if (changed && actsOnClick() && screen_.widgetsSynced())
        for (const auto& other : screen_.controls())
            if (other.get() != this && other->actsOnClick() && other->ownName() == ownName())
                other->syncWidget();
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

bool Control::hasCaption() const { return caption_.find_first_not_of(' ') != std::string::npos; }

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
        const bool naming = o.kind() == Kind::Label && o.hasCaption() && !o.actsOnClick();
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
    if (!design_->spokenName.empty())
        return qs(design_->spokenName);
    if (design_->kind != Kind::TextBox && hasCaption())
        return qs(caption_).simplified();
    if (QString spoken = screen_.spokenNameOf(key()); !spoken.isEmpty())
        return spoken;
    // A label without a caption that does nothing on a click is a result still to come or a
    // block of colour: it says nothing, and leaves the label beside it to say itself once.
    if (design_->kind == Kind::Label && !actsOnClick())
        return {};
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
    // says the group it stands in ("Plato, grupo 2"), then its turn ("Lista 3"). A namesake
    // out of sight is not reached: the start screen's two "Salir" never show together.
    std::vector<const Control*> namesakes;
    for (const auto& other : screen_.controls())
        if (other->actsOnClick() && (other.get() == this || other->visible()) && other->ownName() == own)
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
        if (g->kind() == Kind::Frame && g->hasCaption())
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

}  // namespace tabulon
