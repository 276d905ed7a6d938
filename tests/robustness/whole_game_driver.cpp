// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Plays one whole session through the real window, from start-up to closing, as the program runs it: the
// window is built and shown, a game is played to its end by clicks with its result box answered, a new game
// is started and half played, and closing the window ends the event loop. Run under valgrind's memcheck by
// the tests; exits 0 when the session went as the rules say.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/program.h"
#include "box_answerer.h"
#include "window/game_window.h"
#include "window_clicks.h"

namespace {

// The pointer first goes over the cell, as a real one does.
void clickCell(window::GameWindow& form, int i) {
    window_clicks::moveOverCell(form, i);
    window_clicks::clickCell(form, i);
}

// The session; returns what went wrong, or nothing.
const char* playSession(window::GameWindow& form, const BoxAnswerer& answerer) {
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            clickCell(form, row * 12 + column);
        }
    }
    if (form.game().moveCounter() != 100 || answerer.answered != 1) {
        return "the first game did not end with one result box";
    }
    auto* start = form.controls().get<QPushButton>(u"Command1");
    QTest::mouseClick(start, Qt::LeftButton);
    for (int i = 13; i < 70; i += 3) {
        if (game::isPlayable(static_cast<game::CellIndex>(i))) {
            clickCell(form, i);
        }
    }
    if (form.game().moveCounter() == 0 || answerer.answered != 1) {
        return "the second game did not start";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    BoxAnswerer answerer;
    application.installEventFilter(&answerer);
    const char* fault = nullptr;
    try {
        app::Program program;
        window::GameWindow& form = program.window();
        form.show();
        QTimer::singleShot(0, &form, [&] {
            if (!QTest::qWaitForWindowExposed(&form)) {
                fault = "the window was not shown";
            } else {
                fault = playSession(form, answerer);
            }
            form.close();
        });
        const int status = QApplication::exec();
        if (status != 0 && fault == nullptr) {
            fault = "the event loop ended with an error";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "whole_game_driver: %s\n", error.what());
        return 1;
    }
    if (fault != nullptr) {
        std::fprintf(stderr, "whole_game_driver: %s\n", fault);
        return 1;
    }
    return 0;
}
