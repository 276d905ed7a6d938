// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of game records: coordinates, round trips of whole games, the forms a hand-written record may take,
// every kind of malformed record with the place of its fault, the writer's refusals and pasted move lists.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "play/game_record.h"
#include "reference_model.h"

using game::CellIndex;
using play::GameRecord;
using play::RecordedPlayer;
using play::RecordError;

// QVariant must know both types before they can be columns of a data table. addColumn() and QFETCH
// with GameRecord or a vector of cells depend on these two declarations.
Q_DECLARE_METATYPE(play::GameRecord)
Q_DECLARE_METATYPE(std::vector<game::CellIndex>)

namespace play {

// QCOMPARE prints these on a mismatch.
char* toString(const RecordError& error) {
    // QtTest frees the returned text with delete[], so it must come from qstrdup(). The overload
    // stands in namespace play because QCOMPARE finds it through the argument's own namespace.
    return qstrdup(error.text().toUtf8().constData());
}

// A record is shown as the text the writer makes of it, so a mismatch reads as two records side by
// side. A record the writer refuses has no such text, and its refusal is shown instead.
char* toString(const GameRecord& record) {
    const auto written = writeRecord(record);
    if (const auto* bytes = std::get_if<QByteArray>(&written)) {
        return qstrdup(bytes->constData());
    }
    return qstrdup(("(unwritable: " + std::get<RecordError>(written).message + ")").toUtf8().constData());
}

}  // namespace play

namespace {

// For failure messages: the error's text, or a note that there was none.
template <typename T>
QByteArray faultOf(const std::variant<T, RecordError>& result) {
    // The template serves the results of readRecord(), writeRecord() and readMoves() alike, as
    // each is a variant with RecordError as its second type. The fallback text is for results that
    // hold a value.
    const auto* error = std::get_if<RecordError>(&result);
    return error != nullptr ? error->text().toUtf8() : QByteArray("no error");
}

// A game of `count` random legal moves, the same for the same seed on every machine.
std::vector<CellIndex> randomGame(std::uint32_t seed, int count) {
    // The standard fixes the numbers mt19937 gives for a seed, but not how its distributions use
    // them. The plain remainder taken below therefore keeps the game equal between standard
    // libraries, at the cost of a tiny bias that does not matter here.
    std::mt19937 random(seed);
    game::Game game;
    game.startUp();
    std::vector<CellIndex> moves;
    // `count` may be at most game::kPlayableCount. On a full board `empty` would have no element,
    // and the remainder by its size would be a division by zero.
    while (int(moves.size()) < count) {
        std::vector<CellIndex> empty;
        for (CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            // The indices from the first to the last playable cell also pass over cells of the
            // ring, so the range alone is not enough.
            if (game::isPlayable(i) && game.isEmpty(i)) {
                empty.push_back(i);
            }
        }
        // Clicking a cell fills it, which is why the list of empty cells is built anew before each
        // pick.
        const CellIndex cell = empty[random() % empty.size()];
        game.clickCell(cell);
        moves.push_back(cell);
    }
    return moves;
}

// Yellow's and Red's spiders after `moves`, counted by the plain-array model rather than the rules library.
std::pair<int, int> modelScores(const std::vector<CellIndex>& moves) {
    // The model knows rows and columns, not cell indices, and gives its scores as caption text,
    // hence the conversions on the way in and out. Yellow comes first in the pair, and the callers
    // unpack it in that order.
    ReferenceModel model;
    model.startUp();
    for (const CellIndex cell : moves) {
        model.click(game::rowOf(cell), game::columnOf(cell));
    }
    return {std::stoi(model.yellowCaption()), std::stoi(model.redCaption())};
}

// The first seeded whole game whose result is `outcome`: 'Y', 'R' or 'D'.
std::vector<CellIndex> wholeGame(char outcome) {
    // Playing seeded games until one fits is slow, so the finds are kept for the whole run of the
    // program. Several data tables ask for the same outcome and get the same game.
    static std::map<char, std::vector<CellIndex>> found;
    if (const auto known = found.find(outcome); known != found.end()) {
        return known->second;
    }
    // The search has no upper bound and ends when a fitting game turns up, so `outcome` must be
    // one of the three letters. It starts at seed 1 on each search, which makes the answer
    // independent of the order in which outcomes are asked for.
    for (std::uint32_t seed = 1;; ++seed) {
        std::vector<CellIndex> moves = randomGame(seed, game::kPlayableCount);
        const auto [yellow, red] = modelScores(moves);
        const char result = yellow > red ? 'Y' : red > yellow ? 'R' : 'D';
        // Games of the other outcomes met on the way are kept too. try_emplace() leaves an
        // existing entry alone, so the lowest seed wins, and it copies `moves`, which may still be
        // returned below.
        found.try_emplace(result, moves);
        if (result == outcome) {
            return moves;
        }
    }
}

// The result line a whole game must carry, from the model's count.
QString modelResultLine(const std::vector<CellIndex>& moves) {
    // The winner is named first: 63 for Red and 37 for Yellow give “Result: Red 63 : Yellow 37”,
    // and the reverse scores give “Result: Yellow 63 : Red 37”. In a draw both numbers are equal
    // and no side is named.
    const auto [yellow, red] = modelScores(moves);
    if (red > yellow) {
        return QStringLiteral("Result: Red %1 : Yellow %2").arg(red).arg(yellow);
    }
    if (yellow > red) {
        return QStringLiteral("Result: Yellow %1 : Red %2").arg(yellow).arg(red);
    }
    return QStringLiteral("Result: Draw %1 : %2").arg(red).arg(yellow);
}

// The optional is read without a check, so the coordinates given here must be valid ones in lower
// case, from a1 to j10.
std::vector<CellIndex> cells(std::initializer_list<const char*> coordinates) {
    std::vector<CellIndex> result;
    for (const char* coordinate : coordinates) {
        result.push_back(*play::cellAtCoordinate(QString::fromLatin1(coordinate)));
    }
    return result;
}

// The offset is a fixed 3600 seconds rather than the zone of the machine, so the written date ends
// in +01:00 wherever the test runs. In UTC it is 14:09:26, the instant dates_data() uses.
QDateTime sampleDate() {
    return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26), QTimeZone(3600));
}

// The record of the fixture text below: five moves, a named person against the computer.
GameRecord sampleRecord() {
    // This record and kSampleText must be changed together, as handWritten() compares in both
    // directions. Event, comment and extensions stay empty because the text has no lines for them.
    GameRecord record;
    record.date = sampleDate();
    record.yellow = RecordedPlayer::person(QStringLiteral("Alice"));
    record.red = RecordedPlayer::computer(play::Level::Hard);
    record.moves = cells({"e5", "f6", "d4", "e6", "e4"});
    return record;
}

// Line 8 holds the moves: "1." at column 1, e5 at 4, f6 at 10, d4 at 16, e6 at 22, e4 at 28.
const QByteArray kSampleText =
    "# Varnokel game record\n"
    "Format: 1\n"
    "Date: 2026-03-14T15:09:26+01:00\n"
    "Yellow: person Alice\n"
    "Red: computer hard\n"
    "Result: unfinished after 5 moves\n"
    "\n"
    "1. e5 2. f6 3. d4 4. e6 5. e4\n";

// The sample text with line `number` (from 1) replaced by `replacement`.
QByteArray withLine(int number, const QByteArray& replacement) {
    // The text ends in a line end, so the split gives a ninth, empty piece, and the join puts the
    // final line end back. `replacement` may itself hold line ends: the rows with a key given
    // twice put two or three lines in place of one.
    QList<QByteArray> lines = kSampleText.split('\n');
    lines[number - 1] = replacement;
    return lines.join('\n');
}

QByteArray withoutLine(int number) {
    QList<QByteArray> lines = kSampleText.split('\n');
    lines.removeAt(number - 1);
    return lines.join('\n');
}

// The sample's header, with another result line when given, followed by `moves`.
QByteArray withMoves(const QByteArray& moves,
                     const QByteArray& resultLine = "Result: unfinished after 5 moves") {
    QByteArray header = kSampleText.left(kSampleText.indexOf("\n\n") + 2);
    header.replace("Result: unfinished after 5 moves", resultLine);
    return header + moves;
}

// A whole game's record text with its header's result replaced.
QByteArray wholeGameText(const std::vector<CellIndex>& moves, const QByteArray& result) {
    // The writer lays out the moves and the rest of the header, and the result line is then
    // exchanged in its text. `moves` must be legal, or std::get throws because the writer gave an
    // error.
    GameRecord record = sampleRecord();
    record.moves = moves;
    QByteArray text = std::get<QByteArray>(play::writeRecord(record));
    // The first match is the header's own line, as the names of the sample do not contain this
    // key. The text after it is taken from the line end on, so the line count stays the same.
    const qsizetype at = text.indexOf("Result: ");
    return text.left(at) + "Result: " + result + text.mid(text.indexOf('\n', at));
}

// Records the sources of the texts looked up in the record's translation context, and translates none.
class RecordingTranslator : public QTranslator {
  public:
    // Qt passes the source text before any number or argument is put in, which is what
    // isTranslatedText() needs. Returning a null string makes Qt go on to the source text, so the
    // messages stay in English and the expected fragments match.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Texts of other contexts, such as Qt's own, are left out. A message looked up in another
        // context would then find no source and fail the test.
        if (qstrcmp(context, "GameRecord") == 0) {
            sources.append(QString::fromUtf8(sourceText));
        }
        return {};
    }
    // A QTranslator without a loaded file reports itself as empty, and QCoreApplication asks for
    // this on installing. The override makes this one count as a translator with content.
    bool isEmpty() const override { return false; }

    // It is mutable because Qt's translate() is const, yet has to note what was asked for.
    mutable QStringList sources;
};

// True when `message` is one of `sources` with its %1 or %n places filled in.
bool isTranslatedText(const QString& message, const QStringList& sources) {
    // Each source is cut at its places and becomes a pattern: “a %1 b” gives the pieces “a ” and “
    // b”, and so, escapes aside, ^a .* b$. A source without places has one piece and must equal
    // the message.
    for (const QString& source : sources) {
        QStringList pieces;
        for (const QString& piece : source.split(QRegularExpression(QStringLiteral("%(\\d+|n)")))) {
            // Dots, brackets and question marks in a message would otherwise act as pattern signs.
            pieces << QRegularExpression::escape(piece);
        }
        // The anchors demand that the source covers the whole message, so text added outside the
        // translation is noticed. The option lets a filled place contain line breaks, at which a
        // dot would otherwise stop.
        const QRegularExpression pattern(QStringLiteral("^") + pieces.join(QStringLiteral(".*")) + u'$',
                                         QRegularExpression::DotMatchesEverythingOption);
        if (pattern.match(message).hasMatch()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for its namesake, which then runs once for each row, with init() and cleanup()
// around each run.
class TestPlayRecord : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void coordinates();
    void notCoordinates_data();
    void notCoordinates();
    void writtenSample();
    void roundTrip_data();
    void roundTrip();
    void handWritten_data();
    void handWritten();
    void dates_data();
    void dates();
    void malformed_data();
    void malformed();
    void sizeCap();
    void unwritable_data();
    void unwritable();
    void pastedMoves_data();
    void pastedMoves();
    void pastedMovesRefused_data();
    void pastedMovesRefused();
    void copiedMovesPasteBack();
    void documentedSamples();

  private:
    // One translator serves the whole class. Its list belongs to the current row alone, because
    // init() empties it.
    RecordingTranslator translator_;
};

// The list is emptied first, so a message can match just those sources that were looked up in its
// own run, not ones left from an earlier row.
void TestPlayRecord::init() {
    translator_.sources.clear();
    QCoreApplication::installTranslator(&translator_);
}

// Pairs with init(), which installs the same object again for the next row.
void TestPlayRecord::cleanup() {
    QCoreApplication::removeTranslator(&translator_);
}

// Every playable cell has a coordinate that names it again, counted as the game counts rows and columns;
// the ring has none.
void TestPlayRecord::coordinates() {
    // cellAt() takes the row first, while a coordinate names the column first: row 3, column 4 is
    // d3. With the two swapped it would read c4.
    QCOMPARE(play::coordinateOf(game::cellAt(3, 4)), QStringLiteral("d3"));
    QCOMPARE(play::coordinateOf(game::kFirstPlayable), QStringLiteral("a1"));
    QCOMPARE(play::coordinateOf(game::kLastPlayable), QStringLiteral("j10"));
    QCOMPARE(play::coordinateOf(game::cellAt(10, 1)), QStringLiteral("a10"));
    QCOMPARE(play::coordinateOf(game::cellAt(1, 10)), QStringLiteral("j1"));
    QStringList seen;
    // The range goes one index past the grid at both ends, so coordinateOf() must answer with an
    // empty text there as it does for the ring.
    for (CellIndex i = -1; i <= game::kCellCount; ++i) {
        const QString coordinate = play::coordinateOf(i);
        QCOMPARE(coordinate.isEmpty(), !game::isPlayable(i));
        if (!coordinate.isEmpty()) {
            QCOMPARE(play::cellAtCoordinate(coordinate), std::optional<CellIndex>(i));
            seen << coordinate;
        }
    }
    seen.removeDuplicates();
    // With ten rows and ten columns this is 100 different names, so no two cells share one and
    // none is left out.
    QCOMPARE(seen.size(), game::kPlayableCount);
}

void TestPlayRecord::notCoordinates_data() {
    QTest::addColumn<QString>("text");
    // Most of these are one step away from a coordinate. The backtick and k are the neighbours of
    // a and j, the signs would pass a lenient number parser, and the last text ends in a digit
    // five that is not an ASCII one.
    for (const char* text : {"", "e", "5", "k5", "a0", "a11", "a01", "E5", "e5 ", " e5", "e5x", "j100", "`1",
                             "e-1", "e+1", "e\u0665"}) {
        // An empty row name would leave a failure without a hint of which text it was.
        QTest::newRow(text[0] == '\0' ? "(empty)" : text) << QString::fromUtf8(text);
    }
}

void TestPlayRecord::notCoordinates() {
    QFETCH(QString, text);
    QVERIFY(!play::cellAtCoordinate(text).has_value());
}

// The written form is the documented one, byte for byte (docs/record-format.md shows this sample).
void TestPlayRecord::writtenSample() {
    // The extra fields fix the order of the optional lines: event, comment and extensions follow
    // the result. The # inside the comment must survive, as in a header value it does not begin a
    // comment the way it does among the moves.
    GameRecord record = sampleRecord();
    record.event = QStringLiteral("Club evening");
    record.comment = QStringLiteral("Alice's first game against Hard # not a comment");
    record.extensions = {{QStringLiteral("X-Board-Theme"), QStringLiteral("classic")}};
    record.moves = randomGame(7, 23);
    const QByteArray expected =
        "# Varnokel game record\n"
        "Format: 1\n"
        "Date: 2026-03-14T15:09:26+01:00\n"
        "Yellow: person Alice\n"
        "Red: computer hard\n"
        "Result: unfinished after 23 moves\n"
        "Event: Club evening\n"
        "Comment: Alice's first game against Hard # not a comment\n"
        "X-Board-Theme: classic\n"
        "\n" +
        play::movesText(record.moves).toUtf8();
    // The moves of the expected text come from movesText() itself, so this line tests the header
    // and the joining. The layout of the moves is tested on its own below.
    QCOMPARE(std::get<QByteArray>(play::writeRecord(record)), expected);
    QCOMPARE(play::movesText(cells({"e5", "f6"})), QStringLiteral("1. e5 2. f6\n"));
    const QString lines = play::movesText(randomGame(7, 23));
    // Ten moves go on a line, so 23 moves take three: 1 to 10, 11 to 20 and 21 to 23. Each line
    // ends in a line end, the last one too.
    QCOMPARE(lines.count(u'\n'), 3);
    QVERIFY2(lines.startsWith(QStringLiteral("1. ")) && lines.contains(QStringLiteral(" 10. ")) &&
                 lines.contains(QStringLiteral("\n11. ")) && lines.contains(QStringLiteral("\n21. ")),
             qPrintable(lines));
}

void TestPlayRecord::roundTrip_data() {
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<QString>("resultLine");

    // The date is left unset and neither person has a name, so this is the record with the fewest
    // lines that can be written.
    GameRecord empty;
    empty.yellow = RecordedPlayer::person();
    empty.red = RecordedPlayer::person();
    QTest::newRow("empty game, no date") << empty << QStringLiteral("Result: unfinished after 0 moves");

    GameRecord one = sampleRecord();
    // A single move tests the singular, “1 move”, against the plural of the rows around it, 0
    // included.
    one.moves = cells({"a1"});
    one.date = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), QTimeZone::utc());
    QTest::newRow("one move, UTC") << one << QStringLiteral("Result: unfinished after 1 move");

    GameRecord partial = sampleRecord();
    partial.moves = randomGame(11, 57);
    // The offset is negative as a whole: 9 hours and 30 minutes are 34200 seconds, written as
    // -09:30. Negating just the hours would give -08:30.
    partial.date = QDateTime(QDate(2026, 7, 1), QTime(8, 0, 0), QTimeZone(-(9 * 3600 + 30 * 60)));
    partial.yellow = RecordedPlayer::computer(play::Level::Easy);
    partial.red = RecordedPlayer::person(QStringLiteral("Zoë Ünal 🕷"));
    partial.event = QStringLiteral("Spring: round 2");
    // These characters have a meaning elsewhere in a record: a colon ends a key, a # begins a
    // comment among the moves, and a tab separates words. Inside a value they must come back
    // unchanged.
    partial.comment = QStringLiteral("Colons: fine, #hashes too,\ttabs inside");
    // An extension with an empty value must be kept, not dropped as if it had not been given.
    partial.extensions = {{QStringLiteral("X-One"), QStringLiteral("1")},
                          {QStringLiteral("X-Empty"), QString()}};
    QTest::newRow("57 moves, negative offset, texts")
        << partial << QStringLiteral("Result: unfinished after 57 moves");

    GameRecord ninetyNine = sampleRecord();
    // This is the longest game that can still be called unfinished; one more move fills the board.
    ninetyNine.moves = randomGame(5, 99);
    ninetyNine.date = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0), QTimeZone(14 * 3600));
    QTest::newRow("99 moves, widest offset")
        << ninetyNine << QStringLiteral("Result: unfinished after 99 moves");

    for (const auto& [name, outcome] :
         {std::pair{"whole game, Red wins", 'R'}, std::pair{"whole game, Yellow wins", 'Y'},
          std::pair{"whole game, draw", 'D'}}) {
        GameRecord whole = sampleRecord();
        // The scores expected for whole games come from the model, so a counting error in the
        // rules library shows up as a missing result line.
        whole.moves = wholeGame(outcome);
        whole.yellow = RecordedPlayer::computer(play::Level::Medium);
        QTest::newRow(name) << whole << modelResultLine(whole.moves);
    }
}

// Written, read back and written again: the same record, the same bytes, the result stated as the model
// counts it.
void TestPlayRecord::roundTrip() {
    QFETCH(GameRecord, record);
    QFETCH(QString, resultLine);
    const auto written = play::writeRecord(record);
    QVERIFY2(std::holds_alternative<QByteArray>(written), faultOf(written).constData());
    const QByteArray bytes = std::get<QByteArray>(written);
    // The text is split into lines so that the result has to be a line of its own; a longer line
    // that merely contains it would not do.
    QVERIFY2(QString::fromUtf8(bytes).split(u'\n').contains(resultLine), bytes.constData());
    QVERIFY(bytes.endsWith('\n') && !bytes.contains('\r'));

    const auto read = play::readRecord(bytes);
    QVERIFY2(std::holds_alternative<GameRecord>(read), faultOf(read).constData());
    // A reference into `read`, which therefore has to live until the end of the test.
    const GameRecord& back = std::get<GameRecord>(read);
    QCOMPARE(back, record);
    // QDateTime compares instants, so 15:09:26+01:00 equals 14:09:26Z and the comparison of the
    // records would not notice a lost offset.
    QCOMPARE(back.date.offsetFromUtc(), record.date.offsetFromUtc());
    QCOMPARE(std::get<QByteArray>(play::writeRecord(back)), bytes);
    // readMoves() is given the same full text, header included, and must find the same moves in
    // it.
    QCOMPARE(std::get<std::vector<CellIndex>>(play::readMoves(QString::fromUtf8(bytes))), record.moves);
}

void TestPlayRecord::handWritten_data() {
    QTest::addColumn<QByteArray>("text");
    QByteArray crlf = kSampleText;
    crlf.replace("\n", "\r\n");

    QTest::newRow("as written") << kSampleText;
    QTest::newRow("CRLF line ends") << crlf;
    QTest::newRow("LF and CRLF mixed") << QByteArray(kSampleText).replace("Alice\n", "Alice\r\n");
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + kSampleText;
    QTest::newRow("unnumbered") << withMoves("e5 f6 d4 e6 e4\n");
    // Numbers may be left out one by one, but one that is given must be the count of the move
    // after it: 2. stands before the second move and 4. before the fourth.
    QTest::newRow("some numbered") << withMoves("e5 2. f6 d4 4.e6 e4\n");
    QTest::newRow("numbers stuck to moves") << withMoves("1.e5 2.f6 3.d4 4.e6 5.e4\n");
    QTest::newRow("one move a line") << withMoves("1. e5\n2. f6\n3. d4\n4. e6\n5. e4\n");
    // A line end separates a number from its move like any other blank, even with an empty line
    // between. The blank line ends the header the first time only; later ones carry no meaning.
    QTest::newRow("number and move on two lines") << withMoves("1.\ne5 2.\n\nf6 d4 e6 e4");
    QTest::newRow("odd spacing") << withMoves("\n\n   e5\t\tf6  \t d4\n\n\n e6     e4   \n\n\n");
    // The bytes are a no-break space and an em space in UTF-8. The literals are split after them
    // because a hexadecimal escape takes in the digits that follow, and f6 and d4 would be read as
    // part of it.
    QTest::newRow("no-break and other Unicode spaces") << withMoves(
        "e5\xC2\xA0"
        "f6\xE2\x80\x83"
        "d4 e6 e4");
    QTest::newRow("no final line end") << withMoves("1. e5 2. f6 3. d4 4. e6 5. e4");
    // A # hides the rest of its line, even directly after a move. The hidden “4. a1” and “6. e3”
    // must not count: the next number is 4. again, and the total stays at 5 moves as the result
    // says.
    QTest::newRow("comments") << QByteArray(
        "# Varnokel game record\n"
        "# written by hand\n"
        "Format: 1\n"
        "   # an indented comment line\n"
        "Date: 2026-03-14T15:09:26+01:00\n"
        "Yellow: person Alice\n"
        "Red: computer hard\n"
        "Result: unfinished after 5 moves\n"
        "\n"
        "# the opening\n"
        "1. e5 2. f6 # Red answers at once\n"
        "3. d4#no space before it\n"
        "# 4. a1 is commented out\n"
        "4. e6 5. e4 # 6. e3\n"
        "# the end\n");
    // The order of the keys is free once Format has come first. Runs of blanks inside the player
    // and result values count as one, blanks at their ends are dropped, and a line of nothing but
    // blanks still ends the header.
    QTest::newRow("headers in another order, spaces around values") << QByteArray(
        "# Varnokel game record\n"
        "Format:1\n"
        "Result:   unfinished   after 5\tmoves  \n"
        "Red: computer    hard\n"
        "Yellow:\tperson    Alice   \n"
        "Date: 2026-03-14T15:09:26+01:00\t\n"
        " \t \n"
        "e5 f6 d4 e6 e4\n");
}

// Every form a person may write reads as the sample and writes back as its one canonical text.
void TestPlayRecord::handWritten() {
    QFETCH(QByteArray, text);
    const auto read = play::readRecord(text);
    QVERIFY2(std::holds_alternative<GameRecord>(read), faultOf(read).constData());
    QCOMPARE(std::get<GameRecord>(read), sampleRecord());
    // Comments, spacing and the order of the keys are not part of a record, so writing it again
    // loses them and gives the canonical text.
    QCOMPARE(std::get<QByteArray>(play::writeRecord(std::get<GameRecord>(read))), kSampleText);
}

void TestPlayRecord::dates_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<int>("offset");
    // The written form can differ from the one read: an offset of zero is written as Z, whether it
    // was given as +00:00, -00:00 or Z.
    QTest::addColumn<QByteArray>("written");
    const QDateTime instant(QDate(2026, 3, 14), QTime(14, 9, 26), QTimeZone::utc());
    QTest::newRow("plus one hour") << QByteArray("2026-03-14T15:09:26+01:00") << instant << 3600
                                   << QByteArray("2026-03-14T15:09:26+01:00");
    QTest::newRow("Z") << QByteArray("2026-03-14T14:09:26Z") << instant << 0
                       << QByteArray("2026-03-14T14:09:26Z");
    QTest::newRow("+00:00 is UTC") << QByteArray("2026-03-14T14:09:26+00:00") << instant << 0
                                   << QByteArray("2026-03-14T14:09:26Z");
    QTest::newRow("-00:00 is UTC") << QByteArray("2026-03-14T14:09:26-00:00") << instant << 0
                                   << QByteArray("2026-03-14T14:09:26Z");
    QTest::newRow("minus 09:30, the day before")
        << QByteArray("2026-03-14T04:39:26-09:30") << instant << -(9 * 3600 + 30 * 60)
        << QByteArray("2026-03-14T04:39:26-09:30");
    QTest::newRow("leap day") << QByteArray("2024-02-29T12:00:00Z")
                              << QDateTime(QDate(2024, 2, 29), QTime(12, 0), QTimeZone::utc()) << 0
                              << QByteArray("2024-02-29T12:00:00Z");
    // The lowest year accepted; year 0 is among the malformed dates.
    QTest::newRow("year 1") << QByteArray("0001-01-01T00:00:00Z")
                            << QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()) << 0
                            << QByteArray("0001-01-01T00:00:00Z");
    // 14:09:26 in UTC plus 14 hours is 28:09:26, which is 04:09:26 on the next day, so the date
    // differs from that of the instant.
    QTest::newRow("widest offset") << QByteArray("2026-03-15T04:09:26+14:00") << instant << 14 * 3600
                                   << QByteArray("2026-03-15T04:09:26+14:00");
}

// A date names one instant and keeps its offset, which the writer writes again.
void TestPlayRecord::dates() {
    QFETCH(QByteArray, text);
    QFETCH(QDateTime, utc);
    QFETCH(int, offset);
    const QByteArray record = withLine(3, "Date: " + text);
    const auto read = play::readRecord(record);
    QVERIFY2(std::holds_alternative<GameRecord>(read), faultOf(read).constData());
    const QDateTime date = std::get<GameRecord>(read).date;
    QCOMPARE(date.toUTC(), utc);
    // Compared apart from the instant, since QDateTime's equality leaves the offset out.
    QCOMPARE(date.offsetFromUtc(), offset);
    QFETCH(QByteArray, written);
    const QByteArray again = std::get<QByteArray>(play::writeRecord(std::get<GameRecord>(read)));
    // The line ends on both sides make this a match of the whole line, so nothing may follow the
    // date.
    QVERIFY2(again.contains("\nDate: " + written + "\n"), again.constData());
}

// Lines and columns count from 1. Column 0 marks a fault that belongs to a line as a whole or to
// something absent, such as a missing key or a result that does not fit the moves.
void TestPlayRecord::malformed_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fragment");
    // The text is passed as a QByteArray with its own length, because some rows hold a NUL byte at
    // which a plain C string would end.
    const auto row = [](const char* name, const QByteArray& text, int line, int column,
                        const char* fragment) {
        QTest::newRow(name) << text << line << column << QString::fromUtf8(fragment);
    };

    // The first line and the shape of the header.
    row("empty file", "", 1, 0, "not a Varnokel game record");
    row("another file", "# Some other file\nFormat: 1\n", 1, 0, "not a Varnokel game record");
    row("first line with a trailing space", withLine(1, "# Varnokel game record "), 1, 0, "does not begin");
    row("first line in other case", withLine(1, "# varnokel game record"), 1, 0, "does not begin");
    row("blank line first", "\n" + kSampleText, 1, 0, "does not begin");
    // The cut leaves three lines, each with its line end, and the error is placed on the last line
    // that exists. In the next row six lines are left and the blank one is missing.
    row("cut in the header", kSampleText.left(kSampleText.indexOf("Yellow")), 3, 0,
        "ends before the blank line");
    row("cut before the blank line", kSampleText.left(kSampleText.indexOf("\n\n") + 1), 6, 0,
        "ends before the blank line");
    row("no header", "# Varnokel game record\n\ne5\n", 2, 0, "begins with “Format: 1”");
    row("Format not first",
        QByteArray(kSampleText)
            .replace("Format: 1\nDate: 2026-03-14T15:09:26+01:00\n",
                     "Date: 2026-03-14T15:09:26+01:00\nFormat: 1\n"),
        2, 1, "begins with “Format: 1”");
    // “Format: ” takes eight columns, so its value begins at 9. The rows for the other keys are
    // counted in the same way: 7 for a date, 6 for Red and 9 for a result.
    row("unknown version", withLine(2, "Format: 2"), 2, 9, "Format version 2 is not known");
    row("version with a leading zero", withLine(2, "Format: 01"), 2, 9, "“01” is not a format version");
    row("version not a number", withLine(2, "Format: one"), 2, 9, "“one” is not a format version");
    row("Yellow missing", withoutLine(4), 6, 0, "no “Yellow:” line");
    row("Red missing", withoutLine(5), 6, 0, "no “Red:” line");
    row("Result missing", withoutLine(6), 6, 0, "no “Result:” line");
    row("key twice", withLine(6, "Red: person\nResult: unfinished after 5 moves"), 6, 1,
        "“Red” is given twice; the first is on line 5");
    // A key counts as given even when its value is empty; a test for an empty value instead of a
    // seen key would let this row through.
    row("empty Comment twice", withLine(6, "Comment:\nComment:\nResult: unfinished after 5 moves"), 7, 1,
        "“Comment” is given twice");
    row("unknown key", withLine(3, "Site: Berlin"), 3, 1, "Unknown header “Site”");
    row("key in other case", withLine(4, "yellow: person Alice"), 4, 1, "did you mean “Yellow”?");
    row("extension in lower case", withLine(3, "x-theme: dark"), 3, 1, "Unknown header “x-theme”");
    row("bare X-", withLine(3, "X-: dark"), 3, 1, "Unknown header “X-”");
    row("no colon", withLine(4, "Yellow person Alice"), 4, 1, "A header line “Key: value”");
    row("indented header line", withLine(4, " Yellow: person Alice"), 4, 1, "A header line “Key: value”");
    row("key with a space", withLine(3, "My Date: today"), 3, 1, "A header line “Key: value”");
    row("empty key", withLine(3, ": nothing"), 3, 1, "A header line “Key: value”");
    row("escape in a value", withLine(3, "Comment: a\x1B[1mb"), 3, 11, "“Comment” holds a control character");
    // The length 20 is needed because the constructor would otherwise stop at the NUL. “Yellow:
    // person Al” fills 17 columns, so the fault is at 18.
    row("NUL in a name", withLine(4, QByteArray("Yellow: person Al\0ce", 20)), 4, 18,
        "“Yellow” holds a control character");
    row("line separator in a value", withLine(3, "Event: one\xE2\x80\xA8two"), 3, 11, "control character");
    // One character over the limit of 1000; the error points to the start of the value, not to the
    // character that is too many.
    row("comment too long", withLine(3, "Comment: " + QByteArray(1001, 'x')), 3, 10,
        "longer than 1000 characters");
    row("carriage return alone", withLine(4, "Yellow: person\rAlice"), 4, 15, "carriage return");
    row("carriage return at the very end", kSampleText + "\r", 9, 1, "carriage return");

    // Dates.
    for (const char* bad :
         {"2026-02-30T10:00:00Z", "2026-03-14 15:09:26+01:00", "2026-03-14T15:09+01:00",
          "2026-03-14T24:00:00Z", "2026-03-14T15:60:00Z", "2026-03-14T15:09:26+15:00",
          "2026-03-14T15:09:26+01:60", "2026-03-14T15:09:26.5Z", "2026-03-14T15:09:26",
          "2026-03-14t15:09:26Z", "2026-03-14T15:09:26z", "0000-01-01T00:00:00Z", "26-03-14",
          "2026-03-14T15:09:26+0100", "yesterday", "2026-03-14T15:09:26+01:00 CET"}) {
        const QByteArray name = QByteArray("date ") + bad;
        row(name.constData(), withLine(3, (QByteArray("Date: ") + bad)), 3, 7, "is not a date");
    }
    // With no value to point at, the column is the one just after the colon. “Date:” has five
    // characters, which gives 6, and the empty player below gives 5 by the same rule.
    row("empty date", withLine(3, "Date:"), 3, 6, "“” is not a date");

    // Players.
    for (const char* bad : {"computer", "computer impossible", "computer Hard", "personAlice", "Person",
                            "robot", "computer hard Bob", ""}) {
        const QByteArray name = QByteArray("player '") + bad + "'";
        row(name.constData(), withLine(5, QByteArray("Red: ") + bad), 5, bad[0] ? 6 : 5, "is not a player");
    }

    // Results as such.
    for (const char* bad :
         {"Red 40 : Yellow 60", "Red 50 : Yellow 50", "Red 63 : Red 37", "Red 63 : Yellow 36",
          "Red 063 : Yellow 37", "Draw 49 : 51", "Draw", "unfinished", "unfinished after 100 moves",
          "unfinished after -1 moves", "unfinished after 05 moves", "Unfinished after 5 moves",
          "red 63 : yellow 37", "63 : 37"}) {
        const QByteArray name = QByteArray("result '") + bad + "'";
        row(name.constData(), withLine(6, QByteArray("Result: ") + bad), 6, 9, "is not a result");
    }

    // Results against the moves.
    row("unfinished, one move more", withLine(6, "Result: unfinished after 4 moves"), 6, 0,
        "says “unfinished after 4 moves”, but the number of moves that follow is 5.");
    row("unfinished, one move less", withLine(6, "Result: unfinished after 6 moves"), 6, 0,
        "the number of moves that follow is 5.");
    // The broken move is reported at its own place, although the count of moves would not fit the
    // result either.
    row("moves cut in a line", withMoves("1. e5 2. f6 3. d4 4. e"), 8, 22, "“e” is not a move");
    const std::vector<CellIndex> redWins = wholeGame('R');
    // wholeGameText() puts “Result: ” in front itself, so those eight characters are cut from the
    // model's line.
    const QByteArray redWinsText = wholeGameText(redWins, modelResultLine(redWins).mid(8).toUtf8());
    // The cut falls between two lines of ten and leaves a text in which each remaining move is
    // sound. The count of 90 is then the sole sign that something was lost.
    row("whole game cut at a line end", redWinsText.left(redWinsText.lastIndexOf("91.")), 6, 0,
        "the number of moves that follow is 90.");
    row("whole game, last move missing", redWinsText.left(redWinsText.lastIndexOf(" 100.")), 6, 0,
        "the number of moves that follow is 99.");
    const QByteArray yellowScore = QByteArray::number(modelScores(redWins).first);
    const QByteArray redScore = QByteArray::number(modelScores(redWins).second);
    // One cell is moved from Yellow to Red, so the sum is still 100 and Red still wins, as when 63
    // : 37 becomes 64 : 36. The result passes as such, and it takes a count of the played game to
    // see that it is wrong.
    row("whole game, scores changed",
        wholeGameText(redWins, "Red " + QByteArray::number(redScore.toInt() + 1) + " : Yellow " +
                                   QByteArray::number(yellowScore.toInt() - 1)),
        6, 0, "but the moves give “Red");
    row("whole game called unfinished", wholeGameText(redWins, "unfinished after 99 moves"), 6, 0,
        "the number of moves that follow is 100.");
    row("whole game called a draw", wholeGameText(redWins, "Draw 50 : 50"), 6, 0, "but the moves give “Red");
    row("whole game, winner swapped", wholeGameText(redWins, "Yellow " + redScore + " : Red " + yellowScore),
        6, 0, "but the moves give");
    row("unfinished game called won", withLine(6, "Result: Red 63 : Yellow 37"), 6, 0,
        "the number of moves that follow is 5.");
    row("a move past the full board",
        wholeGameText(redWins, modelResultLine(redWins).mid(8).toUtf8()) + "101. a1\n", 18, 6,
        "Move 101, a1, is one too many");

    // Moves.
    row("cell outside the columns", withMoves("e5 f6 k4 e6 e4"), 8, 7, "“k4” is not a cell of the board");
    row("row 11", withMoves("e5 f6 a11 e6 e4"), 8, 7, "“a11” is not a cell");
    row("row 0", withMoves("e5 a0"), 8, 4, "“a0” is not a cell");
    row("upper case", withMoves("e5 F6 d4 e6 e4"), 8, 4, "lower case: f6, not F6");
    row("word", withMoves("e5 f6 pass"), 8, 7, "“pass” is not a move");
    row("two moves run together", withMoves("e5 f6d4 e6 e4"), 8, 4, "“f6d4” is not a move");
    row("comma between moves", withMoves("e5, f6, d4, e6, e4"), 8, 1, "“e5,” is not a move");
    row("number without its dot", withMoves("1 e5"), 8, 1, "neither a move nor a move number");
    row("number with a leading zero", withMoves("01. e5"), 8, 1, "neither a move nor a move number");
    // Twenty nines do not fit into 64 bits. The number must be refused as a word and not wrap
    // round to some other value.
    row("huge number", withMoves("99999999999999999999. e5"), 8, 1, "neither a move nor a move number");
    row("number out of order", withMoves("1. e5 3. f6 d4 e6 e4"), 8, 7,
        "The move number 3. stands before move 2");
    // Numbers count single moves, not a pair of one by each side as in chess notation, so the
    // third move has to be 3.
    row("numbers counting pairs", withMoves("1. e5 f6 2. d4 e6 3. e4"), 8, 10,
        "number 2. stands before move 3");
    row("number twice", withMoves("1. 1. e5 f6 d4 e6 e4"), 8, 1,
        "The move number 1. is not followed by its move");
    row("number at the end", withMoves("e5 f6 d4 e6 e4 6."), 8, 16,
        "The move number 6. is not followed by its move");
    row("number before a comment", withMoves("e5 f6 d4 e6 e4 6. # e3"), 8, 16, "not followed");
    row("filled cell", withMoves("1. e5 2. f6 3. d4 4. e6 5. e5"), 8, 28,
        "Move 5, e5, is on a cell that is already filled");
    // A tab counts as one column, so d4 is at 2. The cell was filled two lines earlier, which
    // shows that the board is carried on from line to line.
    row("filled cell on a later line", withMoves("e5 f6\n  d4 e6\n\td4"), 10, 2, "Move 5, d4, is on a cell");
    // The NUL is part of the word, so the word is reported from its beginning at column 10, with a
    // question mark where the NUL stands.
    row("NUL among moves", withMoves(QByteArray("e5 f6 d4 e6\0 e4", 15)), 8, 10, "“e6?” is not a move");
    row("a header among the moves", withMoves("e5 f6 d4 e6 e4\nComment: late"), 9, 1,
        "“Comment:” is not a move");

    // Bytes that are not UTF-8.
    row("byte FF in a name", withLine(4, "Yellow: person Al\xFF"), 4, 18, "not valid UTF-8");
    // The bytes spell a slash in two bytes where one is enough, and the next two rows encode a
    // surrogate and a number past the last code point. UTF-8 forbids these forms although their
    // bit patterns can be decoded.
    row("overlong slash", withLine(3, "Comment: \xC0\xAF"), 3, 10, "not valid UTF-8");
    row("encoded surrogate", withLine(3, "Comment: \xED\xA0\x80"), 3, 10, "not valid UTF-8");
    row("past U+10FFFF", withLine(3, "Comment: \xF4\x90\x80\x80"), 3, 10, "not valid UTF-8");
    // The check covers comments too, and a sequence that the end of the text cuts short is
    // reported at its first byte.
    row("cut sequence at the end", kSampleText + "# \xE2\x82", 9, 3, "not valid UTF-8");
    // The four-byte character takes one column: it is at 10, the space at 11 and the bad byte at
    // 12. Counted in bytes the place would be 15, and in UTF-16 units 13.
    row("column after a wide character", withLine(3, "Comment: \xF0\x9F\x95\xB7 \xFF"), 3, 12,
        "not valid UTF-8");
    row("Latin-1 text", withLine(4, "Yellow: person Zo\xEB"), 4, 18, "not valid UTF-8");
}

// Each malformed record gives its one error at the right place, with a message in the translation context.
void TestPlayRecord::malformed() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, fragment);
    const auto read = play::readRecord(text);
    QVERIFY2(std::holds_alternative<RecordError>(read), "the record was read");
    const RecordError& error = std::get<RecordError>(read);
    QVERIFY2(error.message.contains(fragment), qPrintable(error.text()));
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    // The sources were collected while readRecord() ran. A message put together from untranslated
    // text has no source to match, even if it reads the same as expected.
    QVERIFY2(isTranslatedText(error.message, translator_.sources), qPrintable(error.message));
    QVERIFY(error.text().startsWith(QStringLiteral("Line %1").arg(line)));
}

// 64 KiB read (a game with a long comment at its end); a byte more is refused as a whole, before reading.
void TestPlayRecord::sizeCap() {
    QByteArray text = kSampleText + "# ";
    // The filling is the limit less what is already there and less one for the line end, which
    // makes the text exactly as long as allowed. It lies in a comment, so the record is still the
    // sample.
    text += QByteArray(play::kMaxRecordSize - text.size() - 1, 'x') + "\n";
    QCOMPARE(text.size(), play::kMaxRecordSize);
    const auto read = play::readRecord(text);
    QVERIFY2(std::holds_alternative<GameRecord>(read), faultOf(read).constData());
    QCOMPARE(std::get<GameRecord>(read), sampleRecord());

    // The extra byte goes in before the final line end and lengthens the comment, so the size is
    // the one thing wrong with the text.
    text.insert(text.size() - 1, 'x');
    const auto refused = play::readRecord(text);
    QVERIFY(std::holds_alternative<RecordError>(refused));
    QCOMPARE(std::get<RecordError>(refused).line, 0);
    QVERIFY2(std::get<RecordError>(refused).message.contains(QStringLiteral("65537 bytes")),
             faultOf(refused).constData());
    QCOMPARE(std::get<RecordError>(refused).text(), std::get<RecordError>(refused).message);

    // Blanks alone are an empty list of moves and would be accepted, so the refusal here can come
    // from nothing but the length.
    const auto pasted = play::readMoves(QString(play::kMaxRecordSize + 1, u' '));
    QVERIFY(std::holds_alternative<RecordError>(pasted));
    QCOMPARE(std::get<RecordError>(pasted).line, 0);
}

void TestPlayRecord::unwritable_data() {
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<QString>("fragment");
    // Each row is the sample with one change. As the sample itself can be written, the refusal is
    // due to that change.
    const auto changed = [](auto change) {
        GameRecord record = sampleRecord();
        change(record);
        return record;
    };
    QTest::newRow("a filled cell") << changed([](GameRecord& r) { r.moves.push_back(r.moves[0]); })
                                   << QStringLiteral("Move 6 is not a legal move");
    QTest::newRow("a ring cell") << changed([](GameRecord& r) {
        r.moves.insert(r.moves.begin(), CellIndex(0));
    }) << QStringLiteral("Move 1 is not");
    QTest::newRow("outside the grid") << changed([](GameRecord& r) { r.moves.push_back(CellIndex(144)); })
                                      << QStringLiteral("Move 6 is not");
    // A computer must have a strength and no name, a person must have no strength. The three rows
    // here break one of these rules each.
    QTest::newRow("computer without a strength")
        << changed([](GameRecord& r) { r.red.level.reset(); }) << QStringLiteral("A player");
    QTest::newRow("computer with a name")
        << changed([](GameRecord& r) { r.red.name = QStringLiteral("Deep"); }) << QStringLiteral("A player");
    QTest::newRow("person with a strength")
        << changed([](GameRecord& r) { r.yellow.level = play::Level::Easy; }) << QStringLiteral("A player");
    // Written as it stands, the name would end its line and the rest would be read as a result
    // line of its own.
    QTest::newRow("name with a line break")
        << changed([](GameRecord& r) { r.yellow.name = QStringLiteral("Alice\nResult: Draw 50 : 50"); })
        << QStringLiteral("A player");
    // The reader drops blanks at the ends of a value, so this name would come back as “Alice” and
    // the round trip would not hold.
    QTest::newRow("name ending in a space")
        << changed([](GameRecord& r) { r.yellow.name = QStringLiteral("Alice "); })
        << QStringLiteral("A player");
    QTest::newRow("name of 1001 characters")
        << changed([](GameRecord& r) { r.yellow.name = QString(1001, u'a'); }) << QStringLiteral("A player");
    QTest::newRow("comment with a bell")
        << changed([](GameRecord& r) { r.comment = QStringLiteral("a\u0007b"); })
        << QStringLiteral("the comment");
    QTest::newRow("event starting with a space")
        << changed([](GameRecord& r) { r.event = QStringLiteral(" x"); }) << QStringLiteral("The event");
    // Half of a surrogate pair has no form in UTF-8, so the text could not be read back as it was.
    QTest::newRow("lone surrogate") << changed([](GameRecord& r) { r.event = QString(QChar(0xD800)); })
                                    << QStringLiteral("The event");
    QTest::newRow("extension key without X-") << changed([](GameRecord& r) {
        r.extensions = {{QStringLiteral("Theme"), QStringLiteral("dark")}};
    }) << QStringLiteral("“Theme” cannot be written");
    QTest::newRow("extension key with a space") << changed([](GameRecord& r) {
        r.extensions = {{QStringLiteral("X-My Theme"), QString()}};
    }) << QStringLiteral("cannot be written");
    // The reader refuses a key that is given twice, so the writer may not produce one.
    QTest::newRow("extension given twice") << changed([](GameRecord& r) {
        r.extensions = {{QStringLiteral("X-A"), QStringLiteral("1")},
                        {QStringLiteral("X-A"), QStringLiteral("2")}};
    }) << QStringLiteral("“X-A” cannot be written");
    QTest::newRow("extension value with a line break") << changed([](GameRecord& r) {
        r.extensions = {{QStringLiteral("X-A"), QStringLiteral("1\n2")}};
    }) << QStringLiteral("cannot be written");
    // The date has room for four digits of the year, so 9999 is the last one that fits.
    QTest::newRow("year 10000") << changed([](GameRecord& r) {
        r.date = QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc());
    }) << QStringLiteral("cannot be written");
    QTest::newRow("year before 1") << changed([](GameRecord& r) {
        r.date = QDateTime(QDate(-5, 1, 1), QTime(0, 0), QTimeZone::utc());
    }) << QStringLiteral("cannot be written");
    // 3601 seconds are one hour and one second, and an offset is written in hours and minutes, so
    // the second would be lost.
    QTest::newRow("offset of seconds")
        << changed([](GameRecord& r) { r.date = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone(3601)); })
        << QStringLiteral("cannot be written");
}

// A record that could not be read back is not written, and says why in translated words.
void TestPlayRecord::unwritable() {
    QFETCH(GameRecord, record);
    QFETCH(QString, fragment);
    const auto written = play::writeRecord(record);
    QVERIFY2(std::holds_alternative<RecordError>(written), "the record was written");
    const RecordError& error = std::get<RecordError>(written);
    QVERIFY2(error.message.contains(fragment), qPrintable(error.message));
    // There is no text yet to point into, so the fault is named in the message alone and the line
    // stays 0.
    QCOMPARE(error.line, 0);
    QVERIFY2(isTranslatedText(error.message, translator_.sources), qPrintable(error.message));
}

void TestPlayRecord::pastedMoves_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<CellIndex>>("moves");
    const std::vector<CellIndex> sample = sampleRecord().moves;
    // Nothing pasted is a list of no moves, not an error, whereas readRecord() refuses an empty
    // text for want of its first line.
    QTest::newRow("empty") << QString() << std::vector<CellIndex>();
    QTest::newRow("only blanks and comments")
        << QStringLiteral("  \n# nothing yet\n\t\n") << std::vector<CellIndex>();
    QTest::newRow("bare list") << QStringLiteral("e5 f6 d4 e6 e4") << sample;
    QTest::newRow("copied moves") << QStringLiteral("1. e5 2. f6 3. d4 4. e6 5. e4\n") << sample;
    QTest::newRow("CRLF and comments")
        << QStringLiteral("# from a friend\r\n1. e5 2. f6\r\n3. d4 # hm\r\n4.e6 5.e4\r\n") << sample;
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFFe5 f6 d4 e6 e4") << sample;
    QTest::newRow("whole record") << QString::fromUtf8(kSampleText) << sample;
    // The leading blank lines are passed over before the text is recognised as a record; as a bare
    // list it would fail at “Format:”.
    QTest::newRow("whole record after blank lines")
        << QStringLiteral("\n  \n") + QString::fromUtf8(kSampleText) << sample;
    QTest::newRow("a whole game") << play::movesText(wholeGame('D')) << wholeGame('D');
}

// "Paste Moves" takes a bare list or a whole record, and gives the moves.
void TestPlayRecord::pastedMoves() {
    QFETCH(QString, text);
    QFETCH(std::vector<CellIndex>, moves);
    const auto read = play::readMoves(text);
    QVERIFY2(std::holds_alternative<std::vector<CellIndex>>(read), faultOf(read).constData());
    QCOMPARE(std::get<std::vector<CellIndex>>(read), moves);
}

void TestPlayRecord::pastedMovesRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("filled cell") << QStringLiteral("e5 f6\ne5") << 2 << 1
                                 << QStringLiteral("Move 3, e5, is on a cell");
    QTest::newRow("not a move") << QStringLiteral("1. e5 2. zz") << 1 << 10
                                << QStringLiteral("“zz” is not a move");
    QTest::newRow("upper case") << QStringLiteral("E5") << 1 << 1 << QStringLiteral("lower case: e5, not E5");
    QTest::newRow("after a wide character")
        << QStringLiteral("# 🕷\n🕷 e5") << 2 << 1 << QStringLiteral("“🕷” is not a move");
    QTest::newRow("column counts characters") << QStringLiteral("e5 # 🕷🕷\r\nf6 🕷 e5") << 2 << 4
                                              << QStringLiteral("“🕷” is not a move");
    QTest::newRow("lone surrogate") << QStringLiteral("e5 ") + QChar(0xDC00) << 1 << 4
                                    << QStringLiteral("is not a move");
    QTest::newRow("carriage return alone")
        << QStringLiteral("e5\rf6") << 1 << 3 << QStringLiteral("carriage return");
    // Lines count from the start of the pasted text, blank lines before the record included.
    QTest::newRow("record after blank lines, bad move")
        << QStringLiteral("\n\n") + QString::fromUtf8(withMoves("e5 f6 e5")) << 10 << 7
        << QStringLiteral("is on a cell that is already filled");
    // A pasted record is checked as a whole, so a wrong result refuses it even though each of its
    // moves is legal.
    QTest::newRow("record with a wrong result")
        << QString::fromUtf8(withLine(6, "Result: unfinished after 2 moves")) << 6 << 0
        << QStringLiteral("the number of moves that follow is 5.");
    // With the space the line is no longer the first line of a record and passes as a comment.
    // What follows is then read as moves, and the first header key is the first word that is none.
    QTest::newRow("record line with a trailing space is a comment")
        << QStringLiteral("# Varnokel game record \nFormat: 1\n") << 2 << 1
        << QStringLiteral("“Format:” is not a move");
}

void TestPlayRecord::pastedMovesRefused() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, fragment);
    const auto read = play::readMoves(text);
    QVERIFY2(std::holds_alternative<RecordError>(read), "the moves were read");
    const RecordError& error = std::get<RecordError>(read);
    QVERIFY2(error.message.contains(fragment), qPrintable(error.text()));
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
}

// "Copy Moves" of any game, finished or not, pastes back to the same moves.
void TestPlayRecord::copiedMovesPasteBack() {
    // The counts run 0, 9, 18 and so on to 99. Divided by ten they leave each remainder from 0 to
    // 9, so the last line of moves is tried at each possible length.
    for (int count = 0; count <= game::kPlayableCount; count += 9) {
        const std::vector<CellIndex> moves = randomGame(std::uint32_t(100 + count), count);
        const QString text = play::movesText(moves);
        const auto read = play::readMoves(text);
        QVERIFY2(std::holds_alternative<std::vector<CellIndex>>(read), qPrintable(text));
        QCOMPARE(std::get<std::vector<CellIndex>>(read), moves);
        QVERIFY(play::replay(moves).has_value());
    }
    // The second move falls on the cell the first has filled, and in the line after the next the
    // move is on a cell of the ring. In both cases replay() gives no game instead of one that
    // stops early.
    const std::vector<CellIndex> illegal = cells({"e5", "e5"});
    QVERIFY(!play::replay(illegal).has_value());
    QVERIFY(!play::replay(std::vector<CellIndex>{0}).has_value());
    const auto full = play::replay(wholeGame('Y'));
    QVERIFY(full.has_value());
    QCOMPARE(full->moveCounter(), game::kPlayableCount);
    QVERIFY(full->yellowScore() > full->redScore());
}

// The samples of docs/record-format.md: the written one is exactly what the writer writes for the record it
// reads to, and the hand-written one reads.
void TestPlayRecord::documentedSamples() {
    // The macro must expand to a string literal with the path of the page. The file is opened
    // without text mode, so its line ends arrive unchanged for the comparison byte by byte.
    QFile file(QStringLiteral(VARNOKEL_RECORD_FORMAT_DOC));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray page = file.readAll();
    // Gives the text between the opening fence of this kind and the next closing one, or nothing
    // when either is missing, which the checks below report. The closing fence is searched with
    // the line end before it, and the added 1 keeps that line end as the last byte of the sample.
    const auto sample = [&page](const QByteArray& kind) {
        const QByteArray fence = "```" + kind + "\n";
        const qsizetype start = page.indexOf(fence);
        const qsizetype end = start < 0 ? -1 : page.indexOf("\n```\n", start);
        return start < 0 || end < 0 ? QByteArray()
                                    : page.mid(start + fence.size(), end + 1 - start - fence.size());
    };

    const QByteArray written = sample("varnokel-record");
    QVERIFY(!written.isEmpty());
    const auto read = play::readRecord(written);
    QVERIFY2(std::holds_alternative<GameRecord>(read), faultOf(read).constData());
    // This sample must be a finished game, so it also holds a result that readRecord() has checked
    // against 100 moves.
    QCOMPARE(std::get<GameRecord>(read).moves.size(), std::size_t(game::kPlayableCount));
    QCOMPARE(std::get<QByteArray>(play::writeRecord(std::get<GameRecord>(read))), written);

    const QByteArray handWritten = sample("varnokel-handwritten");
    QVERIFY(!handWritten.isEmpty());
    const auto typed = play::readRecord(handWritten);
    QVERIFY2(std::holds_alternative<GameRecord>(typed), faultOf(typed).constData());
    QCOMPARE(std::get<GameRecord>(typed).moves, cells({"e5", "f6", "d4", "e6", "e4", "j10"}));
    QCOMPARE(std::get<GameRecord>(typed).red, RecordedPlayer::computer(play::Level::Easy));
}

// The tests need an application object for the translator but no window system, so the main
// function without a GUI is enough.
QTEST_GUILESS_MAIN(TestPlayRecord)
#include "tst_play_record.moc"
