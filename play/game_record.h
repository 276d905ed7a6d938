// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Game records: the plain-text file of one game (docs/record-format.md), its reader and writer, and the
// move lists of "Copy Moves" and "Paste Moves". The functions share no state and may run on any thread.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "game/board.h"
#include "game/game.h"

namespace play {

/// The version of the format this library reads and writes (the record's `Format:` header).
inline constexpr int kRecordFormatVersion = 1;
/// The record's first line, which also identifies the file type.
inline constexpr char kRecordFirstLine[] = "# Varnokel game record";
/// Longest record read, in bytes (and longest text `readMoves` takes, in UTF-16 code units). A whole game
/// takes well under 2 KiB; the cap keeps a hostile file from costing more than that by much.
inline constexpr qsizetype kMaxRecordSize = 64 * 1024;
/// Longest value of a text header (a name, the event, the comment, an extension), in characters.
inline constexpr qsizetype kMaxHeaderText = 1000;

enum class PlayerKind { Person, Computer };

/// A computer's strength as the record names it (easy, medium, hard); the caller maps it to its engine.
enum class Level { Easy, Medium, Hard };

/// Who played one side: a person, perhaps with a name, or the computer at a strength.
struct RecordedPlayer {
    PlayerKind kind = PlayerKind::Person;
    /// A computer's strength; none for a person.
    std::optional<Level> level;
    /// A person's name, empty when none is recorded; always empty for a computer.
    QString name;

    static RecordedPlayer person(const QString& name = {}) {
        return {PlayerKind::Person, std::nullopt, name};
    }
    static RecordedPlayer computer(Level strength) { return {PlayerKind::Computer, strength, {}}; }

    bool operator==(const RecordedPlayer&) const = default;
};

/// A header of another program's, `X-Name: value`, kept in the order read and written back unchanged.
struct ExtensionHeader {
    QString key;
    QString value;

    bool operator==(const ExtensionHeader&) const = default;
};

/// One game as a record holds it. The result is not stored: it follows from the moves (see `replay`).
///
/// Text fields (names, event, comment, extension values) hold no control characters or line breaks,
/// neither start nor end with white space and are at most kMaxHeaderText characters long.
struct GameRecord {
    /// When the game was played, to the second (milliseconds are not written); invalid when unknown.
    QDateTime date;
    RecordedPlayer yellow;
    RecordedPlayer red;
    /// Free text: where or on what occasion the game was played; empty when none.
    QString event;
    /// Free text about the game; empty when none.
    QString comment;
    std::vector<ExtensionHeader> extensions;
    /// The cells filled, in the order they were filled; Yellow made the first move.
    std::vector<game::CellIndex> moves;

    /// Equal fields; the dates equal as instants and in their offset from UTC (QDateTime's own equality
    /// compares the instants only, and the offset is written).
    bool operator==(const GameRecord& other) const;
};

/// Why a text is not a record or a move list, or why a record cannot be written. `line` and `column` count
/// from 1 (the column in characters); 0 where the fault is not at one place: a line of 0 is the whole text
/// (too long) or, for the writer, the record itself.
struct RecordError {
    int line = 0;
    int column = 0;
    QString message;

    /// The message with its place in front, e.g. "Line 4, column 7: ...", translated.
    QString text() const;

    bool operator==(const RecordError&) const = default;
};

/// The record's name of a playable cell: column a..j from the left, row 1..10 from the top, e.g. "e5" for
/// row 5, column 5; empty for a cell that is not playable.
QString coordinateOf(game::CellIndex cell);

/// The playable cell a coordinate names ("a1".."j10", lower case, no leading zero); none for any other text.
std::optional<game::CellIndex> cellAtCoordinate(QStringView coordinate);

/// The game after start-up and `moves`; none when a move is not a legal one (a cell that is not playable
/// or already filled). After 100 moves its scores are the result.
std::optional<game::Game> replay(std::span<const game::CellIndex> moves);

/// The record as UTF-8 text with LF line ends, or why it cannot be written (a move that is not legal, a
/// player that is neither a person nor a computer at a strength, a text field that breaks the rules above,
/// an extension key that is not X-..., or a date outside the years 1 to 9999 or with an offset that is not
/// whole minutes). Whatever it writes, `readRecord` reads back to an equal record, its date cut to the
/// second.
std::variant<QByteArray, RecordError> writeRecord(const GameRecord& record);

/// The record in `bytes`, or the first fault found in it; never a part of a record.
std::variant<GameRecord, RecordError> readRecord(QByteArrayView bytes);

/// The moves of a pasted text: either a whole record (its first non-blank line is kRecordFirstLine) or a
/// bare move list in the syntax of a record's moves (optional numbers, comments, any white space). The
/// moves are legal ones from the start; a text without moves gives none.
std::variant<std::vector<game::CellIndex>, RecordError> readMoves(QStringView text);

/// The moves as a record writes them: numbered, ten to a line, each line ended by LF; empty for no moves.
/// A cell that is not playable is written as "?", which no reader takes.
QString movesText(std::span<const game::CellIndex> moves);

}  // namespace play
