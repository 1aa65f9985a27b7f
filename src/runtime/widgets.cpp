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

namespace {

void setColours(QWidget* w, Rgb fore, Rgb back, QPalette::ColorRole backRole)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qcolor(fore));
    p.setColor(QPalette::Text, qcolor(fore));
    p.setColor(QPalette::ButtonText, qcolor(fore));
    p.setColor(backRole, qcolor(back));
    w->setPalette(p);
}

// A border `width` pixels wide just inside `r`, drawn as filled strips: it covers whole device
// pixels and is as thick on every side, at any scale.
void strokeInside(QPainter& p, const QRect& r, const QColor& colour, int width = 1)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The upper and left edges of `r` in one colour and the lower and right in another, one pixel
// each: a bevel.
void bevel(QPainter& p, const QRect& r, const QColor& upperLeft, const QColor& lowerRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), upperLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), upperLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), lowerRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), lowerRight);
}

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

// The focus mark: a band two pixels wide just inside the edge of the control that has the
// focus, in dashes of black and white. Whatever the colours of the control and of the screen
// around it, one of the two stands out from each by 4.5:1 at least (black and white are 21:1
// apart, and a colour's contrast with black times its contrast with white is 21), and the dashes
// read as a mark on any face, unlike a line that could pass for a border. It belongs to the
// window on the display, not to the screen's image: a page printed by a handler leaves it out.
// As a QFocusFrame it stays out of screen readers' view.
class FocusMark final : public QFocusFrame {
public:
    FocusMark(Screen& screen, QWidget* window) : QFocusFrame(window), screen_(screen) { hide(); }

    static constexpr int kBand = 2;  // pixels
    static constexpr int kDash = 4;  // pixels

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (screen_.runtime().busy())
            return;
        QPainter p(this);
        const QRect r = rect();
        const auto colour = [](int along) { return (along / kDash) % 2 == 0 ? Qt::black : Qt::white; };
        for (int x = 0; x < r.width(); x += kDash) {
            const int w = std::min(kDash, r.width() - x);
            p.fillRect(QRect(x, 0, w, kBand), colour(x));
            p.fillRect(QRect(x, r.height() - kBand, w, kBand), colour(x));
        }
        for (int y = kBand; y < r.height() - kBand; y += kDash) {
            const int h = std::min(kDash, r.height() - kBand - y);
            p.fillRect(QRect(0, y, kBand, h), colour(y));
            p.fillRect(QRect(r.width() - kBand, y, kBand, h), colour(y));
        }
    }

private:
    Screen& screen_;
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

class TextBoxWidget final : public QLineEdit {
public:
    TextBoxWidget(Control& control, QWidget* parent) : QLineEdit(parent), control_(control)
    {
        setReadOnly(control.design().locked);
        connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!syncing)
                control_.userChangedText(t.toStdString());
        });
    }
    bool syncing = false;

protected:
    // Enter in a box whose click computes runs that click; elsewhere it clicks nothing.
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && control_.screen().hasClickHandler(control_.name(), control_.index())) {
            if (!event->isAutoRepeat())
                clickedByUser(control_);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clickedByUser(control_);
    }

private:
    Control& control_;
};

// The scroll bar of a borderless text box. Its arrows take their outer edges from the frame
// of the box, which a borderless box lacks: at the edge of a screen the bottom arrow would
// end without its foot and the top one without its top. It draws them itself, in the colour
// of its other lines.
class EdgeScrollBar final : public QScrollBar {
public:
    explicit EdgeScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) { }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        QPainter p(this);
        const QColor outline = palette().window().color().darker(127);
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), outline);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), outline);
    }
};

// A text box of several lines: word-wrapped, with its scroll bar if the design gives one, and
// tab stops every eight average characters.
class MultiLineWidget final : public QPlainTextEdit {
public:
    MultiLineWidget(Control& control, QWidget* parent) : QPlainTextEdit(parent), control_(control)
    {
        const ControlDesign& d = control.design();
        if (d.scrollBar && !d.bordered)
            setVerticalScrollBar(new EdgeScrollBar(this));
        setVerticalScrollBarPolicy(d.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setReadOnly(d.locked);
        if (!d.bordered)
            setFrameStyle(QFrame::NoFrame);
        document()->setDocumentMargin(2);
        setTabChangesFocus(true);  // Tab goes on to the next control, as in a one-line box
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (!syncing)
                control_.userChangedText(toPlainText().toStdString());
        });
    }
    void setFont(const QFont& font)
    {
        QPlainTextEdit::setFont(font);
        setTabStopDistance(8 * QFontMetricsF(font).averageCharWidth());
    }
    bool syncing = false;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
            clickedByUser(control_);
    }

private:
    Control& control_;
};

// One of the two arrows of a one-row list: a press steps the list by one row.
class StepArrow final : public QWidget {
public:
    StepArrow(QWidget* parent, int direction, std::function<void(int)> step)
        : QWidget(parent), direction_(direction), step_(std::move(step))
    {
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
        if (pressed_)
            strokeInside(p, r, QColor(0x80, 0x80, 0x80));
        else
            bevel(p, r, Qt::white, QColor(0x80, 0x80, 0x80));
        // A solid triangle, up or down, in the middle.
        const int half = std::max(2, (std::min(r.width(), r.height()) - 2) / 2);
        const QPoint c = r.center() + (pressed_ ? QPoint(1, 1) : QPoint());
        for (int i = 0; i < half; ++i) {
            const int y = direction_ < 0 ? c.y() - half / 2 + i : c.y() + half / 2 - i;
            p.fillRect(QRect(c.x() - i, y, 2 * i + 1, 1), Qt::black);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = true;
        update();
        step_(direction_);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        pressed_ = false;
        update();
    }

private:
    int direction_;
    std::function<void(int)> step_;
    bool pressed_ = false;
};

// A list box. Its selection is the user's pick alone: a click on a row (the row under both the
// press and the release), or a move of the arrow keys, Page Up and Down, Home and End, or the
// first letters of an item. Each pick clicks once, also a click on the row already picked.
// Focus coming to the list picks nothing, and Enter in the list clicks nothing.
//
// A list one row high shows two arrows side by side, each as tall as the row, instead of a
// scroll bar whose arrows would be a few pixels tall. They and the mouse wheel only scroll: the
// row that shows changes, nothing is picked and nothing is clicked, until the user clicks the
// row that shows (the heading stays until then). The arrow keys pick, as in any list.
class ListWidget final : public QListWidget {
public:
    ListWidget(Control& control, QWidget* parent) : QListWidget(parent), control_(control)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QFontMetrics fm(fontFor(control.fontDesign()));
        oneRow_ = control.design().height / kTwipsPerPixel < 2 * fm.height();
        if (oneRow_) {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            for (int direction : {-1, 1})
                arrows_.push_back(new StepArrow(this, direction, [this](int d) { step(d); }));
        } else {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
    }
    bool syncing = false;

    // In a one-row list each row fills the list, so that no sliver of the next one shows.
    void fitRows()
    {
        if (!oneRow_)
            return;
        const QSize row(std::max(1, viewport()->width()), std::max(1, viewport()->height()));
        for (int i = 0; i < count(); ++i)
            item(i)->setSizeHint(row);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        if (!oneRow_)
            return;
        // Arrows as tall as the list inside its frame, side by side at its right end, together
        // as wide as a scroll bar, so that the items keep their room.
        const QRect inside = contentsRect();
        const int width = std::max(8, inside.height() / 2);
        setViewportMargins(0, 0, 2 * width, 0);
        arrows_[0]->setGeometry(inside.right() + 1 - 2 * width, inside.top(), width, inside.height());
        arrows_[1]->setGeometry(inside.right() + 1 - width, inside.top(), width, inside.height());
        fitRows();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (!oneRow_) {
            QListWidget::wheelEvent(event);
            return;
        }
        wheel_ += event->angleDelta().y();
        while (std::abs(wheel_) >= 120) {
            step(wheel_ > 0 ? -1 : 1);
            wheel_ -= wheel_ > 0 ? 120 : -120;
        }
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressedRow_ = event->button() == Qt::LeftButton ? rowAt(event) : -1;
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int row = event->button() == Qt::LeftButton ? rowAt(event) : -1;
        if (row >= 0 && row == std::exchange(pressedRow_, -1))
            pick(row);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Space:
            // Space picks the row the keys stand on (the first when none), as a click on it.
            if (!event->isAutoRepeat() && count() > 0)
                pick(std::max(0, currentRow()));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: event->ignore(); return;
        default: break;
        }
        syncing = true;
        QListWidget::keyPressEvent(event);
        syncing = false;
        const int row = currentRow();
        if (row >= 0 && row != control_.listIndex())
            pick(row);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // Qt makes a row current when a list without one gets the focus: not the user's pick.
        if (control_.listIndex() < 0 && currentRow() >= 0) {
            syncing = true;
            setCurrentRow(-1);
            syncing = false;
        }
    }

private:
    int rowAt(QMouseEvent* event) const
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        return index.isValid() ? index.row() : -1;
    }
    // Scrolls a one-row list to the next or previous row; picks nothing.
    void step(int direction)
    {
        if (count() == 0)
            return;
        const QModelIndex shown = indexAt(QPoint(1, 1));
        const int row = std::clamp((shown.isValid() ? shown.row() : 0) + direction, 0, count() - 1);
        scrollToItem(item(row), QAbstractItemView::PositionAtTop);
    }
    void pick(int row)
    {
        Control& c = control_;
        clickedByUser(c, [&c, row] {
            c.userSelected(row);
            c.syncWidget();
        });
        if (row == c.listIndex() && item(row))
            scrollToItem(item(row));
    }

    Control& control_;
    bool oneRow_ = false;
    std::vector<StepArrow*> arrows_;
    int pressedRow_ = -1;
    int wheel_ = 0;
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

QString captionWithBreaks(const QString& caption)
{
    // Between words only: blanks that open or close a caption ("    15 Jun ") break nothing.
    static const QRegularExpression kRunOfBlanks(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    if (!caption.contains(QLatin1String("   ")))
        return caption;
    return QString(caption).replace(kRunOfBlanks, QStringLiteral("\n"));
}

namespace {

// A press on an inactive screen that comes up elsewhere: the window manager raised the screen
// at the press, so the runtime makes it the active screen when the button comes up, and its
// order of screens follows the real one. A release that clicked the screen has made it active
// already, and one whose click moved on to another screen leaves that one active.
class PressWatcher final : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            if (auto* w = qobject_cast<QWidget*>(object))
                if (auto* window = dynamic_cast<ScreenWindow*>(w->window())) {
                    pressed_ = window;
                    activeAtPress_ = window->screen().runtime().activeScreen();
                }
        } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            QPointer<ScreenWindow> window = std::exchange(pressed_, nullptr);
            const Screen* before = activeAtPress_;
            QMetaObject::invokeMethod(
                this,
                [window, before] {
                    if (!window)
                        return;
                    Runtime& runtime = window->screen().runtime();
                    if (runtime.activeScreen() == before)
                        runtime.userPressed(window->screen());
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<ScreenWindow> pressed_;
    const Screen* activeAtPress_ = nullptr;  // compared, never followed
};

}  // namespace

ScreenWindow::ScreenWindow(Screen& screen) : QWidget(nullptr), screen_(screen)
{
    // Only a window system raises windows by itself.
    static const bool watching = [] {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            qApp->installEventFilter(new PressWatcher);
        return true;
    }();
    Q_UNUSED(watching);
    const ScreenDesign& d = screen.design();
    Qt::WindowFlags flags = Qt::Window;
    switch (d.window) {
    // The notice is an ordinary screen: it goes under the screen that becomes active.
    case WindowKind::Plain:
    case WindowKind::Notice: flags |= Qt::FramelessWindowHint; break;
    case WindowKind::Titled:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::ClickFocus);
    // The design places the client area: a titled window's frame lies outside it. A place off
    // the desktop's top-left edge (the start screen's and the warning's, a few pixels above and
    // left of it) becomes the nearest place on it, as window managers would make it anyway; a
    // screen reader skips a window that starts off the desktop.
    QRect geometry = pixelRect(d.left, d.top, d.width, d.height);
    if (const QScreen* desk = QGuiApplication::primaryScreen())
        geometry.moveTopLeft(
            {std::max(geometry.left(), desk->geometry().left()), std::max(geometry.top(), desk->geometry().top())});
    setFixedSize(geometry.size());
    setGeometry(geometry);
    setWindowTitle(qs(d.caption));
    // The design name, by which the screen's window is found from outside (WM_WINDOW_ROLE).
    setWindowRole(qs(d.name));
    if (!d.icon.empty())
        setWindowIcon(QIcon(qs(d.icon)));
    setFont(fontFor(d.font));
    focusMark_ = new FocusMark(screen, this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if ((old && old->window() == this) || (now && now->window() == this))
            placeFocusMark();
    });
}

// The focus moves while QWidget takes the window down, when it is no ScreenWindow any more.
ScreenWindow::~ScreenWindow() { disconnect(focusWatch_); }

void ScreenWindow::placeFocusMark()
{
    QWidget* f = focusWidget();
    if (!f || f == this || !f->isVisible() || !isAncestorOf(f)) {
        focusMark_->hide();
        return;
    }
    // Inside the control, and inside the frames that hold it.
    QRect r = QRect(f->mapTo(this, QPoint(0, 0)), f->size()) & rect();
    for (QWidget* p = f->parentWidget(); p && p != this; p = p->parentWidget())
        r &= QRect(p->mapTo(this, QPoint(0, 0)), p->size());
    focusMark_->setGeometry(r);
    focusMark_->raise();
    focusMark_->show();
}

void ScreenWindow::setPicture(const QString& path)
{
    if (path.isEmpty()) {
        picture_ = {};
        return;
    }
    picture_
        = std::async(std::launch::async, [path] { return QImage(path).convertToFormat(QImage::Format_RGB32); }).share();
}

void ScreenWindow::releaseBuffers()
{
    // Destroying the native window drops its backing store; show() creates both again.
    if (testAttribute(Qt::WA_WState_Created) && !isVisible())
        destroy(true, true);
}

QImage ScreenWindow::image(qreal scale)
{
    screen_.syncWidgets();
    placeFocusMark();
    QImage img(size() * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(qcolor(screen_.backColor()));
    render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return img;
}

void ScreenWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), qcolor(screen_.backColor()));
    if (picture_.valid())
        p.drawImage(0, 0, picture_.get());
    // The notice's black border: one pixel on every side, as thick on each at any scale.
    if (screen_.design().window == WindowKind::Notice)
        strokeInside(p, rect(), Qt::black);
    screen_.surface().paint(p);
}

// An inactive screen becomes active on the release of the click, which then runs its Click:
// an activation that prompts on the press would lose the release to the prompt.
void ScreenWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        screen_.runtime().userClick(screen_, nullptr);
}

void ScreenWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter and Space reach the screen's own Click only when no control has the focus: a key
    // that a control passes on is not a click on the screen.
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (clickKey && (event->isAutoRepeat() || (focusWidget() && focusWidget() != this)))
        return;
    screen_.runtime().userKey(screen_, key);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // Only the titled window offers a close button; destroying it waits until Qt has left
    // this event, since the window is part of what goes.
    event->ignore();
    if (screen_.design().window != WindowKind::Titled || screen_.runtime().ended())
        return;
    Runtime* runtime = &screen_.runtime();
    const std::string name(screen_.name());
    QMetaObject::invokeMethod(
        runtime,
        [runtime, name] {
            if (Screen* s = runtime->findCreated(name))
                runtime->userClose(*s);
        },
        Qt::QueuedConnection);
}

void ScreenWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const WindowState state = isMinimized() ? WindowState::Minimized : WindowState::Normal;
        if (state != screen_.windowState())
            screen_.runtime().userMinimize(screen_, state == WindowState::Minimized);
    }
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
        if (d.multiLine)
            w = new MultiLineWidget(control, parent);
        else
            w = new TextBoxWidget(control, parent);
        break;
    case Kind::ListBox: w = new ListWidget(control, parent); break;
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
    if (auto* multi = dynamic_cast<MultiLineWidget*>(w))
        multi->setFont(fontFor(control.fontDesign(), parentFont));
    else
        w->setFont(fontFor(control.fontDesign(), parentFont));
    return w;
}

void syncControlWidget(Control& control)
{
    QWidget* w = control.widget();
    if (!w)
        return;
    const ControlDesign& d = control.design();
    // A control that goes out of sight gives the focus up at once, to its screen: Enter and
    // Space then press no control, and the next Tab goes to the first control.
    if (!control.visible()) {
        QWidget* window = w->window();
        if (QWidget* f = window->focusWidget(); f && (f == w || w->isAncestorOf(f)))
            window->setFocus(Qt::OtherFocusReason);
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
        setColours(w, control.foreColor(), control.backColor(), QPalette::Base);
        w->setFocusPolicy(control.looksEmpty() ? Qt::NoFocus : Qt::StrongFocus);
        if (auto* line = dynamic_cast<TextBoxWidget*>(w)) {
            line->setFrame(d.bordered);
            if (line->text().toStdString() != control.text()) {
                line->syncing = true;
                line->setText(qs(control.text()));
                // A value written by the program shows from its start; a longer one scrolls.
                line->setCursorPosition(0);
                line->syncing = false;
            }
        } else if (auto* multi = dynamic_cast<MultiLineWidget*>(w)) {
            if (multi->toPlainText().toStdString() != control.text()) {
                multi->syncing = true;
                multi->setPlainText(qs(control.text()));
                multi->syncing = false;
            }
        }
        break;
    case Kind::ListBox: {
        auto* list = static_cast<ListWidget*>(w);
        setColours(w, control.foreColor(), control.backColor(), QPalette::Base);
        list->syncing = true;
        if (list->count() != int(control.items().size())) {
            list->clear();
            for (const auto& item : control.items())
                list->addItem(qs(item));
            list->fitRows();
        }
        list->setCurrentRow(control.listIndex());
        list->syncing = false;
        break;
    }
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
