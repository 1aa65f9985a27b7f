// The start screen: the bouncing titles with their shared steps, "Seguir" and "Salir".
#include <QProcess>
#include <QTest>
#include <QWindow>

#include "app_fixture.h"
#include "names/calendar.h"
#include "names/shell.h"
#include "names/toolbox.h"
#include "runtime/application.h"
#include "runtime/twips.h"
#include "runtime/widgets.h"

using namespace tabulon;
using tabulon::testing::TestApp;

namespace {

const char* const kTitles[] = {"Label12", "Label14", "Label15", "Label16"};
const char* const kMenu[] = {"Label13", "Label2", "Label3", "Label4", "Label5"};

struct Place {
    double left, top;
};

std::vector<Place> titlePlaces(TestApp& app)
{
    std::vector<Place> out;
    for (auto name : kTitles)
        out.push_back({app.control(screens::kStart, name).left(), app.control(screens::kStart, name).top()});
    return out;
}

}  // namespace

class TestStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(*qApp); }

    void startShowsTheIntroOverThePicture()
    {
        TestApp app;
        app.start();
        QCOMPARE(app.visible(), QStringList({qs(screens::kStart)}));
        QCOMPARE(app.active(), qs(screens::kStart));
        QVERIFY(app.screen(screens::kStart).hasPicture());
        for (auto name : kTitles)
            QVERIFY(app.control(screens::kStart, name).visible());
        for (auto name : kMenu)
            QVERIFY(!app.control(screens::kStart, name).visible());
        QCOMPARE(app.control(screens::kStart, "Timer1").interval(), 100);
    }

    void titlesFirstFallFastThenDriftByOneHundred()
    {
        TestApp app;
        app.start();
        const auto start = titlePlaces(app);
        app.wait(100);  // one tick of each timer
        const auto first = titlePlaces(app);
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(first[i].left, start[i].left + 100);
            QCOMPARE(first[i].top, start[i].top + 1000);
        }
        // Within a few ticks the lowest title passes the bottom and the group turns upwards;
        // from then on every tick moves each title by 100 twips per axis.
        app.wait(500);
        for (int tick = 0; tick < 20; ++tick) {
            const auto before = titlePlaces(app);
            app.wait(100);
            const auto after = titlePlaces(app);
            for (std::size_t i = 0; i < 4; ++i) {
                QCOMPARE(std::abs(after[i].left - before[i].left), 100.0);
                QCOMPARE(std::abs(after[i].top - before[i].top), 100.0);
            }
        }
    }

    void oneTitleAtTheRightEdgeTurnsTheWholeGroup()
    {
        TestApp app;
        app.start();
        // Put the last title to tick just short of the right edge: its first step passes it.
        Control& title = app.control(screens::kStart, "Label16");
        title.move(9660 - title.width() - 50, 3000);
        const auto before = titlePlaces(app);
        app.wait(100);
        const auto turned = titlePlaces(app);
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(turned[i].left, before[i].left + 100);
        app.wait(100);
        const auto after = titlePlaces(app);
        for (std::size_t i = 0; i < 4; ++i)
            QCOMPARE(after[i].left, turned[i].left - 100);  // all four, even those far from it
    }

    void aTitleWiderThanTheScreenKeepsTurningLeft()
    {
        TestApp app;
        app.start();
        Control& title = app.control(screens::kStart, "Label12");
        title.setCaption(std::string(60, 'W'));  // far wider than 9660 twips
        QVERIFY(title.width() > 9660);
        title.move(-500, 2000);  // both horizontal tests hold: the second wins
        const double left = title.left();
        app.wait(100);
        app.wait(100);
        QCOMPARE(title.left(), left + 100 - 100);
    }

    void seguirReplacesTheAnimationByTheMenu()
    {
        TestApp app;
        app.start();
        app.wait(300);
        app.click(screens::kStart, "Label18");
        for (auto name : kTitles)
            QVERIFY(!app.control(screens::kStart, name).visible());
        QVERIFY(!app.control(screens::kStart, "Label18").visible());
        QVERIFY(!app.control(screens::kStart, "Label19").visible());
        for (auto name : kMenu)
            QVERIFY(app.control(screens::kStart, name).visible());
        QVERIFY(!app.screen(screens::kStart).hasPicture());
        QCOMPARE(app.screen(screens::kStart).backColor(), Rgb(0x000080));
        // The plain background shows where the picture was.
        const QImage img = app.screen(screens::kStart).window()->image();
        QCOMPARE(img.pixel(5, 5) & 0xFFFFFF, QRgb(0x000080));
    }

    // Screens stand on their own, so that the window manager stacks them as the runtime raises
    // them (the task list and the real stacking are checked on a desktop, tests/desktop).
    void screensStandOnTheirOwn()
    {
        TestApp app;
        app.start();
        app.click(screens::kStart, "Label18");
        app.click(screens::kStart, "Label4");  // Numerina's cover
        app.click(screens::kNumerinaCover, "Command3");  // "Alarma"
        for (const Screen* s : app.runtime.visibleScreens())
            QVERIFY(s->window()->windowHandle()->transientParent() == nullptr);
        QCOMPARE(app.screen(screens::kNumerinaCover).window()->windowRole(), qs(screens::kNumerinaCover));
        QVERIFY(app.screen(screens::kNumerinaCover).window()->windowTitle().isEmpty());
    }

    // A screen whose design place lies off the desktop's top-left edge (the start screen's, a
    // few pixels above and left of it) stands at the nearest place on it; the others keep theirs.
    void screensStandOnTheDesktop()
    {
        TestApp app;
        app.start();
        const ScreenDesign& start = app.screen(screens::kStart).design();
        QVERIFY(start.left < 0 && start.top < 0);
        QCOMPARE(app.screen(screens::kStart).window()->pos(), QPoint(0, 0));
        app.click(screens::kStart, "Label18");
        app.click(screens::kStart, "Label2");  // Fechario's cover
        const ScreenDesign& cover = app.screen(screens::kCalendarCover).design();
        QCOMPARE(app.screen(screens::kCalendarCover).window()->pos(),
                 QPoint(toPixels(cover.left), toPixels(cover.top)));
    }

    // Where there is no desktop to show on (no X server, no Wayland compositor, as over ssh) the
    // program says so in one line, with how to try it all the same, and ends with a failure of
    // its own: no abort, no core dump.
    void withoutADesktopSaysSoAndEnds_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("no display named") << QString() << QStringLiteral("no hay escritorio");
        QTest::newRow("a display that does not answer")
            << QStringLiteral(":9847") << QStringLiteral("no se puede abrir la pantalla «:9847»");
    }
    void withoutADesktopSaysSoAndEnds()
    {
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(TABULON_APP_PROGRAM), {});
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);
        const QString error = QString::fromUtf8(app.readAllStandardError());
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.contains(said) && error.contains(QLatin1String("xvfb-run")), qPrintable(error));
    }

    void salirEndsTheApplication_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Salir of the intro") << false;
        QTest::newRow("Salir of the menu") << true;
    }
    void salirEndsTheApplication()
    {
        QFETCH(bool, fromMenu);
        TestApp app;
        app.start();
        if (fromMenu)
            app.click(screens::kStart, "Label18");
        app.click(screens::kStart, fromMenu ? "Label5" : "Label19");
        QVERIFY(app.runtime.ended());
        QVERIFY(app.visible().isEmpty());
        QCOMPARE(app.trail().last(), QStringLiteral("end"));
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
