// A screen's top-level window, its focus mark, and the watch on presses that bring a screen up.
#include <QApplication>
#include <QCloseEvent>
#include <QFocusFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "runtime/accessibility.h"
#include "runtime/fonts.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

// The focus mark: a band two pixels wide around the control that has the focus, a pixel clear
// of it, in dashes of black and white. It lies on the screen around the control, never on the
// control itself: a check box keeps its box, a text box its border and caret, and a label's
// letters, which reach the edge of its box, stay clear of the dashes. Where the control meets
// the edge of the window the band keeps to the window's edge. Whatever the colours of the
// control and of the screen around it, one of the two colours stands out from each by 4.5:1 at
// least (black and white are 21:1 apart, and a colour's contrast with black times its contrast
// with white is 21), and the dashes read as a mark on any face, unlike a line that could pass
// for a border. It belongs to the window on the display, not to the screen's image: a
// printed page leaves it out. As a QFocusFrame it stays out of screen readers' view
// and lets the mouse through to what lies under it; it paints only its band, so the control
// shows through the middle. A screen that holds the keyboard itself for a Click of its own has
// the band round the inside of its edge.
class FocusMark final : public QFocusFrame {
public:
    FocusMark(Screen& screen, QWidget* window) : QFocusFrame(window), screen_(screen) { hide(); }

    static constexpr int kGap = 1;  // pixels between the control and the band
    static constexpr int kBand = 2;  // pixels
    static constexpr int kDash = 4;  // pixels
    static constexpr int kReach = kGap + kBand;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (screen_.runtime().busy() || screen_.window()->renderingPage())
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

}  // namespace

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
    // A screen with a Click of its own that holds the keyboard itself runs it on Enter: the
    // band runs round the inside of its edge.
    if (f == this && screen_.hasScreenClick()) {
        focusMark_->setGeometry(rect());
        focusMark_->raise();
        focusMark_->show();
        return;
    }
    if (!f || f == this || !f->isVisible() || !isAncestorOf(f)) {
        focusMark_->hide();
        return;
    }
    // Around what shows of the control inside the frames that hold it, within the window.
    QRect r = QRect(f->mapTo(this, QPoint(0, 0)), f->size()) & rect();
    for (QWidget* p = f->parentWidget(); p && p != this; p = p->parentWidget())
        r &= QRect(p->mapTo(this, QPoint(0, 0)), p->size());
    if (r.isEmpty()) {
        focusMark_->hide();
        return;
    }
    const int reach = FocusMark::kReach;
    focusMark_->setGeometry(r.adjusted(-reach, -reach, reach, reach) & rect());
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

void ScreenWindow::renderPage(QPainter& painter)
{
    renderingPage_ = true;
    render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    renderingPage_ = false;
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

}  // namespace tabulon
