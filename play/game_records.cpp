// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game in progress as a record, and a record as the game to play on.
#include "play/game_records.h"

#include "play/game_controller.h"

namespace play {
namespace {

// Turns a game in progress into a record and a record back into a game to play on. recordOf()
// reads the start time, both players and the moves off the controller; openRecord() hands the
// moves, the start time and the players chosen by playersOf() back to it. The two level switches
// must stay inverses of each other, or a game would come back at another strength.
Level recordedLevel(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return Level::Easy;
        case engine::Level::Medium:
            return Level::Medium;
        case engine::Level::Hard:
            break;
    }
    return Level::Hard;
}

// Hard leaves the switch for the last line, so a value outside the enumeration would become Hard
// too.
engine::Level engineLevel(Level level) {
    switch (level) {
        case Level::Easy:
            return engine::Level::Easy;
        case Level::Medium:
            return engine::Level::Medium;
        case Level::Hard:
            break;
    }
    return engine::Level::Hard;
}

// An empty computerSide() equals neither side, so a game of two records two persons. With
// ComputerRed, Red gets the computer at its level and Yellow a person.
RecordedPlayer recordedPlayer(const PlayOptions& options, game::Side side) {
    return options.computerSide() == side ? RecordedPlayer::computer(recordedLevel(options.level))
                                          : RecordedPlayer::person();
}

}  // namespace

std::vector<game::CellIndex> movesMade(const GameController& controller) {
    std::vector<game::CellIndex> moves;
    const game::History& history = controller.history();
    moves.reserve(history.movesMade());
    for (std::size_t k = 0; k < history.movesMade(); ++k) {
        moves.push_back(history.moveAt(k).cell);
    }
    return moves;
}

GameRecord recordOf(const GameController& controller) {
    GameRecord record;
    record.date = controller.startedAt();
    record.yellow = recordedPlayer(controller.options(), game::Side::Yellow);
    record.red = recordedPlayer(controller.options(), game::Side::Red);
    record.moves = movesMade(controller);
    return record;
}

PlayOptions playersOf(const GameRecord& record) {
    PlayOptions players;
    const bool yellowComputer = record.yellow.kind == PlayerKind::Computer;
    const bool redComputer = record.red.kind == PlayerKind::Computer;
    // Two computers, like two persons, keep the default opponent and level.
    if (yellowComputer != redComputer) {
        const RecordedPlayer& computer = yellowComputer ? record.yellow : record.red;
        players.opponent = yellowComputer ? Opponent::ComputerYellow : Opponent::ComputerRed;
        // A computer recorded without a level plays on at Medium.
        players.level = engineLevel(computer.level.value_or(Level::Medium));
    }
    return players;
}

bool openRecord(GameController& controller, const GameRecord& record) {
    return controller.openGame(record.moves, playersOf(record), record.date);
}

}  // namespace play
