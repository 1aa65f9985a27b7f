// The widgets of text boxes (one line or several) and list boxes, with the scroll bars and step
// arrows they draw themselves.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include "runtime/accessibility.h"
#include "runtime/fonts.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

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
    // The box keeps its border with the focus: the style would draw it in its highlight
    // colour, where the screen's focus mark around the box already shows the focus.
    void initStyleOption(QStyleOptionFrame* option) const override
    {
        QLineEdit::initStyleOption(option);
        option->state &= ~QStyle::State_HasFocus;
    }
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

}  // namespace

QWidget* createTextWidget(Control& control, QWidget* parent, const QFont& font)
{
    if (control.design().kind == Kind::ListBox) {
        auto* list = new ListWidget(control, parent);
        list->setFont(font);
        return list;
    }
    if (control.design().multiLine) {
        auto* multi = new MultiLineWidget(control, parent);
        multi->setFont(font);
        return multi;
    }
    auto* line = new TextBoxWidget(control, parent);
    line->setFont(font);
    return line;
}

void syncTextWidget(Control& control, QWidget* w)
{
    const ControlDesign& d = control.design();
    switch (d.kind) {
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
    default: break;
    }
}

}  // namespace tabulon
