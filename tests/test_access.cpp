// Every screen from the keyboard and through a screen reader: Tab walks the controls that act on
// a click in reading order, Space does what a mouse click does, and each such control tells a
// screen reader its name, its role and how to press it.
#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "app_fixture.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/desktop_services.h"
#include "runtime/reading_order.h"
#include "runtime/widgets.h"
#include "toolbox/screens.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

QString nameOf(const Control& c)
{
    QString n = qs(c.name());
    if (c.index() >= 0)
        n += QStringLiteral("(%1)").arg(c.index());
    return n;
}

// The screen shown as navigation shows it, its activation done, the focus on no control.
Screen& open(TestApp& app, ScreenName name)
{
    app.start();
    Screen& s = app.screen(name);
    if (!s.visible() || !s.active())
        app.runtime.dispatch(s, QStringLiteral("Show"), [&s] { s.show(); });
    s.syncWidgets();
    if (QWidget* f = s.window()->focusWidget())
        f->clearFocus();
    return s;
}

// The controls Tab reaches on the screen as it stands.
std::vector<Control*> reachable(const Screen& s)
{
    std::vector<Control*> out;
    for (Control* c : s.keyboardOrder())
        if (c->takesFocus() && c->widget() && c->widget()->isVisible())
            out.push_back(c);
    return out;
}

// The static texts a screen reader finds on the screen beside its controls: the printed lines.
QStringList accessibleLines(const Screen& s)
{
    QStringList out;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.window());
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface* c = window->child(i); c && !c->object() && c->role() == QAccessible::StaticText)
            out << c->text(QAccessible::Name);
    return out;
}

QStringList readingLines(const Screen& s)
{
    QStringList out;
    for (const ReadingLine& line : printedLines(s.surface()))
        out << line.text;
    return out;
}

// Relative luminance and contrast ratio of two colours.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Records what screen readers are told while it lives.
struct Listener {
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };
    Listener()
    {
        heard().clear();
        setPrintedLinesListener([](QAccessibleEvent& e) {
            QAccessibleInterface* iface = e.accessibleInterface();
            heard().push_back({e.type(), iface ? iface->role() : QAccessible::NoRole,
                               iface ? iface->text(QAccessible::Name) : QString()});
        });
    }
    ~Listener() { setPrintedLinesListener({}); }
    // What was said of printed lines since the last call, after the handlers have ended.
    QStringList lines()
    {
        QCoreApplication::sendPostedEvents();
        QStringList out;
        for (const Heard& h : heard())
            if (h.role == QAccessible::StaticText
                && (h.type == QAccessible::ObjectShow || h.type == QAccessible::ObjectDestroyed))
                out << (h.type == QAccessible::ObjectShow ? "+" : "-") + h.name;
        heard().clear();
        return out;
    }
    // What the screens said of themselves as notifications since the last forget(); it can be
    // asked again and again, as QTRY_ macros do.
    QStringList notifications() const
    {
        QStringList out;
        for (const Heard& h : heard())
            if (h.role == QAccessible::Notification && h.type == QAccessible::ObjectShow)
                out << h.name;
        return out;
    }
    void forget() { heard().clear(); }
    static std::vector<Heard>& heard()
    {
        static std::vector<Heard> all;
        return all;
    }
};

Control* focused(const Screen& s)
{
    QWidget* f = s.window() ? s.window()->focusWidget() : nullptr;
    for (const auto& c : s.controls())
        if (f && c->widget() == f)
            return c.get();
    return nullptr;
}

// Where the focus mark of a control lies on its screen's image at `scale`, in device pixels: the
// control as it shows inside its frames, the gap around it, and the band around that (its four
// sides), within the window.
struct MarkPlace {
    QRect control, ring;
    QRect sides[4];
    int gap = 0, band = 0;
};

MarkPlace markPlace(const Screen& s, const Control& c, qreal scale)
{
    QWidget* window = s.window();
    QRect box = QRect(c.widget()->mapTo(window, QPoint(0, 0)), c.widget()->size()) & window->rect();
    for (QWidget* p = c.widget()->parentWidget(); p != window; p = p->parentWidget())
        box &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    const auto device = [scale](const QRect& r) {
        return QRect(QPoint(int(r.left() * scale), int(r.top() * scale)), r.size() * scale);
    };
    MarkPlace m;
    m.gap = int(1 * scale);
    m.band = int(2 * scale);
    m.control = device(box);
    m.ring = device(box.adjusted(-3, -3, 3, 3) & window->rect());
    const QRect& r = m.ring;
    m.sides[0] = QRect(r.left(), r.top(), r.width(), m.band);
    m.sides[1] = QRect(r.left(), r.bottom() - m.band + 1, r.width(), m.band);
    m.sides[2] = QRect(r.left(), r.top() + m.band, m.band, r.height() - 2 * m.band);
    m.sides[3] = QRect(r.right() - m.band + 1, r.top() + m.band, m.band, r.height() - 2 * m.band);
    return m;
}

// All that a user could see or a script could record: events, screens, drawn output and every
// control's properties on the visible screens.
QString state(TestApp& app)
{
    QStringList out;
    for (QJsonObject e : app.events) {
        // A printed page is its picture, wherever it was kept.
        if (e.contains("file")) {
            const QImage page(e.take("file").toString());
            e.insert("page",
                     QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(page.constBits(), page.sizeInBytes()),
                                                                  QCryptographicHash::Sha1)
                                             .toHex()));
        }
        out << QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact));
    }
    out << app.visible().join(',') << app.active();
    for (ScreenName name : app.runtime.screenNames()) {
        const Screen* s = app.runtime.findCreated(name);
        if (!s || !s->visible())
            continue;
        out << qs(name) << s->surface().dump();
        for (const auto& c : s->controls())
            out << QStringLiteral("%1 %2|%3|%4|%5|%6")
                       .arg(nameOf(*c), qs(c->caption()), qs(c->text()))
                       .arg(c->value())
                       .arg(c->listIndex())
                       .arg(c->visible());
    }
    return out.join('\n');
}

QAccessible::Role roleFor(Kind kind)
{
    switch (kind) {
    case Kind::CheckBox: return QAccessible::CheckBox;
    case Kind::OptionButton: return QAccessible::RadioButton;
    case Kind::ListBox: return QAccessible::List;
    case Kind::TextBox: return QAccessible::EditableText;
    default: return QAccessible::Button;  // command buttons, clickable labels and frames
    }
}

}  // namespace

class TestAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void everyScreen_data()
    {
        QTest::addColumn<ScreenName>("screen");
        for (const ScreenName name : testing::registeredScreens())
            QTest::newRow(name) << name;
    }

    // Tab visits each acting control once, top to bottom and left to right, and comes round to
    // the first again; Shift+Tab goes back from the first to the last.
    void tabWalksTheActingControlsInReadingOrder_data() { everyScreen_data(); }
    void tabWalksTheActingControlsInReadingOrder()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        const std::vector<Control*> want = reachable(s);
        // Within a group in reading order; a group, once left, is not come back to.
        QSet<const Control*> left;
        for (std::size_t i = 1; i < want.size(); ++i) {
            const Control* ga = s.groupOf(*want[i - 1]);
            const Control* gb = s.groupOf(*want[i]);
            if (ga != gb) {
                left.insert(ga);
                QVERIFY2(!gb || !left.contains(gb), qPrintable(nameOf(*want[i]) + " comes back to its group"));
                continue;
            }
            const QPoint a = want[i - 1]->widget()->mapTo(s.window(), QPoint(0, 0));
            const QPoint b = want[i]->widget()->mapTo(s.window(), QPoint(0, 0));
            QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() <= b.x()),
                     qPrintable(nameOf(*want[i - 1]) + " before " + nameOf(*want[i])));
        }
        QStringList walked, expected;
        for (Control* c : want)
            expected << nameOf(*c);
        for (std::size_t i = 0; i < want.size(); ++i) {
            app.key(s, Qt::Key_Tab);
            Control* c = focused(s);
            walked << (c ? nameOf(*c) : QStringLiteral("-"));
        }
        QCOMPARE(walked, expected);
        if (want.empty())
            return;
        // A screen with a Click of its own takes the focus itself between the last and the first,
        // marked round the inside of its edge.
        app.key(s, Qt::Key_Tab);
        if (s.hasScreenClick()) {
            QCOMPARE(s.window()->focusWidget(), s.window());
            for (const qreal scale : {1.0, 2.0}) {
                const QImage shown = s.window()->image(scale);
                QSet<QRgb> top, left;
                for (int x = 0; x < shown.width(); ++x)
                    top << shown.pixel(x, 0) << shown.pixel(x, int(2 * scale) - 1);
                for (int y = 0; y < shown.height(); ++y)
                    left << shown.pixel(0, y) << shown.pixel(int(2 * scale) - 1, y);
                QCOMPARE(top, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
                QCOMPARE(left, top);
            }
            app.key(s, Qt::Key_Tab);
        }
        QCOMPARE(focused(s), want.front());
        app.key(s, Qt::Key_Tab, Qt::ShiftModifier);
        if (s.hasScreenClick()) {
            QCOMPARE(s.window()->focusWidget(), s.window());
            app.key(s, Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(focused(s), want.back());
    }

    // Space on each acting control, reached with Tab, leaves the application exactly as a mouse
    // click on it does (a list: as a click on the row Space picks; a text box: Enter, as a click
    // when it has a Click, else as nothing); a screen reader's press on it does the same. A screen
    // whose own area takes a click takes Enter too.
    void spaceDoesWhatAClickDoes_data() { everyScreen_data(); }
    void spaceDoesWhatAClickDoes()
    {
        QFETCH(ScreenName, screen);
        std::size_t count = 0;
        {
            TestApp app;
            count = reachable(open(app, screen)).size();
        }
        for (std::size_t k = 0; k < count; ++k) {
            TestApp byMouse;
            Screen& m = open(byMouse, screen);
            Control& target = *reachable(m)[k];
            const QString name = nameOf(target);
            if (target.kind() == Kind::TextBox && target.design().multiLine)
                continue;  // Space and Enter type in a box of several lines
            if (target.kind() == Kind::TextBox) {
                // Space types in a text box; Enter runs its Click, or nothing when it has none.
                TestApp byKey;
                Screen& k1 = open(byKey, screen);
                for (std::size_t i = 0; i <= k; ++i)
                    byKey.key(k1, Qt::Key_Tab);
                QVERIFY2(focused(k1) && nameOf(*focused(k1)) == name, qPrintable(name + " has not the focus"));
                byKey.key(k1, Qt::Key_Return);
                if (m.hasClickHandler(target.name(), target.index()))
                    clickWidget(target);
                QVERIFY2(state(byKey) == state(byMouse), qPrintable(name + ": Enter differs from a click"));
                continue;
            }
            if (target.kind() == Kind::Shape) {
                const QWidget* w = target.widget();
                clickScreenAt(m, QRectF(w->geometry()).center());
            } else if (target.kind() == Kind::ListBox) {
                if (target.items().empty())
                    continue;
                clickListRow(target, std::max(0, target.listIndex()));
            } else {
                clickWidget(target);
            }

            TestApp byKey;
            Screen& k1 = open(byKey, screen);
            for (std::size_t i = 0; i <= k; ++i)
                byKey.key(k1, Qt::Key_Tab);
            QVERIFY2(focused(k1) && nameOf(*focused(k1)) == name, qPrintable(name + " has not the focus"));
            byKey.key(k1, Qt::Key_Space);
            QVERIFY2(state(byKey) == state(byMouse), qPrintable(name + ": Space differs from a click"));

            if (target.kind() != Kind::ListBox) {
                TestApp byReader;
                Screen& r = open(byReader, screen);
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reachable(r)[k]->widget());
                QVERIFY(iface && iface->actionInterface());
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCoreApplication::sendPostedEvents();
                QVERIFY2(state(byReader) == state(byMouse), qPrintable(name + ": the press differs from a click"));
            }
        }

        TestApp probe;
        if (!open(probe, screen).hasScreenClick())
            return;
        TestApp byMouse, byKey, untouched;
        clickScreen(open(byMouse, screen));
        Screen& k1 = open(byKey, screen);
        byKey.key(k1, Qt::Key_Return);
        open(untouched, screen);
        QCOMPARE(state(byKey), state(byMouse));
        QVERIFY2(state(byKey) != state(untouched), "Enter on the screen did nothing");
    }

    // Each acting control tells a screen reader its name, its role and how to press it; the
    // screen tells its title.
    void screenReadersNameAndPressEveryActingControl_data() { everyScreen_data(); }
    void screenReadersNameAndPressEveryActingControl()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.window());
        QVERIFY(window);
        QVERIFY(!window->text(QAccessible::Name).isEmpty());
        for (Control* c : s.keyboardOrder()) {
            const QString name = nameOf(*c);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c->widget());
            QVERIFY2(iface, qPrintable(name));
            if (c->looksEmpty())
                continue;
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(name + " has no name"));
            QCOMPARE(iface->role(), roleFor(c->kind()));
            QVERIFY2(iface->state().focusable, qPrintable(name + " cannot take the focus"));
            // Text boxes and lists are used by typing and picking rows, not pressed.
            if (c->kind() == Kind::TextBox || c->kind() == Kind::ListBox)
                continue;
            QAccessibleActionInterface* actions = iface->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(name + " has no press action"));
        }
    }

    // A control without a caption to say, or whose caption does not say what it does, is named
    // by its design or its screen, or for its kind and index.
    void captionlessControlsHaveSpokenNames_data()
    {
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("first stick") << screens::kSticks << "Label22"
                                     << "Palillo 1 de la fila 1";
        QTest::newRow("third of the second row") << screens::kSticks << "Label3"
                                                 << "Palillo 3 de la fila 2";
        QTest::newRow("the lone stick") << screens::kSticks << "Label16"
                                        << "Palillo 1 de la fila 5";
        QTest::newRow("red square") << screens::kSticks << "Label32"
                                    << "Termina el rojo";
        QTest::newRow("Numerina's notice box") << screens::kNumerinaCover << "Check1"
                                               << "Mostrar el aviso";
        QTest::newRow("Fechario's notice box") << screens::kCalendarCover << "Check1"
                                               << "Mostrar el aviso";
        QTest::newRow("the sundials' notice box") << screens::kSundialCover << "Check1"
                                                  << "Mostrar el aviso";
        QTest::newRow("the alarm's Click box") << screens::kAlarmClock << "Label3"
                                               << "Marcar la hora de la alarma";
        QTest::newRow("the start screen's one Salir") << screens::kStart << "Label19"
                                                      << "Salir";
        // An empty result label leaves its caption to the label beside it, not read twice.
        QTest::newRow("a result still to come") << screens::kDaysBetween << "Label15"
                                                << "";
    }
    void captionlessControlsHaveSpokenNames()
    {
        QFETCH(ScreenName, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TestApp app;
        Screen& s = open(app, screen);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s.control(control.toStdString()).widget());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The controls a user reaches have names of what the screen shows, each said once.
    void namesAreUniqueOnEveryScreen_data() { everyScreen_data(); }
    void namesAreUniqueOnEveryScreen()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        QMap<QString, QString> seen;
        for (Control* c : s.keyboardOrder()) {
            const QString name = QAccessible::queryAccessibleInterface(c->widget())->text(QAccessible::Name);
            QVERIFY2(!seen.contains(name), qPrintable(nameOf(*c) + " and " + seen[name] + " are both " + name));
            seen[name] = nameOf(*c);
        }
    }

    // The start screen shows one "Salir" at a time, the title screen's and then the menu's, and
    // each is announced as "Salir", not told apart from the other, which never shows with it.
    void theStartScreensSalirIsOne()
    {
        TestApp app;
        Screen& s = open(app, screens::kStart);
        const auto name = [&s](const char* control) {
            return QAccessible::queryAccessibleInterface(s.control(control).widget())->text(QAccessible::Name);
        };
        QCOMPARE(name("Label19"), QStringLiteral("Salir"));
        clickWidget(s.control("Label18"));  // "Seguir"
        QVERIFY(s.control("Label5").shown());
        QCOMPARE(name("Label5"), QStringLiteral("Salir"));
    }

    // Decoration (a bar, a shape or a line that only adorns, or repeats the label beside it) is
    // nowhere in a screen reader's tree; a shape that acts on a click is.
    void decorationIsHiddenFromReaders_data()
    {
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("found");
        QTest::newRow("a band beside Fechario's text") << screens::kCalendarCover << "Shape2" << false;
        QTest::newRow("Numerina's plain bar") << screens::kNumerinaCover << "Label3" << false;
        QTest::newRow("a line of the thermometers") << screens::kTemperatures << "Line1" << false;
        QTest::newRow("a bicycle group's frame") << screens::kBicycles << "Shape1" << false;
        QTest::newRow("the square that computes") << screens::kTimeDifference << "Shape1" << true;
        QTest::newRow("a text box in a frame") << screens::kCoordinates << "Text1" << true;
    }
    void decorationIsHiddenFromReaders()
    {
        QFETCH(ScreenName, screen);
        QFETCH(QString, control);
        QFETCH(bool, found);
        TestApp app;
        Screen& s = open(app, screen);
        const QWidget* widget = s.control(control.toStdString()).widget();
        QVERIFY(widget && widget->isVisible());
        // Every object a reader walks to from the window, and every one it finds under the
        // middle of the control.
        bool inTree = false;
        std::vector<QAccessibleInterface*> walk{QAccessible::queryAccessibleInterface(s.window())};
        while (!walk.empty()) {
            QAccessibleInterface* iface = walk.back();
            walk.pop_back();
            inTree = inTree || iface->object() == widget;
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface* child = iface->child(i)) {
                    QCOMPARE(child->parent()->indexOfChild(child), i);
                    walk.push_back(child);
                }
        }
        QCOMPARE(inTree, found);
        const QPoint middle = widget->mapToGlobal(widget->rect().center());
        bool underPointer = false;
        for (QAccessibleInterface* at = QAccessible::queryAccessibleInterface(s.window()); at;
             at = at->childAt(middle.x(), middle.y()))
            underPointer = underPointer || at->object() == widget;
        QCOMPARE(underPointer, found);
    }

    // The answer box of a prompt is named by its question: coming back to it says what to type.
    void thePromptsBoxIsNamedByItsQuestion()
    {
        DesktopServices desktop;
        QString name;
        QTimer::singleShot(0, [&name] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                if (auto* box = dialog->findChild<QLineEdit*>())
                    name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
                dialog->close();
            }
        });
        desktop.inputPrompt({QStringLiteral("Teclee el número inferior a 10000"),
                             QStringLiteral("Número a descomponer"),
                             QStringLiteral("12"),
                             {},
                             {}});
        QCOMPARE(name, QStringLiteral("Teclee el número inferior a 10000"));
    }

    void namesFromTheScreen_data()
    {
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("chainring of the first group") << screens::kBicycles << "List2" << 1 << "Plato, grupo 1";
        QTest::newRow("sprocket of the first group") << screens::kBicycles << "List3" << 1 << "Piñón, grupo 1";
        QTest::newRow("development box") << screens::kBicycles << "Text1" << -1
                                         << "Calcular la pedalada con plato y piñón";
        QTest::newRow("chainring box") << screens::kBicycles << "Text3" << -1
                                       << "Calcular el plato con piñón y pedalada";
        QTest::newRow("development from cadence box")
            << screens::kBicycles << "Text6" << -1 << "Calcular la pedalada con ritmo y velocidad";
        QTest::newRow("theoretical sprocket") << screens::kBicycles << "Text7" << -1 << "Piñón teórico";
        QTest::newRow("degrees of the first place") << screens::kTimeDifference << "gg" << 0 << "Grados 1º";
        QTest::newRow("seconds of the second place") << screens::kTimeDifference << "ss" << 1 << "Segundos 2º";
        QTest::newRow("side of the first place") << screens::kTimeDifference << "long1" << -1 << "Este u Oeste 1º";
        QTest::newRow("the yellow square") << screens::kTimeDifference << "Shape1" << -1 << "Calcular la diferencia";
        QTest::newRow("a labelled box in a frame")
            << screens::kCoordinates << "Text1" << -1 << "Abscisa X, Cartesianas a polares";
        QTest::newRow("a box named by its screen") << screens::kTemperatures << "Text3" << -1 << "Convertir de Celsius";
    }
    void namesFromTheScreen()
    {
        QFETCH(ScreenName, screen);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, name);
        TestApp app;
        Screen& s = open(app, screen);
        QAccessibleInterface* iface
            = QAccessible::queryAccessibleInterface(s.control(control.toStdString(), index).widget());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // What a screen has printed is static text of that screen, line by line in reading order,
    // as the driver's dump lists it.
    void printedLinesAreStaticTextOfTheirScreen_data() { everyScreen_data(); }
    void printedLinesAreStaticTextOfTheirScreen()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        QCOMPARE(accessibleLines(s), readingLines(s));
    }

    void toolResultsReachScreenReaders_data()
    {
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("factorisation") << screens::kFactorisation << "1932"
                                       << QStringList{"2 elevado a 2", "3 elevado a 1", "7 elevado a 1",
                                                      "23 elevado a 1"};
        QTest::newRow("a prime") << screens::kFactorisation << "7"
                                 << QStringList{"2 elevado a 0", "Es número primo", "7 elevado a 1"};
    }
    void toolResultsReachScreenReaders()
    {
        QFETCH(ScreenName, screen);
        QFETCH(QString, answer);
        QFETCH(QStringList, lines);
        TestApp app;
        app.start();
        Listener listener;
        app.answer(answer);
        Screen& s = app.screen(screen);
        app.runtime.dispatch(s, QStringLiteral("Show"), [&s] { s.show(); });
        // Each new line is announced once, when the handler has ended.
        const QStringList heard = listener.lines();
        // In reading order: a note printed beside a line comes after it, a line of its own.
        QCOMPARE(accessibleLines(s), lines);
        QStringList announced;
        for (const QString& line : accessibleLines(s))
            announced << "+" + line;
        QCOMPARE(heard, announced);
        // Cleared output leaves the tree, and the readers are told.
        QStringList gone;
        for (const QString& line : accessibleLines(s))
            gone.prepend("-" + line);
        app.runtime.dispatch(s, QStringLiteral("Cls"), [&s] { s.cls(); });
        QCOMPARE(listener.lines(), gone);
        QVERIFY(accessibleLines(s).isEmpty());
    }

    // What a step puts on the screens is said once, as a notification of the screen, in reading
    // order: a menu that comes up, a tool's result, the boxes a pick fills. What the user types
    // and a clock that keeps time are not news.
    void stepsAreHeardOnce()
    {
        TestApp app;
        app.start();
        Listener listener;
        app.click(screens::kStart, "Label18");  // "Seguir"
        QTRY_COMPARE(listener.notifications(), QStringList{"Elija un programa"});
        app.click(screens::kStart, "Label4");  // "Numerina"
        app.click(screens::kNumerinaCover, "Command2");  // "Indice"
        QTRY_VERIFY(listener.notifications().size() > 1);  // the cover's texts
        listener.forget();
        app.answer(QStringLiteral("1932"));
        app.click(screens::kNumerinaIndex, "Label3");
        QTRY_COMPARE(listener.notifications().size(), 1);
        QVERIFY2(listener.notifications()[0].startsWith(
                     "1932 2 elevado a 2. 3 elevado a 1. 7 elevado a 1. 23 elevado a 1. "),
                 qPrintable(listener.notifications()[0]));
        listener.forget();

        app.open(screens::kTemperatures);
        QTRY_COMPARE(listener.notifications().size(), 1);  // the screen's texts
        listener.forget();
        app.type(screens::kTemperatures, "Text3", QStringLiteral("100"));
        app.select(screens::kTemperatures, "c", -1, "20");
        QTRY_COMPARE(listener.notifications(), QStringList{"Grados Celsius 20. Grados Fahrenheit 68"});
        listener.forget();

        app.services.setClock(10, 0, 0);
        Screen& clock = app.open(screens::kAlarmClock);
        QTRY_COMPARE(listener.notifications().size(), 1);
        listener.forget();
        for (int i = 0; i < 3; ++i) {
            app.services.advance(1000);
            app.runtime.timerTick(clock.control("Timer1"));
        }
        QTest::qWait(1200);  // longer than a notification waits for its window
        QCOMPARE(listener.notifications(), QStringList{});
        QCOMPARE(app.control(screens::kAlarmClock, "lblTime").caption(), "10:00:03");
    }

    // Enter in a box whose click computes computes; a shape that shows where to click is pressed
    // from the keyboard. No tool needs the mouse.
    void keyboardWaysToResults_data()
    {
        QTest::addColumn<ScreenName>("screen");
        QTest::addColumn<QString>("setup");  // "list(index)=item" picks and "box=text" typings
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("control");  // the control that shows the result, empty: printed
        QTest::addColumn<QString>("result");
        QTest::newRow("bicycle development") << screens::kBicycles << "List2(1)=50,List3(1)=14"
                                             << "Text1"
                                             << "Text1"
                                             << "";
        QTest::newRow("celsius to fahrenheit") << screens::kTemperatures << "Text3=100"
                                               << "Text3"
                                               << "Text4"
                                               << "212";
        QTest::newRow("time difference") << screens::kTimeDifference << "gg(0)=15,gg(1)=30"
                                         << "Shape1"
                                         << ""
                                         << "1 horas 0 minutos 0 segundos";
    }
    void keyboardWaysToResults()
    {
        QFETCH(ScreenName, screen);
        QFETCH(QString, setup);
        QFETCH(QString, target);
        QFETCH(QString, control);
        QFETCH(QString, result);
        const auto controlOf = [](Screen& s, const QString& name) -> Control& {
            const qsizetype open = name.indexOf('(');
            if (open < 0)
                return s.control(name.toStdString());
            return s.control(name.left(open).toStdString(), name.mid(open + 1).chopped(1).toInt());
        };
        QString byMouse;
        for (const bool keys : {false, true}) {
            TestApp app;
            Screen& s = open(app, screen);
            for (const QString& step : setup.split(',', Qt::SkipEmptyParts)) {
                const QStringList parts = step.split('=');
                Control& c = controlOf(s, parts[0]);
                if (c.kind() == Kind::ListBox)
                    app.select(s, c.name(), c.index(), parts[1].toStdString());
                else
                    typeInto(c, parts[1]);
            }
            Control& t = controlOf(s, target);
            if (keys) {
                t.widget()->clearFocus();
                for (std::size_t i = 0; focused(s) != &t && i < s.keyboardOrder().size() + 2; ++i)
                    app.key(s, Qt::Key_Tab);
                QCOMPARE(focused(s), &t);
                app.key(s, Qt::Key_Return);
            } else if (t.kind() == Kind::Shape) {
                clickScreenAt(s, QRectF(t.widget()->geometry()).center());
            } else {
                clickWidget(t);
            }
            const QString shown = control.isEmpty() ? readingLines(s).join('|') : qs(controlOf(s, control).text());
            QVERIFY2(!shown.isEmpty(), "no result");
            if (!result.isEmpty())
                QVERIFY2(shown.contains(result), qPrintable(shown));
            if (keys)
                QCOMPARE(shown, byMouse);
            byMouse = shown;
        }
    }

    // The first Tab on a screen lands on its first control; a control that goes out of sight
    // with the focus gives it up, and Enter then presses nothing.
    void firstTabLandsOnTheFirstControl_data() { everyScreen_data(); }
    void firstTabLandsOnTheFirstControl()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        app.start();
        Screen& s = app.screen(screen);
        if (!s.visible() || !s.active())
            app.runtime.dispatch(s, QStringLiteral("Show"), [&s] { s.show(); });
        const std::vector<Control*> want = reachable(s);
        // A screen that puts the caret in a box of its own (the coordinates' form) opens there.
        if (want.empty() || focused(s))
            return;
        app.key(s, Qt::Key_Tab);
        QCOMPARE(focused(s) ? nameOf(*focused(s)) : QString("-"), nameOf(*want.front()));
    }

    // "Seguir" has the keyboard as the start screen comes up; when it goes, the menu's first
    // entry takes it, and Enter opens that program.
    void theStartScreenHandsTheFocusOnToItsMenu()
    {
        TestApp app;
        app.start();
        Screen& s = app.screen(screens::kStart);
        QCOMPARE(focused(s), &s.control("Label18"));
        app.key(screens::kStart, Qt::Key_Return);  // "Seguir"
        QVERIFY(!s.control("Label19").visible());
        QVERIFY(s.control("Label2").shown());
        QCOMPARE(focused(s), &s.control("Label2"));  // "Fechario"
        app.key(screens::kStart, Qt::Key_Down);
        QCOMPARE(focused(s), &s.control("Label3"));  // "Relojes solares"
        app.key(screens::kStart, Qt::Key_Up);
        app.key(screens::kStart, Qt::Key_Return);
        QVERIFY2(!app.runtime.ended(), "Enter on the menu ended the application");
        QCOMPARE(app.runtime.activeScreen(), &app.screen(screens::kCalendarCover));
    }

    // Tab walks the bicycle tool's coloured groups one by one; the empty unrounded-teeth boxes
    // take no focus.
    void tabWalksAGroupBeforeTheNext()
    {
        TestApp app;
        Screen& s = open(app, screens::kBicycles);
        QStringList walked;
        for (int i = 0; i < 8; ++i) {
            app.key(s, Qt::Key_Tab);
            walked << (focused(s) ? nameOf(*focused(s)) : QString("-"));
        }
        QCOMPARE(
            walked,
            (QStringList{"List2(1)", "List3(1)", "Text1", "List4(0)", "List5(0)", "Text4", "List2(2)", "List4(2)"}));
    }

    // In the menu and the indices the arrow keys walk the entries as Tab does.
    void arrowsWalkTheEntries_data()
    {
        QTest::addColumn<ScreenName>("screen");
        for (ScreenName name : {screens::kStart, screens::kCalendarIndex, screens::kSundialIndex,
                                screens::kNumerinaIndex, screens::kPyramidIndex})
            QTest::newRow(name) << name;
    }
    void arrowsWalkTheEntries()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        if (screen == screens::kStart) {
            clickWidget(s.control("Label18"));
            s.window()->setFocus();
        }
        const std::vector<Control*> want = reachable(s);
        QVERIFY(want.size() >= 2);
        app.key(s, Qt::Key_Tab);
        QCOMPARE(focused(s), want[0]);
        for (std::size_t i = 1; i < want.size(); ++i) {
            if (want[i - 1]->kind() != Kind::Label)
                break;
            app.key(s, Qt::Key_Down);
            QCOMPARE(focused(s), want[i]);
        }
        app.key(s, Qt::Key_Tab, Qt::ShiftModifier);
        Control* now = focused(s);
        app.key(s, Qt::Key_Tab);
        if (now->kind() == Kind::Label) {
            Control* next = focused(s);
            app.key(s, Qt::Key_Up);
            QCOMPARE(focused(s), now);
            Q_UNUSED(next);
        }
    }

    // The focus mark shows around every control of every screen, at 1x and 2x: measured on the
    // rendered pixels, it is of two colours, one of which stands out by 3:1 at least from each
    // pixel of the screen it covers and of what lies beside it, and it leaves the control as it
    // was: a check box keeps its box, a text box its border, a label its letters, with a pixel
    // of the screen between them and the mark.
    void theFocusMarkStandsOut_data() { everyScreen_data(); }
    void theFocusMarkStandsOut()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        Screen& s = open(app, screen);
        // On the active window, as the user sees it: a style marks the focus only there.
        s.window()->activateWindow();
        QTRY_VERIFY(s.window()->isActiveWindow());
        const std::vector<Control*> controls = reachable(s);
        for (std::size_t k = 0; k < controls.size(); ++k) {
            Control& c = *controls[k];
            for (const qreal scale : {1.0, 2.0}) {
                s.window()->setFocus();
                s.window()->clearFocus();  // nothing marked, not even the screen
                const QImage plain = s.window()->image(scale);
                c.widget()->setFocus(Qt::TabFocusReason);
                const QImage marked = s.window()->image(scale);
                const MarkPlace m = markPlace(s, c, scale);
                const QString where = QStringLiteral("%1 at %2x").arg(nameOf(c)).arg(scale);
                // The mark's pixels, side by side: two colours that differ, on every side both,
                // and plainly changed from what the screen shows without the focus.
                QSet<QRgb> colours;
                for (const QRect& side : m.sides) {
                    QSet<QRgb> own;
                    int changed = 0;
                    for (int x = side.left(); x <= side.right(); ++x)
                        for (int y = side.top(); y <= side.bottom(); ++y) {
                            own << marked.pixel(x, y);
                            changed += marked.pixel(x, y) != plain.pixel(x, y);
                        }
                    colours += own;
                    if (std::max(side.width(), side.height()) >= 8 * scale)
                        QVERIFY2(own.size() == 2, qPrintable(where + ": a side of one colour"));
                    QVERIFY2(changed * 3 >= side.width() * side.height(),
                             qPrintable(where + ": the mark hardly shows on a side"));
                }
                QVERIFY2(colours.size() == 2, qPrintable(where + ": the mark is not of two colours"));
                const QRgb a = *colours.begin(), b = *std::next(colours.begin());
                QVERIFY2(contrast(a, b) >= 3, qPrintable(where + ": the mark's colours are alike"));
                const auto standsOut
                    = [&](QRgb background) { return std::max(contrast(a, background), contrast(b, background)) >= 3; };
                // Against what it covers, and the pixels just outside it and just inside it.
                const QRect near = m.ring.adjusted(-1, -1, 1, 1) & marked.rect();
                const QRect inside = m.ring.adjusted(m.band + 1, m.band + 1, -m.band - 1, -m.band - 1);
                for (int x = near.left(); x <= near.right(); ++x)
                    for (int y = near.top(); y <= near.bottom(); ++y)
                        if (!inside.contains(x, y))
                            QVERIFY2(standsOut(plain.pixel(x, y)),
                                     qPrintable(QStringLiteral("%1: the mark is lost on #%2")
                                                    .arg(where)
                                                    .arg(plain.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))));
                // The control and the gap around it as they were, but where the edge of the window
                // leaves the mark no room outside. A text box keeps its border; inside it the
                // caret blinks.
                const QRect kept = m.control.adjusted(-m.gap, -m.gap, m.gap, m.gap) & marked.rect();
                const QRect caretRoom
                    = c.kind() == Kind::TextBox ? m.control.adjusted(m.gap, m.gap, -m.gap, -m.gap) : QRect();
                for (int x = kept.left(); x <= kept.right(); ++x)
                    for (int y = kept.top(); y <= kept.bottom(); ++y) {
                        const bool onBand = std::any_of(std::begin(m.sides), std::end(m.sides),
                                                        [&](const QRect& side) { return side.contains(x, y); });
                        if (!onBand && !caretRoom.contains(x, y) && marked.pixel(x, y) != plain.pixel(x, y))
                            QFAIL(qPrintable(QStringLiteral("%1: the mark changed the control at (%2, %3)")
                                                 .arg(where)
                                                 .arg(x)
                                                 .arg(y)));
                    }
            }
        }
    }

    // A screen that comes up shows at once where the keyboard is: its first control in sight,
    // or the one its own handler chose, has the focus, with the mark around it, before any Tab.
    void theFocusShowsOnArrival_data() { everyScreen_data(); }
    void theFocusShowsOnArrival()
    {
        QFETCH(ScreenName, screen);
        TestApp app;
        app.start();
        Screen& s = app.screen(screen);
        if (!s.visible() || !s.active())
            app.runtime.dispatch(s, QStringLiteral("Show"), [&s] { s.show(); });
        const std::vector<Control*> controls = reachable(s);
        if (controls.empty()) {
            QCOMPARE(s.window()->focusWidget(), s.window());
            return;
        }
        // The coordinates tool puts the keyboard on the box for the value its mode asks for.
        Control* const first = screen == screens::kCoordinates ? &s.control("Text1") : controls.front();
        QCOMPARE(focused(s) ? nameOf(*focused(s)) : QString("-"), nameOf(*first));
        for (const qreal scale : {1.0, 2.0}) {
            const QImage shown = s.window()->image(scale);
            const MarkPlace m = markPlace(s, *first, scale);
            QSet<QRgb> colours;
            for (int x = m.sides[0].left(); x <= m.sides[0].right(); ++x)
                colours << shown.pixel(x, m.sides[0].top());
            QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        }
    }

    // A result label's new caption reaches screen readers as its new name.
    void aChangedCaptionIsTheNewAccessibleName()
    {
        TestApp app;
        Screen& s = open(app, screens::kStart);
        for (const auto& c : s.controls()) {
            if (c->kind() != Kind::Label || !c->widget() || !c->shown())
                continue;
            c->setCaption("Resultado: 42");
            QCOMPARE(QAccessible::queryAccessibleInterface(c->widget())->text(QAccessible::Name),
                     QStringLiteral("Resultado: 42"));
            return;
        }
        QFAIL("the start screen has no label");
    }
};

QTEST_MAIN(TestAccess)
#include "test_access.moc"
