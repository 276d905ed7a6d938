// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end storm of input into the real program on a private X server: random clicks on and off the board
// and outside the window, keys, iconify and restore, every box that opens answered in one of several ways
// and every menu closed, for a set time (VARNOKEL_STORM_SECONDS, a minute by default); then the window is
// closed and the program must end with status 0 and (in the sanitizer build) no sanitizer report. Each
// action is an xdotool command of its own: none may fail, and the program must run until the close.
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "random_seed.h"
#include "x_session.h"

namespace {

long stormSeconds() {
    const long seconds = std::strtol(qgetenv("VARNOKEL_STORM_SECONDS").constData(), nullptr, 10);
    return seconds > 0 ? seconds : 60;
}

}  // namespace

class InputStormTest : public QObject {
    Q_OBJECT

  public:
    InputStormTest() {
        // Qt Test's five minutes per test function, plus the time asked for.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && stormSeconds() > 200) {
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((stormSeconds() + 300) * 1000LL));
        }
    }

  private slots:
    void stormEndsCleanly();

  private:
    /// One random action: what it is, and the xdotool command that does it.
    struct Action {
        const char* kind;
        QStringList command;
    };

    ToolRun xdotool(const QStringList& arguments) {
        return m_session.runTool(QStringLiteral("xdotool"), arguments);
    }
    /// The program's visible windows other than the game window: the result box, the context menu.
    QStringList otherWindows();
    bool isPopup(const QString& window) const;
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QString errorsSoFar() const;
    /// True once the program has ended (QProcess learns of it only when asked).
    bool programEnded();
    /// What went on before the program ended, for the failure message.
    QString endReport() const;
    /// The playable cells (0..99, row by row) that the screen shows empty; all of them if it cannot tell.
    std::vector<int> emptyCells() const;
    Action nextAction();
    /// Runs one xdotool command of the storm on its own, so that a failure stops nothing else; the
    /// failure is recorded with the command and what xdotool said.
    bool perform(const char* kind, const QStringList& command);
    /// Answers a box in one of its ways: a key, the window manager's close, or a click on its button.
    void answer(const QString& box);
    /// Closes every menu and answers every box that is up until none is left; false if one is still up
    /// after 20 seconds.
    bool answerAll();
    /// Starts a new game after a finished one, in one of its ways.
    void newGame();

    XSession m_session;
    QProcess* m_game = nullptr;
    QString m_window;
    QString m_errors;
    std::mt19937 m_random;
    std::vector<int> m_order;
    QStringList m_recent;  // the last commands performed, newest last
    std::map<QString, long> m_performed;
    std::map<QString, long> m_failed;
    QStringList m_failures;  // the first few failures in full
    long m_boxes = 0;
    long m_menus = 0;
};

QString InputStormTest::errorsSoFar() const {
    QFile file(m_errors);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool InputStormTest::programEnded() {
    return m_game->state() == QProcess::NotRunning || m_game->waitForFinished(0);
}

QString InputStormTest::endReport() const {
    return QStringLiteral("the program ended (%1, status %2) after\n  %3\nand said: %4")
        .arg(m_game->exitStatus() == QProcess::NormalExit ? QStringLiteral("normal exit")
                                                          : QStringLiteral("crash"))
        .arg(m_game->exitCode())
        .arg(m_recent.join(QStringLiteral("\n  ")), errorsSoFar());
}

bool InputStormTest::perform(const char* kind, const QStringList& command) {
    const QString name = QString::fromLatin1(kind);
    ++m_performed[name];
    m_recent.append(name + QStringLiteral(": xdotool ") + command.join(QLatin1Char(' ')));
    if (m_recent.size() > 8) {
        m_recent.removeFirst();
    }
    const ToolRun run = xdotool(command);
    if (run.ok()) {
        return true;
    }
    ++m_failed[name];
    if (m_failures.size() < 10) {
        m_failures.append(
            QStringLiteral("%1 (xdotool %2): %3").arg(name, command.join(QLatin1Char(' ')), run.summary()));
    }
    return false;
}

QStringList InputStormTest::otherWindows() {
    if (programEnded()) {
        return {};
    }
    QStringList shown = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(m_game->processId())})
                            .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    shown.removeAll(m_window);
    return shown;
}

// Menus (and tooltips) are override-redirect windows that the window manager does not manage; the result
// box is a managed window.
bool InputStormTest::isPopup(const QString& window) const {
    return m_session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains(QLatin1String("Override Redirect State: yes"));
}

std::vector<int> InputStormTest::emptyCells() const {
    std::vector<int> cells;
    const Shot shot = m_session.screenshot();
    const QRect client = m_session.clientGeometry(m_window);
    for (int cell = 0; cell < 100; ++cell) {
        // The playable cells are 48 pixels wide from (72, 112) in the client area; a spider shows its
        // colour (yellow 255, 255, 0 or red 255, 0, 0) on hundreds of pixels.
        const QRect r(client.x() + 72 + 48 * (cell % 10), client.y() + 112 + 48 * (cell / 10), 48, 48);
        if (shot.isNull() || (shot.count(r, 255, 255, 0) < 100 && shot.count(r, 255, 0, 0) < 100)) {
            cells.push_back(cell);
        }
    }
    // A full board (a box up, or a game that ended while the window was hidden): any cells.
    if (cells.empty()) {
        for (int cell = 0; cell < 100; ++cell) {
            cells.push_back(cell);
        }
    }
    return cells;
}

InputStormTest::Action InputStormTest::nextAction() {
    const auto number = [](int n) { return QString::number(n); };
    // Each click waits a little after it. Under the window manager's grab of the button, the X server
    // reports a click that follows the last one sooner than the manager lets it through at the next click's
    // place (tst_e2e_click_burst.cpp says more); spaced, the clicks land where they are aimed and games get
    // played to their end.
    const auto clickAt = [&](int x, int y, int button) {
        return QStringList{QStringLiteral("mousemove"),
                           QStringLiteral("--window"),
                           m_window,
                           number(x),
                           number(y),
                           QStringLiteral("click"),
                           QStringLiteral("--delay"),
                           QStringLiteral("0"),
                           number(button),
                           QStringLiteral("sleep"),
                           QStringLiteral("0.05")};
    };
    switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {  // the empty cells in a shuffled order, so that games are played to their end
            if (m_order.empty()) {
                m_order = emptyCells();
                std::shuffle(m_order.begin(), m_order.end(), m_random);
            }
            const int cell = m_order.back();
            m_order.pop_back();
            // The playable cells are 48 pixels wide from (72, 112) in the client area; anywhere inside one.
            return {"cell", clickAt(72 + 48 * (cell % 10) + 2 + below(44),
                                    112 + 48 * (cell / 10) + 2 + below(44), 1)};
        }
        case 10:  // any cell of the board and its hidden ring, filled or not, with any button
            return {"any button on the board", clickAt(48 + 48 * below(12) + below(40) - 20,
                                                       88 + 48 * below(12) + below(40) - 20, 1 + below(3))};
        case 11:  // anywhere on the window: frames, labels, pictures, the button
            return {"window", clickAt(below(778), below(642), 1)};
        case 12:  // outside the window, on the bare screen
            return {"outside",
                    {QStringLiteral("mousemove"), number(below(1280)), number(1000 + below(24)),
                     QStringLiteral("click"), QStringLiteral("--delay"), QStringLiteral("0"),
                     QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.05")}};
        case 13:
        case 14:
        case 15: {  // keys that do not start a new game (Return and space would press the focused button)
            static const char* const keys[] = {"Escape", "Tab", "shift+Tab", "Left", "Right", "Up",
                                               "Down",   "a",   "s",         "F1",   "Home",  "End",
                                               "ctrl+z", "1",   "Delete",    "alt+x"};
            return {"key", {QStringLiteral("key"), QString::fromLatin1(keys[below(std::size(keys))])}};
        }
        case 16:  // now and then a new game: by its access key, or Return or space on the focused button
            if (below(30) == 0) {
                static const char* const keys[] = {"alt+s", "Return", "space"};
                m_order.clear();
                return {"new game key",
                        {QStringLiteral("key"), QString::fromLatin1(keys[below(std::size(keys))])}};
            }
            return {"pause", {QStringLiteral("sleep"), QStringLiteral("0.02")}};
        case 17:  // a double click, then a drag across the board
            return {"double click and drag",
                    {QStringLiteral("mousemove"),
                     QStringLiteral("--window"),
                     m_window,
                     number(96 + 48 * below(10)),
                     number(136 + 48 * below(10)),
                     QStringLiteral("click"),
                     QStringLiteral("--repeat"),
                     QStringLiteral("2"),
                     QStringLiteral("--delay"),
                     QStringLiteral("30"),
                     QStringLiteral("1"),
                     QStringLiteral("mousedown"),
                     QStringLiteral("1"),
                     QStringLiteral("mousemove"),
                     QStringLiteral("--window"),
                     m_window,
                     number(below(778)),
                     number(below(642)),
                     QStringLiteral("mouseup"),
                     QStringLiteral("1")}};
        case 18:  // moves over the board without a click
            return {"move",
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, number(below(778)),
                     number(below(642))}};
        default:  // iconify, then restore and activate
            return {"iconify and restore",
                    {QStringLiteral("windowminimize"), m_window, QStringLiteral("sleep"),
                     QStringLiteral("0.05"), QStringLiteral("windowactivate"), m_window}};
    }
}

void InputStormTest::answer(const QString& box) {
    if (!perform("activate the box", {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box})) {
        return;
    }
    ++m_boxes;
    switch (below(5)) {
        case 0:
            perform("answer with Return", {QStringLiteral("key"), QStringLiteral("Return")});
            break;
        case 1:
            perform("answer with space", {QStringLiteral("key"), QStringLiteral("space")});
            break;
        case 2:
            perform("answer with Escape", {QStringLiteral("key"), QStringLiteral("Escape")});
            break;
        case 3:
            // The window manager's close, only while the box is the active window: sent to the game window
            // it would end the program.
            if (xdotool({QStringLiteral("getactivewindow")}).output.trimmed() == box) {
                perform("answer with the window manager's close",
                        {QStringLiteral("key"), QStringLiteral("alt+F4")});
            }
            break;
        default: {
            // The one button of the box sits at its bottom right; a miss is a click on the box.
            const QRect client = m_session.clientGeometry(box);
            perform("answer with a click",
                    {QStringLiteral("mousemove"), QString::number(client.right() - 50),
                     QString::number(client.bottom() - 22), QStringLiteral("click"), QStringLiteral("1")});
            break;
        }
    }
}

bool InputStormTest::answerAll() {
    QElapsedTimer clock;
    clock.start();
    for (QStringList shown = otherWindows(); !shown.isEmpty(); shown = otherWindows()) {
        if (clock.elapsed() > 20000 || programEnded()) {
            return false;
        }
        const QString window = shown.last();
        if (isPopup(window)) {
            // The context menu holds the keyboard while it is open.
            ++m_menus;
            perform("close the menu", {QStringLiteral("key"), QStringLiteral("Escape")});
        } else {
            answer(window);
        }
        // The window closes a moment after its answer (longer in a sanitizer build); wait for that before
        // the next look, so that no second answer meets a window already closing.
        for (int i = 0; i < 60 && otherWindows().contains(window); ++i) {
            QTest::qWait(50);
        }
    }
    return true;
}

void InputStormTest::newGame() {
    m_order.clear();
    if (!perform("activate the game window",
                 {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window})) {
        return;
    }
    switch (below(3)) {
        case 0:
            perform("new game by its access key", {QStringLiteral("key"), QStringLiteral("alt+s")});
            break;
        case 1:  // "Start Game" has the keyboard focus
            perform("new game by space", {QStringLiteral("key"), QStringLiteral("space")});
            break;
        default:
            perform("new game by a click",
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QStringLiteral("659"),
                     QStringLiteral("229"), QStringLiteral("click"), QStringLiteral("1")});
            break;
    }
}

void InputStormTest::stormEndsCleanly() {
    const std::uint32_t seed = seedFromEnvironment("input storm on the real program", 2024);
    m_random.seed(seed);
    const QString trouble = m_session.start({});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    m_errors = m_session.homePath() + QStringLiteral("/errors.txt");
    // The form alone in the window, which the storm's clicks are aimed at; the menus have tests of their own.
    QVERIFY(m_session.writeSettings({QStringLiteral("menubar=false")}));
    m_window = m_session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {}, {}, m_errors);
    QVERIFY2(!m_window.isEmpty(), qPrintable(errorsSoFar()));
    m_game = m_session.program();

    QElapsedTimer clock;
    clock.start();
    const long seconds = stormSeconds();
    long actions = 0;
    while (clock.elapsed() < seconds * 1000) {
        const Action action = nextAction();
        perform(action.kind, action.command);
        ++actions;
        QVERIFY2(!programEnded(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(endReport())));
        // A box up means that a game has ended: it is answered until it is gone, then a new game starts.
        // A menu left open is closed (it would take every key and click that follows).
        if (actions % 10 == 0 && !otherWindows().isEmpty()) {
            const long boxesBefore = m_boxes;
            QVERIFY2(answerAll(), qPrintable(QStringLiteral("seed %1: a box or menu stays up however it is "
                                                            "answered, or %2")
                                                 .arg(seed)
                                                 .arg(endReport())));
            if (m_boxes > boxesBefore) {
                newGame();
            }
        }
    }
    // Answer what is still open, then close the game window as a player does.
    QVERIFY2(answerAll(), qPrintable(QStringLiteral("seed %1: a box or menu stays up however it is answered, "
                                                    "or %2")
                                         .arg(seed)
                                         .arg(endReport())));
    QVERIFY2(!programEnded(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(endReport())));
    QVERIFY(perform("activate the game window",
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window}));
    QVERIFY(perform("close the game window", {QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QVERIFY2(m_game->waitForFinished(60000), "the program ends when its window is closed");
    const QString said = errorsSoFar();

    QStringList tally;
    long failures = 0;
    for (const auto& [kind, count] : m_performed) {
        const auto failed = m_failed.find(kind);
        const long failedCount = failed == m_failed.end() ? 0 : failed->second;
        failures += failedCount;
        tally << QStringLiteral("%1 %2%3").arg(count).arg(kind).arg(
            failedCount ? QStringLiteral(" (%1 failed)").arg(failedCount) : QString());
    }
    qInfo("seed %u: %ld actions in %ld s, %ld boxes answered, %ld menus closed; %s", seed, actions, seconds,
          m_boxes, m_menus, qPrintable(tally.join(QStringLiteral(", "))));
    // Every command reached the program: none failed, the game window was there for each.
    QVERIFY2(failures == 0, qPrintable(QStringLiteral("seed %1: %2 xdotool commands failed, among them:\n%3")
                                           .arg(seed)
                                           .arg(failures)
                                           .arg(m_failures.join(QLatin1Char('\n')))));
    QVERIFY2(m_boxes > 0, "the storm played at least one game to its end");
    QCOMPARE(m_game->exitStatus(), QProcess::NormalExit);
    QVERIFY2(!said.contains(QLatin1String("Sanitizer")) && !said.contains(QLatin1String("runtime error")),
             qPrintable(said));
    QVERIFY2(m_game->exitCode() == 0,
             qPrintable(QStringLiteral("exit status %1: %2").arg(m_game->exitCode()).arg(said)));
}

QTEST_GUILESS_MAIN(InputStormTest)
#include "tst_e2e_input_storm.moc"
