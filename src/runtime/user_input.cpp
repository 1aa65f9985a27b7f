#include "runtime/user_input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPointingDevice>

#include "runtime/runtime.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPointF pixel)
{
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, pixel, widget->mapToGlobal(pixel), Qt::LeftButton, buttons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(widget, &event);
}

// The focus goes where a click gives it: to the widget or the nearest parent that takes focus
// on a click.
void focusByClick(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow())
            return;
    }
}

void sendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(0x1B));
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar(key - Qt::Key_A + ((modifiers & Qt::ShiftModifier) ? 'A' : 'a'));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        text = QChar(key - Qt::Key_0 + '0');
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void clickWidgetAt(QWidget* widget, QPointF pixel)
{
    focusByClick(widget);
    sendMouse(widget, QEvent::MouseButtonPress, pixel);
    sendMouse(widget, QEvent::MouseButtonRelease, pixel);
}

namespace {

// Where a click in the middle of a control lands: a list's or a text block's events go to the
// area that shows its rows (its viewport), as a user's click there does, not to its frame.
std::pair<QWidget*, QPointF> middleOf(Control& control)
{
    QWidget* w = control.widget();
    control.screen().syncWidgets();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return {area->viewport(), QRectF(area->viewport()->rect()).center()};
    return {w, QRectF(w->rect()).center()};
}

}  // namespace

void clickWidget(Control& control)
{
    if (!control.widget())
        return;
    const auto [target, at] = middleOf(control);
    clickWidgetAt(target, at);
}

void doubleClickWidget(Control& control)
{
    if (!control.widget())
        return;
    const auto [target, at] = middleOf(control);
    doubleClickAt(target, at);
}

void doubleClickAt(QWidget* target, QPointF at)
{
    // The events a window system sends for a double click: press, release, double click,
    // release. The second press and release go where the first went, unless it closed.
    QPointer<QWidget> guard(target);
    focusByClick(target);
    sendMouse(target, QEvent::MouseButtonPress, at);
    if (guard)
        sendMouse(target, QEvent::MouseButtonRelease, at);
    if (guard)
        sendMouse(target, QEvent::MouseButtonDblClick, at);
    if (guard)
        sendMouse(target, QEvent::MouseButtonRelease, at);
}

void focusAsClicked(Control& control)
{
    control.screen().syncWidgets();
    if (QWidget* w = control.widget())
        focusByClick(w);
}

void clickScreenAt(Screen& screen, QPointF pixel)
{
    screen.syncWidgets();
    QWidget* window = screen.window();
    QWidget* target = window->childAt(pixel.toPoint());
    if (!target)
        target = window;
    clickWidgetAt(target, target->mapFrom(window, pixel));
}

void clickScreen(Screen& screen)
{
    screen.syncWidgets();
    clickWidgetAt(screen.window(), QPointF(0, 0));
}

void clickListRow(Control& list, int row)
{
    auto* view = qobject_cast<QListWidget*>(list.widget());
    if (!view || row < 0 || row >= view->count())
        return;
    list.screen().syncWidgets();
    view->scrollToItem(view->item(row));
    const QRect r = view->visualItemRect(view->item(row));
    focusByClick(view);
    sendMouse(view->viewport(), QEvent::MouseButtonPress, QRectF(r).center());
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, QRectF(r).center());
}

void pressKey(Screen& screen, int qtKey, Qt::KeyboardModifiers modifiers)
{
    screen.syncWidgets();
    // The key goes where Qt sends a user's key: to the widget that has the window's focus,
    // whatever it is, else to the window itself.
    QWidget* window = screen.window();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    sendKey(target, QEvent::KeyPress, qtKey, modifiers);
    // The press may have moved the focus (Tab) or closed the screen: the release goes where
    // the focus is now.
    if (QWidget* now = screen.window())
        sendKey(now->focusWidget() ? now->focusWidget() : now, QEvent::KeyRelease, qtKey, modifiers);
}

void typeInto(Control& textBox, const QString& text)
{
    QWidget* w = textBox.widget();
    textBox.screen().syncWidgets();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setFocus(Qt::MouseFocusReason);
        line->selectAll();
        line->insert(text);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        multi->setFocus(Qt::MouseFocusReason);
        multi->selectAll();
        multi->insertPlainText(text);
    }
}

}  // namespace tabulon
