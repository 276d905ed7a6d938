// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of the real program on a private X server under valgrind's memcheck, start-up to closing
// with a few moves between: no invalid access, no use of uninitialised memory, nothing definitely or
// indirectly lost (suppressions, each explained: tools/sanitizers/valgrind.supp).
#include <QFile>
#include <QtTest>

#include "x_session.h"

class MemcheckTest : public QObject {
    Q_OBJECT

  private slots:
    void realWindowIsClean();
};

void MemcheckTest::realWindowIsClean() {
    XSession session;
    const QString trouble = session.start({});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    // The form alone in the window, where the clicks go.
    QVERIFY(session.writeSettings(QStringList{QStringLiteral("menubar=false")}));
    const QString valgrind = XSession::tool(QStringLiteral("valgrind"));
    QVERIFY(!valgrind.isEmpty());
    const QString log = session.homePath() + QStringLiteral("/memcheck.txt");
    const QStringList arguments{
        QStringLiteral("--tool=memcheck"),
        QStringLiteral("--error-exitcode=99"),
        QStringLiteral("--leak-check=full"),
        QStringLiteral("--show-leak-kinds=definite,indirect"),
        QStringLiteral("--errors-for-leak-kinds=definite,indirect"),
        QStringLiteral("--track-origins=yes"),
        QStringLiteral("--num-callers=30"),
        QStringLiteral("--suppressions=" VARNOKEL_SOURCE_DIR "/tools/sanitizers/valgrind.supp"),
        QStringLiteral("--log-file=") + log,
        QStringLiteral(VARNOKEL_EXECUTABLE)};
    const QString window = session.startProgram(valgrind, arguments, {}, {}, 120000);
    QVERIFY2(!window.isEmpty(), "the game shows its window under valgrind");
    // Two moves and a click on Start Game, then the window manager's close.
    const auto click = [&](int x, int y) {
        session.run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                     QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    };
    click(288, 328);
    click(432, 184);
    session.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+s")});
    session.run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    session.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    QProcess* game = session.program();
    QVERIFY2(game->waitForFinished(120000), "the program ends when its window is closed");
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromLocal8Bit(file.readAll());
    const bool clean = game->exitStatus() == QProcess::NormalExit && game->exitCode() == 0 &&
                       report.contains(QLatin1String("ERROR SUMMARY: 0 errors"));
    if (!clean) {
        qInfo("%s", qPrintable(report));
    }
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game->exitCode(), 0);
    QVERIFY2(report.contains(QLatin1String("ERROR SUMMARY: 0 errors")), "memcheck reports errors (above)");
}

QTEST_GUILESS_MAIN(MemcheckTest)
#include "tst_e2e_memcheck.moc"
