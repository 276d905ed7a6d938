// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game in progress as a record, and a record as the game to play on.
#pragma once

#include <vector>

#include "game/board.h"
#include "play/game_record.h"
#include "play/play_options.h"

namespace play {

class GameController;

/// The moves of the line made so far (those taken back left out).
std::vector<game::CellIndex> movesMade(const GameController& controller);

/// The record of the game `controller` holds: the moves made so far, who plays each side now (the person
/// and the computer at its strength), and when the game began.
GameRecord recordOf(const GameController& controller);

/// Who plays on a recorded game: the computer at its strength where the record has it play one side, two
/// people otherwise (a record of two computers is played on by two people).
PlayOptions playersOf(const GameRecord& record);

/// Opens the recorded game in `controller`, played on by the record's players (see playersOf): its last
/// position shows, with the whole line behind it.
bool openRecord(GameController& controller, const GameRecord& record);

}  // namespace play
