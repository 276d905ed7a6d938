// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the program started with no window system to show it on: one clear line, exit status 1, no crash.
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

// Each row starts the real program as a child process with a display setup that cannot work, then
// checks its exit and the single line it writes to standard error.
class NoDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhatIsMissingAndExits_data();
    void saysWhatIsMissingAndExits();
};

namespace {

// A display number that no X server on this machine answers.
QString deadDisplay() {
    // A number counts as free only when both its socket and its lock file are absent, as either
    // can exist without the other. The first free one is taken, normally ":917".
    for (int n = 917; n < 1000; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    // With all 83 numbers taken the result is empty, which the data function turns into a failure.
    return {};
}

}  // namespace

void NoDisplayTest::saysWhatIsMissingAndExits_data() {
    QTest::addColumn<QString>("display");   // empty: not set
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");  // what the line must name
    const QString dead = deadDisplay();
    // An empty name would be read as "not set" further down, and the dead-server row would then
    // test the wrong case.
    QVERIFY(!dead.isEmpty());
    QTest::newRow("no DISPLAY") << QString() << QString() << QStringList()
                                << QStringLiteral("DISPLAY is not set");
    QTest::newRow("a DISPLAY with no server")
        << dead << QString() << QStringList() << QStringLiteral("X display \"%1\"").arg(dead);
    // The expected text stops before the closing bracket, so whatever follows the variable's name
    // is left open.
    QTest::newRow("an unknown QT_QPA_PLATFORM") << dead << QStringLiteral("bogus") << QStringList()
                                                << QStringLiteral("\"bogus\" (named by QT_QPA_PLATFORM");
    QTest::newRow("an unknown -platform")
        << QString() << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
        << QStringLiteral("\"bogus\" (named by the -platform argument");
}

void NoDisplayTest::saysWhatIsMissingAndExits() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is kept. These names go because they could offer a working
    // display, choose a platform or change how much Qt logs, which would upset the one-line check.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VARNOKEL_EXECUTABLE), arguments);
    QVERIFY(game.waitForStarted());
    // A program that did find a display would keep running, so the limit of 30 seconds turns that
    // into a failure.
    QVERIFY(game.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    // A signal (Qt's abort, which dumps core) is a crash exit.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(out, QString());
    // One newline, and that at the very end, means exactly one complete line.
    QVERIFY2(err.count(QLatin1Char('\n')) == 1 && err.endsWith(QLatin1Char('\n')), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("varnokel: cannot start: ")), qPrintable(err));
    QVERIFY2(err.contains(said), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("desktop")), qPrintable(err));
    // Leaving out the first letter matches "Reinstall" and "reinstall" alike, the advice in Qt's
    // own message about a missing platform plugin.
    QVERIFY2(!err.contains(QLatin1String("einstall")), qPrintable(err));
}

// The test itself runs on a QCoreApplication, so it needs no display either.
QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_app_no_display.moc"
