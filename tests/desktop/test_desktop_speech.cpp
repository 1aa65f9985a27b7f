// What a blind user hears: the real application under openbox with the Orca screen reader
// listening (headless; what it says is read from its log), walked by keyboard only. Each walk
// asserts what Orca says as it goes: the control the keyboard reaches, the question asked, and
// after the answer the result, which the user hears without asking.
//
// Orca's own words (roles: "push button", "frame", "notification") are English here, the
// application's Spanish.
#include <QTime>
#include <QtTest>

#include "desktop_fixture.h"

using namespace tabulon::desktop;

class DesktopSpeech : public QObject {
    Q_OBJECT

    Desktop desktop;
    qsizetype heard = 0;  // what Orca said before is not looked at again
    qsizetype walkStart = 0;  // where the running walk's speech begins
    QString why;

    // Waits until Orca says something holding `words`, and moves past it.
    bool hears(const QString& words, int timeoutMs = kDeadlineMs)
    {
        QStringList said;
        const bool found = waitUntil(
            [&] {
                said = desktop.speech();
                for (qsizetype i = heard; i < said.size(); ++i)
                    if (said[i].contains(words)) {
                        heard = i + 1;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        if (!found)
            why = QStringLiteral("Orca never said \"%1\"; it said: %2; %3")
                      .arg(words, said.mid(heard).join(u'|'), desktop.readings());
        return found;
    }
    // A key, then what Orca must say of it.
    bool press(const QString& key, const QString& words) { return desktop.key(key) && hears(words); }
    // Tab until Orca names the control: the first thing it says after the key's echo that is
    // not a notification.
    bool tabTo(const QString& name)
    {
        for (int i = 0; i < 30; ++i) {
            if (!desktop.key(QStringLiteral("Tab")) || !hears(QStringLiteral("tab")))
                return false;
            QString reached;
            if (!waitUntil([&] {
                    const QStringList said = desktop.speech();
                    for (; heard < said.size(); ++heard)
                        if (!said[heard].startsWith(QLatin1String("notification ")))
                            return reached = said[heard++], true;
                    return false;
                }))
                return why = QStringLiteral("Orca said nothing after a Tab; %1").arg(desktop.readings()), false;
            if (reached.startsWith(name))
                return true;
        }
        why = QStringLiteral("Tab never reached \"%1\"").arg(name);
        return false;
    }
    // "Seguir", then a program of the menu, then its cover's "Indice".
    bool toIndex(const QString& program, const QString& index)
    {
        return tabTo(QStringLiteral("Seguir push button"))
            && press(QStringLiteral("Return"), QStringLiteral("Elija un programa"))
            && tabTo(program + QStringLiteral(" push button")) && press(QStringLiteral("Return"), program)
            && tabTo(QStringLiteral("Indice push button")) && press(QStringLiteral("Return"), index);
    }
    // An index entry that asks, its question and the answer typed.
    bool answer(const QString& entry, const QString& question, const QString& typed)
    {
        return tabTo(entry) && press(QStringLiteral("Return"), question) && desktop.key(QStringLiteral("ctrl+a"))
            && desktop.typeText(typed) && desktop.key(QStringLiteral("Return"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(desktop.start(), qPrintable(desktop.error()));
        QVERIFY2(desktop.startScreenReader(), qPrintable(desktop.error()));
    }
    void init()
    {
        QVERIFY2(desktop.launch(), qPrintable(desktop.error()));
        heard = walkStart = desktop.speech().size();
        QVERIFY2(hears(QStringLiteral("Inicio frame")), qPrintable(why));
    }
    // What Orca said in the walk, for the log.
    void cleanup()
    {
        desktop.quit();
        qInfo().noquote() << "Orca said:" << desktop.speech().mid(walkStart).join(QStringLiteral("\n  "));
    }

    // The factorisation's result is heard as soon as the question is answered, its lines in
    // reading order.
    void factorisation()
    {
        QVERIFY2(toIndex(QStringLiteral("Numerina"), QStringLiteral("Indice de Numerina frame")), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("Descomposición de un número hasta 9999"),
                        QStringLiteral("Teclee el número inferior a 10000 text"), QStringLiteral("1932")),
                 qPrintable(why));
        QVERIFY2(hears(QStringLiteral("notification 1932 2 elevado a 2. 3 elevado a 1. 7 elevado a 1. 23 elevado a 1")),
                 qPrintable(why));
    }

    void easter()
    {
        QVERIFY2(toIndex(QStringLiteral("Fechario"), QStringLiteral("frame")), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("Domingo de Pascua"), QStringLiteral("dialog"), QStringLiteral("1612")),
                 qPrintable(why));
        QVERIFY2(hears(QStringLiteral("22 de ABRIL")), qPrintable(why));
    }

    // A pick in the Celsius list (its first degree) fills both value boxes, which the user is
    // not on: both are heard, by name.
    void temperatures()
    {
        QVERIFY2(toIndex(QStringLiteral("Numerina"), QStringLiteral("Indice de Numerina frame")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Conversión de temperaturas")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("Conversión de temperaturas frame")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Elija grados Celsius")), qPrintable(why));
        QVERIFY(desktop.key(QStringLiteral("Down")));
        QVERIFY2(hears(QStringLiteral("notification Grados Celsius -40. Grados Fahrenheit -40")), qPrintable(why));
    }

    // The first calculator: a chainring and a sprocket picked with Space, then Enter on the
    // result box, which the user is on as it fills: the development is heard.
    void bicycle()
    {
        QVERIFY2(toIndex(QStringLiteral("Numerina"), QStringLiteral("Indice de Numerina frame")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Bicicletas")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("frame")), qPrintable(why));
        QVERIFY(desktop.key(QStringLiteral("space")));
        QVERIFY(desktop.key(QStringLiteral("Tab")) && desktop.key(QStringLiteral("space")));
        QVERIFY(desktop.key(QStringLiteral("Tab")) && desktop.key(QStringLiteral("Return")));
        QVERIFY2(hears(QStringLiteral("7,70")), qPrintable(why));
    }

    // A wrong answer: the error screen comes up, and its question is heard.
    void wrongAnswer()
    {
        QVERIFY2(toIndex(QStringLiteral("Numerina"), QStringLiteral("Indice de Numerina frame")), qPrintable(why));
        QVERIFY2(answer(QStringLiteral("Descomposición de un número hasta 9999"), QStringLiteral("dialog"),
                        QStringLiteral("12345")),
                 qPrintable(why));
        QVERIFY2(hears(QStringLiteral("notification ¿ Ha tecleado bien un número inferior a 10.000 ?")),
                 qPrintable(why));
    }

    // A question put away with Escape: the retype screen comes up, and its question is heard.
    void cancelledQuestion()
    {
        QVERIFY2(toIndex(QStringLiteral("Fechario"), QStringLiteral("frame")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Domingo de Pascua")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("dialog")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Escape"), QStringLiteral("notification ¿ Quiere cancelar ?")), qPrintable(why));
    }

    // The alarm goes off: the warning's question with the time is heard.
    void alarm()
    {
        QVERIFY2(tabTo(QStringLiteral("Seguir push button")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("Elija un programa")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Numerina push button")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("Numerina")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Alarma push button")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("frame")), qPrintable(why));
        QVERIFY2(tabTo(QStringLiteral("Marcar hora push button")), qPrintable(why));
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("frame")), qPrintable(why));
        // The clock's one control has the keyboard as the clock comes up.
        QVERIFY2(press(QStringLiteral("Return"), QStringLiteral("dialog")), qPrintable(why));
        // A few seconds ahead, on the same day.
        QVERIFY(waitUntil([] { return QTime::currentTime() < QTime(23, 59, 50); }, 20000));
        const QTime soon = QTime::currentTime().addSecs(4);
        // The warning says the hour as the clock shows it, without a leading zero.
        QVERIFY(desktop.key(QStringLiteral("ctrl+a")) && desktop.typeText(soon.toString(QStringLiteral("HH:mm:ss")))
                && desktop.key(QStringLiteral("Return")));
        QVERIFY2(hears(QStringLiteral("notification ¿ Qué quería hacer a las %1 ?")
                           .arg(soon.toString(QStringLiteral("H:mm:ss"))),
                       20000),
                 qPrintable(why));
    }
};

QTEST_MAIN(DesktopSpeech)
#include "test_desktop_speech.moc"
