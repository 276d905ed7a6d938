// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of the real program under a limit on the user's processes and threads. With fewer threads
// than Qt needs to show the window, the program says so in one line and ends with status 1, where Qt alone
// would show no window, a black one, or wait for ever; with Qt's threads and none more, the computer, which
// then cannot think on a thread of its own, plays the first empty cell each time and the game goes on.
//
// Root is bound by no such limit, so the program runs as a user id of its own, which no other process runs
// as; the limit then counts the program's threads alone.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ordinary_user.h"
#include "x_session.h"

class ThreadLimitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void tooFewThreadsForTheWindow_data();
    void tooFewThreadsForTheWindow();
    void noThreadForTheComputer();
    void cleanupTestCase();

  private:
    QProcessEnvironment environment() const;
    QStringList extra() const;

    XSession m_session;
    OrdinaryUser m_user;
    QTemporaryDir m_home;
    int m_threads = 0;  // the program's threads with its window shown and no limit
};

namespace {

// The client-area rectangle of cell (row, column), each 48 pixels wide from (72, 112).
QRect cellRect(const QRect& client, int row, int column) {
    return {client.x() + 72 + 48 * (column - 1), client.y() + 112 + 48 * (row - 1), 48, 48};
}

bool yellowIn(const Shot& shot, const QRect& cell) {
    return shot.count(cell, 255, 255, 0) > 400 && shot.count(cell, 255, 0, 0) == 0;
}

bool redIn(const Shot& shot, const QRect& cell) {
    return shot.count(cell, 255, 0, 0) > 100 && shot.count(cell, 255, 255, 0) == 0;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace

// The program's private home, runtime folder and settings, all the user's own; no session bus.
QStringList ThreadLimitTest::extra() const {
    return {
        QStringLiteral("HOME=") + m_home.path(),
        QStringLiteral("XDG_CONFIG_HOME=") + m_home.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_RUNTIME_DIR=") + m_home.path(),
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + m_home.filePath(QStringLiteral("no-bus"))};
}

QProcessEnvironment ThreadLimitTest::environment() const {
    QProcessEnvironment environment = m_session.environment();
    for (const QString& entry : extra()) {
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    }
    return environment;
}

void ThreadLimitTest::initTestCase() {
    if (!OrdinaryUser::needed()) {
        QSKIP(
            "needs root, to run the program as a user of its own: an ordinary user's limit counts all its "
            "programs");
    }
    QVERIFY(m_user.valid());
    QVERIFY(!XSession::tool(QStringLiteral("setpriv")).isEmpty());
    QVERIFY(!XSession::tool(QStringLiteral("import")).isEmpty());
    QVERIFY(m_home.isValid());
    // The form alone in the window, where the cells are read off the screenshot.
    QVERIFY(writeGameSettings(m_home.filePath(QStringLiteral("config")),
                              QStringList{QStringLiteral("menubar=false")}));
    QVERIFY(m_user.own(m_home.path()));
    XSession::Options options;
    options.windowManager = false;
    const QString trouble = m_session.start(options);
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));

    // What Qt needs on this machine: the threads of the program with its window shown, two people playing.
    const QString errors = m_home.filePath(QStringLiteral("count.txt"));
    const QString window = m_session.startProgram(
        QStringLiteral("setpriv"), m_user.command(QStringLiteral(VARNOKEL_EXECUTABLE), {}), extra(), errors);
    QVERIFY2(!window.isEmpty(), qPrintable(readAll(errors)));
    const qint64 pid = m_session.program()->processId();
    m_threads = int(
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    qInfo("the program runs %d threads with its window shown", m_threads);
    m_session.program()->terminate();
    QVERIFY(m_session.program()->waitForFinished(10000));
    // Its own and at least one of Qt's: else no limit shows anything here.
    QVERIFY(m_threads >= 2);
}

void ThreadLimitTest::cleanupTestCase() {
    m_session.stop();
}

void ThreadLimitTest::tooFewThreadsForTheWindow_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("the first thread alone") << 1;
    QTest::newRow("one fewer than Qt's") << m_threads - 1;
}

void ThreadLimitTest::tooFewThreadsForTheWindow() {
    QFETCH(int, limit);
    QProcess game;
    game.setProcessEnvironment(environment());
    game.start(QStringLiteral("setpriv"),
               m_user.command(QStringLiteral(VARNOKEL_EXECUTABLE),
                              {QStringLiteral("--computer"), QStringLiteral("yellow")}, limit));
    QVERIFY(game.waitForStarted());
    const bool finished = game.waitForFinished(30000);
    if (!finished) {
        game.kill();
        game.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(finished, qPrintable(QStringLiteral("still running after 30 s; it said: ") + err));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY2(game.exitCode() == 1, qPrintable(err));
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
    QVERIFY2(err.count(u'\n') == 1 && err.endsWith(u'\n'), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("varnokel: cannot start: no thread could be started for the window "
                                          "system (")),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("limit of %1 (ulimit -u)").arg(limit)), qPrintable(err));
}

// With the threads Qt needs and none more, the window shows and the computer plays the first empty cell,
// once and again after the person's move.
void ThreadLimitTest::noThreadForTheComputer() {
    const QString errors = m_home.filePath(QStringLiteral("errors.txt"));
    const QString window = m_session.startProgram(
        QStringLiteral("setpriv"),
        m_user.command(QStringLiteral(VARNOKEL_EXECUTABLE),
                       {QStringLiteral("--computer"), QStringLiteral("yellow")}, m_threads),
        extra(), errors);
    QVERIFY2(!window.isEmpty(), qPrintable(readAll(errors)));
    const QRect client = m_session.clientGeometry(window);
    QCOMPARE(client.size(), QSize(778, 642));

    // Yellow, the computer, moves first: row 1, column 1.
    QTRY_VERIFY2_WITH_TIMEOUT(yellowIn(m_session.screenshot(), cellRect(client, 1, 1)),
                              qPrintable(readAll(errors)), 20000);
    const QPoint red = cellRect(client, 5, 5).center();
    const ToolRun clicked = m_session.runTool(
        QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(red.x()),
                                    QString::number(red.y()), QStringLiteral("click"), QStringLiteral("1"),
                                    QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
    QVERIFY2(clicked.ok(), qPrintable(clicked.summary()));
    // Its answer: the first empty cell again, row 1, column 2.
    Shot shot;
    QTRY_VERIFY2_WITH_TIMEOUT((shot = m_session.screenshot(), yellowIn(shot, cellRect(client, 1, 2))),
                              qPrintable(readAll(errors)), 20000);
    QVERIFY(yellowIn(shot, cellRect(client, 1, 1)));
    QVERIFY(redIn(shot, cellRect(client, 5, 5)));
    QVERIFY2(m_session.program()->state() == QProcess::Running, qPrintable(readAll(errors)));
    const QString said = readAll(errors);
    QVERIFY2(said.contains(QLatin1String("varnokel: the computer cannot think on a thread of its own")),
             qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("cannot start")), qPrintable(said));
}

QTEST_GUILESS_MAIN(ThreadLimitTest)
#include "tst_e2e_thread_limit.moc"
