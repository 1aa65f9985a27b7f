// Every kind of control driven through its real widget with real input (QTest mouse clicks,
// Tab, arrows, Space, Enter, Escape): each user action clicks exactly once, changes a value
// exactly once, and nothing clicks without the user.
#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonObject>
#include <QListWidget>
#include <QTest>

#include <map>

#include "app_fixture.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/widgets.h"

using namespace tabulon;

namespace {

// Rows of the list box, in order: the first Down from no selection picks "uno" and the second
// picks "dos".
constexpr std::string_view kItems[] = {"uno", "dos", "tres"};

// clang-format off
constexpr ControlDesign kControls[] = {
    button("Go", "Ir", 120, 120, 1215, 375),
    button("Other", "Otro", 1500, 120, 1215, 375).cancel(),
    label("Note", "Nota", 120, 600, 1215, 255),
    checkBox("Check", "Marca", 120, 1000, 1215, 255),
    optionButton("Option1", "Uno", 120, 1400, 1215, 255).on(),
    optionButton("Option2", "Dos", 120, 1700, 1215, 255),
    listBox("List", 120, 2100, 1455, 615).list(kItems),
    textBox("Text", "", 1800, 2100, 1455, 285),
    frame("Frame", "Marco", 3600, 120, 2000, 1500),
    button("Inner", "Dentro", 200, 400, 1215, 375).in("Frame"),
    shapeControl("Shape", 3600, 2100, 1200, 600).filled(0xFFFF00),
};
// clang-format on

constexpr ScreenDesign kA{.name = ScreenName("A"), .width = 6000, .height = 3200, .controls = kControls};
// B has the same controls as A, so every name (for example "Go") exists on both screens; only the
// left offset and the name differ.
constexpr ScreenDesign kB{.name = ScreenName("B"), .left = 300, .width = 6000, .height = 3200, .controls = kControls};

// A screen that counts the Clicks of its controls and of itself; B asks in its activation.
class CountingScreen final : public Screen {
public:
    // Each control except a shape gets a handler that counts its Clicks under its name; a shape
    // has none, so a click on it reaches the screen's own handler.
    CountingScreen(Runtime& runtime, const ScreenDesign& design, std::map<QString, int>& clicks)
        : Screen(runtime, design)
    {
        for (const ControlDesign& c : design.controls) {
            // The name is copied into the lambda by value, so the handler does not refer to the
            // loop variable; the map is taken by reference and is owned by the Harness.
            const QString name = qs(c.name);
            if (c.kind != Kind::Shape)
                on(c.name, [&clicks, name] { ++clicks[name]; });
        }
        onClick([&clicks] { ++clicks[QStringLiteral("screen")]; });
        // Only B prompts on activation, so a row that brings B forward counts "activate" once per
        // activation.
        if (design.name.text() == "B")
            onActivate([this, &clicks] {
                ++clicks[QStringLiteral("activate")];
                // The prompt goes through the scripted services, so it needs no real dialog while
                // the test runs.
                this->runtime().services().inputPrompt({QStringLiteral("?"), QStringLiteral("B"), {}, {}, {}});
            });
    }
};

struct Harness {
    // Members are built in declaration order, so services exists before runtime receives it.
    Harness() : runtime(services)
    {
        for (const ScreenDesign* d : {&kA, &kB})
            runtime.add(*d, [this, d](Runtime& rt) { return std::make_unique<CountingScreen>(rt, *d, clicks); });
        // The constructor waits until A is the active window, because key() sends to A's focus
        // widget and real input needs an active window.
        runtime.start(kA.name);
        window("A")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window("A")));
    }
    // Shows a screen as a handler does, with its activation after.
    void show(const char* name)
    {
        // The dispatch wraps show() as a handler named "test", so the screen's activation runs
        // after it, as it does after a user's handler.
        runtime.dispatch(screen(name), QStringLiteral("test"), [&] { screen(name).show(); });
    }
    Screen& screen(const char* name) { return runtime.screenNamed(name); }
    ScreenWindow* window(const char* name) { return screen(name).window(); }
    QWidget* widget(const char* name, const char* screenName = "A")
    {
        return screen(screenName).control(name).widget();
    }
    Control& control(const char* name) { return screen("A").control(name); }
    void clickOn(QWidget* w, QPoint at = {})
    {
        // A null point means the widget's centre.
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }
    void key(Qt::Key k)
    {
        // With no focus widget, the key goes to the window itself.
        QWidget* target = window("A")->focusWidget() ? window("A")->focusWidget() : window("A");
        QTest::keyClick(target, k);
    }
    // Counts of every Click, "name=count" in name order.
    QString counts() const
    {
        QStringList out;
        // The std::map keeps names in QString order, so uppercase names come before "activate" and
        // "screen"; names with a zero count are left out.
        for (const auto& [name, n] : clicks)
            if (n)
                out << QStringLiteral("%1=%2").arg(name).arg(n);
        return out.join(' ');
    }

    ScriptedServices services;
    Runtime runtime;
    std::map<QString, int> clicks;
};

void clickRow(Harness& h, int row)
{
    auto* list = static_cast<QListWidget*>(h.widget("List"));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport rather than to
    // the list widget.
    h.clickOn(list->viewport(), list->visualItemRect(list->item(row)).center());
}

}  // namespace

using Act = std::function<void(Harness&)>;
using Check = std::function<bool(Harness&)>;
// Declaring these types lets the std::function values sit in QTest data columns.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Check)

class TestClicks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The application is set up once, before any row builds its Harness.
    void initTestCase() { setUpApplication(*qApp); }

    // Each row acts on the widgets, then checks the Clicks counted and the values after.
    void realInput_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<Check>("after");
        const Check nothing = [](Harness&) { return true; };

        QTest::newRow("button, mouse") << Act([](Harness& h) { h.clickOn(h.widget("Go")); }) << "Go=1" << nothing;
        // Space and Enter each click the focused button once, giving Go=2.
        QTest::newRow("button, Space and Enter while it has the focus") << Act([](Harness& h) {
            h.widget("Go")->setFocus();
            h.key(Qt::Key_Space);
            h.key(Qt::Key_Return);
        }) << "Go=2" << nothing;
        QTest::newRow("label") << Act([](Harness& h) { h.clickOn(h.widget("Note")); }) << "Note=1" << nothing;
        // The value and the widget are checked between the two clicks; after the second click the
        // value is back to 0, and each click counts.
        QTest::newRow("check box, mouse twice") << Act([](Harness& h) {
            h.clickOn(h.widget("Check"));
            QVERIFY(h.control("Check").value() == 1);
            QVERIFY(static_cast<QCheckBox*>(h.widget("Check"))->isChecked());
            h.clickOn(h.widget("Check"));
        }) << "Check=2" << Check([](Harness& h) { return h.control("Check").value() == 0; });
        QTest::newRow("check box, Space once") << Act([](Harness& h) {
            h.widget("Check")->setFocus();
            h.key(Qt::Key_Space);
        }) << "Check=1" << Check([](Harness& h) {
            return h.control("Check").value() == 1 && static_cast<QCheckBox*>(h.widget("Check"))->isChecked();
        });
        // A second click on an option that is already on counts again, but its value stays 1.
        QTest::newRow("option button turns the other off; on again clicks again") << Act([](Harness& h) {
            h.clickOn(h.widget("Option2"));
            h.clickOn(h.widget("Option2"));
        }) << "Option2=2" << Check([](Harness& h) {
            return h.control("Option2").value() == 1 && h.control("Option1").value() == 0
                && static_cast<QAbstractButton*>(h.widget("Option2"))->isChecked()
                && !static_cast<QAbstractButton*>(h.widget("Option1"))->isChecked();
        });
        // Backtab from the text box lands on the list. Showing B and then A reactivates A with the
        // list focused; neither step picks a row, so the index stays -1 and only B's activation is
        // counted.
        QTest::newRow("list box: focus by Tab and by activation picks nothing") << Act([](Harness& h) {
            h.widget("Text")->setFocus();
            h.key(Qt::Key_Backtab);
            QVERIFY(h.widget("List")->hasFocus());
            h.show("B");  // its activation asks, and is counted
            h.show("A");
        }) << "activate=1" << Check([](Harness& h) { return h.control("List").listIndex() == -1; });
        // Each Down picks a row and clicks once ("uno", then "dos"); Return adds nothing, giving
        // List=2.
        QTest::newRow("list box: arrows pick and click, Enter clicks nothing") << Act([](Harness& h) {
            h.widget("List")->setFocus();
            h.key(Qt::Key_Down);
            h.key(Qt::Key_Down);
            h.key(Qt::Key_Return);
        }) << "List=2" << Check([](Harness& h) { return h.control("List").text() == "dos"; });
        // One Down picks row 0 (1), a mouse click on that same row clicks again (2), and row 2
        // makes 3.
        QTest::newRow("list box: the item picked by arrows, clicked, clicks again") << Act([](Harness& h) {
            h.widget("List")->setFocus();
            h.key(Qt::Key_Down);
            clickRow(h, 0);
            clickRow(h, 2);
        }) << "List=3" << Check([](Harness& h) { return h.control("List").text() == "tres"; });
        // The mouse click into the box counts 1, the typed letters count nothing, and Return
        // counts 1.
        QTest::newRow("text box: typing clicks nothing, Enter clicks the box and nothing else") << Act([](Harness& h) {
            h.clickOn(h.widget("Text"));
            QTest::keyClicks(h.widget("Text"), "hola");
            h.key(Qt::Key_Return);
        }) << "Text=2" << Check([](Harness& h) { return h.control("Text").text() == "hola"; });
        // Other is the cancel button, so Escape clicks it even while the focus is in the text box.
        QTest::newRow("Escape clicks the cancel button, also from a text box") << Act([](Harness& h) {
            h.widget("Text")->setFocus();
            h.key(Qt::Key_Escape);
        }) << "Other=1" << nothing;
        QTest::newRow("frame, and a button in it") << Act([](Harness& h) {
            // The frame is clicked near its left edge; Inner, declared inside it, then gets its
            // own separate Click.
            h.clickOn(h.widget("Frame"), QPoint(5, 90));
            h.clickOn(h.widget("Inner"));
        }) << "Frame=1 Inner=1" << nothing;
        QTest::newRow("a shape lets the click through to the screen") << Act([](Harness& h) {
            // The shape's centre is in window coordinates. Whatever child lies there is clicked in
            // its own coordinates, or the window when there is none; either way only the screen
            // counts.
            const QPoint at = h.widget("Shape")->geometry().center();
            QWidget* under = h.window("A")->childAt(at);
            h.clickOn(under ? under : h.window("A"), under ? under->mapFrom(h.window("A"), at) : at);
        }) << "screen=1" << nothing;
        QTest::newRow("an inactive screen whose activation prompts keeps its Click") << Act([](Harness& h) {
            // After B and then A are shown, B is inactive. The counts are cleared, so only the
            // click on B's Go and the activation it causes remain.
            h.show("B");
            h.show("A");
            h.clicks.clear();
            h.clickOn(h.widget("Go", "B"));
        }) << "Go=1 activate=1" << nothing;
    }
    void realInput()
    {
        QFETCH(Act, act);
        QFETCH(QString, clicks);
        QFETCH(Check, after);
        // A fresh Harness per row starts with empty counts and new screens.
        Harness h;
        act(h);
        // The counts are compared as text, so a missing or extra Click shows by name.
        QCOMPARE(h.counts(), clicks);
        QVERIFY(after(h));
    }

    // The covers' check boxes: a real click ticks the box and shows the notice window; a
    // second one clears the box and leaves the window.
    void coverCheckBoxesOpenTheNotice_data()
    {
        QTest::addColumn<ScreenName>("cover");
        for (const ScreenName cover : {screens::kNumerinaCover, screens::kCalendarCover, screens::kSundialCover})
            QTest::newRow(cover) << cover;
    }
    void coverCheckBoxesOpenTheNotice()
    {
        QFETCH(ScreenName, cover);
        testing::TestApp app;
        app.start();
        Screen& s = app.open(cover);
        QWidget* box = s.control("Check1").widget();
        // A real mouse click at the box's centre, as a user gives it.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(s.control("Check1").value(), 1);
        QVERIFY(app.isVisible(screens::kNotice));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(s.control("Check1").value(), 0);
        // The notice stays visible after the second click, even though the box is cleared.
        QVERIFY(app.isVisible(screens::kNotice));
        QVERIFY(!static_cast<QCheckBox*>(box)->isChecked());
    }
};

// QTEST_MAIN supplies the application object that initTestCase reaches through qApp.
QTEST_MAIN(TestClicks)
#include "test_clicks.moc"
