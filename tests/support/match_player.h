// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The players that engine matches set against each other: random, greedy, fixed-depth and the engine's own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/position.h"
#include "game/board.h"

/// One player of a match, named as the match tool takes it on its command line:
/// - `random`: any empty cell, uniformly;
/// - `greedy`: the move that turns the most spiders now (ties broken at random);
/// - `depthN` (N 1..6): a plain alpha-beta search N moves deep that counts spiders only (ties at random);
/// - `easy`, `medium`, `hard`: the engine at that level and its default budget;
/// - `hard@N`: the engine at full strength with a budget of N nodes.
/// Every choice is fixed by the seed it is given, so a match gives the same result on every run.
class MatchPlayer {
  public:
    /// The player of that name; none for an unknown name.
    static std::optional<MatchPlayer> fromName(std::string_view name);

    /// The engine at full strength with a budget of `nodes` nodes, evaluating with `weights` (for tuning).
    static MatchPlayer withWeights(std::string name, const engine::EvalWeights& weights, std::uint64_t nodes);

    MatchPlayer(MatchPlayer&&) noexcept;
    MatchPlayer& operator=(MatchPlayer&&) noexcept;
    ~MatchPlayer();

    /// The move for `position` (not full); `seed` fixes the random choices.
    game::CellIndex choose(const engine::Position& position, std::uint32_t seed);

    const std::string& name() const noexcept { return name_; }
    /// The nodes the engine visited for this player so far (0 for the players without the engine).
    std::uint64_t engineNodes() const noexcept { return engineNodes_; }

  private:
    enum class Kind { Random, Greedy, Depth, Level, Nodes };
    MatchPlayer(std::string name, Kind kind, int depth, engine::Level level, std::uint64_t nodes);

    std::string name_;
    Kind kind_;
    int depth_;
    engine::Level level_;
    std::uint64_t nodes_;
    std::unique_ptr<engine::Engine> engine_;
    std::uint64_t engineNodes_ = 0;
};
