// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Who plays the other side and how strong the computer is: the choices a person makes for a game.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "engine/budget.h"
#include "game/board.h"

namespace play {

/// Who plays against the person at the window.
enum class Opponent {
    Person,          ///< another person at the same window: the two-person game
    ComputerRed,     ///< the computer plays Red, the person Yellow and moves first
    ComputerYellow,  ///< the computer plays Yellow and moves first
};

/// The choices that shape a game: the opponent, and the computer's strength when it plays.
struct PlayOptions {
    Opponent opponent = Opponent::Person;
    engine::Level level = engine::Level::Medium;

    /// The side the computer plays; none against another person.
    std::optional<game::Side> computerSide() const;

    bool operator==(const PlayOptions&) const = default;
};

/// The name of a choice in the settings and on the command line: "none", "red" or "yellow"; "easy",
/// "medium" or "hard".
QString nameOf(Opponent opponent);
QString nameOf(engine::Level level);

/// The choice a name stands for, without regard to case or surrounding blanks; none for any other text.
std::optional<Opponent> opponentNamed(QStringView name);
std::optional<engine::Level> levelNamed(QStringView name);

}  // namespace play
