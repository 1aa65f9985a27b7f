// Covers, indices, observations and the confirmation screens: where every navigating control
// leads, the notice window, and the screens' own handlers (activation, load and Esc).
#include <QtTest>

#include "alarm/screens.h"
#include "app_fixture.h"
#include "names/alarm.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/sundials.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "test_helpers.h"
#include "toolbox/screens.h"

using tabulon::Control;
using tabulon::ControlDesign;
using tabulon::NavStep;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::Click;
using tabulon::testing::Clicks;
using tabulon::testing::stepsText;
using tabulon::testing::TestApp;

namespace {

using Screens = QList<tabulon::ScreenName>;

// The application with the given screens shown in order, events cleared.
void openAll(TestApp& app, const Screens& names)
{
    // The expected visible lists in these tests always end with the start screen, so start() has
    // to run before any open() stacks screens above it.
    app.start();
    for (const tabulon::ScreenName name : names)
        app.open(name);
    // Clearing here means a test's trail holds only what its own clicks and keys cause. For
    // example, navigationTable can then expect exactly {"end"} after a "Salir" click.
    app.clearEvents();
}

// The design names of the screens of Tabulon, sorted, as the headers of src/names/ declare them
// (inline constexpr ScreenName kEasterSunday{"Form25"};), one a line.
QStringList declaredScreens()
{
    QStringList names;
    // TABULON_NAMES_DIR is a macro that the build must define as the path of the names headers.
    // Without it, this line does not compile.
    const QDir dir(QStringLiteral(TABULON_NAMES_DIR));
    // Because of MultilineOption, ^ anchors at each line start, so every declaration in a header
    // is matched, not only the first. A declaration split over two lines or spaced differently is
    // not matched, and its screen then goes missing from the list.
    const QRegularExpression declaration(QStringLiteral(R"re(^inline constexpr ScreenName k\w+\{"(\w+)"\};)re"),
                                         QRegularExpression::MultilineOption);
    // Only regular *.h files are read. The order entryList returns does not matter, since the list
    // is sorted at the end.
    for (const QString& header : dir.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile f(dir.filePath(header));
        // If any header cannot be read, the whole list comes back empty instead of partial.
        // targetsAreScreens then fails on its kEasterSunday check rather than comparing against a
        // short list.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QRegularExpressionMatch& m : declaration.globalMatch(QString::fromUtf8(f.readAll())))
            names << m.captured(1);
    }
    // The list is sorted the same way as the registered names, so QCOMPARE checks membership and
    // count together. Duplicates are kept, so a name declared twice makes the comparison fail
    // unless it is also registered twice.
    names.sort();
    return names;
}

}  // namespace

// QtTest runs the private slots in declaration order. initTestCase runs first, and each xxx_data
// slot feeds rows to the test slot of the same name, which runs once per row.
class TestNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This runs once, before the first test, on the QApplication that QTEST_MAIN creates. Every
    // TestApp built afterwards shares that application.
    void initTestCase() { tabulon::setUpApplication(*qApp); }

    void navigationTable_data();
    void navigationTable();
    void targetsAreScreens();
    void salirEndsAtOnce_data();
    void salirEndsAtOnce();
    void noticeWindow_data();
    void noticeWindow();
    void noticeWindowIsShared();
    void teasersWithoutClick_data();
    void teasersWithoutClick();
    void escapeKey_data();
    void escapeKey();
    void retypeIndexIsNumerina_data();
    void retypeIndexIsNumerina();
    void numerinaErrorHidesItsProgram_data();
    void numerinaErrorHidesItsProgram();
    void calendarErrorHidesOnlyOnce();
};

// Each row pairs a screen and a control's design name with the exact text stepsText() gives for
// its steps. The caption appears only in the row name, to make failures readable and row names
// unique.
void TestNavigation::navigationTable_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("steps");

    // The row name is "<screen> <control> <caption>". The control is stored as a QString and
    // turned back into a std::string when it is looked up.
    const auto row = [](tabulon::ScreenName screen, const char* control, const char* caption, const QString& steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(qs(screen), control, caption)))
            << screen << QString(control) << steps;
    };
    // The steps as stepsText() writes them.
    const auto show = [](tabulon::ScreenName screen) { return "show " + qs(screen); };
    // In a multi-step cell, steps are joined with ", " in the order the design runs them. For
    // example, "hide X, show Y" hides X before showing Y.
    const auto hide = [](tabulon::ScreenName screen) { return "hide " + qs(screen); };
    // The start screen's menu opens the covers.
    row(tabulon::screens::kStart, "Label2", "Fechario", show(tabulon::screens::kCalendarCover));
    row(tabulon::screens::kStart, "Label3", "Relojes solares", show(tabulon::screens::kSundialCover));
    row(tabulon::screens::kStart, "Label4", "Numerina", show(tabulon::screens::kNumerinaCover));
    // "end" is the whole text of a step list that ends the application. navigationTable branches
    // on this exact string.
    row(tabulon::screens::kStart, "Label5", "Salir", "end");

    row(tabulon::screens::kNumerinaCover, "Command1", "Salir", "end");
    row(tabulon::screens::kNumerinaCover, "Command2", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kNumerinaCover, "Command3", "Alarma", show(tabulon::screens::kAlarmExplanation));
    row(tabulon::screens::kNumerinaCover, "Command4", "Programas", show(tabulon::screens::kStart));

    row(tabulon::screens::kNumerinaIndex, "Command1", "Salir", "end");
    row(tabulon::screens::kNumerinaIndex, "Command12", "Programas", show(tabulon::screens::kStart));
    row(tabulon::screens::kNumerinaIndex, "Label2", "Pirámide", show(tabulon::screens::kPyramidIndex));
    row(tabulon::screens::kNumerinaIndex, "Label1", "primos", show(tabulon::screens::kPrimeRange));
    row(tabulon::screens::kNumerinaIndex, "Label3", "Descomposición", show(tabulon::screens::kFactorisation));
    row(tabulon::screens::kNumerinaIndex, "Label4", "Loto", show(tabulon::screens::kLottery));
    row(tabulon::screens::kNumerinaIndex, "Label5", "Polígonos", show(tabulon::screens::kPolygons));
    row(tabulon::screens::kNumerinaIndex, "Label6", "Diferencias horarias", show(tabulon::screens::kTimeDifference));
    row(tabulon::screens::kNumerinaIndex, "Label7", "Bicicletas", show(tabulon::screens::kBicycles));
    row(tabulon::screens::kNumerinaIndex, "Label8", "temperaturas", show(tabulon::screens::kTemperatures));
    row(tabulon::screens::kNumerinaIndex, "Label10", "Quiniela", show(tabulon::screens::kFootballPool));
    row(tabulon::screens::kNumerinaIndex, "Label9", "coordenadas", show(tabulon::screens::kCoordinates));
    row(tabulon::screens::kNumerinaIndex, "Label11", "palillos", show(tabulon::screens::kSticks));

    row(tabulon::screens::kPyramidIndex, "Command1", "Salir", "end");
    row(tabulon::screens::kPyramidIndex, "Command2", "Seguir", show(tabulon::screens::kGoldenSection));
    row(tabulon::screens::kPyramidIndex, "Command3", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kPyramidIndex, "Command4", "Portada principal", show(tabulon::screens::kNumerinaCover));
    row(tabulon::screens::kPyramidIndex, "Command5", "Sección áurea", show(tabulon::screens::kGoldenSection));
    row(tabulon::screens::kPyramidIndex, "Command6", "Diferencias", show(tabulon::screens::kPyramidComparison));
    row(tabulon::screens::kPyramidIndex, "Command7", "Construya", show(tabulon::screens::kPyramidCalculator));

    row(tabulon::screens::kCalendarCover, "Command4", "Alarma", show(tabulon::screens::kAlarmExplanation));
    row(tabulon::screens::kCalendarCover, "Label4", "Indice", show(tabulon::screens::kCalendarIndex));
    row(tabulon::screens::kCalendarCover, "Label5", "Observaciones", show(tabulon::screens::kCalendarObservations));
    row(tabulon::screens::kCalendarCover, "Label6", "Salir", "end");
    row(tabulon::screens::kCalendarCover, "Label7", "Programas", show(tabulon::screens::kStart));

    row(tabulon::screens::kCalendarIndex, "Label25", "OBSERVACIONES", show(tabulon::screens::kCalendarObservations));
    row(tabulon::screens::kCalendarIndex, "Label26", "Programas", show(tabulon::screens::kStart));
    row(tabulon::screens::kCalendarIndex, "Label27", "Salir", "end");
    row(tabulon::screens::kCalendarIndex, "Label16", "Almanario", show(tabulon::screens::kMonthSheet));
    row(tabulon::screens::kCalendarIndex, "Label17", "Diferencia en días", show(tabulon::screens::kDaysBetween));
    row(tabulon::screens::kCalendarIndex, "Label18", "Día anual", show(tabulon::screens::kDayOfYear));
    row(tabulon::screens::kCalendarIndex, "Label19", "Fecha mensual", show(tabulon::screens::kDateOfYearDay));
    row(tabulon::screens::kCalendarIndex, "Label20", "Pascua", show(tabulon::screens::kEasterSunday));
    row(tabulon::screens::kCalendarIndex, "Label21", "Jubileos", show(tabulon::screens::kJubilees));
    row(tabulon::screens::kCalendarIndex, "Label22", "Treces", show(tabulon::screens::kThirteenths));
    row(tabulon::screens::kCalendarIndex, "Label23", "Coincidencias", show(tabulon::screens::kWeekdayCoincidences));
    row(tabulon::screens::kCalendarIndex, "Label24", "Otro calendario", show(tabulon::screens::kWeekday));
    // These three labels on the calendar index jump straight to a calendar tool. The other
    // decorative labels of the index appear in teasersWithoutClick, where a click must do nothing.
    row(tabulon::screens::kCalendarIndex, "Label9", "teaser 185", show(tabulon::screens::kEasterSunday));
    row(tabulon::screens::kCalendarIndex, "Label10", "teaser 27408", show(tabulon::screens::kThirteenths));
    row(tabulon::screens::kCalendarIndex, "Label12", "teaser Mozart", show(tabulon::screens::kJubilees));

    // The observations screen hides itself before showing the index, so afterwards it is not
    // merely covered but gone from the visible list.
    row(tabulon::screens::kCalendarObservations, "Command1", "Indice",
        hide(tabulon::screens::kCalendarObservations) + ", " + show(tabulon::screens::kCalendarIndex));
    row(tabulon::screens::kCalendarObservations, "Command2", "Salir", "end");

    row(tabulon::screens::kSundialCover, "Command1", "Observaciones", show(tabulon::screens::kSundialObservations));
    row(tabulon::screens::kSundialCover, "Command2", "Esquema", show(tabulon::screens::kDialScheme));
    row(tabulon::screens::kSundialCover, "Command3", "Ejecutar", show(tabulon::screens::kSundialIndex));
    row(tabulon::screens::kSundialCover, "Command4", "Ecuación del tiempo", show(tabulon::screens::kEquationOfTime));
    row(tabulon::screens::kSundialCover, "Command5", "Salir", "end");
    row(tabulon::screens::kSundialCover, "Command6", "Alarma", show(tabulon::screens::kAlarmExplanation));
    row(tabulon::screens::kSundialCover, "Command7", "Programas", show(tabulon::screens::kStart));

    row(tabulon::screens::kSundialIndex, "Command1", "Valores H", show(tabulon::screens::kHorizontalValues));
    row(tabulon::screens::kSundialIndex, "Command2", "Valores V", show(tabulon::screens::kVerticalValues));
    row(tabulon::screens::kSundialIndex, "Command3", "Portada",
        hide(tabulon::screens::kSundialIndex) + ", " + show(tabulon::screens::kSundialCover));
    row(tabulon::screens::kSundialIndex, "Command4", "Salir", "end");

    // A lone hide returns to whatever was under the retype screen. navigationTable checks this
    // through its Hide branch: the next screen down becomes active.
    row(tabulon::screens::kRetype, "Command1", "Volver", hide(tabulon::screens::kRetype));
    row(tabulon::screens::kRetype, "Command2", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kRetype, "Command3", "Salir", "end");
    // Hiding and then showing the same tool brings it back fresh on top. navigationTable skips the
    // hide check for this screen because the last step shows it again.
    row(tabulon::screens::kPrimeRangeError, "Command2", "Repetir",
        hide(tabulon::screens::kPrimeRange) + ", " + show(tabulon::screens::kPrimeRange));
    row(tabulon::screens::kPrimeRangeError, "Command3", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kPrimeRangeError, "Command1", "Salir", "end");
    row(tabulon::screens::kFactorisationError, "Command2", "Repetir",
        hide(tabulon::screens::kFactorisation) + ", " + show(tabulon::screens::kFactorisation));
    row(tabulon::screens::kFactorisationError, "Command3", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kFactorisationError, "Command1", "Salir", "end");
    row(tabulon::screens::kPyramidCancel, "Command1", "Volver", hide(tabulon::screens::kPyramidCancel));
    row(tabulon::screens::kPyramidCancel, "Command2", "Cancelar", show(tabulon::screens::kPyramidIndex));
    // Only "Repetir" is listed for the polygon reminder; the table has no other control row for
    // that screen.
    row(tabulon::screens::kPolygonReminder, "Command1", "Repetir", show(tabulon::screens::kPolygons));
    row(tabulon::screens::kBicycleReminder, "Command3", "Repetir", show(tabulon::screens::kBicycles));
    row(tabulon::screens::kBicycleReminder, "Command1", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kBicycleReminder, "Command2", "Salir", "end");
    row(tabulon::screens::kCalendarRetype, "Command3", "Volver", hide(tabulon::screens::kCalendarRetype));
    row(tabulon::screens::kCalendarRetype, "Command1", "Indice", show(tabulon::screens::kCalendarIndex));
    row(tabulon::screens::kCalendarRetype, "Command2", "Salir", "end");
    row(tabulon::screens::kCoordinatesError, "Command1", "Repetir", show(tabulon::screens::kCoordinates));
    row(tabulon::screens::kCoordinatesError, "Command2", "Indice", show(tabulon::screens::kNumerinaIndex));
    row(tabulon::screens::kCoordinatesError, "Command3", "Salir", "end");
}

// Each control carries exactly the steps of the table. Clicked, it ends the application at once,
// or leaves its targets shown and hidden as the steps say.
void TestNavigation::navigationTable()
{
    QFETCH(tabulon::ScreenName, screen);
    QFETCH(QString, control);
    QFETCH(QString, steps);

    TestApp app;
    // Only the screen under test is opened above the start screen, so `before` below is that
    // screen followed by the start screen.
    openAll(app, {screen});
    const std::string name = control.toStdString();
    // The start screen's menu labels act only after Label18 has been clicked. The events that
    // click causes are cleared so the "end" branch can still expect a trail of exactly {"end"}.
    if (screen == tabulon::screens::kStart) {
        app.click(screen, "Label18");  // "Seguir": the menu
        app.clearEvents();
    }
    const Control& c = app.control(screen, name);
    // The design is checked first, so a wrong target shows up as a text mismatch even when
    // clicking it would appear to work.
    QCOMPARE(stepsText(c.design()), steps);

    // Each Show and Hide target is checked against the runtime before the click, so a misspelt
    // screen fails here instead of silently doing nothing.
    for (const NavStep& step : c.design().steps)
        if (step.op == NavStep::Op::Show || step.op == NavStep::Op::Hide)
            QVERIFY2(app.runtime.knows(step.screen), qPrintable(qs(step.screen)));
    // visible() lists the topmost screen first. The Hide branch relies on this: the screen just
    // after the hidden one in this list is the one that should become active.
    const QStringList before = app.visible();

    app.click(screen, name);

    // After "end" nothing may remain visible, and the trail must hold only the end. Any activation
    // or show recorded after it would make the QCOMPARE fail.
    if (steps == "end") {
        QVERIFY(app.runtime.ended());
        QVERIFY(app.visible().isEmpty());
        QCOMPARE(app.trail(), QStringList{"end"});
        return;
    }
    QVERIFY(!app.runtime.ended());
    // The last step decides what the user sees; a hidden screen that is not shown again stays
    // hidden. A shown screen with activation work may go on to other screens (a tool asks, and
    // a cancelled prompt leads to its error screen): its activation having run is the proof.
    const NavStep* last = nullptr;
    // Steps of kind None are skipped, so `last` points to the final step that actually shows or
    // hides something.
    for (const NavStep& step : c.design().steps)
        if (step.op != NavStep::Op::None)
            last = &step;
    // For "hide kPrimeRange, show kPrimeRange", the hide is excluded from this check because the
    // last step shows that same screen again.
    for (const NavStep& step : c.design().steps)
        if (step.op == NavStep::Op::Hide && step.screen != last->screen)
            QVERIFY2(!app.isVisible(step.screen), step.screen);
    if (last->op == NavStep::Op::Hide) {
        QVERIFY(!app.isVisible(last->screen));
        // Example: with before = {Retype, Start} and last = hide Retype, indexOf gives 0, so
        // Start, at index 1, must be active.
        QCOMPARE(app.active(), before.at(before.indexOf(qs(last->screen)) + 1));
    } else if (app.screen(last->screen).hasActivate()) {
        // A screen with an activation handler may move on to another screen, such as a prompt or
        // an error screen. For such screens, the trail entry "activate <name>" is taken as proof
        // that the show happened, and which screen is on top is not checked.
        QVERIFY2(app.trail().contains("activate " + qs(last->screen)), qPrintable(app.trail().join(" | ")));
    } else {
        // A plain show must leave its target both active and at the head of the visible list.
        QCOMPARE(app.active(), qs(last->screen));
        QCOMPARE(app.visible().first(), qs(last->screen));
    }
}

// Every screen whose name is declared is registered, and no other (a program's list that misses
// a source, or a source's name that no header declares); a typo in a screen name would make a
// control silently do nothing: every screen named in any design must be one of them.
void TestNavigation::targetsAreScreens()
{
    TestApp app;
    QStringList registered;
    for (tabulon::ScreenName name : app.runtime.screenNames())
        registered << qs(name);
    // The names are sorted to match declaredScreens(), so the comparison ignores registration
    // order.
    registered.sort();
    const QStringList declared = declaredScreens();
    // This guards the comparison against an empty declared list, for example when the regex
    // matches nothing or a header cannot be read.
    QVERIFY(declared.contains(qs(tabulon::screens::kEasterSunday)));
    QCOMPARE(registered, declared);
    // Every Show and Hide target of every control on every registered screen must be a registered
    // name. The failure message names the screen, the control and the bad target.
    for (tabulon::ScreenName name : app.runtime.screenNames()) {
        for (const auto& control : app.screen(name).controls())
            for (const NavStep& step : control->design().steps)
                if (step.op == NavStep::Op::Show || step.op == NavStep::Op::Hide)
                    QVERIFY2(registered.contains(qs(step.screen)),
                             qPrintable(
                                 QStringLiteral("%1 %2 names %3").arg(qs(name), qs(control->name()), qs(step.screen))));
    }
}

void TestNavigation::salirEndsAtOnce_data()
{
    // Each click names the screen it is aimed at. salirEndsAtOnce checks that this screen is
    // visible and active, or sits under the notice window, before clicking.
    QTest::addColumn<Clicks>("clicks");  // each on the active screen

    using namespace tabulon::screens;
    // Every path begins with Label18 on the start screen, which the menu labels require before
    // they respond.
    QTest::newRow("Numerina, pyramid index") << Clicks{{kStart, "Label18"},
                                                       {kStart, "Label4"},
                                                       {kNumerinaCover, "Command2"},
                                                       {kNumerinaIndex, "Label2"},
                                                       {kPyramidIndex, "Command1"}};
    QTest::newRow("Fechario, index") << Clicks{
        {kStart, "Label18"}, {kStart, "Label2"}, {kCalendarCover, "Label4"}, {kCalendarIndex, "Label27"}};
    QTest::newRow("Fechario, observations") << Clicks{{kStart, "Label18"},
                                                      {kStart, "Label2"},
                                                      {kCalendarCover, "Label4"},
                                                      {kCalendarIndex, "Label25"},
                                                      {kCalendarObservations, "Command2"}};
    QTest::newRow("sundials, calculators index")
        << Clicks{{kStart, "Label18"}, {kStart, "Label3"}, {kSundialCover, "Command3"}, {kSundialIndex, "Command4"}};
    // "Programas" returns to the start screen, where Label5 ("Salir") must still end the
    // application at once.
    QTest::newRow("back on the menu after a cover")
        << Clicks{{kStart, "Label18"}, {kStart, "Label3"}, {kSundialCover, "Command7"}, {kStart, "Label5"}};
    // Check1 raises the notice window above the cover. "Salir" on the cover must still end
    // everything, which is why the loop also accepts the notice window as the active screen.
    QTest::newRow("notice window up") << Clicks{
        {kStart, "Label18"}, {kStart, "Label2"}, {kCalendarCover, "Check1"}, {kCalendarCover, "Label6"}};
}

// Reached by the user's own clicks, "Salir" ends everything at once: no screen stays, no
// activation runs after it, and further clicks do nothing.
void TestNavigation::salirEndsAtOnce()
{
    QFETCH(Clicks, clicks);

    TestApp app;
    // Only start() is called here, not openAll, so every screen is reached through the user's
    // clicks and no direct opens are involved.
    app.start();
    for (const Click& click : clicks) {
        const QString where = qs(click.screen) + ' ' + click.control;
        // Each screen was reached by the clicks before; only the notice window may stand above.
        QVERIFY2(app.active() == qs(click.screen) || app.active() == qs(tabulon::screens::kNotice), qPrintable(where));
        QVERIFY(app.isVisible(click.screen));
        // Events are cleared before each click, so after the loop the trail holds only what the
        // last click ("Salir") caused.
        app.clearEvents();
        app.click(click.screen, click.control);
    }
    QVERIFY(app.runtime.ended());
    QVERIFY(app.visible().isEmpty());
    QCOMPARE(app.trail(), QStringList{"end"});

    // A click after the end must do nothing: no screen reappears and no event is recorded.
    app.clearEvents();
    app.click(tabulon::screens::kStart, "Label4");
    QVERIFY(app.visible().isEmpty());
    QVERIFY(app.trail().isEmpty());
}

void TestNavigation::noticeWindow_data()
{
    // Each of the three covers has its own Check1, and all of them drive the same notice window.
    QTest::addColumn<tabulon::ScreenName>("cover");
    QTest::newRow("Numerina") << tabulon::screens::kNumerinaCover;
    QTest::newRow("Fechario") << tabulon::screens::kCalendarCover;
    QTest::newRow("sundials") << tabulon::screens::kSundialCover;
}

// The first check shows the notice window on top; unchecking leaves it where it is, under the
// cover the click activated; checking again brings it to the front.
void TestNavigation::noticeWindow()
{
    QFETCH(tabulon::ScreenName, cover);

    TestApp app;
    openAll(app, {cover});
    const tabulon::ScreenName name = cover;
    Control& box = app.control(name, "Check1");

    // The first click sets the box to 1. Stacking then goes notice, cover, start from the top.
    app.click(name, "Check1");
    QCOMPARE(box.value(), 1);
    QCOMPARE(app.active(), qs(tabulon::screens::kNotice));
    QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kNotice), qs(cover), qs(tabulon::screens::kStart)}));

    // The second click sets the box to 0. The cover comes above the notice window, which stays
    // visible in second place.
    app.click(name, "Check1");
    QCOMPARE(box.value(), 0);
    QCOMPARE(app.active(), qs(cover));
    QCOMPARE(app.visible(), (QStringList{qs(cover), qs(tabulon::screens::kNotice), qs(tabulon::screens::kStart)}));

    // The third click sets the box back to 1, and the notice window is on top again, as it was
    // after the first click.
    app.click(name, "Check1");
    QCOMPARE(box.value(), 1);
    QCOMPARE(app.active(), qs(tabulon::screens::kNotice));
    QCOMPARE(app.visible(), (QStringList{qs(tabulon::screens::kNotice), qs(cover), qs(tabulon::screens::kStart)}));
}

// One notice window for the three covers: printed once, when created, and every line of it
// inside the little white window.
void TestNavigation::noticeWindowIsShared()
{
    TestApp app;
    openAll(app, {tabulon::screens::kNumerinaCover});
    app.click(tabulon::screens::kNumerinaCover, "Check1");
    // The notice window loads on its first show. The check at the end of this test confirms that a
    // later cover reuses it without loading it again.
    QVERIFY(app.trail().contains("load " + qs(tabulon::screens::kNotice)));
    // The calendar cover is opened above the Numerina cover and the notice window, so its Check1
    // has to raise the existing window.
    app.open(tabulon::screens::kCalendarCover);
    app.clearEvents();
    app.click(tabulon::screens::kCalendarCover, "Check1");
    QCOMPARE(app.visible(),
             (QStringList{qs(tabulon::screens::kNotice), qs(tabulon::screens::kCalendarCover),
                          qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)}));
    // The trail was cleared after the first load, so a second "load" entry here would mean a
    // second notice window had been built.
    QVERIFY(!app.trail().contains("load " + qs(tabulon::screens::kNotice)));

    Screen& notice = app.screen(tabulon::screens::kNotice);
    QCOMPARE(notice.backColor(), tabulon::kWhite);
    QCOMPARE(notice.design().window, tabulon::WindowKind::Notice);
    const auto& ops = notice.surface().ops();
    // The notice window draws exactly five operations, each of them text.
    QCOMPARE(ops.size(), std::size_t(5));
    for (const auto& op : ops) {
        QCOMPARE(op.kind, tabulon::DrawOp::Kind::Text);
        QVERIFY(!op.text.trimmed().isEmpty());
        QVERIFY2(op.x1 >= 0 && op.x1 + notice.surface().textWidth(op.text) <= notice.design().width,
                 qPrintable(op.text));
        QVERIFY2(op.y1 >= 0 && op.y1 + notice.surface().lineHeight() <= notice.design().height, qPrintable(op.text));
    }
}

void TestNavigation::teasersWithoutClick_data()
{
    QTest::addColumn<QString>("label");
    // Label9, Label10 and Label12 are left out of this list because navigationTable gives them
    // targets.
    for (const char* label : {"Label4", "Label5", "Label7", "Label8", "Label6", "Label15", "Label11", "Label14",
                              "Label3", "Label13", "Label1"})
        QTest::newRow(label) << QString(label);
}

// The decorative labels of Fechario's index take a click and do nothing with it.
void TestNavigation::teasersWithoutClick()
{
    QFETCH(QString, label);

    TestApp app;
    // The cover is opened first, as it is when the user comes through it. The index is then the
    // active screen, and the check below requires it to stay active.
    openAll(app, {tabulon::screens::kCalendarCover, tabulon::screens::kCalendarIndex});
    const QStringList before = app.visible();
    app.click(tabulon::screens::kCalendarIndex, label.toStdString());
    QCOMPARE(app.visible(), before);
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarIndex));
    // The trail was cleared by openAll, so any show, hide, load or activation caused by the click
    // would appear here.
    QVERIFY(app.trail().isEmpty());
}

void TestNavigation::escapeKey_data()
{
    // The Escape key goes to the last screen in `opened`. visibleAfter lists screens topmost
    // first, and its first entry must be active whenever the application does not end.
    QTest::addColumn<Screens>("opened");  // the last one has the keyboard
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("visibleAfter");

    // On the retype screen, Escape does what "Volver" does: it hides the retype screen and leaves
    // the index on top.
    QTest::newRow("retype screen: Volver")
        << Screens{tabulon::screens::kNumerinaCover, tabulon::screens::kNumerinaIndex, tabulon::screens::kRetype}
        << false
        << QStringList{qs(tabulon::screens::kNumerinaIndex), qs(tabulon::screens::kNumerinaCover),
                       qs(tabulon::screens::kStart)};
    // On the calendar retype screen, Escape ends the application, so nothing stays visible.
    QTest::newRow("calendar retype screen: Salir")
        << Screens{tabulon::screens::kCalendarCover, tabulon::screens::kCalendarRetype} << true << QStringList{};
    // A screen with no button that answers Escape ignores the key, and the stack stays as it was
    // opened.
    QTest::newRow("cover without a cancel button")
        << Screens{tabulon::screens::kNumerinaCover} << false
        << QStringList{qs(tabulon::screens::kNumerinaCover), qs(tabulon::screens::kStart)};
    QTest::newRow("pyramid cancel screen has none either")
        << Screens{tabulon::screens::kPyramidIndex, tabulon::screens::kPyramidCancel} << false
        << QStringList{qs(tabulon::screens::kPyramidCancel), qs(tabulon::screens::kPyramidIndex),
                       qs(tabulon::screens::kStart)};
}

void TestNavigation::escapeKey()
{
    QFETCH(Screens, opened);
    QFETCH(bool, ends);
    QFETCH(QStringList, visibleAfter);

    TestApp app;
    openAll(app, opened);
    // The key goes to the last opened screen, the one the `opened` column describes as having the
    // keyboard.
    app.key(opened.last(), Qt::Key_Escape);
    QCOMPARE(app.runtime.ended(), ends);
    QCOMPARE(app.visible(), visibleAfter);
    // When the application has ended there is no active screen to compare against, so this check
    // is only made when it has not.
    if (!ends)
        QCOMPARE(app.active(), visibleAfter.first());
}

void TestNavigation::retypeIndexIsNumerina_data()
{
    QTest::addColumn<Screens>("under");
    QTest::newRow("over Fechario's index")
        << Screens{tabulon::screens::kCalendarCover, tabulon::screens::kCalendarIndex};
    QTest::newRow("over the sundial cover") << Screens{tabulon::screens::kSundialCover};
    QTest::newRow("over Numerina's index")
        << Screens{tabulon::screens::kNumerinaCover, tabulon::screens::kNumerinaIndex, tabulon::screens::kPyramidIndex};
}

// Form19's "Indice" is always Numerina's index, whichever program showed it.
void TestNavigation::retypeIndexIsNumerina()
{
    QFETCH(Screens, under);

    TestApp app;
    // The retype screen goes on top of each program's screens in turn, so "Indice" is tested no
    // matter which program led to it.
    openAll(app, under + Screens{tabulon::screens::kRetype});
    app.click(tabulon::screens::kRetype, "Command2");
    QCOMPARE(app.active(), qs(tabulon::screens::kNumerinaIndex));
    QCOMPARE(app.visible().first(), qs(tabulon::screens::kNumerinaIndex));
    // The retype screen is not hidden by "Indice"; it stays visible under the index.
    QVERIFY(app.isVisible(tabulon::screens::kRetype));  // left under the index
}

void TestNavigation::numerinaErrorHidesItsProgram_data()
{
    QTest::addColumn<tabulon::ScreenName>("screen");
    QTest::newRow("primes: Form41") << tabulon::screens::kPrimeRangeError;
    QTest::newRow("factorisation: Form42") << tabulon::screens::kFactorisationError;
}

// Each time it comes to the top, the error screen hides Numerina's cover, index and the tools
// that show it; other screens stay.
void TestNavigation::numerinaErrorHidesItsProgram()
{
    QFETCH(tabulon::ScreenName, screen);
    const tabulon::ScreenName name = screen;
    // These five screens belong to Numerina. Opening the error screen must hide all of them while
    // leaving the calendar cover alone.
    const Screens numerina{tabulon::screens::kNumerinaCover, tabulon::screens::kNumerinaIndex,
                           tabulon::screens::kPyramidCalculator, tabulon::screens::kPrimeRange,
                           tabulon::screens::kFactorisation};

    TestApp app;
    openAll(app, {tabulon::screens::kCalendarCover});
    // The answers are queued before each open, so the asking tools print their results instead of
    // moving to other screens.
    for (const tabulon::ScreenName s : numerina) {
        // The tools that ask are answered, so that they print rather than showing the retype
        // screen or the pyramid calculator's cancel screen.
        if (s == tabulon::screens::kFactorisation)
            app.answer("1932");
        else if (s == tabulon::screens::kPyramidCalculator)
            app.answer("2");
        app.open(s);
    }
    // Opening the error screen hides every Numerina screen. Only the error screen, the calendar
    // cover and the start screen remain, in that order from the top.
    app.open(name);
    QCOMPARE(app.visible(),
             (QStringList{qs(screen), qs(tabulon::screens::kCalendarCover), qs(tabulon::screens::kStart)}));

    app.click(name, "Command3");  // "Indice"
    QCOMPARE(app.visible().first(), qs(tabulon::screens::kNumerinaIndex));
    // The cover is opened again here, so that the next activation of the error screen has
    // something to hide.
    app.open(tabulon::screens::kNumerinaCover);

    // A click that names no control activates the screen itself. Each activation hides the
    // Numerina screens again.
    app.click(name);  // back to the error screen: it becomes active and hides them again
    QCOMPARE(app.active(), qs(screen));
    QCOMPARE(app.visible(),
             (QStringList{qs(screen), qs(tabulon::screens::kCalendarCover), qs(tabulon::screens::kStart)}));
}

// Form48 clears Fechario's index and the sundial cover away the first time it is shown, and
// never again.
void TestNavigation::calendarErrorHidesOnlyOnce()
{
    TestApp app;
    // On its first show, the calendar retype screen hides the sundial cover and the calendar
    // index. Only the calendar cover and the start screen stay beneath it.
    openAll(app,
            {tabulon::screens::kSundialCover, tabulon::screens::kCalendarCover, tabulon::screens::kCalendarIndex,
             tabulon::screens::kCalendarRetype});
    QCOMPARE(app.visible(),
             (QStringList{qs(tabulon::screens::kCalendarRetype), qs(tabulon::screens::kCalendarCover),
                          qs(tabulon::screens::kStart)}));

    // "Volver" hides the retype screen, and the calendar cover, now next in the stack, becomes
    // active.
    app.click(tabulon::screens::kCalendarRetype, "Command3");  // "Volver"
    QCOMPARE(app.active(), qs(tabulon::screens::kCalendarCover));
    QVERIFY(!app.isVisible(tabulon::screens::kCalendarRetype));

    // The same screens are opened again. This time the retype screen hides nothing, so all five
    // remain visible in stacking order.
    app.open(tabulon::screens::kSundialCover);
    app.open(tabulon::screens::kCalendarIndex);
    app.open(tabulon::screens::kCalendarRetype);
    QCOMPARE(app.visible(),
             (QStringList{qs(tabulon::screens::kCalendarRetype), qs(tabulon::screens::kCalendarIndex),
                          qs(tabulon::screens::kSundialCover), qs(tabulon::screens::kCalendarCover),
                          qs(tabulon::screens::kStart)}));

    // "Indice" brings the calendar index to the top; the screens under it are not checked.
    app.click(tabulon::screens::kCalendarRetype, "Command1");  // "Indice"
    QCOMPARE(app.visible().first(), qs(tabulon::screens::kCalendarIndex));
}

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
