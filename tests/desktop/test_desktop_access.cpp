// Tabulon as a screen reader reads it, through the real accessibility bus: tools/atspi-check
// presses its way by accessible actions alone to two tools (the factorisation and Easter Sunday),
// answers their prompts, whose answer fields are named by their questions, and finds the
// printed results as static text of their screens.
#include <QtTest>

class DesktopAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printedResultsReachTheBus()
    {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(QStringLiteral(TABULON_ATSPI_CHECK), {QStringLiteral(TABULON_APP_PROGRAM)});
        QVERIFY2(check.waitForStarted(10000), "tools/atspi-check does not start");
        QVERIFY(check.waitForFinished(240000));
        const QString said = QString::fromUtf8(check.readAll());
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, qPrintable(said));
        for (const char* line :
             {"label: '2 elevado a 2'", "label: '23 elevado a 1'", "de ABRIL'",
              "answer field: 'Teclee el número inferior a 10000'", "answer field: 'Introduzca el año'"})
            QVERIFY2(said.contains(QString::fromUtf8(line)), qPrintable(said));
    }
};

QTEST_MAIN(DesktopAccess)
#include "test_desktop_access.moc"
