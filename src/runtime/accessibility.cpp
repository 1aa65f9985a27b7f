#include "runtime/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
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

// A screen or a frame: its controls as Qt finds them, less the decoration, which a screen reader
// never finds.
class HoldsControls : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> all = controls();
        return index >= 0 && index < int(all.size()) ? all[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> all = controls();
        const auto at = std::find(all.begin(), all.end(), child);
        return at == all.end() ? -1 : int(at - all.begin());
    }

private:
    std::vector<QAccessibleInterface*> controls() const
    {
        std::vector<QAccessibleInterface*> out;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* c = QAccessibleWidget::child(i); c && !hiddenFromReaders(c->object()))
                out.push_back(c);
        return out;
    }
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

// What a screen says without being asked: a notification, which a screen reader speaks as it
// comes up. It stays out of what the reader shows of the screen (no showing state): the lines
// it tells of are there already.
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(ScreenWindow* window) : window_(window) { }
    void setMessage(QString message) { message_ = std::move(message); }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message_ : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = true;
        return s;
    }

private:
    QPointer<ScreenWindow> window_;
    QString message_;
};

// A screen to a screen reader: its controls, then what it has printed, one static text a line
// in reading order. The lines are made only when a reader asks for them or, while one listens,
// after a handler has printed; a line that stays as it was keeps its object.
//
// Besides what any window offers, it has the action that copies the screen's results, as
// Ctrl+C does.
class ScreenAccessible final : public HoldsControls {
public:
    explicit ScreenAccessible(ScreenWindow* window) : HoldsControls(window, QAccessible::Window) { }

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
        if (announcement_)
            QAccessible::deleteAccessibleInterface(announcement_);
    }

    // The announcement is the last child, once the screen has said something.
    int childCount() const override
    {
        refresh(false);
        return HoldsControls::childCount() + int(lines_.size()) + (announcement_ ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        refresh(false);
        const int controls = HoldsControls::childCount();
        if (index < controls)
            return HoldsControls::child(index);
        index -= controls;
        if (index < int(lines_.size()))
            return QAccessible::accessibleInterface(lines_[std::size_t(index)]);
        return index == int(lines_.size()) && announcement_ ? QAccessible::accessibleInterface(announcement_) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        refresh(false);
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (QAccessible::accessibleInterface(lines_[i]) == child)
                return HoldsControls::childCount() + int(i);
        if (announcement_ && QAccessible::accessibleInterface(announcement_) == child)
            return HoldsControls::childCount() + int(lines_.size());
        return HoldsControls::indexOfChild(child);
    }

    // Says `message` as a notification of the screen.
    void announce(const QString& message)
    {
        if (!announcement_)
            announcement_ = QAccessible::registerAccessibleInterface(
                new AnnouncementAccessible(static_cast<ScreenWindow*>(widget())));
        auto* notification = static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(announcement_));
        notification->setMessage(message);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        tell(shown);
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
    QAccessible::Id announcement_ = 0;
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
    case Kind::Frame: return new HoldsControls(widget, QAccessible::Grouping);
    default: return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
}

bool listening() { return QAccessible::isActive() || printedLinesListener(); }

// Says `message` on the screen once its window has the keyboard: a reader that hears a window
// come to the front says its name and its focus, and would cut short what was said before.
// A window that does not come to the front within a second says it all the same.
class Announcer final : public QObject {
public:
    static void say(ScreenWindow* window, const QString& message)
    {
        if (window->isActiveWindow()) {
            if (auto* screen = dynamic_cast<ScreenAccessible*>(QAccessible::queryAccessibleInterface(window)))
                screen->announce(message);
            return;
        }
        // Announcer has no meta-object of its own: it is found by its name.
        auto* waiting = dynamic_cast<Announcer*>(window->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
        if (waiting)
            waiting->message_ += joint(waiting->message_) + message;
        else
            new Announcer(window, message);
    }

    // Between two texts read in a row: a stop, unless the first ends in one of its own.
    static QString joint(const QString& before)
    {
        if (before.isEmpty())
            return {};
        return QStringLiteral(".?!:;").contains(before.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
    }

private:
    static QString name() { return QStringLiteral("tabulon-announcer"); }
    Announcer(ScreenWindow* window, QString message) : QObject(window), window_(window), message_(std::move(message))
    {
        setObjectName(name());
        // The keyboard may pass by another window on its way (a window manager's fall-back when
        // a dialog closes, which the runtime undoes): the message waits until it has stayed.
        settled_.setSingleShot(true);
        settled_.setInterval(150);
        connect(&settled_, &QTimer::timeout, this, &Announcer::sayNow);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus && window_ && focus == window_->windowHandle())
                settled_.start();
            else
                settled_.stop();
        });
        QTimer::singleShot(1000, this, &Announcer::sayNow);
    }
    void sayNow()
    {
        if (said_)
            return;
        said_ = true;
        if (window_ && window_->screen().visible())
            if (auto* screen = dynamic_cast<ScreenAccessible*>(QAccessible::queryAccessibleInterface(window_)))
                screen->announce(message_);
        deleteLater();
    }

    ScreenWindow* window_;
    QString message_;
    QTimer settled_;
    bool said_ = false;
};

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

std::vector<SpokenChanges::Item> SpokenChanges::readable(const Screen& screen)
{
    std::vector<Item> items;
    if (!screen.visible())
        return items;
    // The reader says the window's name as it comes up: a label that repeats it is not read.
    const QString caption = screen.caption().simplified();
    const QString title = qs(screen.design().title).simplified();
    for (const auto& c : screen.controls()) {
        if (!c->shown())
            continue;
        QString text;
        if (c->kind() == Kind::Label && !c->actsOnClick() && c->hasCaption()) {
            text = qs(c->caption()).simplified();
            if (text == caption || text == title)
                continue;
        } else if (c->kind() == Kind::TextBox) {
            // What the user types is there as the step begins: only what the program writes is
            // news. A box is told by its name where it has one of its own.
            text = qs(c->text()).simplified();
            if (text.isEmpty())
                continue;
            if (const QString name = c->accessibleName(); !name.startsWith(QLatin1String("Cuadro de texto")))
                text = name + QLatin1Char(' ') + text;
        } else {
            continue;
        }
        items.push_back({QStringLiteral("c:") + qs(c->key().text()), text, c->designPlace()});
    }
    for (ReadingLine& line : printedLines(screen.surface()))
        items.push_back(
            {QStringLiteral("p:%1,%2").arg(line.place.top()).arg(line.place.left()), std::move(line.text), line.place});
    return items;
}

QString SpokenChanges::news(const std::vector<Item>& before, std::vector<Item> now)
{
    std::erase_if(now, [&](const Item& item) { return std::find(before.begin(), before.end(), item) != before.end(); });
    // Reading order: rows from the top, each from the left. A row is what starts within 60
    // twips (4 pixels) of the top of its first item; its texts make one phrase, and a stop
    // parts the rows.
    std::stable_sort(now.begin(), now.end(),
                     [](const Item& a, const Item& b) { return a.place.top() < b.place.top(); });
    QString said;
    for (auto row = now.begin(); row != now.end();) {
        const double top = row->place.top();
        const auto end = std::find_if(row, now.end(), [top](const Item& i) { return i.place.top() - top > 60; });
        std::stable_sort(row, end, [](const Item& a, const Item& b) { return a.place.left() < b.place.left(); });
        QString phrase;
        for (auto item = row; item != end; ++item)
            phrase += (phrase.isEmpty() ? QString() : QStringLiteral(" ")) + item->text;
        said += Announcer::joint(said) + phrase;
        row = end;
    }
    return said;
}

void SpokenChanges::stepBegins(const Runtime& runtime, bool tick)
{
    if (!listening())
        return;
    Step step{tick, {}};
    for (const Screen* s : runtime.visibleScreens())
        step.before[s] = readable(*s);
    if (steps_.empty()) {
        // Between steps the user edits, and clocks tick: none of that is told.
        heard_ = step.before;
    }
    steps_.push_back(std::move(step));
}

void SpokenChanges::stepEnded(const Runtime& runtime)
{
    if (steps_.empty())
        return;
    const Step step = std::move(steps_.back());
    steps_.pop_back();
    const std::vector<Screen*> shown = runtime.visibleScreens();  // top first
    std::map<const Screen*, std::vector<Item>> now;
    for (const Screen* s : shown)
        now[s] = readable(*s);
    QString said;
    Screen* teller = nullptr;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const Screen* s = *it;
        const bool cameUp = !step.before.contains(s);
        // A tick tells only of the screens it brought up.
        if (step.tick && !cameUp)
            continue;
        const QString news = SpokenChanges::news(cameUp ? std::vector<Item>{} : heard_[s], now[s]);
        if (news.isEmpty())
            continue;
        said += Announcer::joint(said) + news;
        teller = *it;
    }
    // What is told is heard; what a tick changed and does not tell is let be. A tick inside a
    // user's step leaves what that step changed before it to be told at its end.
    for (const Screen* s : shown) {
        if (!step.tick || steps_.empty() || !step.before.contains(s)) {
            heard_[s] = now[s];
            continue;
        }
        const std::vector<Item>& was = step.before.at(s);
        std::vector<Item>& heard = heard_[s];
        std::vector<Item> kept;
        for (const Item& item : now[s]) {
            const bool untold = std::find(was.begin(), was.end(), item) != was.end()
                && std::find(heard.begin(), heard.end(), item) == heard.end();
            if (!untold)
                kept.push_back(item);
        }
        heard = std::move(kept);
    }
    std::erase_if(heard_,
                  [&](const auto& entry) { return std::find(shown.begin(), shown.end(), entry.first) == shown.end(); });
    if (said.isEmpty())
        return;
    // The screen with the keyboard says it, if it has anything to say.
    if (Screen* active = runtime.activeScreen(); active && active->visible() && active->window())
        if (std::find(shown.begin(), shown.end(), active) != shown.end() && !step.tick)
            teller = active;
    if (teller && teller->window())
        Announcer::say(teller->window(), said);
}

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
