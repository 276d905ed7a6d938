// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Play without a mouse: the keyboard's way through the game window and what assistive tools see of it.
#include "window/window_access.h"

#include <QPushButton>

#include "window/board_access.h"
#include "window/button_keyboard.h"
#include "window/form1.h"
#include "window/form1_description.h"
#include "window/game_status.h"

namespace window {

void WindowAccess::attach(Form1& form) {
    std::array<ImageControl*, game::kCellCount> cells{};
    for (int i = 0; i < game::kCellCount; ++i) {
        cells[static_cast<std::size_t>(i)] = form.cell(i);
    }
    auto* board = new BoardAccess(form.controls().widget(kBoardFrameName), cells, form.game(),
                                  [&form] { return form.boardTakesMoves(); });
    QObject::connect(board, &BoardAccess::placeRequested, &form,
                     [&form](game::CellIndex i) { form.playCell(i); });

    auto* start = form.controls().get<QPushButton>(u"Command1");
    QWidget::setTabOrder(start, board->frame());
    new ButtonKeyboard(start);

    auto* status = new GameStatus(form.game(), &form);
    QObject::connect(&form, &Form1::movePlayed, status, &GameStatus::moveMade);
    QObject::connect(&form, &Form1::newGameStarted, status, &GameStatus::gameStarted);
    QObject::connect(&form, &Form1::gameRestored, status, &GameStatus::gameShown);
}

}  // namespace window
