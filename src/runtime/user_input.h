// Real input for the screens, as the headless driver and the tests give it: the same Qt mouse
// and key events a user's hand sends, delivered to the widget under the point or with the
// focus. What happens next is the widgets' and the runtime's business, exactly as for a user:
// nothing here calls a handler or changes a control's value.
#pragma once

#include <QPointF>
#include <QString>
#include <Qt>

class QWidget;

namespace tabulon {

class Control;
class Screen;

// A left click (press and release) at `pixel` of `widget`, which takes the focus as a click
// gives it.
void clickWidgetAt(QWidget* widget, QPointF pixel);
// A click in the middle of the control's widget; on a list, in the middle of the row that
// shows.
void clickWidget(Control& control);
// A double click there: press, release, double click, release.
void doubleClickWidget(Control& control);
void doubleClickAt(QWidget* target, QPointF at);
// A click at a point of the client area (pixels), on whatever widget lies there.
void clickScreenAt(Screen& screen, QPointF pixel);
// A click on the screen's own area, where no control takes it.
void clickScreen(Screen& screen);
// A click on a row of a list box, scrolled into view first.
void clickListRow(Control& list, int row);
// The control takes the focus as a click would give it (its widget, or the nearest parent that
// takes focus on a click), without the click.
void focusAsClicked(Control& control);
// A key pressed and released on the widget of the screen that has the focus, whether or not
// it is shown, as Qt delivers a user's key (the window when no widget has it).
void pressKey(Screen& screen, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The text box takes the focus and the text replaces what it held, as when a user selects all
// and types (or pastes) it.
void typeInto(Control& textBox, const QString& text);

}  // namespace tabulon
