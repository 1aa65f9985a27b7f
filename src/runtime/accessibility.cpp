#include "runtime/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/reading_order.h"
#include "runtime/results_text.h"
#include "runtime/runtime.h"
#include "runtime/widgets.h"

namespace tabulon {

namespace {

// A screen reader's view of a button, label, frame, shape, check box or option button that acts
// on a click: its press (and a check's toggle) clicks it through the one click path, so that the
// runtime, not the widget, turns a value over.
class ClickableAccessible final : public QAccessibleWidget {
public:
    ClickableAccessible(QWidget* widget, Control& control, QAccessible::Role role)
        : QAccessibleWidget(widget, role), control_(control)
    { }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        if (control_.kind() == Kind::CheckBox || control_.kind() == Kind::OptionButton) {
            s.checkable = true;
            s.checked = control_.value() != 0;
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (control_.kind() == Kind::CheckBox)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    // The click runs once the reader's request has been answered: a click that opens a prompt
    // waits in it, and the reader would wait for its answer as long.
    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            QMetaObject::invokeMethod(
                widget(), [&control = control_] { clickedByUser(control); }, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() || action == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Control& control_;
};

PrintedLinesListener& printedLinesListener()
{
    static PrintedLinesListener listener;
    return listener;
}

// Qt hands the event on only while a screen reader listens; the listener hears it always.
void tell(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
    if (printedLinesListener())
        printedLinesListener()(event);
}

// One printed line of a screen, static text to a screen reader. It has no widget: the screen's
// own interface makes and drops these as the drawn output changes.
class PrintedLineAccessible final : public QAccessibleInterface {
public:
    PrintedLineAccessible(ScreenWindow* window, ReadingLine line) : window_(window), line_(std::move(line)) { }
    const ReadingLine& line() const { return line_; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? line_.text : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!window_)
            return {};
        const QRect r = pixelRect(line_.place.left(), line_.place.top(), line_.place.width(), line_.place.height());
        return QRect(window_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !window_ || !window_->isVisible();
        return s;
    }

private:
    QPointer<ScreenWindow> window_;
    ReadingLine line_;
};

// A screen to a screen reader: its controls, then what it has printed, one static text a line
// in reading order. The lines are made only when a reader asks for them or, while one listens,
// after a handler has printed; a line that stays as it was keeps its object.
//
// Besides what any window offers, it has the action that copies the screen's results, as
// Ctrl+C does.
class ScreenAccessible final : public QAccessibleWidget {
public:
    explicit ScreenAccessible(ScreenWindow* window) : QAccessibleWidget(window, QAccessible::Window) { }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << copyAction(); }
    QString localizedActionName(const QString& action) const override
    {
        return action == copyAction() ? action : QAccessibleWidget::localizedActionName(action);
    }
    QString localizedActionDescription(const QString& action) const override
    {
        return action == copyAction()
            ? QStringLiteral("Copia los resultados de la pantalla como texto, en el orden de lectura")
            : QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == copyAction() ? QStringList{QKeySequence(QKeySequence::Copy).toString()}
                                      : QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override
    {
        if (action == copyAction())
            copyResults(static_cast<ScreenWindow*>(widget())->screen());
        else
            QAccessibleWidget::doAction(action);
    }
    ~ScreenAccessible() override
    {
        for (QAccessible::Id id : lines_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        refresh(false);
        return QAccessibleWidget::childCount() + int(lines_.size());
    }
    QAccessibleInterface* child(int index) const override
    {
        refresh(false);
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        index -= controls;
        return index < int(lines_.size()) ? QAccessible::accessibleInterface(lines_[std::size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        refresh(false);
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (QAccessible::accessibleInterface(lines_[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }

    // Brings the lines up to date and tells listeners: lines gone are destroyed, new lines
    // created and shown.
    void refresh(bool announce) const
    {
        auto* window = static_cast<ScreenWindow*>(widget());
        const Screen& screen = window->screen();
        if (built_ && generation_ == screen.printedGeneration())
            return;
        generation_ = screen.printedGeneration();
        // A reader that asks for the lines reads them; lines that a handler has printed since
        // the reader last asked are announced, also when it asks before they are.
        const bool announced = announce || (built_ && window->printedPending());
        built_ = true;
        std::vector<ReadingLine> now = printedLines(screen.surface());
        std::size_t kept = 0;
        while (kept < lines_.size() && kept < now.size()) {
            const auto* old = static_cast<PrintedLineAccessible*>(QAccessible::accessibleInterface(lines_[kept]));
            if (old->line().text != now[kept].text || old->line().place != now[kept].place)
                break;
            ++kept;
        }
        while (lines_.size() > kept) {
            const QAccessible::Id id = lines_.back();
            lines_.pop_back();
            if (announced) {
                QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
                tell(gone);
            }
            QAccessible::deleteAccessibleInterface(id);
        }
        for (std::size_t i = kept; i < now.size(); ++i) {
            auto* line = new PrintedLineAccessible(window, std::move(now[i]));
            lines_.push_back(QAccessible::registerAccessibleInterface(line));
            if (announced) {
                for (QAccessible::Event type : {QAccessible::ObjectCreated, QAccessible::ObjectShow}) {
                    QAccessibleEvent event(line, type);
                    tell(event);
                }
            }
        }
    }

private:
    static QString copyAction() { return QStringLiteral("Copiar resultados"); }

    mutable std::vector<QAccessible::Id> lines_;
    mutable std::uint64_t generation_ = 0;
    mutable bool built_ = false;
};

// Command buttons, and labels and frames that act on a click, are buttons to a screen reader,
// pressed through the one click path; other labels are static text, announced when their
// caption changes. Text boxes and lists keep Qt's own view.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<ScreenWindow*>(object))
        return new ScreenAccessible(window);
    Control* control = clickableControlOf(object);
    if (!control)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (control->kind()) {
    case Kind::CommandButton: return new ClickableAccessible(widget, *control, QAccessible::Button);
    case Kind::CheckBox: return new ClickableAccessible(widget, *control, QAccessible::CheckBox);
    case Kind::OptionButton: return new ClickableAccessible(widget, *control, QAccessible::RadioButton);
    default: break;
    }
    if (control->actsOnClick())
        return new ClickableAccessible(widget, *control, QAccessible::Button);
    switch (control->kind()) {
    case Kind::Label: return new QAccessibleWidget(widget, QAccessible::StaticText);
    case Kind::Frame: return new QAccessibleWidget(widget, QAccessible::Grouping);
    default: return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
}

// What a listening screen reader is told, sifted. Every event costs the reader a round of
// questions back over the bus (Orca asks at least for the object's name, role, parent and
// application, a few dozen calls, each answered here on the GUI thread), and a reader that falls
// behind holds up the keys: while it listens to them, Qt hands each key to the reader first and
// delivers it only once the reader has answered, or after 100 ms. So news that changes nothing a
// reader presents is not sent:
//  - text and caret changes of a widget away from the keyboard: a handler that writes its results
//    into value boxes moves their carets as it writes (four events a box), and a reader says
//    nothing of them; it reads a box's text when the user reaches it. Where the user types,
//    every change is told.
//  - names given to the controls of a screen whose window does not exist yet: no reader can have
//    reached them (a screen names its controls as it is built, a few dozen events a screen).
bool worthTelling(const QAccessibleEvent& event)
{
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    if (!widget)
        return true;
    switch (event.type()) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == widget || widget->isAncestorOf(focus) || focus->isAncestorOf(widget));
    }
    case QAccessible::NameChanged: return widget->window()->windowHandle() != nullptr;
    default: return true;
    }
}

// Qt's handler of every accessibility update while accessibility is on: the events worth telling go
// on to the platform's bridge. A table's model change has already reached the table's interface
// before Qt calls here, and the AT-SPI bridge ignores the event, so it goes no further (passed on,
// the interface would apply it twice).
void tellWorthwhile(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TableModelChanged || !worthTelling(*event))
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellWorthwhile);
}

}  // namespace

void setPrintedLinesListener(PrintedLinesListener listener) { printedLinesListener() = std::move(listener); }

void ScreenWindow::printedChanged()
{
    if ((!QAccessible::isActive() && !printedLinesListener()) || printedPending_)
        return;
    printedPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            printedPending_ = false;
            if (auto* screen = dynamic_cast<ScreenAccessible*>(QAccessible::queryAccessibleInterface(this)))
                screen->refresh(true);
        },
        Qt::QueuedConnection);
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        QAccessible::installUpdateHandler(tellWorthwhile);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tabulon
