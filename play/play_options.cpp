// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Who plays the other side and how strong the computer is: the choices a person makes for a game.
#include "play/play_options.h"

#include <array>
#include <utility>

namespace play {
namespace {

// Keeps the written names of opponents and levels in one table each and looks them up both ways.
// nameIn() goes from value to name and valueIn() from name to value, so what nameOf() writes,
// opponentNamed() or levelNamed() reads back. A new enumerator needs a row here and a larger array
// count.
constexpr std::array<std::pair<Opponent, const char16_t*>, 3> kOpponents{{
    {Opponent::Person, u"none"},
    {Opponent::ComputerRed, u"red"},
    {Opponent::ComputerYellow, u"yellow"},
}};

constexpr std::array<std::pair<engine::Level, const char16_t*>, 3> kLevels{{
    {engine::Level::Easy, u"easy"},
    {engine::Level::Medium, u"medium"},
    {engine::Level::Hard, u"hard"},
}};

template <typename Value, std::size_t N>
QString nameIn(const std::array<std::pair<Value, const char16_t*>, N>& names, Value value) {
    for (const auto& [v, name] : names) {
        if (v == value) {
            return QString::fromUtf16(name);
        }
    }
    // A value without a row gives a null string.
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> valueIn(const std::array<std::pair<Value, const char16_t*>, N>& names,
                             QStringView name) {
    const QStringView trimmed = name.trimmed();
    for (const auto& [value, n] : names) {
        // The whole trimmed text must match: " RED " finds "red", while "re" or an empty text
        // finds nothing.
        if (trimmed.compare(QStringView(n), Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

// Person leaves the switch for the empty result, whatever `level` holds.
std::optional<game::Side> PlayOptions::computerSide() const {
    switch (opponent) {
        case Opponent::ComputerRed:
            return game::Side::Red;
        case Opponent::ComputerYellow:
            return game::Side::Yellow;
        case Opponent::Person:
            break;
    }
    return std::nullopt;
}

QString nameOf(Opponent opponent) {
    return nameIn(kOpponents, opponent);
}

QString nameOf(engine::Level level) {
    return nameIn(kLevels, level);
}

std::optional<Opponent> opponentNamed(QStringView name) {
    return valueIn(kOpponents, name);
}

std::optional<engine::Level> levelNamed(QStringView name) {
    return valueIn(kLevels, name);
}

}  // namespace play
