// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words the window uses for cells, sides and what they hold, in one place.
#include "window/texts.h"

namespace window::texts {

QString cellName(game::CellIndex cell) {
    return QStringLiteral("row %1, column %2")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)));
}

QString contentName(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return QStringLiteral("yellow spider");
        case game::CellContent::Red:
            return QStringLiteral("red spider");
        case game::CellContent::Empty:
            break;
    }
    return QStringLiteral("empty");
}

QString cellDescription(game::CellIndex cell, game::CellContent content) {
    // One pass over the pattern: each chained arg() would copy the whole text again.
    return QStringLiteral("row %1, column %2, %3")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)), contentName(content));
}

QString sideName(game::Side side) {
    return side == game::Side::Yellow ? QStringLiteral("Yellow") : QStringLiteral("Red");
}

QString lastMoveDescription() {
    return QStringLiteral("last move");
}

QString turnedDescription() {
    return QStringLiteral("turned by the last move");
}

QString suggestionDescription() {
    return QStringLiteral("suggested move");
}

QString lastMoveMarkName(const QString& cellName) {
    return QStringLiteral("last move: %1").arg(cellName);
}

QString suggestionMarkName(const QString& cellName) {
    return QStringLiteral("suggested move: %1").arg(cellName);
}

QString yellowScoreName(const QString& shown) {
    return QStringLiteral("yellow score: %1").arg(shown);
}

QString redScoreName(const QString& shown) {
    return QStringLiteral("red score: %1").arg(shown);
}

}  // namespace window::texts
