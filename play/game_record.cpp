// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reading and writing game records: the text's lines, the header, the moves replayed through the rules, and
// the checks that make a record either whole or refused.
#include "play/game_record.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cstdint>

namespace play {

namespace {

using game::CellIndex;

// Converts a game between GameRecord and its UTF-8 text. Reading passes the bytes through a size
// check, a UTF-8 check and a split into numbered lines; the header lines then fill the record, and
// the moves are played through a game::Game whose outcome must agree with the stated result. The
// first fault met ends the reading with a RecordError that gives its place, so a caller gets a
// whole record or none. Writing checks the fields before it builds any text and works out the
// result line by playing the moves. A bare list of moves can be read too, through the same move
// reader.
constexpr QLatin1StringView kFormatKey("Format");
constexpr QLatin1StringView kDateKey("Date");
constexpr QLatin1StringView kYellowKey("Yellow");
constexpr QLatin1StringView kRedKey("Red");
constexpr QLatin1StringView kResultKey("Result");
constexpr QLatin1StringView kEventKey("Event");
constexpr QLatin1StringView kCommentKey("Comment");
constexpr std::array<QLatin1StringView, 7> kKnownKeys{kFormatKey, kDateKey,  kYellowKey, kRedKey,
                                                      kResultKey, kEventKey, kCommentKey};

// Layout only: movesText() breaks its lines by it, while the reader treats a line break between
// moves like any other white space.
constexpr int kMovesPerLine = 10;
// This is 50400 seconds. Reading and writing compare against the same limit, so an offset that can
// be written can also be read.
constexpr int kMaxOffsetSeconds = 14 * 3600;  // the widest offset from UTC in use, and QTimeZone's limit
constexpr char16_t kByteOrderMark = u'\xfeff';

// text is a view into the string that was split, so that string must outlive its lines. number is
// kept per line, so a part of the list still reports places in the whole text.
struct Line {
    QStringView text;
    int number = 0;
};

// A column of 0 blames the whole line and a line of 0 the whole input; RecordError::text() leaves
// the missing part out.
RecordError errorAt(int line, int column, const QString& message) {
    return RecordError{line, column, message};
}

// The column, counted in characters from 1, of the UTF-16 position `index` in `line`.
int columnAt(QStringView line, qsizetype index) {
    int column = 1;
    for (qsizetype i = 0; i < index && i < line.size(); ++i) {
        // The second half of a surrogate pair does not count. In a text of one such pair followed
        // by x, the x has index 2 but column 2, not 3.
        if (!(line[i].isLowSurrogate() && i > 0 && line[i - 1].isHighSurrogate())) {
            ++column;
        }
    }
    return column;
}

// The column just past the end is one more than the number of characters: 4 - 1 = 3 for "abc", and
// 1 - 1 = 0 for an empty text.
qsizetype characterCount(QStringView text) {
    return columnAt(text, text.size()) - 1;
}

// The position of the first character a text field may not hold (control characters other than the tab,
// line and paragraph separators, halves of surrogate pairs standing alone), or -1.
qsizetype firstForbidden(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A proper pair is stepped over as a whole, so the isSurrogate() test below meets only
        // halves that stand alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        if (c.isSurrogate() || (category == QChar::Other_Control && c != u'\t') ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            return i;
        }
    }
    return -1;
}

// An empty line counts as blank, and so does one of spaces and tabs; parseRecord() ends the header
// at the first such line.
bool isBlank(QStringView text) {
    for (const QChar c : text) {
        if (!c.isSpace()) {
            return false;
        }
    }
    return true;
}

// A piece of the text for a message: characters that do not print shown as '?', cut after 40 characters.
QString shown(QStringView text) {
    QString result;
    int characters = 0;
    qsizetype i = 0;
    // Pairs count as one character here, and the extra step over their second half keeps the cut
    // from falling inside a pair.
    for (; i < text.size() && characters < 40; ++i, ++characters) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t value = QChar::surrogateToUcs4(text[i], text[i + 1]);
            if (QChar::isPrint(value)) {
                result.append(text.sliced(i, 2));
            } else {
                result.append(u'?');
            }
            ++i;
        } else {
            result.append(text[i].isPrint() ? text[i] : QChar(u'?'));
        }
    }
    // Only text left over gets the ellipsis, so a piece of exactly 40 characters is shown without
    // one.
    if (i < text.size()) {
        result.append(u'…');
    }
    return result;
}

// The place of the first byte that is not part of well-formed UTF-8 (overlong forms, surrogates and values
// past U+10FFFF included), as line and column in characters; none when all of it is well-formed.
std::optional<RecordError> firstUtf8Fault(QByteArrayView bytes) {
    int line = 1;
    int column = 1;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        // ASCII bytes are complete characters. Only the line feed moves to a new line, so a
        // carriage return takes up a column like other characters.
        if (lead < 0x80) {
            if (lead == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
            ++i;
            continue;
        }
        // length stays 0 for a byte that cannot start a sequence, such as a continuation byte, and
        // the check below then refuses it.
        qsizetype length = 0;
        std::uint32_t value = 0;
        // The smallest value that needs this many bytes; anything lower is an overlong form. C0
        // 80, for example, decodes to 0, which is below 0x80.
        std::uint32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            least = 0x10000;
        }
        // The length is compared with the bytes left before the loop reads any of them, so a
        // sequence cut off at the end is a fault and not a read past the data.
        bool wellFormed = length > 0 && i + length <= bytes.size();
        for (qsizetype k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and
            // ends as 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (!wellFormed || value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return errorAt(line, column,
                           QCoreApplication::translate("GameRecord", "The text is not valid UTF-8 here."));
        }
        // The whole sequence moves the column by one, which matches how columnAt() counts the
        // decoded text.
        i += length;
        ++column;
    }
    return std::nullopt;
}

// The lines of `text`, numbered from `firstNumber`, without their line ends (LF or CRLF). A carriage
// return anywhere else is an error, so that a file with old Mac line ends is not read as one long line.
std::variant<std::vector<Line>, RecordError> splitLines(QStringView text, int firstNumber) {
    std::vector<Line> lines;
    int number = firstNumber;
    qsizetype start = 0;
    // An empty text gives no lines, and a line feed at the very end opens no further line:
    // "a\nb\n" gives two.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool lastLine = end < 0;
        if (lastLine) {
            end = text.size();
        }
        QStringView line = text.sliced(start, end - start);
        // The carriage return is dropped only where a line feed follows it. One at the end of a
        // last line without a line feed is reported as stray.
        if (!lastLine && line.endsWith(u'\r')) {
            line.chop(1);
        }
        const qsizetype stray = line.indexOf(u'\r');
        if (stray >= 0) {
            return errorAt(number, columnAt(line, stray),
                           QCoreApplication::translate("GameRecord",
                                                       "A carriage return stands here without a line feed."));
        }
        lines.push_back({line, number});
        ++number;
        // After a last line without a line feed this is one past the size, which ends the loop.
        start = end + 1;
    }
    return lines;
}

// Both playerText() and parsePlayer() take the words from here, so what is written is what is
// recognised. Hard leaves the switch for the final return, which gives every path a value.
QString levelName(Level level) {
    switch (level) {
        case Level::Easy:
            return QStringLiteral("easy");
        case Level::Medium:
            return QStringLiteral("medium");
        case Level::Hard:
            break;
    }
    return QStringLiteral("hard");
}

// An unnamed person is written as the bare word. The medium fallback does not come up in
// writeRecord(), where isWritablePlayer() refuses a computer without a level first.
QString playerText(const RecordedPlayer& player) {
    if (player.kind == PlayerKind::Computer) {
        return QStringLiteral("computer ") + levelName(player.level.value_or(Level::Medium));
    }
    return player.name.isEmpty() ? QStringLiteral("person") : QStringLiteral("person ") + player.name;
}

// The result line of a game: the winner and its score first, "Draw 50 : 50", or how far it went.
QString resultText(const game::Game& game) {
    // A board that is not full has no winner to state, so the scores are left out. The reader
    // accepts "move" and "moves" with any number.
    if (game.moveCounter() < game::kPlayableCount) {
        return game.moveCounter() == 1 ? QStringLiteral("unfinished after 1 move")
                                       : QStringLiteral("unfinished after %1 moves").arg(game.moveCounter());
    }
    const int red = game.redScore();
    const int yellow = game.yellowScore();
    if (red > yellow) {
        return QStringLiteral("Red %1 : Yellow %2").arg(red).arg(yellow);
    }
    if (yellow > red) {
        return QStringLiteral("Yellow %1 : Red %2").arg(yellow).arg(red);
    }
    return QStringLiteral("Draw %1 : %2").arg(red).arg(yellow);
}

// A result as a record states it; `moves` is 100 for a finished game.
struct StatedResult {
    // The scores count only when moves is game::kPlayableCount; for an unfinished game
    // parseResult() leaves both at 0, and parseRecord() does not compare them.
    int moves = 0;
    int yellow = 0;
    int red = 0;
};

// A score or a move count of at most three digits, without leading zeros.
std::optional<int> smallNumber(QStringView digits) {
    // Three digits keep the value at 999 or less, so the sum below cannot overflow. "0" is
    // accepted, while "07", "1000" and an empty text are not.
    if (digits.isEmpty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == u'0')) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : digits) {
        // Compared with the ASCII digits directly, because QChar::isDigit() also accepts the
        // digits of other scripts, for which the subtraction below would give nonsense.
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // For "37" the value goes from 0 to 3 and then to 3 * 10 + 7 = 37.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<StatedResult> parseResult(QStringView value) {
    // The patterns are anchored at both ends, so trailing words make a result unreadable, while
    // spaces and tabs between its parts may vary.
    const QRegularExpression unfinished(QStringLiteral("^unfinished[ \t]+after[ \t]+([0-9]+)[ \t]+moves?$"));
    const QRegularExpression won(
        QStringLiteral("^(Red|Yellow)[ \t]+([0-9]+)[ \t]*:[ \t]*(Red|Yellow)[ \t]+([0-9]+)$"));
    const QRegularExpression draw(QStringLiteral("^Draw[ \t]+([0-9]+)[ \t]*:[ \t]*([0-9]+)$"));
    if (const auto match = unfinished.match(value); match.hasMatch()) {
        const auto moves = smallNumber(match.capturedView(1));
        // A count of 100 is refused here, since a full board is a finished game and must state its
        // scores.
        if (!moves || *moves >= game::kPlayableCount) {
            return std::nullopt;
        }
        return StatedResult{*moves, 0, 0};
    }
    if (const auto match = won.match(value); match.hasMatch()) {
        const auto winnerScore = smallNumber(match.capturedView(2));
        const auto loserScore = smallNumber(match.capturedView(4));
        // The two sides must differ, the winner must come first and the scores must fill the
        // board. "Red 37 : Yellow 63" fails on the order, and "Red 63 : Yellow 36" because it adds
        // up to 99.
        if (match.capturedView(1) == match.capturedView(3) || !winnerScore || !loserScore ||
            *winnerScore <= *loserScore || *winnerScore + *loserScore != game::kPlayableCount) {
            return std::nullopt;
        }
        const bool redWon = match.capturedView(1) == u"Red";
        // The fields are in the order moves, yellow, red, so the scores are placed by side and not
        // by place in the text: "Red 63 : Yellow 37" becomes 100, 37, 63.
        return StatedResult{game::kPlayableCount, redWon ? *loserScore : *winnerScore,
                            redWon ? *winnerScore : *loserScore};
    }
    if (const auto match = draw.match(value); match.hasMatch()) {
        const auto first = smallNumber(match.capturedView(1));
        const auto second = smallNumber(match.capturedView(2));
        // Equal scores on a full board can only be half the cells each, so no other draw is
        // accepted.
        if (!first || !second || *first != game::kPlayableCount / 2 || *second != game::kPlayableCount / 2) {
            return std::nullopt;
        }
        return StatedResult{game::kPlayableCount, *first, *second};
    }
    return std::nullopt;
}

std::optional<RecordedPlayer> parsePlayer(QStringView value) {
    // Gives what follows the word: an empty view when the word stands alone, or no value when the
    // text does not begin with it as a whole word. "personal" is no person, because the character
    // after the word is not a space.
    const auto rest = [&value](QLatin1StringView word) -> std::optional<QStringView> {
        if (value == word) {
            return QStringView();
        }
        // The value differs from the word but starts with it, so it is longer and the index lies
        // inside it.
        if (value.startsWith(word) && value[word.size()].isSpace()) {
            return value.sliced(word.size()).trimmed();
        }
        return std::nullopt;
    };
    if (const auto name = rest(QLatin1StringView("person"))) {
        return RecordedPlayer::person(name->toString());
    }
    if (const auto strength = rest(QLatin1StringView("computer"))) {
        // A bare "computer" leaves an empty strength, which matches no level, so the line is
        // refused instead of getting a default.
        for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
            if (*strength == levelName(level)) {
                return RecordedPlayer::computer(level);
            }
        }
    }
    return std::nullopt;
}

// An ISO 8601 date and time to the second with its offset: 2026-03-14T15:09:26+01:00, or Z for UTC.
std::optional<QDateTime> parseDate(QStringView value) {
    const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(Z|([+-])([0-9]{2})"
                       ":([0-9]{2}))$"));
    const auto match = form.match(value);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The pattern has already limited these groups to a few digits, so toInt() has nothing to fail
    // on.
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern checks only the shape; QDate and QTime refuse values such as 30 February, hour
    // 24 or second 60.
    if (!date.isValid() || !time.isValid() || number(1) < 1) {
        return std::nullopt;
    }
    int offset = 0;
    if (match.capturedView(7) != u"Z") {
        if (number(10) > 59) {
            return std::nullopt;
        }
        // In seconds, so +01:30 gives (1 * 60 + 30) * 60 = 5400. The limit is checked before the
        // sign is applied and so holds in both directions.
        offset = (number(9) * 60 + number(10)) * 60;
        if (offset > kMaxOffsetSeconds) {
            return std::nullopt;
        }
        if (match.capturedView(8) == u"-") {
            offset = -offset;
        }
    }
    // An offset of +00:00 or -00:00 becomes UTC, just like Z, and dateText() writes all three as
    // Z.
    const QDateTime result(date, time, offset == 0 ? QTimeZone::utc() : QTimeZone(offset));
    return result.isValid() ? std::optional<QDateTime>(result) : std::nullopt;
}

// The date in the record's form, or none when it has none (a year outside 1..9999, an offset that is no
// whole number of minutes or wider than 14 hours).
std::optional<QString> dateText(const QDateTime& dateTime) {
    // Date, time and offset are taken as the value itself holds them, without conversion to UTC,
    // so the recorded clock time is the one it was made with.
    const int offset = dateTime.offsetFromUtc();
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    if (offset % 60 != 0 || offset > kMaxOffsetSeconds || offset < -kMaxOffsetSeconds || date.year() < 1 ||
        date.year() > 9999) {
        return std::nullopt;
    }
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                                     time.hour(), time.minute(), time.second());
    if (offset == 0) {
        text += u'Z';
    } else {
        // The sign is taken off before dividing, so that hours and minutes are both positive:
        // -19800 seconds give 330 minutes, written as -05:30.
        const int minutes = offset < 0 ? -offset / 60 : offset / 60;
        text += QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

bool isKeyText(QStringView key) {
    // Letters are compared as ASCII ranges because isLetter() would let in other scripts. The
    // first character must be a letter, so a key cannot start with a digit or a dash.
    if (key.isEmpty() || !((key[0] >= u'A' && key[0] <= u'Z') || (key[0] >= u'a' && key[0] <= u'z'))) {
        return false;
    }
    for (const QChar c : key) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
              c == u'-')) {
            return false;
        }
    }
    return true;
}

// The bare prefix is too short to be a key, and a lower-case "x-" does not count.
bool isExtensionKey(QStringView key) {
    return key.size() > 2 && key.startsWith(u"X-") && isKeyText(key);
}

// Reads the moves of `lines` from the start of a game: numbers, comments and white space between them, each
// move a legal one. Leaves the moves in `moves` and the game after them in `game`.
std::optional<RecordError> readMoveLines(std::span<const Line> lines, std::vector<CellIndex>& moves,
                                         game::Game& game) {
    // A move number read whose move is still to come; a value of 0 for none, as numbers start at 1.
    struct PendingNumber {
        // This outlives a single line, so a number at the end of one line may have its move on the
        // next. Its own place is kept because the fault may be noticed much later.
        int value = 0;
        int line = 0;
        int column = 0;
    };
    PendingNumber pending;
    const auto unfollowed = [&pending] {
        return errorAt(
            pending.line, pending.column,
            QCoreApplication::translate("GameRecord", "The move number %1. is not followed by its move.")
                .arg(pending.value));
    };
    for (const Line& line : lines) {
        const QStringView text = line.text;
        qsizetype at = 0;
        while (at < text.size()) {
            if (text[at].isSpace()) {
                ++at;
                continue;
            }
            // The rest of the line is a comment.
            if (text[at] == u'#') {
                break;
            }
            qsizetype end = at;
            // A comment sign also ends a token, so "e5#good" is the move e5 followed by a comment.
            while (end < text.size() && !text[end].isSpace() && text[end] != u'#') {
                ++end;
            }
            QStringView token = text.sliced(at, end - at);
            qsizetype tokenStart = at;
            at = end;
            // The number of the move to come. moves and game advance together below, so this is
            // also one more than the game's own count.
            const int expected = int(moves.size()) + 1;

            // No cell starts with a digit, so this token must begin with a move number. The dot is
            // required: "12" alone is refused, while "12." and "12.e5" are both accepted.
            if (token[0] >= u'0' && token[0] <= u'9') {
                const qsizetype dot = token.indexOf(u'.');
                const auto number = dot > 0 ? smallNumber(token.first(dot)) : std::nullopt;
                if (!number) {
                    return errorAt(
                        line.number, columnAt(text, tokenStart),
                        QCoreApplication::translate("GameRecord",
                                                    "“%1” is neither a move nor a move number such as “12.”.")
                            .arg(shown(token)));
                }
                // Two numbers in a row: the error points to the first, which is the one left
                // without a move.
                if (pending.value > 0) {
                    return unfollowed();
                }
                // Numbers may be left out, but one that is given must fit, which catches a move
                // lost or doubled in copying.
                if (*number != expected) {
                    return errorAt(line.number, columnAt(text, tokenStart),
                                   QCoreApplication::translate("GameRecord",
                                                               "The move number %1. stands before move %2.")
                                       .arg(*number)
                                       .arg(expected));
                }
                pending = PendingNumber{*number, line.number, columnAt(text, tokenStart)};
                // For "12.e5" this leaves "e5" and moves the start by 3, so that later errors
                // point at the move and not at its number.
                token = token.sliced(dot + 1);
                tokenStart += dot + 1;
                if (token.isEmpty()) {
                    continue;
                }
            }

            const int column = columnAt(text, tokenStart);
            const auto cell = cellAtCoordinate(token);
            if (!cell) {
                // Tried again in lower case only to word the message; "E5" is still refused.
                const QString lower = token.toString().toLower();
                if (cellAtCoordinate(lower)) {
                    return errorAt(line.number, column,
                                   QCoreApplication::translate("GameRecord",
                                                               "Moves are written in lower case: %1, not %2.")
                                       .arg(lower, token.toString()));
                }
                const QRegularExpression cellLike(QStringLiteral("^[A-Za-z][0-9]+$"));
                if (cellLike.match(token).hasMatch()) {
                    return errorAt(
                        line.number, column,
                        QCoreApplication::translate("GameRecord",
                                                    "“%1” is not a cell of the board: the columns run "
                                                    "from a to j, the rows from 1 to 10.")
                            .arg(shown(token)));
                }
                return errorAt(line.number, column,
                               QCoreApplication::translate(
                                   "GameRecord", "“%1” is not a move: a move names a cell, such as e5.")
                                   .arg(shown(token)));
            }
            // Must come before the test for an empty cell: on a full board each cell is filled,
            // and the message would blame the cell instead of the surplus move.
            if (game.moveCounter() >= game::kPlayableCount) {
                return errorAt(line.number, column,
                               QCoreApplication::translate("GameRecord",
                                                           "Move %1, %2, is one too many: the board is full "
                                                           "after %3 moves.")
                                   .arg(expected)
                                   .arg(token.toString())
                                   .arg(game::kPlayableCount));
            }
            if (!game.isEmpty(*cell)) {
                return errorAt(line.number, column,
                               QCoreApplication::translate(
                                   "GameRecord", "Move %1, %2, is on a cell that is already filled.")
                                   .arg(expected)
                                   .arg(token.toString()));
            }
            // The move was checked above, so what the click changed is not looked at. Playing it
            // is what lets the next test see the cell as filled.
            game.clickCell(*cell);
            moves.push_back(*cell);
            pending = PendingNumber{};
        }
    }
    // A number can be the last thing in the text, where no later token would reveal it.
    if (pending.value > 0) {
        return unfollowed();
    }
    return std::nullopt;
}

// The header of a record read so far: the line of each key seen, the result as stated and where.
struct Header {
    // Besides finding repeated keys, this shows whether Format came first, whether the required
    // keys are there, and which line to blame for a wrong result.
    QHash<QString, int> lineOfKey;
    StatedResult result;
    QString resultValue;
};

// Reads one header line "Key: value" into `record` and `header`.
std::optional<RecordError> readHeaderLine(const Line& line, GameRecord& record, Header& header) {
    const QStringView text = line.text;
    // The first colon separates, so a value may hold colons itself, as dates and results do. A
    // line without a colon, or starting with one, gets an empty key and is refused below.
    const qsizetype colon = text.indexOf(u':');
    const QStringView key = colon > 0 ? text.first(colon) : QStringView();
    if (!isKeyText(key)) {
        return errorAt(line.number, 1,
                       QCoreApplication::translate("GameRecord",
                                                   "A header line “Key: value” or the blank line before the "
                                                   "moves was expected here."));
    }
    const QStringView rawValue = text.sliced(colon + 1);
    // Checked before trimming, because trimmed() would silently take a line separator or a control
    // character such as a form feed off the ends.
    if (const qsizetype bad = firstForbidden(rawValue); bad >= 0) {
        return errorAt(line.number, columnAt(text, colon + 1 + bad),
                       QCoreApplication::translate("GameRecord", "The header “%1” holds a control character.")
                           .arg(key.toString()));
    }
    const QStringView value = rawValue.trimmed();
    const QString keyText = key.toString();
    const auto known = std::find(kKnownKeys.begin(), kKnownKeys.end(), key);
    if (known == kKnownKeys.end() && !isExtensionKey(key)) {
        // A known key in the wrong case is still refused, but the message names the right
        // spelling.
        for (const QLatin1StringView candidate : kKnownKeys) {
            if (key.compare(candidate, Qt::CaseInsensitive) == 0) {
                return errorAt(
                    line.number, 1,
                    QCoreApplication::translate("GameRecord",
                                                "Unknown header “%1”: header keys are case-sensitive; "
                                                "did you mean “%2”?")
                        .arg(keyText, QString(candidate)));
            }
        }
        return errorAt(
            line.number, 1,
            QCoreApplication::translate("GameRecord",
                                        "Unknown header “%1”: the headers are Format, Date, Yellow, "
                                        "Red, Result, Event and Comment, and other programs' own "
                                        "begin with X-.")
                .arg(keyText));
    }
    // An empty table means that no header line has been accepted yet. With Format first, the
    // version is known before any other value is interpreted.
    if (header.lineOfKey.isEmpty() && key != kFormatKey) {
        return errorAt(line.number, 1,
                       QCoreApplication::translate("GameRecord", "The header begins with “Format: %1”.")
                           .arg(kRecordFormatVersion));
    }
    if (const auto seen = header.lineOfKey.constFind(keyText); seen != header.lineOfKey.cend()) {
        return errorAt(line.number, 1,
                       QCoreApplication::translate("GameRecord",
                                                   "The header “%1” is given twice; the first is on line %2.")
                           .arg(keyText)
                           .arg(*seen));
    }
    header.lineOfKey.insert(keyText, line.number);
    // value is a view into text, so the difference of the pointers is its index: in "Date:  x"
    // that is 7, giving column 8. An empty value has no first character to point at, so the place
    // after the colon is used.
    const int valueColumn = columnAt(text, value.isEmpty() ? colon + 1 : value.data() - text.data());
    // Measured in characters as in isCleanText(), so a value the writer lets through is not too
    // long for the reader.
    if (characterCount(value) > kMaxHeaderText) {
        return errorAt(
            line.number, valueColumn,
            QCoreApplication::translate("GameRecord", "The header “%1” is longer than %2 characters.")
                .arg(keyText)
                .arg(kMaxHeaderText));
    }

    if (key == kFormatKey) {
        const auto version = smallNumber(value);
        if (!version) {
            return errorAt(
                line.number, valueColumn,
                QCoreApplication::translate("GameRecord", "“%1” is not a format version.").arg(shown(value)));
        }
        if (*version != kRecordFormatVersion) {
            return errorAt(line.number, valueColumn,
                           QCoreApplication::translate("GameRecord",
                                                       "Format version %1 is not known; this program reads "
                                                       "version %2.")
                               .arg(*version)
                               .arg(kRecordFormatVersion));
        }
    } else if (key == kDateKey) {
        const auto date = parseDate(value);
        if (!date) {
            return errorAt(line.number, valueColumn,
                           QCoreApplication::translate("GameRecord",
                                                       "“%1” is not a date: write it as "
                                                       "2026-03-14T15:09:26+01:00, or with Z for UTC.")
                               .arg(shown(value)));
        }
        record.date = *date;
    } else if (key == kYellowKey || key == kRedKey) {
        const auto player = parsePlayer(value);
        if (!player) {
            return errorAt(
                line.number, valueColumn,
                QCoreApplication::translate("GameRecord",
                                            "“%1” is not a player: write person, person and a name, "
                                            "or computer easy, medium or hard.")
                    .arg(shown(value)));
        }
        (key == kYellowKey ? record.yellow : record.red) = *player;
    } else if (key == kResultKey) {
        const auto result = parseResult(value);
        if (!result) {
            return errorAt(line.number, valueColumn,
                           QCoreApplication::translate("GameRecord",
                                                       "“%1” is not a result: write the winner first, as in "
                                                       "Red 63 : Yellow 37, or Draw 50 : 50, or unfinished "
                                                       "after 37 moves.")
                               .arg(shown(value)));
        }
        // Kept aside because it can only be judged once the moves have been played. The text is
        // kept too, so a mismatch can be quoted as it was written.
        header.result = *result;
        header.resultValue = value.toString();
    } else if (key == kEventKey) {
        record.event = value.toString();
    } else if (key == kCommentKey) {
        record.comment = value.toString();
    } else {
        // Kept as text in the order read, so that headers of other programs survive reading and
        // writing again.
        record.extensions.push_back({keyText, value.toString()});
    }
    return std::nullopt;
}

// The record whose first line is `lines[0]`.
std::variant<GameRecord, RecordError> parseRecord(std::span<const Line> lines) {
    // The first line must match exactly; even a trailing space makes the text no record.
    if (lines.empty() || lines[0].text != QLatin1StringView(kRecordFirstLine)) {
        return errorAt(lines.empty() ? 1 : lines[0].number, 0,
                       QCoreApplication::translate("GameRecord",
                                                   "This is not a Varnokel game record: it does not begin "
                                                   "with the line “%1”.")
                           .arg(QLatin1StringView(kRecordFirstLine)));
    }
    GameRecord record;
    Header header;
    std::size_t at = 1;
    // at stops on the first blank line, which closes the header; the moves begin on the line after
    // it.
    for (; at < lines.size() && !isBlank(lines[at].text); ++at) {
        const Line& line = lines[at];
        if (line.text.trimmed().startsWith(u'#')) {
            continue;
        }
        if (auto error = readHeaderLine(line, record, header)) {
            return *error;
        }
    }
    // The blank line is required even for a game without moves, so a text cut off inside its
    // header is not taken for one.
    if (at == lines.size()) {
        return errorAt(lines.back().number, 0,
                       QCoreApplication::translate("GameRecord",
                                                   "The record ends before the blank line that opens its "
                                                   "moves."));
    }
    const int blankLine = lines[at].number;
    if (header.lineOfKey.isEmpty()) {
        return errorAt(blankLine, 0,
                       QCoreApplication::translate("GameRecord", "The header begins with “Format: %1”.")
                           .arg(kRecordFormatVersion));
    }
    // Date, Event and Comment may be missing. Format needs no test here, since readHeaderLine()
    // accepts no other key before it. The blank line is blamed because the header ended there
    // without the key.
    for (const QLatin1StringView required : {kYellowKey, kRedKey, kResultKey}) {
        if (!header.lineOfKey.contains(QString(required))) {
            return errorAt(blankLine, 0,
                           QCoreApplication::translate("GameRecord", "The header has no “%1:” line.")
                               .arg(QString(required)));
        }
    }

    game::Game game;
    game.startUp();
    // The blank line exists, so at + 1 is at most the size; the rest may be empty, which fits
    // "unfinished after 0 moves".
    if (auto error = readMoveLines(std::span(lines).subspan(at + 1), record.moves, game)) {
        return *error;
    }
    const StatedResult& stated = header.result;
    const int resultLine = header.lineOfKey.value(QString(kResultKey));
    // Scores are compared only when both the statement and the moves fill the board. Otherwise the
    // counts must agree: a stated win with 99 moves, or "unfinished after 37 moves" with 36, ends
    // in the second branch.
    if (stated.moves == game::kPlayableCount && game.moveCounter() == game::kPlayableCount) {
        if (stated.yellow != game.yellowScore() || stated.red != game.redScore()) {
            return errorAt(
                resultLine, 0,
                QCoreApplication::translate("GameRecord", "The result says “%1”, but the moves give “%2”.")
                    .arg(header.resultValue, resultText(game)));
        }
    } else if (stated.moves != game.moveCounter()) {
        return errorAt(resultLine, 0,
                       QCoreApplication::translate("GameRecord",
                                                   "The result says “%1”, but the number of moves that "
                                                   "follow is %2.")
                           .arg(header.resultValue)
                           .arg(game.moveCounter()));
    }
    return record;
}

// The first line of `lines` that is not blank, or lines.size().
std::size_t firstNonBlank(std::span<const Line> lines) {
    std::size_t i = 0;
    while (i < lines.size() && isBlank(lines[i].text)) {
        ++i;
    }
    return i;
}

// Text fields: no forbidden characters, no white space at either end, not too long.
bool isCleanText(QStringView text) {
    // readHeaderLine() trims values, so white space at either end would be lost on reading and is
    // refused on writing. An empty text passes.
    return firstForbidden(text) < 0 && text.trimmed().size() == text.size() &&
           characterCount(text) <= kMaxHeaderText;
}

// A computer with a name or a person with a level has no written form; it is refused so that no
// part of the player is silently dropped.
bool isWritablePlayer(const RecordedPlayer& player) {
    if (player.kind == PlayerKind::Computer) {
        return player.level.has_value() && player.name.isEmpty();
    }
    return !player.level && isCleanText(player.name);
}

RecordError writeError(const QString& message) {
    return RecordError{0, 0, message};
}

}  // namespace

bool GameRecord::operator==(const GameRecord& other) const {
    // Two missing dates are equal. Offsets are compared as well because QDateTime compares
    // moments, so 12:00Z and 13:00+01:00 would otherwise pass as the same record.
    const bool sameDate =
        date.isValid() == other.date.isValid() &&
        (!date.isValid() || (date == other.date && date.offsetFromUtc() == other.date.offsetFromUtc()));
    return sameDate && yellow == other.yellow && red == other.red && event == other.event &&
           comment == other.comment && extensions == other.extensions && moves == other.moves;
}

QString RecordError::text() const {
    if (line <= 0) {
        return message;
    }
    if (column <= 0) {
        return QCoreApplication::translate("GameRecord", "Line %1: %2").arg(QString::number(line), message);
    }
    // All values go into one arg() call, which replaces them in a single pass, so a percent sign
    // and digit quoted in the message are not taken for a place to fill.
    return QCoreApplication::translate("GameRecord", "Line %1, column %2: %3")
        .arg(QString::number(line), QString::number(column), message);
}

QString coordinateOf(CellIndex cell) {
    if (!game::isPlayable(cell)) {
        return {};
    }
    // Columns count from 1, so column 5 is 'a' + 4 = 'e', and with row 5 the result is "e5". A
    // cell outside the playable board gives an empty string.
    return QChar(u'a' + (game::columnOf(cell) - 1)) + QString::number(game::rowOf(cell));
}

std::optional<CellIndex> cellAtCoordinate(QStringView coordinate) {
    // Two or three characters cover "a1" to "j10". Only lower case is accepted, and
    // readMoveLines() relies on that for its hint about capitals.
    if (coordinate.size() < 2 || coordinate.size() > 3 || coordinate[0] < u'a' || coordinate[0] > u'j') {
        return std::nullopt;
    }
    // smallNumber() refuses leading zeros, so each cell has just one spelling: "e5" is a cell and
    // "e05" is not.
    const auto row = smallNumber(coordinate.sliced(1));
    if (!row || *row < 1 || *row > game::kBoardSize) {
        return std::nullopt;
    }
    return game::cellAt(*row, coordinate[0].unicode() - u'a' + 1);
}

std::optional<game::Game> replay(std::span<const CellIndex> moves) {
    game::Game game;
    game.startUp();
    for (const CellIndex cell : moves) {
        // This also stops a list that is too long, since a full board has no empty cell left. An
        // empty list gives the starting position.
        if (!game::isPlayable(cell) || !game.isEmpty(cell)) {
            return std::nullopt;
        }
        game.clickCell(cell);
    }
    return game;
}

QString movesText(std::span<const CellIndex> moves) {
    QString text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const QString coordinate = coordinateOf(moves[i]);
        text += QString::number(i + 1);
        text += QLatin1StringView(". ");
        // A cell without a coordinate still gets its entry, so the numbers that follow stay right.
        text += coordinate.isEmpty() ? QStringLiteral("?") : coordinate;
        // Twelve moves give a line break after move 10 and after move 12, and spaces elsewhere.
        // The text ends with a line feed, or is empty when there are no moves.
        text += (i + 1) % kMovesPerLine == 0 || i + 1 == moves.size() ? u'\n' : u' ';
    }
    return text;
}

std::variant<QByteArray, RecordError> writeRecord(const GameRecord& record) {
    std::optional<QString> date;
    // An invalid date stands for none and leaves the Date line out; a valid one that has no
    // written form is an error.
    if (record.date.isValid()) {
        date = dateText(record.date);
        if (!date) {
            return writeError(
                QCoreApplication::translate("GameRecord",
                                            "The date %1 cannot be written: it lies outside the "
                                            "years 1 to 9999 or its offset from UTC is not whole "
                                            "minutes.")
                    .arg(record.date.toString(Qt::ISODate)));
        }
    }
    if (!isWritablePlayer(record.yellow) || !isWritablePlayer(record.red)) {
        return writeError(QCoreApplication::translate("GameRecord",
                                                      "A player is neither a person with a name that can be "
                                                      "written nor the computer at a strength."));
    }
    if (!isCleanText(record.event) || !isCleanText(record.comment)) {
        return writeError(
            QCoreApplication::translate("GameRecord",
                                        "The event or the comment holds a line break or another "
                                        "control character, begins or ends with white space, or "
                                        "is longer than %1 characters.")
                .arg(kMaxHeaderText));
    }
    for (std::size_t i = 0; i < record.extensions.size(); ++i) {
        const ExtensionHeader& extension = record.extensions[i];
        bool repeated = false;
        // Each key is compared with those before it, because the reader refuses a header given
        // twice. The X- prefix already keeps these keys apart from the known ones.
        for (std::size_t j = 0; j < i; ++j) {
            repeated = repeated || record.extensions[j].key == extension.key;
        }
        if (!isExtensionKey(extension.key) || repeated || !isCleanText(extension.value)) {
            return writeError(
                QCoreApplication::translate("GameRecord",
                                            "The header “%1” cannot be written: its key is not X- "
                                            "followed by letters, digits and dashes, it is given "
                                            "twice, or its value breaks the rules of a text "
                                            "header.")
                    .arg(shown(extension.key)));
        }
    }
    // Playing the moves both checks them and gives the final position from which resultText()
    // takes the result line, so the two cannot disagree.
    game::Game game;
    game.startUp();
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const CellIndex cell = record.moves[i];
        if (!game::isPlayable(cell) || !game.isEmpty(cell)) {
            return writeError(
                QCoreApplication::translate("GameRecord", "Move %1 is not a legal move.").arg(i + 1));
        }
        game.clickCell(cell);
    }

    QString text = QLatin1StringView(kRecordFirstLine);
    text += u'\n';
    const auto headerLine = [&text](QLatin1StringView key, const QString& value) {
        text += key;
        text += u':';
        // An empty value gets no space after the colon, so no line ends in white space.
        if (!value.isEmpty()) {
            text += u' ';
            text += value;
        }
        text += u'\n';
    };
    // Format has to come first, as readHeaderLine() accepts no other key before it.
    headerLine(kFormatKey, QString::number(kRecordFormatVersion));
    if (date) {
        headerLine(kDateKey, *date);
    }
    headerLine(kYellowKey, playerText(record.yellow));
    headerLine(kRedKey, playerText(record.red));
    headerLine(kResultKey, resultText(game));
    if (!record.event.isEmpty()) {
        headerLine(kEventKey, record.event);
    }
    if (!record.comment.isEmpty()) {
        headerLine(kCommentKey, record.comment);
    }
    for (const ExtensionHeader& extension : record.extensions) {
        text += extension.key;
        text += u':';
        if (!extension.value.isEmpty()) {
            text += u' ';
            text += extension.value;
        }
        text += u'\n';
    }
    // The blank line that parseRecord() needs to find the moves; it is written even when there are
    // none.
    text += u'\n';
    text += movesText(record.moves);
    return text.toUtf8();
}

std::variant<GameRecord, RecordError> readRecord(QByteArrayView bytes) {
    // Checked first, so that an oversized input costs neither decoding nor splitting.
    if (bytes.size() > kMaxRecordSize) {
        return errorAt(0, 0,
                       QCoreApplication::translate(
                           "GameRecord", "The file is %1 bytes long; a game record holds at most %2.")
                           .arg(bytes.size())
                           .arg(kMaxRecordSize));
    }
    // Removed before the places are counted, so the first visible character has column 1.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    // QString::fromUtf8() puts replacement characters where the bytes are malformed instead of
    // failing, so faults have to be found in the bytes beforehand.
    if (auto fault = firstUtf8Fault(bytes)) {
        return *fault;
    }
    // The lines are views into this string, which therefore has to live until parseRecord() has
    // copied what it keeps.
    const QString text = QString::fromUtf8(bytes);
    auto lines = splitLines(text, 1);
    if (const auto* error = std::get_if<RecordError>(&lines)) {
        return *error;
    }
    return parseRecord(std::get<std::vector<Line>>(lines));
}

std::variant<std::vector<CellIndex>, RecordError> readMoves(QStringView text) {
    // The limit counts UTF-16 units here, not bytes, because the text is already decoded.
    if (text.size() > kMaxRecordSize) {
        return errorAt(0, 0,
                       QCoreApplication::translate("GameRecord",
                                                   "The text is %1 characters long; moves take at most %2.")
                           .arg(text.size())
                           .arg(kMaxRecordSize));
    }
    if (text.startsWith(kByteOrderMark)) {
        text = text.sliced(1);
    }
    auto split = splitLines(text, 1);
    if (const auto* error = std::get_if<RecordError>(&split)) {
        return *error;
    }
    const std::vector<Line>& lines = std::get<std::vector<Line>>(split);
    const std::size_t first = firstNonBlank(lines);
    // Unlike readRecord(), this allows blank lines before the first line of a record, as text
    // pasted in may have them.
    if (first < lines.size() && lines[first].text == QLatin1StringView(kRecordFirstLine)) {
        // A whole record is checked in full, header and result included, even though only its
        // moves are returned.
        auto record = parseRecord(std::span(lines).subspan(first));
        if (auto* error = std::get_if<RecordError>(&record)) {
            return *error;
        }
        return std::move(std::get<GameRecord>(record).moves);
    }
    std::vector<CellIndex> moves;
    game::Game game;
    game.startUp();
    // Without the first line of a record the text is taken as moves alone. An empty text gives an
    // empty list, not an error.
    if (auto error = readMoveLines(lines, moves, game)) {
        return *error;
    }
    return moves;
}

}  // namespace play
