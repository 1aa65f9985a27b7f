// Every screen from the keyboard and through a screen reader: Tab walks the controls that act on
// a click in reading order, Space does what a mouse click does, and each such control tells a
// screen reader its name, its role and how to press it.
#include <QAccessible>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QTest>

#include "app_fixture.h"
#include "runtime/application.h"
#include "runtime/widgets.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

QString nameOf(const Control& c)
{
    QString n = QString::fromUtf8(c.name().data(), qsizetype(c.name().size()));
    if (c.index() >= 0)
        n += QStringLiteral("(%1)").arg(c.index());
    return n;
}

// The screen shown as navigation shows it, its activation done, the focus on no control.
Screen& open(TestApp& app, const QString& name)
{
    app.start();
    Screen& s = app.screen(name.toStdString());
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
        if (c->shown() && c->widget() && c->widget()->isVisible())
            out.push_back(c);
    return out;
}

Control* focused(const Screen& s)
{
    QWidget* f = s.window() ? s.window()->focusWidget() : nullptr;
    for (const auto& c : s.controls())
        if (f && c->widget() == f)
            return c.get();
    return nullptr;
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
    for (const std::string& name : app.runtime.screenNames()) {
        const Screen* s = app.runtime.findCreated(name);
        if (!s || !s->visible())
            continue;
        out << QString::fromStdString(name) << s->surface().dump();
        for (const auto& c : s->controls())
            out << QStringLiteral("%1 %2|%3|%4|%5|%6")
                       .arg(nameOf(*c), QString::fromStdString(c->caption()), QString::fromStdString(c->text()))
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
        QTest::addColumn<QString>("screen");
        TestApp app;
        for (const std::string& name : app.runtime.screenNames())
            QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }

    // Tab visits each acting control once, top to bottom and left to right, and comes round to
    // the first again; Shift+Tab goes back from the first to the last.
    void tabWalksTheActingControlsInReadingOrder_data() { everyScreen_data(); }
    void tabWalksTheActingControlsInReadingOrder()
    {
        QFETCH(QString, screen);
        TestApp app;
        Screen& s = open(app, screen);
        const std::vector<Control*> want = reachable(s);
        for (std::size_t i = 1; i < want.size(); ++i) {
            const QPoint a = want[i - 1]->widget()->mapTo(s.window(), QPoint(0, 0));
            const QPoint b = want[i]->widget()->mapTo(s.window(), QPoint(0, 0));
            QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() <= b.x()),
                     qPrintable(nameOf(*want[i - 1]) + " before " + nameOf(*want[i])));
        }
        QStringList walked, expected;
        for (Control* c : want)
            expected << nameOf(*c);
        for (std::size_t i = 0; i < want.size(); ++i) {
            app.key(s.name(), Qt::Key_Tab);
            Control* c = focused(s);
            walked << (c ? nameOf(*c) : QStringLiteral("-"));
        }
        QCOMPARE(walked, expected);
        if (want.empty())
            return;
        // A screen with a Click of its own takes the focus itself between the last and the first.
        app.key(s.name(), Qt::Key_Tab);
        if (s.hasScreenClick()) {
            QCOMPARE(s.window()->focusWidget(), s.window());
            app.key(s.name(), Qt::Key_Tab);
        }
        QCOMPARE(focused(s), want.front());
        app.key(s.name(), Qt::Key_Tab, Qt::ShiftModifier);
        if (s.hasScreenClick()) {
            QCOMPARE(s.window()->focusWidget(), s.window());
            app.key(s.name(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(focused(s), want.back());
    }

    // Space on each acting control, reached with Tab, leaves the application exactly as a mouse
    // click on it does (a list: as a click on the row Space picks); a screen reader's press on a
    // label or frame does the same. A screen whose own area takes a click takes Enter too.
    void spaceDoesWhatAClickDoes_data() { everyScreen_data(); }
    void spaceDoesWhatAClickDoes()
    {
        QFETCH(QString, screen);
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
            if (target.kind() == Kind::TextBox)
                continue;  // Space types in a text box
            if (target.kind() == Kind::ListBox) {
                if (target.items().empty())
                    continue;
                clickListRow(target, std::max(0, target.listIndex()));
            } else {
                clickWidget(target);
            }

            TestApp byKey;
            Screen& k1 = open(byKey, screen);
            for (std::size_t i = 0; i <= k; ++i)
                byKey.key(k1.name(), Qt::Key_Tab);
            QVERIFY2(focused(k1) && nameOf(*focused(k1)) == name, qPrintable(name + " has not the focus"));
            byKey.key(k1.name(), Qt::Key_Space);
            QVERIFY2(state(byKey) == state(byMouse), qPrintable(name + ": Space differs from a click"));

            if (target.kind() != Kind::CommandButton && target.kind() != Kind::ListBox) {
                TestApp byReader;
                Screen& r = open(byReader, screen);
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reachable(r)[k]->widget());
                QVERIFY(iface && iface->actionInterface());
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QVERIFY2(state(byReader) == state(byMouse), qPrintable(name + ": the press differs from a click"));
            }
        }

        TestApp probe;
        if (!open(probe, screen).hasScreenClick())
            return;
        TestApp byMouse, byKey, untouched;
        clickScreen(open(byMouse, screen));
        Screen& k1 = open(byKey, screen);
        byKey.key(k1.name(), Qt::Key_Return);
        open(untouched, screen);
        QCOMPARE(state(byKey), state(byMouse));
        QVERIFY2(state(byKey) != state(untouched), "Enter on the screen did nothing");
    }

    // Each acting control tells a screen reader its name, its role and how to press it; the
    // screen tells its title.
    void screenReadersNameAndPressEveryActingControl_data() { everyScreen_data(); }
    void screenReadersNameAndPressEveryActingControl()
    {
        QFETCH(QString, screen);
        TestApp app;
        Screen& s = open(app, screen);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.window());
        QVERIFY(window);
        QVERIFY(!window->text(QAccessible::Name).isEmpty());
        for (Control* c : s.keyboardOrder()) {
            const QString name = nameOf(*c);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c->widget());
            QVERIFY2(iface, qPrintable(name));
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

    // A control without a caption to say is named by its screen, or for its kind and index.
    void captionlessControlsHaveSpokenNames_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("first stick") << "Form53"
                                     << "Label22"
                                     << "Palillo 1 de la fila 1";
        QTest::newRow("third of the second row") << "Form53"
                                                 << "Label3"
                                                 << "Palillo 3 de la fila 2";
        QTest::newRow("the lone stick") << "Form53"
                                        << "Label16"
                                        << "Palillo 1 de la fila 5";
        QTest::newRow("red square") << "Form53"
                                    << "Label32"
                                    << "Termina el rojo";
    }
    void captionlessControlsHaveSpokenNames()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TestApp app;
        if (!app.runtime.knows(screen.toStdString()))
            QSKIP("the screen is not part of this build");
        Screen& s = open(app, screen);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s.control(control.toStdString()).widget());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // A result label's new caption reaches screen readers as its new name.
    void aChangedCaptionIsTheNewAccessibleName()
    {
        TestApp app;
        Screen& s = open(app, QStringLiteral("Form1"));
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
