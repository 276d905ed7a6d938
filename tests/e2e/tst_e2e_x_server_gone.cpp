// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of the X server going away under the running program: it ends with Qt's status 1 for a
// broken connection, and (in the sanitizer build) without a sanitizer report.
#include <QFile>
#include <QtTest>

#include "x_session.h"

class XServerGoneTest : public QObject {
    Q_OBJECT

  private slots:
    void programEndsWithoutReports();
};

void XServerGoneTest::programEndsWithoutReports() {
    XSession session;
    const QString trouble = session.start({});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    const QString errors = session.homePath() + QStringLiteral("/errors.txt");
    const QString window = session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {}, {}, errors);
    QVERIFY2(!window.isEmpty(), "the game shows its window");
    // A move first, so that the fonts, pictures and cursors of a game in progress are all in use.
    session.run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("288"),
                 QStringLiteral("328"), QStringLiteral("click"), QStringLiteral("1")});
    session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});

    session.killServer();
    QProcess* game = session.program();
    QVERIFY(game->waitForFinished(60000));
    QFile file(errors);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString said = QString::fromLocal8Bit(file.readAll());
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    QVERIFY2(!said.contains(QLatin1String("Sanitizer")) && !said.contains(QLatin1String("runtime error")),
             qPrintable(said));
    QVERIFY2(game->exitCode() == 1,
             qPrintable(QStringLiteral("exit status %1: %2").arg(game->exitCode()).arg(said)));
}

QTEST_GUILESS_MAIN(XServerGoneTest)
#include "tst_e2e_x_server_gone.moc"
