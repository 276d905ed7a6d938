// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test: the real program on a private X server with a window manager, driven from outside.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "x_session.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsItsWindow();
    void keepsNoThreadOfItsStartUp();
    void refusesResizing();
    void asksForTitleMinimizeAndCloseOnly();
    void clicksPutSpidersIntoCells();
    void closesCleanly();

  private:
    QString run(const QString& program, const QStringList& arguments) {
        return m_session.run(program, arguments);
    }
    QString property(const QString& name);
    QRect clientGeometry() { return m_session.clientGeometry(m_window); }
    QPoint cellCentre(int row, int column) {
        // Cells of the board stand edge to edge at 48 pixels, their frame at (48, 88) in the client area.
        return clientGeometry().topLeft() + QPoint(48 + 48 * column, 88 + 48 * row);
    }

    XSession m_session;
    QProcess* m_game = nullptr;
    QString m_window;
};

void TestEndToEnd::initTestCase() {
    QVERIFY(!XSession::tool(QStringLiteral("import")).isEmpty());
    const QString trouble = m_session.start({QSize(kScreenWidth, kScreenHeight)});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    // The window exactly as its description has it: no menu bar above the form.
    QVERIFY(m_session.writeSettings(QStringList{QStringLiteral("menubar=false")}));
    // A Wayland session whose compositor is gone: the program falls back to the X server.
    m_window = m_session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {},
                                      {QStringLiteral("XDG_SESSION_TYPE=wayland"),
                                       QStringLiteral("WAYLAND_DISPLAY=varnokel-no-compositor")});
    m_game = m_session.program();
    QVERIFY2(!m_window.isEmpty(), "the game shows its window");
}

void TestEndToEnd::cleanupTestCase() {
    m_session.stop();
}

QString TestEndToEnd::property(const QString& name) {
    return run("xprop", {"-id", m_window, name});
}

void TestEndToEnd::showsItsWindow() {
    QCOMPARE(property("_NET_WM_NAME").trimmed(),
             QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \" Nearest Neighbour Varnokel Game\""));
    QCOMPARE(property("WM_NAME").trimmed(),
             QStringLiteral("WM_NAME(STRING) = \" Nearest Neighbour Varnokel Game\""));
    const QRect client = clientGeometry();
    QCOMPARE(client.size(), QSize(778, 642));
    // Centred across; down, the title bar may or may not be counted in.
    QVERIFY2(qAbs(client.center().x() - kScreenWidth / 2) <= 1, qPrintable(QString::number(client.x())));
    QVERIFY2(qAbs(client.center().y() - kScreenHeight / 2) <= 40, qPrintable(QString::number(client.y())));
}

// Once the window is up, the threads besides the window's own are Qt's (its X event reader, its D-Bus
// connection): the one that read the font configuration at start-up has ended, and no computer player thinks.
void TestEndToEnd::keepsNoThreadOfItsStartUp() {
    QDir tasks(QStringLiteral("/proc/%1/task").arg(m_game->processId()));
    QStringList names;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) {
            names << QString::fromUtf8(comm.readAll()).trimmed();
        }
    }
    QVERIFY2(!names.isEmpty(), qPrintable(tasks.path()));
    QCOMPARE(names.count(QStringLiteral("varnokel")), 1);
    for (const QString& name : names) {
        QVERIFY2(name == QStringLiteral("varnokel") || name.startsWith(QLatin1Char('Q')), qPrintable(name));
    }
}

void TestEndToEnd::refusesResizing() {
    const QString hints = property("WM_NORMAL_HINTS");
    QVERIFY2(hints.contains("minimum size: 778 by 642") && hints.contains("maximum size: 778 by 642"),
             qPrintable(hints));
    const QString actions = property("_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE") && actions.contains("_NET_WM_ACTION_MINIMIZE"),
             qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE") && !actions.contains("MAXIMIZE"),
             qPrintable(actions));

    // The window manager answers requests in order: once the move that follows the resize has been carried
    // out, the resize has had its answer too.
    const QRect before = clientGeometry();
    run("xdotool", {"windowsize", m_window, "900", "760"});
    run("xdotool", {"windowmove", m_window, QString::number(before.x() + 16), QString::number(before.y())});
    QTRY_VERIFY_WITH_TIMEOUT(clientGeometry().topLeft() != before.topLeft(), 5000);
    QCOMPARE(clientGeometry().size(), QSize(778, 642));
}

// What the window asks of the window manager in the Motif hints that window managers read: a title bar with
// its menu, a minimize and a close box, and no maximize box or function.
void TestEndToEnd::asksForTitleMinimizeAndCloseOnly() {
    const QString hints = property("_MOTIF_WM_HINTS");
    const QStringList fields = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
    QVERIFY2(fields.size() == 5, qPrintable(hints));
    bool ok[3] = {};
    const uint flags = fields[0].trimmed().toUInt(&ok[0], 0);
    const uint functions = fields[1].trimmed().toUInt(&ok[1], 0);
    const uint decorations = fields[2].trimmed().toUInt(&ok[2], 0);
    QVERIFY2(ok[0] && ok[1] && ok[2], qPrintable(hints));
    // Flags say which fields count; functions and decorations are bit sets, "all" meaning every one.
    constexpr uint kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr uint kAll = 0x01, kMove = 0x04, kMinimizeFunction = 0x08, kMaximizeFunction = 0x10,
                   kClose = 0x20;
    constexpr uint kTitle = 0x08, kMenu = 0x10, kMinimizeBox = 0x20, kMaximizeBox = 0x40;
    QCOMPARE(flags & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven);
    QCOMPARE(functions & (kAll | kMove | kMinimizeFunction | kMaximizeFunction | kClose),
             kMove | kMinimizeFunction | kClose);
    QCOMPARE(decorations & (kAll | kTitle | kMenu | kMinimizeBox | kMaximizeBox),
             kTitle | kMenu | kMinimizeBox);
}

void TestEndToEnd::clicksPutSpidersIntoCells() {
    const QPoint first = cellCentre(5, 5);
    const QPoint second = cellCentre(2, 8);
    const auto cellRect = [](QPoint centre) { return QRect(centre - QPoint(24, 24), QSize(48, 48)); };
    const auto yellowIn = [](const Shot& shot, QRect r) { return shot.count(r, 255, 255, 0); };
    const auto redIn = [](const Shot& shot, QRect r) { return shot.count(r, 255, 0, 0); };

    const Shot before = m_session.screenshot();
    QVERIFY(!before.isNull());
    QCOMPARE(yellowIn(before, cellRect(first)), 0);
    QCOMPARE(redIn(before, cellRect(second)), 0);

    for (QPoint p : {first, second}) {
        run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    run("xdotool", {"mousemove", "1", "1"});
    // The next-to-move picture shows Yellow again after two moves.
    const QRect indicator(clientGeometry().topLeft() + QPoint(592 + 40, 264 + 32), QSize(48, 48));
    Shot after;
    QTRY_VERIFY_WITH_TIMEOUT((after = m_session.screenshot(), redIn(after, cellRect(second)) > 100), 5000);
    QVERIFY2(yellowIn(after, cellRect(first)) > 400,
             qPrintable(QString::number(yellowIn(after, cellRect(first)))));
    QCOMPARE(yellowIn(after, cellRect(second)), 0);
    QVERIFY(yellowIn(after, indicator) > 400);
}

void TestEndToEnd::closesCleanly() {
    run("xdotool", {"windowactivate", "--sync", m_window});
    run("xdotool", {"key", "alt+F4"});
    QVERIFY(m_game->waitForFinished(10000));
    QCOMPARE(m_game->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_x11.moc"
