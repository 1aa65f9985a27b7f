// Covers, indices, observations and the confirmation screens: where every navigating control
// leads, the notice window, and the screens' own handlers (activation, load and Esc).
#include <QtTest>

#include "app_fixture.h"
#include "runtime/application.h"
#include "test_helpers.h"

using tabulon::Control;
using tabulon::ControlDesign;
using tabulon::NavStep;
using tabulon::qs;
using tabulon::Screen;
using tabulon::testing::stepsText;
using tabulon::testing::TestApp;

namespace {

// The application with the given screens shown in order, events cleared.
void openAll(TestApp& app, const QStringList& names)
{
    app.start();
    for (const QString& name : names)
        app.open(name.toStdString());
    app.clearEvents();
}

// Form1 .. Form53 but Form3 and Form43, and AlarmForm, sorted: the screens of Tabulon.
QStringList tabulonScreens()
{
    QStringList names{"AlarmForm"};
    for (int i = 1; i <= 53; ++i)
        if (i != 3 && i != 43)
            names << QStringLiteral("Form%1").arg(i);
    names.sort();
    return names;
}

}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

void TestNavigation::navigationTable_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("steps");

    const auto row = [](const char* screen, const char* control, const char* caption, const char* steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(screen, control, caption)))
            << QString(screen) << QString(control) << QString(steps);
    };
    // The start screen's menu opens the covers.
    row("Form1", "Label2", "Fechario", "show Form11");
    row("Form1", "Label3", "Relojes solares", "show Form30");
    row("Form1", "Label4", "Numerina", "show Form4");
    row("Form1", "Label5", "Salir", "end");

    row("Form4", "Command1", "Salir", "end");
    row("Form4", "Command2", "Indice", "show Form5");
    row("Form4", "Command3", "Alarma", "show Form51");
    row("Form4", "Command4", "Programas", "show Form1");

    row("Form5", "Command1", "Salir", "end");
    row("Form5", "Command12", "Programas", "show Form1");
    row("Form5", "Label2", "Pirámide", "show Form6");
    row("Form5", "Label1", "primos", "show Form10");
    row("Form5", "Label3", "Descomposición", "show Form12");
    row("Form5", "Label4", "Loto", "show Form14");
    row("Form5", "Label5", "Polígonos", "show Form15");
    row("Form5", "Label6", "Diferencias horarias", "show Form16");
    row("Form5", "Label7", "Bicicletas", "show Form17");
    row("Form5", "Label8", "temperaturas", "show Form18");
    row("Form5", "Label10", "Quiniela", "show Form44");
    row("Form5", "Label9", "coordenadas", "show Form49");
    row("Form5", "Label11", "palillos", "show Form53");

    row("Form6", "Command1", "Salir", "end");
    row("Form6", "Command2", "Seguir", "show Form7");
    row("Form6", "Command3", "Indice", "show Form5");
    row("Form6", "Command4", "Portada principal", "show Form4");
    row("Form6", "Command5", "Sección áurea", "show Form7");
    row("Form6", "Command6", "Diferencias", "show Form8");
    row("Form6", "Command7", "Construya", "show Form9");

    row("Form11", "Command4", "Alarma", "show Form51");
    row("Form11", "Label4", "Indice", "show Form13");
    row("Form11", "Label5", "Observaciones", "show Form29");
    row("Form11", "Label6", "Salir", "end");
    row("Form11", "Label7", "Programas", "show Form1");

    row("Form13", "Label25", "OBSERVACIONES", "show Form29");
    row("Form13", "Label26", "Programas", "show Form1");
    row("Form13", "Label27", "Salir", "end");
    row("Form13", "Label16", "Almanario", "show Form21");
    row("Form13", "Label17", "Diferencia en días", "show Form22");
    row("Form13", "Label18", "Día anual", "show Form23");
    row("Form13", "Label19", "Fecha mensual", "show Form24");
    row("Form13", "Label20", "Pascua", "show Form25");
    row("Form13", "Label21", "Jubileos", "show Form26");
    row("Form13", "Label22", "Treces", "show Form27");
    row("Form13", "Label23", "Coincidencias", "show Form28");
    row("Form13", "Label24", "Otro calendario", "show Form20");
    row("Form13", "Label9", "teaser 185", "show Form25");
    row("Form13", "Label10", "teaser 27408", "show Form27");
    row("Form13", "Label12", "teaser Mozart", "show Form26");

    row("Form29", "Command1", "Indice", "hide Form29, show Form13");
    row("Form29", "Command2", "Salir", "end");

    row("Form30", "Command1", "Observaciones", "show Form40");
    row("Form30", "Command2", "Esquema", "show Form39");
    row("Form30", "Command3", "Ejecutar", "show Form31");
    row("Form30", "Command4", "Ecuación del tiempo", "show Form38");
    row("Form30", "Command5", "Salir", "end");
    row("Form30", "Command6", "Alarma", "show Form51");
    row("Form30", "Command7", "Programas", "show Form1");

    row("Form31", "Command1", "Valores H", "show Form32");
    row("Form31", "Command2", "Valores V", "show Form35");
    row("Form31", "Command3", "Portada", "hide Form31, show Form30");
    row("Form31", "Command4", "Salir", "end");

    row("Form19", "Command1", "Volver", "hide Form19");
    row("Form19", "Command2", "Indice", "show Form5");
    row("Form19", "Command3", "Salir", "end");
    row("Form41", "Command2", "Repetir", "hide Form10, show Form10");
    row("Form41", "Command3", "Indice", "show Form5");
    row("Form41", "Command1", "Salir", "end");
    row("Form42", "Command2", "Repetir", "hide Form12, show Form12");
    row("Form42", "Command3", "Indice", "show Form5");
    row("Form42", "Command1", "Salir", "end");
    row("Form45", "Command1", "Volver", "hide Form45");
    row("Form45", "Command2", "Cancelar", "show Form6");
    row("Form46", "Command1", "Repetir", "show Form15");
    row("Form47", "Command3", "Repetir", "show Form17");
    row("Form47", "Command1", "Indice", "show Form5");
    row("Form47", "Command2", "Salir", "end");
    row("Form48", "Command3", "Volver", "hide Form48");
    row("Form48", "Command1", "Indice", "show Form13");
    row("Form48", "Command2", "Salir", "end");
    row("Form50", "Command1", "Repetir", "show Form49");
    row("Form50", "Command2", "Indice", "show Form5");
    row("Form50", "Command3", "Salir", "end");
}

// Each control carries exactly the steps of the table. Clicked, it ends the application at once,
// or leaves its targets shown and hidden as the steps say.
void TestNavigation::navigationTable()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, steps);

    TestApp app;
    openAll(app, {screen});
    const std::string source = screen.toStdString(), name = control.toStdString();
    if (screen == "Form1") {
        app.click(source, "Label18");  // "Seguir": the menu
        app.clearEvents();
    }
    const Control& c = app.control(source, name);
    QCOMPARE(stepsText(c.design()), steps);

    for (const NavStep& step : c.design().steps)
        if (step.op == NavStep::Op::Show || step.op == NavStep::Op::Hide)
            QVERIFY2(app.runtime.knows(step.screen), qPrintable(qs(step.screen)));
    const QStringList before = app.visible();

    app.click(source, name);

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
    for (const NavStep& step : c.design().steps)
        if (step.op != NavStep::Op::None)
            last = &step;
    for (const NavStep& step : c.design().steps)
        if (step.op == NavStep::Op::Hide && step.screen != last->screen)
            QVERIFY2(!app.isVisible(step.screen), step.screen.data());
    if (last->op == NavStep::Op::Hide) {
        QVERIFY(!app.isVisible(last->screen));
        QCOMPARE(app.active(), before.at(before.indexOf(qs(last->screen)) + 1));
    } else if (app.screen(last->screen).hasActivate()) {
        QVERIFY2(app.trail().contains("activate " + qs(last->screen)), qPrintable(app.trail().join(" | ")));
    } else {
        QCOMPARE(app.active(), qs(last->screen));
        QCOMPARE(app.visible().first(), qs(last->screen));
    }
}

// Every screen of Tabulon is registered, and no other; a typo in a screen name would make a
// control silently do nothing: every screen named in any design must be one of them.
void TestNavigation::targetsAreScreens()
{
    TestApp app;
    QStringList registered;
    for (const std::string& name : app.runtime.screenNames())
        registered << qs(name);
    registered.sort();
    QCOMPARE(registered, tabulonScreens());
    for (const std::string& name : app.runtime.screenNames()) {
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
    QTest::addColumn<QStringList>("clicks");  // "Screen Control", each on the active screen

    QTest::newRow("Numerina, pyramid index")
        << QStringList{"Form1 Label18", "Form1 Label4", "Form4 Command2", "Form5 Label2", "Form6 Command1"};
    QTest::newRow("Fechario, index") << QStringList{"Form1 Label18", "Form1 Label2", "Form11 Label4", "Form13 Label27"};
    QTest::newRow("Fechario, observations")
        << QStringList{"Form1 Label18", "Form1 Label2", "Form11 Label4", "Form13 Label25", "Form29 Command2"};
    QTest::newRow("sundials, calculators index")
        << QStringList{"Form1 Label18", "Form1 Label3", "Form30 Command3", "Form31 Command4"};
    QTest::newRow("back on the menu after a cover")
        << QStringList{"Form1 Label18", "Form1 Label3", "Form30 Command7", "Form1 Label5"};
    QTest::newRow("notice window up") << QStringList{"Form1 Label18", "Form1 Label2", "Form11 Check1", "Form11 Label6"};
}

// Reached by the user's own clicks, "Salir" ends everything at once: no screen stays, no
// activation runs after it, and further clicks do nothing.
void TestNavigation::salirEndsAtOnce()
{
    QFETCH(QStringList, clicks);

    TestApp app;
    app.start();
    for (const QString& click : clicks) {
        const QStringList parts = click.split(' ');
        // Each screen was reached by the clicks before; only the notice window may stand above.
        QVERIFY2(app.active() == parts[0] || app.active() == "Form2", qPrintable(click));
        QVERIFY(app.isVisible(parts[0].toStdString()));
        app.clearEvents();
        app.click(parts[0].toStdString(), parts[1].toStdString());
    }
    QVERIFY(app.runtime.ended());
    QVERIFY(app.visible().isEmpty());
    QCOMPARE(app.trail(), QStringList{"end"});

    app.clearEvents();
    app.click("Form1", "Label4");
    QVERIFY(app.visible().isEmpty());
    QVERIFY(app.trail().isEmpty());
}

void TestNavigation::noticeWindow_data()
{
    QTest::addColumn<QString>("cover");
    QTest::newRow("Numerina") << "Form4";
    QTest::newRow("Fechario") << "Form11";
    QTest::newRow("sundials") << "Form30";
}

// The first check shows the notice window on top; unchecking leaves it where it is, under the
// cover the click activated; checking again brings it to the front.
void TestNavigation::noticeWindow()
{
    QFETCH(QString, cover);

    TestApp app;
    openAll(app, {cover});
    const std::string name = cover.toStdString();
    Control& box = app.control(name, "Check1");

    app.click(name, "Check1");
    QCOMPARE(box.value(), 1);
    QCOMPARE(app.active(), QString("Form2"));
    QCOMPARE(app.visible(), (QStringList{"Form2", cover, "Form1"}));

    app.click(name, "Check1");
    QCOMPARE(box.value(), 0);
    QCOMPARE(app.active(), cover);
    QCOMPARE(app.visible(), (QStringList{cover, "Form2", "Form1"}));

    app.click(name, "Check1");
    QCOMPARE(box.value(), 1);
    QCOMPARE(app.active(), QString("Form2"));
    QCOMPARE(app.visible(), (QStringList{"Form2", cover, "Form1"}));
}

// One notice window for the three covers: printed once, when created, and every line of it
// inside the little white window.
void TestNavigation::noticeWindowIsShared()
{
    TestApp app;
    openAll(app, {"Form4"});
    app.click("Form4", "Check1");
    QVERIFY(app.trail().contains("load Form2"));
    app.open("Form11");
    app.clearEvents();
    app.click("Form11", "Check1");
    QCOMPARE(app.visible(), (QStringList{"Form2", "Form11", "Form4", "Form1"}));
    QVERIFY(!app.trail().contains("load Form2"));

    Screen& notice = app.screen("Form2");
    QCOMPARE(notice.backColor(), tabulon::kWhite);
    QCOMPARE(notice.design().window, tabulon::WindowKind::Notice);
    const auto& ops = notice.surface().ops();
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
    for (const char* label : {"Label4", "Label5", "Label7", "Label8", "Label6", "Label15", "Label11", "Label14",
                              "Label3", "Label13", "Label1"})
        QTest::newRow(label) << QString(label);
}

// The decorative labels of Fechario's index take a click and do nothing with it.
void TestNavigation::teasersWithoutClick()
{
    QFETCH(QString, label);

    TestApp app;
    openAll(app, {"Form11", "Form13"});
    const QStringList before = app.visible();
    app.click("Form13", label.toStdString());
    QCOMPARE(app.visible(), before);
    QCOMPARE(app.active(), QString("Form13"));
    QVERIFY(app.trail().isEmpty());
}

void TestNavigation::escapeKey_data()
{
    QTest::addColumn<QStringList>("opened");  // the last one has the keyboard
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("visibleAfter");

    QTest::newRow("Form19: Volver") << QStringList{"Form4", "Form5", "Form19"} << false
                                    << QStringList{"Form5", "Form4", "Form1"};
    QTest::newRow("Form48: Salir") << QStringList{"Form11", "Form48"} << true << QStringList{};
    QTest::newRow("cover without a cancel button") << QStringList{"Form4"} << false << QStringList{"Form4", "Form1"};
    QTest::newRow("Form45 has none either")
        << QStringList{"Form6", "Form45"} << false << QStringList{"Form45", "Form6", "Form1"};
}

void TestNavigation::escapeKey()
{
    QFETCH(QStringList, opened);
    QFETCH(bool, ends);
    QFETCH(QStringList, visibleAfter);

    TestApp app;
    openAll(app, opened);
    app.key(opened.last().toStdString(), Qt::Key_Escape);
    QCOMPARE(app.runtime.ended(), ends);
    QCOMPARE(app.visible(), visibleAfter);
    if (!ends)
        QCOMPARE(app.active(), visibleAfter.first());
}

void TestNavigation::retypeIndexIsNumerina_data()
{
    QTest::addColumn<QStringList>("under");
    QTest::newRow("over Fechario's index") << QStringList{"Form11", "Form13"};
    QTest::newRow("over the sundial cover") << QStringList{"Form30"};
    QTest::newRow("over Numerina's index") << QStringList{"Form4", "Form5", "Form6"};
}

// Form19's "Indice" is always Numerina's index, whichever program showed it.
void TestNavigation::retypeIndexIsNumerina()
{
    QFETCH(QStringList, under);

    TestApp app;
    openAll(app, under + QStringList{"Form19"});
    app.click("Form19", "Command2");
    QCOMPARE(app.active(), QString("Form5"));
    QCOMPARE(app.visible().first(), QString("Form5"));
    QVERIFY(app.isVisible("Form19"));  // left under the index
}

void TestNavigation::numerinaErrorHidesItsProgram_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("primes: Form41") << "Form41";
    QTest::newRow("factorisation: Form42") << "Form42";
}

// Each time it comes to the top, the error screen hides Numerina's cover, index and the tools
// that show it; other screens stay.
void TestNavigation::numerinaErrorHidesItsProgram()
{
    QFETCH(QString, screen);
    const std::string name = screen.toStdString();
    const QStringList numerina{"Form4", "Form5", "Form9", "Form10", "Form12"};

    TestApp app;
    openAll(app, {"Form11"});
    for (const QString& s : numerina)
        if (app.runtime.knows(s.toStdString())) {
            // The tools that ask are answered, so that they print rather than showing Form19 or
            // Form45.
            if (s == "Form12")
                app.answer("1932");
            else if (s == "Form9")
                app.answer("2");
            app.open(s.toStdString());
        }
    app.open(name);
    QCOMPARE(app.visible(), (QStringList{screen, "Form11", "Form1"}));

    app.click(name, "Command3");  // "Indice"
    QCOMPARE(app.visible().first(), QString("Form5"));
    app.open("Form4");

    app.click(name);  // back to the error screen: it becomes active and hides them again
    QCOMPARE(app.active(), screen);
    QCOMPARE(app.visible(), (QStringList{screen, "Form11", "Form1"}));
}

// Form48 clears Fechario's index and the sundial cover away the first time it is shown, and
// never again.
void TestNavigation::calendarErrorHidesOnlyOnce()
{
    TestApp app;
    openAll(app, {"Form30", "Form11", "Form13", "Form48"});
    QCOMPARE(app.visible(), (QStringList{"Form48", "Form11", "Form1"}));

    app.click("Form48", "Command3");  // "Volver"
    QCOMPARE(app.active(), QString("Form11"));
    QVERIFY(!app.isVisible("Form48"));

    app.open("Form30");
    app.open("Form13");
    app.open("Form48");
    QCOMPARE(app.visible(), (QStringList{"Form48", "Form13", "Form30", "Form11", "Form1"}));

    app.click("Form48", "Command1");  // "Indice"
    QCOMPARE(app.visible().first(), QString("Form13"));
}

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
