// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end storm of input into the real program on a private X server: random clicks on and off the board
// and outside the window, keys, iconify and restore, and every box that opens answered in one of several
// ways, for a set time (VARNOKEL_STORM_SECONDS, a minute by default); then the window is closed and the
// program must end with status 0 and (in the sanitizer build) no sanitizer report.
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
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
    QString xdotool(const QStringList& arguments) {
        return m_session.run(QStringLiteral("xdotool"), arguments);
    }
    /// The program's visible windows; the first is the game window, any other a box it opened.
    QStringList windows() {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                        QString::number(m_session.program()->processId())})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QString errorsSoFar() const;
    /// Adds one random action on the game window to a batch of xdotool commands.
    void addAction(QStringList& batch);
    /// Answers a box in one of its ways: a key, the window manager's close, or a click on its button.
    void answer(const QString& box);
    /// Answers every box that is up until none is left; false if one is still up after 20 seconds.
    bool answerAll();
    /// Starts a new game after a finished one, in one of its ways.
    void newGame();

    XSession m_session;
    QString m_window;
    QString m_errors;
    std::mt19937 m_random;
    std::vector<int> m_order;
    long m_actions = 0;
    long m_boxes = 0;
};

QString InputStormTest::errorsSoFar() const {
    QFile file(m_errors);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

void InputStormTest::addAction(QStringList& batch) {
    const auto number = [](int n) { return QString::number(n); };
    // Clicks that follow each other within a few milliseconds are not all told apart; each click waits a
    // little after it, so that most of them count and games get played to their end.
    const auto clickAt = [&](int x, int y, int button) {
        batch << QStringLiteral("mousemove") << QStringLiteral("--window") << m_window << number(x)
              << number(y) << QStringLiteral("click") << QStringLiteral("--delay") << QStringLiteral("0")
              << number(button) << QStringLiteral("sleep") << QStringLiteral("0.05");
    };
    ++m_actions;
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
        case 9: {  // the cells in a shuffled order, so that games are played to their end
            if (m_order.empty()) {
                for (int cell = 0; cell < 100; ++cell) {
                    m_order.push_back(cell);
                }
                std::shuffle(m_order.begin(), m_order.end(), m_random);
            }
            const int cell = m_order.back();
            m_order.pop_back();
            // The playable cells are 48 pixels wide from (72, 112) in the client area; anywhere inside one.
            clickAt(72 + 48 * (cell % 10) + 2 + below(44), 112 + 48 * (cell / 10) + 2 + below(44), 1);
            break;
        }
        case 10:  // any cell of the board and its hidden ring, filled or not, with any button
            clickAt(48 + 48 * below(12) + below(40) - 20, 88 + 48 * below(12) + below(40) - 20, 1 + below(3));
            break;
        case 11:  // anywhere on the window: frames, labels, pictures, the button
            clickAt(below(778), below(642), 1);
            break;
        case 12:  // outside the window, on the bare screen
            batch << QStringLiteral("mousemove") << number(below(1280)) << number(1000 + below(24))
                  << QStringLiteral("click") << QStringLiteral("--delay") << QStringLiteral("0")
                  << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.05");
            break;
        case 13:
        case 14:
        case 15: {  // keys that do not start a new game (Return and space would press the focused button)
            static const char* const keys[] = {"Escape", "Tab", "shift+Tab", "Left", "Right", "Up",
                                               "Down",   "a",   "s",         "F1",   "Home",  "End",
                                               "ctrl+z", "1",   "Delete",    "alt+x"};
            batch << QStringLiteral("key") << QString::fromLatin1(keys[below(std::size(keys))]);
            break;
        }
        case 16:  // now and then a new game: by its access key, or Return or space on the focused button
            if (below(30) == 0) {
                static const char* const keys[] = {"alt+s", "Return", "space"};
                batch << QStringLiteral("key") << QString::fromLatin1(keys[below(std::size(keys))]);
                m_order.clear();
            }
            break;
        case 17:  // a double click, then a drag across the board
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << m_window
                  << number(96 + 48 * below(10)) << number(136 + 48 * below(10)) << QStringLiteral("click")
                  << QStringLiteral("--repeat") << QStringLiteral("2") << QStringLiteral("--delay")
                  << QStringLiteral("30") << QStringLiteral("1") << QStringLiteral("mousedown")
                  << QStringLiteral("1") << QStringLiteral("mousemove") << QStringLiteral("--window")
                  << m_window << number(below(778)) << number(below(642)) << QStringLiteral("mouseup")
                  << QStringLiteral("1");
            break;
        case 18:  // moves over the board without a click
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << m_window
                  << number(below(778)) << number(below(642));
            break;
        default:  // iconify, then restore and activate
            batch << QStringLiteral("windowminimize") << m_window << QStringLiteral("sleep")
                  << QStringLiteral("0.05") << QStringLiteral("windowactivate") << m_window;
            break;
    }
}

void InputStormTest::answer(const QString& box) {
    ++m_boxes;
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
    switch (below(5)) {
        case 0:
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            break;
        case 1:
            xdotool({QStringLiteral("key"), QStringLiteral("space")});
            break;
        case 2:
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            break;
        case 3:
            // The window manager's close, only while the box is the active window: sent to the game window
            // it would end the program.
            if (xdotool({QStringLiteral("getactivewindow")}).trimmed() == box) {
                xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
            }
            break;
        default: {
            // The one button of the box sits at its bottom right; a miss is a click on the box.
            const QRect client = m_session.clientGeometry(box);
            xdotool({QStringLiteral("mousemove"), QString::number(client.right() - 50),
                     QString::number(client.bottom() - 22), QStringLiteral("click"), QStringLiteral("1")});
            break;
        }
    }
}

bool InputStormTest::answerAll() {
    QElapsedTimer clock;
    clock.start();
    for (QStringList shown = windows(); shown.size() > 1; shown = windows()) {
        if (clock.elapsed() > 20000) {
            return false;
        }
        answer(shown.last());
        // The box closes a moment after its answer (longer in a sanitizer build); wait for that before the
        // next look, so that no second answer meets a box already closing.
        for (int i = 0; i < 60 && windows().contains(shown.last()); ++i) {
            QTest::qWait(50);
        }
    }
    return true;
}

void InputStormTest::newGame() {
    m_order.clear();
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
    switch (below(3)) {
        case 0:
            xdotool({QStringLiteral("key"), QStringLiteral("alt+s")});
            break;
        case 1:  // "Start Game" has the keyboard focus
            xdotool({QStringLiteral("key"), QStringLiteral("space")});
            break;
        default:  // a click on "Start Game"
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QStringLiteral("659"),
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
    m_window = m_session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {}, {}, m_errors);
    QVERIFY2(!m_window.isEmpty(), qPrintable(errorsSoFar()));
    QProcess* game = m_session.program();

    QElapsedTimer clock;
    clock.start();
    const long seconds = stormSeconds();
    while (clock.elapsed() < seconds * 1000) {
        QStringList batch;
        for (int i = 0; i < 20; ++i) {
            addAction(batch);
        }
        // A short pause after each batch, so that the program is busy but not left ever further behind.
        xdotool(batch << QStringLiteral("sleep") << QStringLiteral("0.02"));
        QVERIFY2(game->state() == QProcess::Running,
                 qPrintable(QStringLiteral("seed %1: the program ended during the storm (status %2): %3")
                                .arg(seed)
                                .arg(game->exitCode())
                                .arg(errorsSoFar())));
        if (windows().size() > 1) {
            // A box is up (the game has ended): answered until it is gone, then a new game.
            QVERIFY2(answerAll(), "a box stays up however it is answered");
            newGame();
        }
    }
    // Answer what is still open, then close the game window as a player does.
    QVERIFY2(answerAll(), "a box stays up however it is answered");
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
    xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    QVERIFY2(game->waitForFinished(60000), "the program ends when its window is closed");
    const QString said = errorsSoFar();
    qInfo("seed %u: %ld actions in %ld s, %ld boxes answered", seed, m_actions, seconds, m_boxes);
    QVERIFY2(m_boxes > 0, "the storm played at least one game to its end");
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    QVERIFY2(!said.contains(QLatin1String("Sanitizer")) && !said.contains(QLatin1String("runtime error")),
             qPrintable(said));
    QVERIFY2(game->exitCode() == 0,
             qPrintable(QStringLiteral("exit status %1: %2").arg(game->exitCode()).arg(said)));
}

QTEST_GUILESS_MAIN(InputStormTest)
#include "tst_e2e_input_storm.moc"
