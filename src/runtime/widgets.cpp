#include "runtime/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include "runtime/accessibility.h"
#include "runtime/fonts.h"
#include "runtime/runtime.h"

namespace tabulon {

void clickedByUser(Control& control, const std::function<void()>& choose)
{
    // A shape lets the click through to its screen: pressed from the keyboard, it clicks there.
    if (control.kind() == Kind::Shape)
        control.screen().runtime().userClick(control.screen(), nullptr);
    else
        control.screen().runtime().userClick(control.screen(), &control, choose);
}

QRect pixelRect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), std::max(0, toPixels(width)), std::max(0, toPixels(height))};
}

void setColours(QWidget* w, Rgb fore, Rgb back, QPalette::ColorRole backRole)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qcolor(fore));
    p.setColor(QPalette::Text, qcolor(fore));
    p.setColor(QPalette::ButtonText, qcolor(fore));
    p.setColor(backRole, qcolor(back));
    w->setPalette(p);
}

void strokeInside(QPainter& p, const QRect& r, const QColor& colour, int width)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

void bevel(QPainter& p, const QRect& r, const QColor& upperLeft, const QColor& lowerRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), upperLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), upperLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), lowerRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), lowerRight);
}

namespace {

// A label, frame or shape that acts on a click takes the focus from the keyboard only (Tab),
// clicks on Space and Enter, and hands the Up and Down keys on as Shift+Tab and Tab, so that
// the entries of a menu or an index are walked with the arrows. The screen's focus mark shows
// where the focus is.
class KeyClickable : public QWidget {
public:
    KeyClickable(Control& control, QWidget* parent) : QWidget(parent), control_(control) { }
    Control& control() const { return control_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            focusNextPrevChild(key == Qt::Key_Down);
            return;
        }
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
            event->ignore();  // Esc and the rest go on to the screen
            return;
        }
        if (!event->isAutoRepeat())
            clickedByUser(control_);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clickedByUser(control_);
    }

    Control& control_;
};

// A label: opaque or transparent, thin border, alignment, word wrap, click anywhere in it.
class LabelWidget final : public KeyClickable {
public:
    LabelWidget(Control& control, QWidget* parent) : KeyClickable(control, parent) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintCaption(p);
    }
    void paintCaption(QPainter& p)
    {
        const QRect r = rect();
        if (control_.design().opaque)
            p.fillRect(r, qcolor(control_.backColor()));
        QRect inner = r;
        if (control_.design().bordered) {
            strokeInside(p, r, Qt::black);
            inner = r.adjusted(2, 1, -2, -1);  // the text keeps a pixel from the border
        }
        p.setPen(qcolor(control_.foreColor()));
        p.setFont(font());
        int flags = Qt::AlignTop | Qt::TextWordWrap;
        switch (control_.design().alignment) {
        case Align::Left: flags |= Qt::AlignLeft; break;
        case Align::Right: flags |= Qt::AlignRight; break;
        case Align::Centre: flags |= Qt::AlignHCenter; break;
        }
        const QString caption = qs(control_.caption());
        if (control_.design().autoSize) {
            flags &= ~Qt::TextWordWrap;
        } else if (const QFontMetricsF fm(font()); inner.height() + 1 < 2 * fm.lineSpacing()) {
            // A box of one line would wrap a long caption onto a line nobody sees: draw it on
            // its one line instead, condensed as far as needed (a long date, a long answer).
            // A second line that loses a pixel of its descent still reads, so a box of two
            // lines less one pixel (375 twips for 8.25 points) wraps. Blanks at the end of a
            // caption take no room, as at the end of any wrapped line.
            qsizetype used = caption.size();
            while (used > 0 && caption[used - 1] == QLatin1Char(' '))
                --used;
            const double width = fm.horizontalAdvance(caption.first(used));
            if (width > inner.width()) {
                const double squeeze = std::max(0.7, inner.width() / width);
                p.translate(inner.x(), inner.y());
                p.scale(squeeze, 1.0);
                p.drawText(QRectF(0, 0, inner.width() / squeeze, inner.height()), flags & ~Qt::TextWordWrap, caption);
                return;
            }
            // On its one line a run of blanks is a gap, not a break ("1   2   3").
            p.drawText(inner, flags, caption);
            return;
        }
        if (!(flags & Qt::TextWordWrap)) {
            p.drawText(inner, flags, caption);
            return;
        }
        // A phrase the design's runs of blanks set on a line of its own that comes out a little
        // wider than the box is drawn a little narrower, whole on its line, as the design set
        // it, rather than leave its last word alone on the next line ("Dom =" / "7").
        const QString lines = captionWithBreaks(caption);
        const QFontMetricsF fm(font());
        double widest = 0;
        if (lines.contains(QLatin1Char('\n')))
            for (const QString& line : lines.split(QLatin1Char('\n'))) {
                const double width = fm.horizontalAdvance(line.trimmed());
                if (width > inner.width() && width * 0.9 <= inner.width())
                    widest = std::max(widest, width);
            }
        if (widest > 0) {
            const double squeeze = inner.width() / widest;
            p.translate(inner.x(), inner.y());
            p.scale(squeeze, 1.0);
            p.drawText(QRectF(0, 0, inner.width() / squeeze, inner.height()), flags, lines);
            return;
        }
        p.drawText(inner, flags, lines);
    }
};

// A command button: the classic raised grey face, or its BackColor when graphical.
class ButtonWidget final : public QAbstractButton {
public:
    ButtonWidget(Control& control, QWidget* parent) : QAbstractButton(parent), control_(control)
    {
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [this] { clickedByUser(control_); });
    }
    Control& control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        const QColor faceColor = control_.design().graphical ? qcolor(control_.backColor()) : qcolor(kGrey);
        p.fillRect(r, faceColor);
        // Black outline, then a two-pixel bevel: light above and left, shadow below and right;
        // pressed, a shadow above and left only.
        strokeInside(p, r, Qt::black);
        const QRect in = r.adjusted(1, 1, -1, -1);
        const QColor light = Qt::white;
        const QColor shadow = QColor(0x80, 0x80, 0x80);
        if (down) {
            p.fillRect(QRect(in.left(), in.top(), in.width(), 1), shadow);
            p.fillRect(QRect(in.left(), in.top(), 1, in.height()), shadow);
        } else {
            bevel(p, in, light, shadow);
            p.fillRect(QRect(in.left() + 1, in.bottom() - 1, in.width() - 2, 1), shadow);
            p.fillRect(QRect(in.right() - 1, in.top() + 1, 1, in.height() - 2), shadow);
        }
        p.setFont(font());
        p.setPen(Qt::black);
        const QRect textRect = down ? r.translated(1, 1) : r;
        p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter clicks the button that has the focus, and only that one.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    Control& control_;
};

class FrameWidget final : public KeyClickable {
public:
    FrameWidget(Control& control, QWidget* parent) : KeyClickable(control, parent) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), qcolor(control_.backColor()));
        const QFontMetrics fm(font());
        if (control_.design().bordered) {
            // An etched line: shadow, then light one pixel in.
            const int y = fm.height() / 2;
            strokeInside(p, rect().adjusted(1, y + 1, 0, 0), Qt::white);
            strokeInside(p, rect().adjusted(0, y, -1, -1), QColor(0x80, 0x80, 0x80));
        }
        if (!control_.caption().empty()) {
            const QString caption = qs(control_.caption());
            const QRect textRect(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            p.fillRect(textRect, qcolor(control_.backColor()));
            p.setPen(qcolor(control_.foreColor()));
            p.drawText(textRect, Qt::AlignCenter, caption);
        }
    }
};

// Shapes and lines take no mouse input: a click on them belongs to what lies beneath. A shape
// that marks the place of its screen's Click is pressed from the keyboard.
class ShapeWidget final : public KeyClickable {
public:
    ShapeWidget(Control& control, QWidget* parent) : KeyClickable(control, parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ControlDesign& d = control_.design();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing,
                        d.shapeKind != ShapeKind::Rectangle && d.shapeKind != ShapeKind::Square);
        const int bw = d.borderless ? 0 : std::max(1, d.borderWidth);
        QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        if (d.shapeKind == ShapeKind::Square || d.shapeKind == ShapeKind::Circle
            || d.shapeKind == ShapeKind::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        QPainterPath path;
        switch (d.shapeKind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Square: path.addRect(r); break;
        case ShapeKind::Oval:
        case ShapeKind::Circle: path.addEllipse(r); break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            const double radius = std::min(r.width(), r.height()) / 6;
            path.addRoundedRect(r, radius, radius);
            break;
        }
        }
        if (d.opaque)
            p.fillPath(path, qcolor(control_.backColor()));
        if (d.fillColor)
            p.fillPath(path, qcolor(*d.fillColor));
        if (bw > 0) {
            QPen pen(qcolor(control_.borderColor()), bw);
            pen.setJoinStyle(Qt::MiterJoin);
            p.strokePath(path, pen);
        }
    }
};

class LineWidget final : public QWidget {
public:
    LineWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const Control& control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Drawn as the drawing surface draws its lines, from the exact coordinates.
        const ControlDesign& d = control_.design();
        QPainter p(this);
        const Rgb colour = d.drawModeBlack ? kBlack : control_.borderColor();
        const QPointF origin = pos();
        const QPointF a(control_.left() / kTwipsPerPixel, control_.top() / kTwipsPerPixel);
        const QPointF b(control_.width() / kTwipsPerPixel, control_.height() / kTwipsPerPixel);
        strokeLine(p, a - origin, b - origin, colour, std::max(1, d.borderWidth), d.lineStyle);
    }

private:
    Control& control_;
};

// Check boxes and option buttons leave their values to the runtime: a click asks the runtime,
// which turns the value over (or the option on) once, then runs the Click.
class CheckWidget final : public QCheckBox {
public:
    CheckWidget(Control& control, QWidget* parent) : QCheckBox(parent), control_(control)
    {
        connect(this, &QCheckBox::clicked, this, [this] { clickedByUser(control_); });
    }
    Control& control() const { return control_; }

protected:
    void nextCheckState() override { }
    // The whole control takes the click, not only the box and its caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // The classic sunken white box on the control's own colour, its caption beside it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, qcolor(control_.backColor()));
        const int side = std::min(13, r.height());
        const QRect box(0, (r.height() - side) / 2, side, side);
        p.fillRect(box, Qt::white);
        bevel(p, box, QColor(0x80, 0x80, 0x80), Qt::white);
        bevel(p, box.adjusted(1, 1, -1, -1), Qt::black, QColor(0xC0, 0xC0, 0xC0));
        if (control_.value() != 0) {
            // The tick: three strokes of a seven-pixel check mark, two pixels thick.
            const QPoint o = box.topLeft() + QPoint(3, 3);
            for (int i = 0; i < 7; ++i) {
                const int y = i < 3 ? 2 + i : 4 - (i - 2);
                p.fillRect(QRect(o.x() + i, o.y() + y, 1, 3), Qt::black);
            }
        }
        if (!text().isEmpty()) {
            p.setPen(qcolor(control_.foreColor()));
            p.setFont(font());
            p.drawText(r.adjusted(side + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        }
    }

private:
    Control& control_;
};

class OptionWidget final : public QRadioButton {
public:
    OptionWidget(Control& control, QWidget* parent) : QRadioButton(parent), control_(control)
    {
        setAutoExclusive(false);
        connect(this, &QRadioButton::clicked, this, [this] { clickedByUser(control_); });
    }
    Control& control() const { return control_; }

protected:
    void nextCheckState() override { }
    // The whole control takes the click, not only the box and its caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    Control& control_;
};

}  // namespace

Control* clickableControlOf(QObject* object)
{
    if (auto* button = dynamic_cast<ButtonWidget*>(object))
        return &button->control();
    if (auto* check = dynamic_cast<CheckWidget*>(object))
        return &check->control();
    if (auto* option = dynamic_cast<OptionWidget*>(object))
        return &option->control();
    if (auto* widget = dynamic_cast<KeyClickable*>(object))
        return &widget->control();
    return nullptr;
}

bool hiddenFromReaders(QObject* object)
{
    if (const Control* control = clickableControlOf(object))
        return control->hiddenFromReaders();
    if (auto* line = dynamic_cast<LineWidget*>(object))
        return line->control().hiddenFromReaders();
    return false;
}

QString captionWithBreaks(const QString& caption)
{
    // Between words only: blanks that open or close a caption ("    15 Jun ") break nothing.
    static const QRegularExpression kRunOfBlanks(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    if (!caption.contains(QLatin1String("   ")))
        return caption;
    return QString(caption).replace(kRunOfBlanks, QStringLiteral("\n"));
}

QWidget* createControlWidget(Control& control, QWidget* parent)
{
    installAccessibility();
    const ControlDesign& d = control.design();
    QWidget* w = nullptr;
    switch (d.kind) {
    case Kind::Label: w = new LabelWidget(control, parent); break;
    case Kind::CommandButton: w = new ButtonWidget(control, parent); break;
    case Kind::TextBox:
    case Kind::ListBox: break;
    case Kind::CheckBox: w = new CheckWidget(control, parent); break;
    case Kind::OptionButton: w = new OptionWidget(control, parent); break;
    case Kind::Frame: w = new FrameWidget(control, parent); break;
    case Kind::Shape: w = new ShapeWidget(control, parent); break;
    case Kind::Line: w = new LineWidget(control, parent); break;
    case Kind::Timer: return nullptr;
    }
    const std::string_view frame = control.design().container;
    const FontDesign& parentFont
        = frame.empty() ? control.screen().design().font : control.screen().control(frame).fontDesign();
    const QFont font = fontFor(control.fontDesign(), parentFont);
    if (!w)
        return createTextWidget(control, parent, font);
    w->setFont(font);
    return w;
}

void syncControlWidget(Control& control)
{
    QWidget* w = control.widget();
    if (!w)
        return;
    const ControlDesign& d = control.design();
    // A control that goes out of sight gives the focus up at once, to its screen, so that Enter
    // and Space press no hidden control; once the handler has ended the first control in sight
    // takes it.
    if (!control.visible()) {
        QWidget* window = w->window();
        if (QWidget* f = window->focusWidget(); f && (f == w || w->isAncestorOf(f))) {
            window->setFocus(Qt::OtherFocusReason);
            control.screen().keyboardArrived();
        }
    }
    // A hidden control is brought up to date when it is shown again.
    w->setVisible(control.visible());
    if (!control.visible())
        return;
    if (d.kind == Kind::Line) {
        // The widget covers the line's bounding box with room for its width, its ends and the
        // rounding of its coordinates.
        const int x1 = toPixels(control.left()), y1 = toPixels(control.top());
        const int x2 = toPixels(control.width()), y2 = toPixels(control.height());
        const int pad = std::max(1, d.borderWidth) + 1;
        w->setGeometry(QRect(QPoint(std::min(x1, x2) - pad, std::min(y1, y2) - pad),
                             QPoint(std::max(x1, x2) + pad, std::max(y1, y2) + pad)));
    } else {
        w->setGeometry(pixelRect(control.left(), control.top(), control.width(), control.height()));
    }
    const QString caption = qs(control.caption());
    switch (d.kind) {
    case Kind::CommandButton: static_cast<QAbstractButton*>(w)->setText(caption); break;
    case Kind::TextBox:
    case Kind::ListBox: syncTextWidget(control, w); break;
    case Kind::CheckBox:
        static_cast<QCheckBox*>(w)->setText(caption);
        static_cast<QCheckBox*>(w)->setChecked(control.value() != 0);
        break;
    case Kind::OptionButton:
        setColours(w, control.foreColor(), control.backColor(), w->backgroundRole());
        w->setAutoFillBackground(true);
        static_cast<QRadioButton*>(w)->setText(caption);
        static_cast<QRadioButton*>(w)->setChecked(control.value() != 0);
        break;
    default: break;
    }
    // A changed caption (a result) is announced: a new accessible name tells screen readers.
    if (const QString name = control.accessibleName(); name != w->accessibleName())
        w->setAccessibleName(name);
    w->update();
}

}  // namespace tabulon
