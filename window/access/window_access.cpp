// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Play without a mouse: the keyboard's way through the game window and what assistive tools see of it.
#include "window/access/window_access.h"

#include <QPushButton>

#include "play/game_controller.h"
#include "window/access/board_access.h"
#include "window/access/button_keyboard.h"
#include "window/access/game_status.h"
#include "window/form/game_window_description.h"
#include "window/game_window.h"

namespace window::access {

// Joins the keyboard, the game and the spoken status in a loop: a cell played on the board goes to
// the controller as the person's choice, and the controller's signals then update the status
// sentence. The board access is made first because the tab order needs its frame. It keeps a
// reference to the window for asking whether moves are taken.
void attach(GameWindow& window, play::GameController& controller) {
    std::array<ImageControl*, game::kCellCount> cells{};
    for (int i = 0; i < game::kCellCount; ++i) {
        cells[static_cast<std::size_t>(i)] = window.cell(i);
    }
    auto* board = new BoardAccess(window.controls().widget(kBoardFrameName), cells, controller.game(),
                                  [&window] { return window.boardTakesMoves(); });
    // With the controller as context, Qt drops the connection when the controller is destroyed,
    // and the captured reference goes with it.
    QObject::connect(board, &BoardAccess::placeRequested, &controller,
                     [&controller](game::CellIndex i) { controller.person().choose(i); });

    auto* start = window.controls().get<QPushButton>(u"Command1");
    QWidget::setTabOrder(start, board->frame());
    new ButtonKeyboard(start);

    // The window must be the direct parent: WindowAccessible looks for the status among direct
    // children only.
    auto* status = new GameStatus(controller.game(), &window);
    QObject::connect(&controller, &play::GameController::moveMade, status, &GameStatus::moveMade);
    QObject::connect(&controller, &play::GameController::newGameStarted, status, &GameStatus::gameStarted);
    QObject::connect(&controller, &play::GameController::positionRestored, status, &GameStatus::gameShown);
}

}  // namespace window::access
