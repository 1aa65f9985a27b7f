// The screen runtime under the scripted services: the activation rule, the print layout, the
// drawing surface, controls, prompts, failures and the end, on small screens made for the test.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/random.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/runtime.h"
#include "runtime/scripted_services.h"
#include "runtime/text.h"
#include "runtime/user_input.h"
#include "runtime/widgets.h"

using namespace tabulon;

namespace {

// A screen whose handlers the test sets from outside.
class TestScreen final : public Screen {
public:
    using Screen::on;
    using Screen::onActivate;
    using Screen::onClick;
    using Screen::onLoad;
    using Screen::onResize;
    using Screen::Screen;
};

// The list box's three items, read back through the control's text; index 1 gives "dos" and an
// index past the last item gives empty text.
constexpr std::string_view kItems[] = {"uno", "dos", "tres"};

// clang-format off
constexpr ControlDesign kControls[] = {
    button("Go", "Go", 120, 120, 1215, 375),
    button("Plain", "Plain", 120, 600, 1215, 375).back(0xFF0000),
    button("Coloured", "Coloured", 1500, 600, 1215, 375).face(0xFF0000),
    listBox("List", 120, 1200, 1455, 255).list(kItems),
    optionButton("Option1", "Uno", 120, 1600, 1215, 255).on(),
    optionButton("Option2", "Dos", 120, 1900, 1215, 255),
    lineControl("Line1", 3000, 120, 3000, 1200).outline(0xFF0000, 3).black(),
    shapeControl("Shape1", 4000, 120, 1200, 1200),
    label("Hidden", "", 0, 0, 10, 10).invisible(),
    button("Escape", "Volver", 120, 2400, 1215, 375).cancel(),
};
// clang-format on

constexpr ScreenDesign kA{.name = ScreenName("A"),
                          .left = 0,
                          .top = 0,
                          .width = 6000,
                          .height = 4000,
                          .backColor = kWhite,
                          .controls = kControls};
// B and C share A's controls but set no back colour, and differ from each other only in name,
// which lets a factory build B with C's design and be caught.
constexpr ScreenDesign kB{
    .name = ScreenName("B"), .left = 0, .top = 0, .width = 6000, .height = 4000, .controls = kControls};
constexpr ScreenDesign kC{
    .name = ScreenName("C"), .left = 0, .top = 0, .width = 6000, .height = 4000, .controls = kControls};

// Builds a runtime with A, B and C registered, and records into one trail, in the order they
// happen, the service events and each screen's own Activate handler, so a test can compare the
// whole sequence at once.
struct Harness {
    // services is declared before runtime, so it is constructed first and is ready when the
    // runtime receives it.
    Harness() : runtime(services)
    {
        // Each event object becomes one line of the trail: {"event":"load","screen":"A"} becomes
        // "load A", while an event without a screen, such as "prompt" or "end", stays as the bare
        // name.
        services.setEventSink([this](const QJsonObject& e) {
            QString line = e.value("event").toString();
            if (e.contains("screen"))
                line += ' ' + e.value("screen").toString();
            trail << line;
        });
        // The factories run when a screen is first needed, not here; a screen never used stays
        // uncreated, as findCreated shows.
        for (const ScreenDesign* d : {&kA, &kB, &kC})
            runtime.add(*d, [this, d](Runtime& rt) {
                // The raw pointer is kept before the unique_ptr is returned, so handlers can be
                // attached while ownership passes to the caller of the factory.
                auto s = std::make_unique<TestScreen>(rt, *d);
                TestScreen* raw = s.get();
                const QString name = qs(d->name);
                // The screen's own handler writes "Activate" with a capital, so the trail tells it
                // apart from the runtime's "activate" event that comes just before it.
                raw->onActivate([this, name] { trail << "Activate " + name; });
                // setup is read when a screen is built, not when the Harness is made, so a test
                // may assign it after constructing the Harness, as long as it does so before the
                // screens it must reach are built.
                if (setup)
                    setup(*raw);
                return s;
            });
    }
    // The cast holds because every factory in this file builds a TestScreen.
    TestScreen& screen(std::string_view name) { return static_cast<TestScreen&>(runtime.screenNamed(name)); }
    // Runs `body` as a handler of screen `name`, as a click would.
    void handler(std::string_view name, const std::function<void()>& body)
    {
        // Runs through dispatch so activations that show and hide queue are delivered only after
        // the body returns, as they would be after a real click.
        runtime.dispatch(runtime.screenNamed(name), QStringLiteral("test"), body);
    }

    ScriptedServices services;
    Runtime runtime;
    // Filled by the event sink and by the Activate handlers; tests clear it to look only at what
    // follows.
    QStringList trail;
    // Applied to every screen built after it is set, so its handlers reach each screen a test
    // builds later.
    std::function<void(TestScreen&)> setup;
};

// Converts twips to window pixels and drops the alpha byte; at 15 twips per pixel, (3000, 600)
// becomes pixel (200, 40).
QRgb pixelAt(Screen& s, double xTwips, double yTwips)
{
    // The window's image holds the controls and the drawn output together, so one pixel can show
    // either.
    const QImage img = s.window()->image();
    return img.pixel(toPixels(xTwips), toPixels(yTwips)) & 0xFFFFFF;
}

}  // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test slot, so every Harness and surface finds the application already
    // set up.
    void initTestCase() { setUpApplication(*qApp); }

    // A second screen of a name is refused when it is registered; a screen that its factory
    // builds with another design than the one it was registered with, when it is built. Both
    // say which screen.
    void registrationRefusesWhatItCannotKeep()
    {
        // Uses a bare runtime rather than a Harness, because the Harness has already registered A,
        // B and C with factories of its own.
        ScriptedServices services;
        Runtime runtime(services);
        runtime.add(kA);
        // Returns the message of a std::logic_error, or an empty string when the step succeeds;
        // any other exception leaves the test.
        const auto refusal = [](const std::function<void()>& step) {
            try {
                step();
            } catch (const std::logic_error& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        };
        QCOMPARE(refusal([&] { runtime.add(kA, [](Runtime& rt) { return std::make_unique<TestScreen>(rt, kA); }); }),
                 QStringLiteral("the screen A is registered twice"));
        // Registering B with a factory that builds C is accepted; the mismatch only comes to light
        // when B is built, on the next line.
        runtime.add(kB, [](Runtime& rt) { return std::make_unique<TestScreen>(rt, kC); });
        QCOMPARE(refusal([&] { runtime.screen(kB.name); }),
                 QStringLiteral("the screen registered as B is built with the design of C"));
        // The refused build leaves B uncreated, while A can still be built normally.
        QVERIFY(!runtime.findCreated("B"));
        QCOMPARE(runtime.screen(kA.name).name(), "A");
    }

    // show loads A at once, but its activation waits until the handler has returned.
    void showQueuesActivationAfterTheHandler()
    {
        Harness h;
        h.handler("A", [&] {
            h.screen("A").show();
            h.trail << "after show";
        });
        QCOMPARE(h.trail, QStringList({"load A", "after show", "activate A", "Activate A"}));
    }

    // Showing the screen that is already active neither loads it again nor activates it again.
    void showOnTheActiveScreenQueuesNothing()
    {
        Harness h;
        h.handler("A", [&] { h.screen("A").show(); });
        h.trail.clear();
        h.handler("A", [&] { h.screen("A").show(); });
        QVERIFY(h.trail.isEmpty());
    }

    // Both activations wait until the handler has ended, then run in the order the changes were
    // made.
    void hideAndShowInOneHandlerActivatesTwiceInOrder()
    {
        Harness h;
        h.handler("A", [&] { h.screen("A").show(); });
        h.handler("B", [&] { h.screen("B").show(); });
        h.trail.clear();
        // A "Repetir": the screen uncovered by the hiding first, then the screen itself.
        h.handler("B", [&] {
            h.screen("B").hide();
            h.screen("B").show();
            h.trail << "end of handler";
        });
        QCOMPARE(h.trail, QStringList({"end of handler", "activate A", "Activate A", "activate B", "Activate B"}));
        QCOMPARE(h.runtime.activeScreen(), &h.screen("B"));
    }

    // Screens shown in the order A, C, B stack with B on top; hiding B activates C, and
    // visibleScreens lists them from the top down.
    void hidingTheActiveScreenActivatesTheTopMostRemaining()
    {
        Harness h;
        h.handler("A", [&] {
            h.screen("A").show();
            h.screen("C").show();
            h.screen("B").show();
        });
        h.trail.clear();
        h.handler("B", [&] { h.screen("B").hide(); });
        QCOMPARE(h.trail, QStringList({"activate C", "Activate C"}));
        QCOMPARE(h.runtime.visibleScreens(), (std::vector<Screen*>{&h.screen("C"), &h.screen("A")}));
    }

    // Hiding a screen that was never created builds and loads it, but does not activate it.
    void hidingANeverCreatedScreenLoadsItAndLeavesItHidden()
    {
        Harness h;
        bool loaded = false;
        h.setup = [&](TestScreen& s) { s.onLoad([&] { loaded = true; }); };
        h.handler("A", [&] { h.screen("A").show(); });
        h.trail.clear();
        QVERIFY(!h.runtime.findCreated("B"));
        h.handler("A", [&] { h.screen("B").hide(); });
        QVERIFY(loaded);
        QVERIFY(!h.screen("B").visible());
        // Only the load appears in the trail: the screen is loaded and left hidden, with no
        // activation.
        QCOMPARE(h.trail, QStringList({"load B"}));
    }

    // A click on a button of the inactive screen A first delivers A's activation and then the
    // click; a second click, with A now active, delivers only the click.
    void clickOnAnInactiveScreenActivatesItBeforeTheClick()
    {
        Harness h;
        h.setup = [&](TestScreen& s) { s.on("Go", [&h, &s] { h.trail << "Go " + qs(s.name()); }); };
        h.handler("A", [&] {
            h.screen("A").show();
            h.screen("B").show();
        });
        h.trail.clear();
        clickWidget(h.screen("A").control("Go"));
        QCOMPARE(h.trail, QStringList({"activate A", "Activate A", "Go A"}));
        h.trail.clear();
        clickWidget(h.screen("A").control("Go"));
        QCOMPARE(h.trail, QStringList({"Go A"}));
    }

    // The prompt consumes the queued answer; closing it adds no activation of the screen
    // underneath.
    void closingAPromptActivatesNothing()
    {
        Harness h;
        h.handler("A", [&] { h.screen("A").show(); });
        h.trail.clear();
        h.services.queueAnswer("x");
        h.handler("A", [&] { h.services.inputPrompt({"p", "t", "d", {}, {}}); });
        QCOMPARE(h.trail, QStringList({"prompt"}));
    }

    void promptReturns_data()
    {
        QTest::addColumn<QString>("script");  // a: accept the text after it, c: cancel, n: nothing queued
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted answer") << "a1932"
                                         << "1932";
        QTest::newRow("accepted untouched default is the default") << "a09,01,1827"
                                                                   << "09,01,1827";
        QTest::newRow("accepted empty field") << "a"
                                              << "";
        QTest::newRow("cancel") << "c"
                                << "";
        QTest::newRow("no queued answer is a cancel") << "n"
                                                      << "";
    }
    void promptReturns()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Harness h;
        // A script starting with a queues the rest of the text as the answer, c queues a cancel,
        // and n queues nothing at all; the prompt then returns an empty string, just as it does
        // for a cancel.
        if (script.startsWith('a'))
            h.services.queueAnswer(script.mid(1));
        else if (script == "c")
            h.services.queueCancel();
        QCOMPARE(h.services.inputPrompt({"p", "t", "09,01,1827", {}, {}}), expected);
    }

    void printLayout_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("numberText");
        QTest::newRow("positive: blank, digit, blank") << 7.0 << " 7 ";
        QTest::newRow("negative: minus, digit, blank") << -7.0 << "-7 ";
        QTest::newRow("fraction with decimal comma") << 2.5 << " 2,5 ";
    }
    // At (100, 200), print draws the number as one op and "x=" as a second op placed where the
    // number's width ends, then moves to x 0 and one line lower. For 7, " 7 " lands at x 100 and
    // "x=" at 100 plus the width of " 7 ".
    void printLayout()
    {
        QFETCH(double, number);
        QFETCH(QString, numberText);
        Harness h;
        Screen& a = h.screen("A");
        a.setCurrentX(100);
        a.setCurrentY(200);
        a.print({number, "x="});
        const auto& ops = a.surface().ops();
        QCOMPARE(ops.size(), std::size_t(2));
        QCOMPARE(ops[0].text, numberText);
        QCOMPARE(ops[0].x1, 100.0);
        QCOMPARE(ops[0].y1, 200.0);
        QCOMPARE(ops[1].text, QStringLiteral("x="));
        QCOMPARE(ops[1].x1, 100.0 + a.surface().textWidth(numberText));
        QCOMPARE(a.currentX(), 0.0);
        QCOMPARE(a.currentY(), 200.0 + a.surface().lineHeight());
    }

    // The rows cover several faces and sizes with blanks, minus signs, decimal commas and a
    // thousands point.
    void numberWidthsEqualTheShapedWidth_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("sans number") << "MS Sans Serif" << 8.25 << " 99991 ";
        QTest::newRow("sans negative fraction") << "MS Sans Serif" << 8.25 << "-0,4169-0,2084";
        QTest::newRow("mono bold") << "Courier New" << 9.75 << " 1,5557 0,7779";
        QTest::newRow("large sans") << "Arial" << 24.0 << "-12.345,678+";
    }
    void numberWidthsEqualTheShapedWidth()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, text);
        const std::string faceName = face.toStdString();
        PrintSurface surface({faceName, points, Bold}, kBlack);
        // Qt's advance is in pixels; multiplying by 15 gives twips, so a 40 px advance becomes 600
        // twips.
        const double shaped = QFontMetricsF(fontFor({faceName, points, Bold})).horizontalAdvance(text) * 15;
        QCOMPARE(surface.textWidth(text), shaped);
    }

    // An empty print draws nothing but still ends the line: x goes back to 0 and y moves down one
    // line, between 10 and 20 px.
    void emptyPrintOnlyMovesToTheNextLine()
    {
        Harness h;
        Screen& a = h.screen("A");
        a.setCurrentX(500);
        a.print({});
        QVERIFY(a.surface().ops().empty());
        QCOMPARE(a.currentX(), 0.0);
        QVERIFY(a.currentY() > 150 && a.currentY() < 300);  // one line of an 8.25 pt face
    }

    // cls removes the drawn ops and sets the current point to (0, 0) but leaves the controls
    // alone; printing again before the back colour changes shows that setting it clears drawings
    // too.
    void clsAndBackColorEraseDrawingsNotControls()
    {
        Harness h;
        Screen& a = h.screen("A");
        a.printAt(300, 300, {"texto"});
        a.line(0, 0, 100, 100);
        a.cls();
        QVERIFY(a.surface().ops().empty());
        QCOMPARE(a.currentX(), 0.0);
        QCOMPARE(a.currentY(), 0.0);
        QVERIFY(a.control("Go").visible());
        a.printAt(300, 300, {"texto"});
        a.setBackColor(0x000080);
        QVERIFY(a.surface().ops().empty());
    }

    // The text is printed at 3000 twips, which is 200 px, and the scan looks for any non-white
    // pixel in a 60 by 15 px box from there; A's back is white, so any ink there is the text,
    // still present after hide and show in one handler.
    void drawnOutputSurvivesHiding()
    {
        Harness h;
        h.handler("A", [&] {
            h.screen("A").show();
            h.screen("A").printAt(3000, 3000, {"persiste"});
            h.screen("A").hide();
            h.screen("A").show();
        });
        QCOMPARE(h.screen("A").surface().ops().size(), std::size_t(1));
        const QImage img = h.screen("A").window()->image();
        bool inked = false;
        for (int x = 200; x < 260; ++x)
            for (int y = 200; y < 215; ++y)
                inked = inked || (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        QVERIFY(inked);
    }

    // The centre (3000, 3000) is pixel (200, 200); ink 40 px below the centre and none 40 px above
    // shows that angles from pi to 2 pi draw the lower half. The current point ends at the centre.
    void arcFromPiToTwoPiIsTheLowerHalf()
    {
        Harness h;
        Screen& a = h.screen("A");
        a.arc(3000, 3000, 600, std::numbers::pi, 2 * std::numbers::pi);
        const QImage img = a.window()->image();
        auto inkInRow = [&](int y) {
            for (int x = 150; x < 250; ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
            return false;
        };
        QVERIFY(inkInRow(200 + 40));  // 600 twips = 40 px below the centre
        QVERIFY(!inkInRow(200 - 40));
        QCOMPARE(a.currentX(), 3000.0);
        QCOMPARE(a.currentY(), 3000.0);
    }

    // (3000, 600) lies on Line1, which runs from y 120 to 1200; (180, 780) lies inside Plain,
    // which spans x 120 to 1335 and y 600 to 975; (1560, 780) lies inside Coloured, which starts
    // at x 1500.
    void linesAndButtonsLookAsTheirModesSay()
    {
        Harness h;
        Screen& a = h.screen("A");
        QCOMPARE(pixelAt(a, 3000, 600), QRgb(0x000000));  // DrawMode 1: black, not its red
        QCOMPARE(pixelAt(a, 180, 780), QRgb(kGrey));  // standard face whatever BackColor says
        QCOMPARE(pixelAt(a, 1560, 780), QRgb(0xFF0000));  // graphical face shows BackColor
    }

    // With no item selected the text is empty; index 7 is beyond the three items, so the text is
    // empty again rather than an error.
    void listBoxTextIsTheSelectedItem()
    {
        Harness h;
        Control& list = h.screen("A").control("List");
        QCOMPARE(list.text(), std::string());
        list.setListIndex(1);
        QCOMPARE(list.text(), std::string("dos"));
        list.setListIndex(7);
        QCOMPARE(list.text(), std::string());
    }

    // Setting an option that is already on fires no click. Turning Option2 on fires its click and
    // turns Option1 off, and setting Option2 a second time fires nothing more.
    void optionButtonSetInCodeClicksOnlyWhenItWasOff()
    {
        Harness h;
        int clicks1 = 0, clicks2 = 0;
        h.setup = [&](TestScreen& s) {
            s.on("Option1", [&] { ++clicks1; });
            s.on("Option2", [&] { ++clicks2; });
        };
        Screen& a = h.screen("A");
        a.control("Option1").setValue(1);  // already on
        QCOMPARE(clicks1, 0);
        a.control("Option2").setValue(1);
        QCOMPARE(clicks2, 1);
        QCOMPARE(a.control("Option1").value(), 0);
        a.control("Option2").setValue(1);
        QCOMPARE(clicks2, 1);
        // A user's click on the button that is on clicks again.
        clickWidget(a.control("Option2"));
        QCOMPARE(clicks2, 2);
    }

    // Escape on the active screen clicks the control designed as cancel, here the Volver button.
    void escapeClicksTheCancelButtonOfTheActiveScreen()
    {
        Harness h;
        int clicks = 0;
        h.setup = [&](TestScreen& s) { s.on("Escape", [&] { ++clicks; }); };
        h.handler("A", [&] { h.screen("A").show(); });
        pressKey(h.screen("A"), Qt::Key_Escape);
        QCOMPARE(clicks, 1);
    }

    void untrappedFailureEndsOnlyItsHandler()
    {
        Harness h;
        QStringList failures;
        // This sink replaces the one the Harness set up and keeps only failure events, each
        // written as handler name and kind.
        h.services.setEventSink([&](const QJsonObject& e) {
            if (e.value("event") == "failure")
                failures << e.value("handler").toString() + ' ' + e.value("kind").toString();
        });
        h.setup = [&](TestScreen& s) {
            s.on("Go", [&s] {
                s.control("Go").setCaption("changed");
                throw RuntimeFailure(FailureKind::DivisionByZero);
            });
        };
        h.handler("A", [&] { h.screen("A").show(); });
        clickWidget(h.screen("A").control("Go"));
        QCOMPARE(failures, QStringList({"Go_Click division by zero"}));
        // The caption change made before the throw remains; only the rest of the handler is
        // skipped, and the runtime and the screen carry on.
        QCOMPARE(h.screen("A").control("Go").caption(), std::string("changed"));
        QVERIFY(!h.runtime.ended());
        QVERIFY(h.screen("A").visible());
    }

    // end returns control out of the handler at once, so the line after it never runs; every
    // screen is hidden and the trail's last event is "end".
    void endStopsTheHandlerAndEverythingAfter()
    {
        Harness h;
        bool after = false;
        int ticks = 0;
        h.setup = [&](TestScreen& s) {
            s.on("Go", [&] {
                h.runtime.end();
                after = true;
            });
        };
        h.handler("A", [&] {
            h.screen("A").show();
            h.screen("B").show();
        });
        // Started before the end, this timer would have ticked ten times at 100 ms over the next
        // 1000 ms, yet after end it gives none.
        auto timer = h.services.startTimer(100, [&] { ++ticks; });
        clickWidget(h.screen("A").control("Go"));
        QVERIFY(h.runtime.ended());
        QVERIFY(!after);
        QVERIFY(h.runtime.visibleScreens().empty());
        QVERIFY(!h.screen("A").window()->isVisible());
        h.services.advance(1000);
        QCOMPARE(ticks, 0);
        QCOMPARE(h.trail.last(), QStringLiteral("end"));
    }

    // A tick that comes while a handler waits in a dialog (here: calls from inside the handler,
    // as the dialog's event loop makes them) runs at once, followed by the activations it
    // caused; those queued before it wait for the handler. A tick of the timer whose own tick
    // is waiting is held, once however often it comes, until that tick has ended.
    void ticksUnderADialogRunAtOnceButNotInsideTheirOwn()
    {
        Harness h;
        int ticks = 0;
        bool dialogInTick = false;
        // Static storage is needed because a constexpr design can only refer to arrays that have a
        // constant address.
        static constexpr ControlDesign kTimerControls[] = {timer("Tick")};
        static constexpr ScreenDesign kT{
            .name = ScreenName("T"), .width = 1000, .height = 1000, .controls = kTimerControls};
        Control* t = nullptr;
        h.runtime.add(kT, [&](Runtime& rt) {
            auto s = std::make_unique<TestScreen>(rt, kT);
            s->on("Tick", [&] {
                h.trail << QStringLiteral("Tick %1").arg(++ticks);
                // In the first phase, the first tick shows C; its activation is delivered straight
                // after the tick, while B's, queued before the tick, waits for the end of A's
                // handler.
                if (ticks == 1 && !dialogInTick)
                    h.screen("C").show();
                // In the second phase the tick makes two ticks of its own while still running;
                // they are held and run as one Tick 2 after this tick has ended.
                if (dialogInTick && ticks == 1) {
                    h.runtime.timerTick(*t);
                    h.runtime.timerTick(*t);
                    h.trail << "dialog closed";
                }
            });
            return s;
        });
        // Building T here makes its timer control exist before any tick is sent to it.
        t = &h.runtime.screen(kT.name).control("Tick");
        h.screen("A");
        h.trail.clear();
        h.handler("A", [&] {
            h.screen("B").show();
            h.trail << "dialog opens";
            h.runtime.timerTick(*t);
            h.runtime.timerTick(*t);
            h.trail << "dialog closed";
        });
        QCOMPARE(h.trail,
                 QStringList({"load B", "dialog opens", "Tick 1", "load C", "activate C", "Activate C", "Tick 2",
                              "dialog closed", "activate B", "Activate B"}));
        QCOMPARE(h.runtime.activeScreen(), &h.screen("C"));  // what the tick showed stays on top

        h.trail.clear();
        ticks = 0;
        dialogInTick = true;
        h.runtime.timerTick(*t);
        QCOMPARE(h.trail, QStringList({"Tick 1", "dialog closed", "Tick 2"}));
    }

    // The first display runs the resize handler with a normal state; a minimise made during a
    // handler waits and runs the resize only after that handler returns.
    void minimisingDuringAHandlerResizesAfterIt()
    {
        Harness h;
        static constexpr ScreenDesign kTitled{
            .name = ScreenName("Clock"), .width = 3000, .height = 1000, .window = WindowKind::Titled};
        QStringList resizes;
        h.runtime.add(kTitled, [&](Runtime& rt) {
            auto s = std::make_unique<TestScreen>(rt, kTitled);
            TestScreen* raw = s.get();
            s->onResize(
                [&resizes, raw] { resizes << (raw->windowState() == WindowState::Minimized ? "min" : "normal"); });
            return s;
        });
        h.handler("Clock", [&] { h.runtime.screen(kTitled.name).show(); });
        QCOMPARE(resizes, QStringList({"normal"}));  // the first display
        h.handler("A", [&] {
            h.runtime.userMinimize(h.runtime.screen(kTitled.name), true);  // while a prompt is open
            QCOMPARE(resizes.size(), 1);
        });
        QCOMPARE(resizes, QStringList({"normal", "min"}));
    }

    // Timer a fires at 300 and 600; timer b, started at 100, fires at 350 and 600; at 600 a runs
    // before b.
    void timersTickInVirtualTime()
    {
        Harness h;
        QStringList order;
        auto a = h.services.startTimer(300, [&] { order << "a"; });
        h.services.advance(100);
        auto b = h.services.startTimer(250, [&] { order << "b"; });
        h.services.advance(600);  // a at 300, 600; b at 350, 600
        QCOMPARE(order, QStringList({"a", "b", "a", "b"}));
    }

    // 23:59:59 is 86399 s; adding 1.5 s gives 86400.5, which wraps past midnight to 0.5.
    void clockWrapsAtMidnight()
    {
        ScriptedServices s;
        s.setClock(23, 59, 59);
        s.advance(1500);
        QCOMPARE(s.secondsSinceMidnight(), 0.5);
    }

    // Each fraction lies in [0, 1) and, scaled by 2^24, is a whole number. Reseeding twice with
    // the same value gives different results because the current state is mixed in, while two
    // generators in the same state reseeded the same way agree.
    void randomFractionsHave24BitsAndReseedsMix()
    {
        RandomGenerator g;
        g.reset(42);
        for (int i = 0; i < 1000; ++i) {
            const float f = g.next();
            QVERIFY(f >= 0.0f && f < 1.0f);
            QCOMPARE(std::ldexp(double(f), 24), std::floor(std::ldexp(double(f), 24)));
        }
        RandomGenerator a, b;
        a.reset(7);
        b.reset(7);
        a.reseed(1234.5);
        const float first = a.next();
        a.reseed(1234.5);  // the same seed again, within one tick of the clock
        const float second = a.next();
        QVERIFY(first != second);
        b.reseed(1234.5);
        QCOMPARE(b.next(), first);  // repeatable from a fixed state
    }

    void theSymbolFaceShowsGreekOnLatinKeys()
    {
        // The substitute symbol face keeps the classic encoding: its glyph for the key F is Φ,
        // for p is π. The letters must come from it, not from a fallback face.
        const QFont symbol = fontFor({"Symbol", 12, Regular});
        // Every Latin letter must have a glyph in the face itself, while the Unicode capital phi
        // must not.
        const QFontMetrics fm(symbol);
        for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
            QVERIFY2(fm.inFont(c), qPrintable(QString(c)));
        QVERIFY(!fm.inFontUcs4(0x03A6));  // no Unicode Φ of its own: F is the way to it
    }

    void everyDesignFaceResolvesToItsInstalledFamily_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        // Makes one data row per mapping, named after its design face.
        for (const FaceMapping& m : faceMappings())
            QTest::newRow(std::string(m.designFace).c_str()) << qs(m.designFace) << qs(m.family);
    }
    void everyDesignFaceResolvesToItsInstalledFamily()
    {
        QFETCH(QString, face);
        QFETCH(QString, family);
        // Qt names the foundry after the family when several provide it: "C059 [UKWN]".
        const auto familyOf
            = [](const QFont& font) { return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0); };
        QCOMPARE(familyOf(fontFor({face.toStdString(), 12, Regular})), family);
        QCOMPARE(familyOf(QFont(face)), family);  // the substitution, for any other use
    }
};

// Creates the application and runs every private slot in turn; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestRuntime)
#include "test_runtime.moc"
