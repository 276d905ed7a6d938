// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Measures the window while the computer thinks: the largest delay of a 10 ms timer during Hard's searches,
// the time from Start Game or closing to the end of a running search, and the start-up cost of the players.
//   opponent_responsiveness [searches] [cancels]      (offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "app/program.h"
#include "play/computer_player.h"
#include "play/game_controller.h"
#include "window/game_window.h"

using play::Opponent;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Both figures stay zero when there was nothing to summarize.
struct Summary {
    double median = 0;
    double max = 0;
};

// Takes its own copy, so sorting leaves the caller's values in the order they were measured. With
// an even count the median is the upper of the two middle values: 4 values give index 2, the third
// smallest.
Summary summarize(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

// Linux lists one directory per thread of the process here, so the number of entries is the number
// of live threads, the calling one included. An unreadable directory gives 0.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Returns 0 when the status file cannot be opened or has no matching line, so callers can subtract
// two readings without a separate error case.
long residentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kib = 0;
    if (status != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            // Lines with another label convert nothing and leave the value untouched; the first
            // that converts ends the scan.
            if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) {
                break;
            }
        }
        std::fclose(status);
    }
    return kib;
}

// Needs at least one empty cell, as the remainder is taken by the number found. The loop in
// timerDelays stops early enough to ensure this.
game::CellIndex randomEmptyCell(const game::Game& game, std::mt19937& random) {
    std::vector<game::CellIndex> empty;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i) && game.isEmpty(i)) {
            empty.push_back(i);
        }
    }
    return empty[random() % empty.size()];
}

// Runs the event loop while it waits, so timers and queued calls on this thread go on; returns
// false if the condition still does not hold at the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// Plays the person's moves (Yellow) against Hard, each answered by a search at Hard's own budget, while a
// 10 ms timer ticks on the window's thread; its largest lateness is how long the window could not answer.
void timerDelays(int searches) {
    app::Program program({Opponent::ComputerRed, engine::Level::Hard});
    play::GameController& game = program.controller();
    window::GameWindow& form = program.window();
    // With no added delay, the times below are those of the search and its delivery.
    game.setReplyDelay(std::chrono::milliseconds(0));
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);

    QTimer ticker;
    // Qt's default coarse timer may be off by 5 % of its interval, which would blur the lateness
    // measured here.
    ticker.setTimerType(Qt::PreciseTimer);
    Clock::time_point lastTick;
    double worstLateness = 0;
    bool measuring = false;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        // Lateness is the gap since the last tick beyond the 10 ms interval: a gap of 37 ms counts
        // as 27. An early tick gives a negative value, which the maximum discards.
        if (measuring) {
            worstLateness = std::max(worstLateness, ms(now - lastTick) - 10.0);
        }
        lastTick = now;
    });
    ticker.start(10);

    // The same timer with nothing to do, for comparison: what the machine's load alone costs it.
    worstLateness = 0;
    // Starts the gap afresh, so that time spent before measuring is not taken for lateness.
    lastTick = Clock::now();
    measuring = true;
    QTest::qWait(1000);
    measuring = false;
    std::printf("10 ms timer's lateness, idle window for 1 s, ms: worst %.2f\n", worstLateness);

    std::mt19937 random(1);
    std::vector<double> think;
    std::vector<double> lateness;
    // Each round uses two cells, the person's and the computer's. With 98 moves made two are still
    // empty and a last round fits; at 99 the loop would end.
    for (int s = 0; s < searches && form.game().moveCounter() < game::kPlayableCount - 1; ++s) {
        const game::CellIndex cell = randomEmptyCell(form.game(), random);
        worstLateness = 0;
        lastTick = Clock::now();
        // Switched on before the move is made, so work that choosing a cell does directly on this
        // thread counts as lateness too.
        measuring = true;
        const Clock::time_point start = Clock::now();
        game.person().choose(cell);
        if (!waitFor([&] { return !game.awaitsOtherPlayer(); })) {
            std::printf("the computer did not answer move %d\n", form.game().moveCounter());
            std::exit(1);
        }
        think.push_back(ms(Clock::now() - start));
        measuring = false;
        lateness.push_back(worstLateness);
    }
    const Summary t = summarize(think);
    const Summary l = summarize(lateness);
    std::printf("Hard's searches answered:            %zu (moves 1 to %d)\n", think.size(),
                int(form.game().moveCounter()));
    std::printf("time to the computer's move, ms:     median %.1f, worst %.1f\n", t.median, t.max);
    std::printf("10 ms timer's lateness during them, ms: median of the worst per search %.2f, worst %.2f\n",
                l.median, l.max);
}

// A search that would run for hours, ended by Start Game or by closing the window.
void cancels(int rounds) {
    engine::Budget endless;
    // About 10^15 nodes, so in practice a search ends here only because it is stopped.
    endless.nodes = std::uint64_t(1) << 50;
    std::vector<double> byNewGame;
    std::vector<double> byCloseStopped;
    std::vector<double> byCloseGone;
    for (int r = 0; r < rounds; ++r) {
        // Held by pointer so that the round can destroy the whole program at a chosen point and
        // time that as well.
        auto program =
            std::make_unique<app::Program>(play::PlayOptions{Opponent::ComputerRed, engine::Level::Hard});
        play::GameController& game = program->controller();
        window::GameWindow& form = program->window();
        game.setBudget(endless);
        game.setReplyDelay(std::chrono::milliseconds(0));
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);

        // Cell 50 is row 4, column 2 (4 * 12 + 2), a playable cell that is empty in a new game.
        game.person().choose(50);
        if (!waitFor([&] { return game.searchWorker().searching(); })) {
            std::printf("no search started\n");
            std::exit(1);
        }
        // The wait grows by 1 ms a round, from 20 ms, so the stops fall at different points of the
        // search.
        QTest::qWait(20 + r);  // well inside the search
        Clock::time_point start = Clock::now();
        game.newGame();
        // Polls without running events, so the time is not rounded up by an event loop's waits.
        // The search has to end without help from this thread's event loop, or this would not
        // return.
        while (game.searchWorker().searching()) {
            std::this_thread::yield();
        }
        byNewGame.push_back(ms(Clock::now() - start));

        // The new game has emptied the board, so the same cell can be chosen again to start a
        // second search for the closing test.
        game.person().choose(50);
        (void)waitFor([&] { return game.searchWorker().searching(); });
        QTest::qWait(20 + r);
        start = Clock::now();
        form.close();
        while (game.searchWorker().searching()) {
            std::this_thread::yield();
        }
        byCloseStopped.push_back(ms(Clock::now() - start));
        // Destroys the window and the controller. The clock still runs from before the close, so
        // this figure includes the one stored just above.
        program.reset();
        byCloseGone.push_back(ms(Clock::now() - start));
    }
    const Summary n = summarize(byNewGame);
    const Summary c = summarize(byCloseStopped);
    const Summary g = summarize(byCloseGone);
    std::printf("Start Game to the search's end, ms:  median %.3f, worst %.3f (%d rounds)\n", n.median, n.max,
                rounds);
    std::printf("closing to the search's end, ms:     median %.3f, worst %.3f\n", c.median, c.max);
    std::printf("closing to thread and window gone, ms: median %.3f, worst %.3f\n", g.median, g.max);
}

// What the owner of the game and its players add at start-up, for each opponent: no thread and no engine
// until the first question.
void startUp() {
    for (const Opponent opponent : {Opponent::Person, Opponent::ComputerRed, Opponent::ComputerYellow}) {
        const int threadsBefore = threadCount();
        const long rssBefore = residentKiB();
        QElapsedTimer timer;
        timer.start();
        // A controller on its own, apart from the one inside the program below, so that its cost
        // is measured without a window. It lives to the end of the round.
        play::GameController game({opponent, engine::Level::Hard});
        const qint64 playersNs = timer.nsecsElapsed();
        // Read before the program is built, so the growth printed covers the controller alone.
        const long rssPlayers = residentKiB();
        app::Program program({opponent, engine::Level::Hard});
        program.window().show();
        (void)QTest::qWaitForWindowExposed(&program.window());
        // Sampled before the wait below, which runs events and could let an engine be made.
        const bool engineAtShow = program.controller().searchWorker().started();
        const int threadsShown = threadCount();
        // No move is made by the person in this time, so whatever appears in the second sample was
        // started by the program itself.
        QTest::qWait(50);
        std::printf(
            "%-16s owner and players %.1f us, +%ld KiB; at the first paint: engine %s, threads %d -> %d; "
            "50 ms later: engine %s, threads %d\n",
            opponent == Opponent::Person        ? "two people:"
            : opponent == Opponent::ComputerRed ? "computer Red:"
                                                : "computer Yellow:",
            double(playersNs) / 1000.0, rssPlayers - rssBefore, engineAtShow ? "made" : "none", threadsBefore,
            threadsShown, program.controller().searchWorker().started() ? "made" : "none", threadCount());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin when constructed.
    // A platform already chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Text that is not a number reads as 0, which skips the loop and prints zero summaries.
    const int searches = argc > 1 ? std::atoi(argv[1]) : 40;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    // Comes first, so its memory and thread readings are taken before the searches of the other
    // two measurements have run in this process.
    startUp();
    timerDelays(searches);
    cancels(rounds);
    return 0;
}
