// The Qt widgets that show screens and controls. They hold no state of their own beyond what
// Qt needs: a Control's properties live in the Control and are pushed here by syncWidget().
#pragma once

#include <QAccessibleEvent>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <functional>
#include <future>

#include "runtime/design.h"
#include "runtime/surface.h"
#include "runtime/twips.h"

class QPainter;

namespace tabulon {

class Control;
class Screen;

// A screen's top-level window: background, background picture and drawn output under its
// controls.
class ScreenWindow : public QWidget {
public:
    explicit ScreenWindow(Screen& screen);
    ~ScreenWindow() override;

    Screen& screen() const { return screen_; }
    // The picture is decoded on a worker thread while the screen loads its faces; the first
    // paint waits for it if need be.
    void setPicture(const QString& path);
    // Frees the window's native buffers while it is hidden; showing rebuilds them.
    void releaseBuffers();
    // The image of the client area as it looks now, at `scale` device pixels per pixel.
    QImage image(qreal scale = 1.0);
    // Renders the client area as a printed page shows it: the focus mark is left out.
    void renderPage(QPainter& painter);
    bool renderingPage() const { return renderingPage_; }
    // The drawn output changed: while a screen reader listens, its printed lines are read
    // again once the running handler has ended, and the new ones announced.
    void printedChanged();
    bool printedPending() const { return printedPending_; }
    // Puts the focus mark on the control that has the focus, or hides it.
    void placeFocusMark();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Screen& screen_;
    std::shared_future<QImage> picture_;
    bool printedPending_ = false;
    bool renderingPage_ = false;
    QWidget* focusMark_ = nullptr;
    QMetaObject::Connection focusWatch_;
};

// Hears every accessibility event that printed lines raise (created, shown, destroyed), also
// where no screen reader listens and Qt drops them (the offscreen platform); empty: none.
using PrintedLinesListener = std::function<void(QAccessibleEvent&)>;
void setPrintedLinesListener(PrintedLinesListener listener);

// A label's caption as a word-wrapped label shows it: a run of three blanks or more ends a line,
// as it did in the design's wider face, which pushed the phrase after it onto the next line.
QString captionWithBreaks(const QString& caption);

// Creates the widget of a control inside `parent` (the screen's window or a frame).
QWidget* createControlWidget(Control& control, QWidget* parent);

// Pushes a control's properties to its widget.
void syncControlWidget(Control& control);

// Every click of every control, from its widget's event on, goes here: one path for the mouse,
// the keys that click, a screen reader's press, the tests and the driver. `choose` applies
// what the click picked (a list row) after the screen's activation.
void clickedByUser(Control& control, const std::function<void()>& choose = {});

// The control of a button, label, frame, shape, check box or option button widget; nullptr
// for any other object. The accessibility layer gives these widgets their view.
Control* clickableControlOf(QObject* object);

// Whether the object is the widget of a control that a screen reader never finds: decoration
// that does nothing on a click.
bool hiddenFromReaders(QObject* object);

// A rectangle of twips as whole pixels.
QRect pixelRect(double left, double top, double width, double height);

// ---- Between the widgets' sources: widgets.cpp (labels, buttons, frames, shapes, lines, check
// boxes and option buttons), text_widgets.cpp (text and list boxes), screen_window.cpp.

// The widget of a text box or list box, in the face given.
QWidget* createTextWidget(Control& control, QWidget* parent, const QFont& font);
// Pushes a text box's or list box's properties to its widget, which is shown.
void syncTextWidget(Control& control, QWidget* widget);

// The control's colours in the widget's palette, its background in `backRole`.
void setColours(QWidget* w, Rgb fore, Rgb back, QPalette::ColorRole backRole);
// A border `width` pixels wide just inside `r`, drawn as filled strips: it covers whole device
// pixels and is as thick on every side, at any scale.
void strokeInside(QPainter& p, const QRect& r, const QColor& colour, int width = 1);
// The upper and left edges of `r` in one colour and the lower and right in another, one pixel
// each: a bevel.
void bevel(QPainter& p, const QRect& r, const QColor& upperLeft, const QColor& lowerRight);

}  // namespace tabulon
