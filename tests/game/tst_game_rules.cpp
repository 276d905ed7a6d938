// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the rules: board geometry, moves and conversions, the result, start-up and new game, and random
// games checked against the plain-array model after every event.
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "board_text.h"
#include "game/game.h"
#include "reference_model.h"
#include "rules_comparison.h"

using game::CellContent;
using game::CellIndex;
using game::Changes;
using game::Game;
using game::Side;

namespace game {

// QCOMPARE prints these on a mismatch.
char* toString(const std::optional<Side>& side) {
    // Qt Test frees the returned string with delete[], so it has to be a heap copy made by
    // qstrdup, not the literal itself.
    return qstrdup(!side ? "none" : *side == Side::Yellow ? "Yellow" : "Red");
}

// QCOMPARE finds this overload by argument-dependent lookup, which is why it has to stand in the
// namespace of CellContent.
char* toString(CellContent content) {
    return qstrdup(content == CellContent::Empty    ? "Empty"
                   : content == CellContent::Yellow ? "Yellow"
                                                    : "Red");
}

// Prints each field under its own label, so that a failed comparison of two answers shows which
// part differs.
char* toString(const Changes& changes) {
    QStringList cells;
    for (const CellIndex i : changes.cells()) {
        cells << QString::number(i);
    }
    // Each arg() call fills the lowest-numbered marker still left, so the calls have to keep the
    // order of the markers in the text.
    const QString text =
        QStringLiteral("cells [%1] all %2 resize %3 indicator %4 cursor %5 scores %6 outcome %7")
            .arg(cells.join(u' '))
            .arg(changes.allCells)
            .arg(changes.resizeCells)
            .arg(changes.indicatorChanged)
            .arg(changes.cursorCell ? QString::number(*changes.cursorCell) : QStringLiteral("none"))
            .arg(changes.scoresChanged)
            .arg(changes.outcome ? QString::fromUtf8(outcomePrompt(*changes.outcome))
                                 : QStringLiteral("none"));
    // The temporary byte array lives until the end of this statement, long enough for qstrdup to
    // copy it.
    return qstrdup(text.toUtf8().constData());
}

}  // namespace game

namespace {

// Copies the contents of the whole grid, ring cells included, so that two moments of a game can be
// compared cell by cell after the game has moved on.
std::array<CellContent, game::kCellCount> cellsOf(const Game& game) {
    std::array<CellContent, game::kCellCount> cells{};
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        cells[i] = game.content(i);
    }
    return cells;
}

QString boardOf(const Game& game) {
    return BoardText::print(cellsOf(game));
}

// Both scores as "yellow:red".
QString scoresOf(const Game& game) {
    return QStringLiteral("%1:%2").arg(game.yellowScore()).arg(game.redScore());
}

// A missing side gets a mark of its own, '-', so that a cursor never set differs from one set to
// either side.
QChar sideChar(std::optional<Side> side) {
    return !side ? u'-' : *side == Side::Yellow ? u'Y' : u'R';
}

// Everything a player can see of a game, ring cells' cursors included, so that one comparison shows what
// an event changed.
QString stateOf(const Game& game) {
    QString cursors;
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        cursors += sideChar(game.cursorSide(i));
        // The grid is printed with its ring, so a line ends after column 11 and not after the last
        // playable column.
        if (game::columnOf(i) == game::kGridSize - 1) {
            cursors += u'\n';
        }
    }
    return QStringLiteral(
               "%1\nmoves %2, turn flag %3, indicator %4, scores %5 (yellow) %6 (red)\ncursors:\n%7")
        .arg(boardOf(game))
        .arg(game.moveCounter())
        .arg(game.turnFlag())
        .arg(sideChar(game.indicator()))
        .arg(QString::number(game.yellowScore()), QString::number(game.redScore()), cursors);
}

// A fixture ready for a test: the game, the contents it started from, and the cell marked '*', if
// the text has one. The contents are kept apart because a click changes `game`, and the tests
// still need the board as it was.
struct Setup {
    Game game;
    std::array<CellContent, game::kCellCount> cells;
    std::optional<CellIndex> click;
};

// A game at the position a fixture shows, the side to move following from the number of spiders.
std::optional<Setup> setUp(QStringView text) {
    const std::optional<BoardText::Board> board = BoardText::parse(text);
    if (!board) {
        return std::nullopt;
    }
    // A board can parse and still be refused here, for example with a spider on a ring cell. Both
    // failures come back as nullopt, so a test has to check the result before it uses the game.
    std::optional<Game> game = Game::fromBoard(board->cells);
    if (!game) {
        return std::nullopt;
    }
    return Setup{*game, board->cells, board->marked};
}

// An answer lists its cells in the order the move changed them, while differingCells() goes
// upwards through the grid. Sorting makes the two comparable: 50, 51, 62, 38 becomes 38, 50, 51,
// 62.
QList<CellIndex> sorted(std::span<const CellIndex> cells) {
    QList<CellIndex> list(cells.begin(), cells.end());
    std::sort(list.begin(), list.end());
    return list;
}

// The result is in ascending order and without duplicates, so it can be compared directly with
// sorted() of an answer; a cell named twice in the answer would make the two differ.
QList<CellIndex> differingCells(const std::array<CellContent, game::kCellCount>& before,
                                const std::array<CellContent, game::kCellCount>& after) {
    QList<CellIndex> cells;
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        if (before[i] != after[i]) {
            cells << i;
        }
    }
    return cells;
}

// Clicks every playable cell once, in ascending order, and returns the answers of the clicks.
QList<Changes> playInOrder(Game& game) {
    QList<Changes> answers;
    for (CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        // The range from first to last playable cell also holds ring cells, such as 23 and 24
        // between rows 1 and 2, and these are left out. On an empty board each remaining click is
        // a move, since a conversion recolours spiders but fills no cell, so the hundredth answer
        // is that of the last move.
        if (game::isPlayable(i)) {
            answers << game.clickCell(i);
        }
    }
    return answers;
}

// Counts the spiders on the board itself, which gives the tests a figure to hold against
// yellowScore() that does not come from the score.
int yellowCount(const Game& game) {
    const auto cells = cellsOf(game);
    return static_cast<int>(std::count(cells.begin(), cells.end(), CellContent::Yellow));
}

// What the answer to an event misses or adds, given the model before and after the event; empty when it
// names exactly what changed.
QString wrongAnswer(const Changes& changes, const ReferenceModel& before, const ReferenceModel& after) {
    QList<CellIndex> changedCells;
    // -1 stands for no changed cursor and is also what value_or() gives below for an answer
    // without a cursor cell, so one comparison covers both cases.
    int changedCursor = -1;
    int changedCursors = 0;
    // The model is asked by row and column, the game by index: index i lies in row i / 12 and
    // column i % 12, so 50 is row 4, column 2. Going upwards leaves changedCells already sorted.
    for (int i = 0; i < 144; ++i) {
        if (after.cell(i / 12, i % 12) != before.cell(i / 12, i % 12)) {
            changedCells << static_cast<CellIndex>(i);
        }
        if (after.cursor(i / 12, i % 12) != before.cursor(i / 12, i % 12)) {
            changedCursor = i;
            ++changedCursors;
        }
    }
    // An answer that asks for the whole board need not list cells, so its list is not checked.
    // Otherwise a missing cell and a superfluous one are both errors.
    if (!changes.allCells && sorted(changes.cells()) != changedCells) {
        return QStringLiteral("changed cells");
    }
    // The flag has to equal the actual change, so announcing an unchanged indicator fails just as
    // missing a changed one does.
    if (changes.indicatorChanged != (after.indicator() != before.indicator())) {
        return QStringLiteral("indicator change");
    }
    // An answer has room for one cursor cell, so an event that changed two cursors could not be
    // reported in full and counts as an error whatever the answer names.
    if (changedCursors > 1 || changes.cursorCell.value_or(-1) != changedCursor) {
        return QStringLiteral("cursor change");
    }
    // One flag stands for both scores, so a change of either caption has to set it.
    if (changes.scoresChanged !=
        (after.yellowCaption() != before.yellowCaption() || after.redCaption() != before.redCaption())) {
        return QStringLiteral("score change");
    }
    return {};
}

// What the answer announces against the model's result; empty when they agree, texts included.
QString wrongResult(const Changes& changes, const ReferenceModel::Result& expected) {
    if (winnerLetter(changes.outcome) != expected.winner) {
        return QStringLiteral("announced result");
    }
    // The texts are compared only when there is an outcome to take them from; a result missing on
    // one side is already caught by the comparison of the winners.
    if (changes.outcome && (game::outcomePrompt(*changes.outcome) != expected.prompt ||
                            game::outcomeTitle(*changes.outcome) != expected.title)) {
        return QStringLiteral("result texts");
    }
    return {};
}

// The invariants of the rules, read from the game alone.
QString brokenInvariant(const Game& game) {
    int filled = 0;
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        if (!game.isEmpty(i)) {
            // A move goes only on a playable cell and conversions touch only filled cells, so a
            // spider on the ring would mean that one of the two reached past the board.
            if (!game::isPlayable(i)) {
                return QStringLiteral("ring cell %1 is filled").arg(i);
            }
            ++filled;
        }
    }
    // A move fills exactly one cell and a conversion changes only a colour, so the number of
    // filled cells has to equal the number of moves.
    if (filled != game.moveCounter()) {
        return QStringLiteral("%1 filled cells after %2 moves").arg(filled).arg(game.moveCounter());
    }
    // The flag is true when Yellow is to move, which is after an even number of moves: true at 0,
    // false at 1, true again at 2.
    if (game.turnFlag() != (game.moveCounter() % 2 == 0)) {
        return QStringLiteral("turn flag against a move counter of %1").arg(game.moveCounter());
    }
    // This holds only once start-up has run, because a newly constructed game shows no indicator.
    // Callers have to start the game before they check it.
    if (game.indicator() != game.sideToMove()) {
        return QStringLiteral("the indicator does not show the side to move");
    }
    return {};
}

}  // namespace

// Checks the rules in two ways: fixed positions with answers worked out by hand, and long random
// games played in step with a second implementation. A slot ending in _data fills a table, and Qt
// Test runs the slot of the same name once for each row. The class has no fields and each test
// builds its own game, so the tests do not depend on their order.
class TestGame : public QObject {
    Q_OBJECT

  private slots:
    void playableCells_data();
    void playableCells();
    void neighbours_data();
    void neighbours();
    void fromBoardTakesTheTurnFromTheCount();
    void click_data();
    void click();
    void clickAnswersWhatToRedraw();
    void ignoredEvent_data();
    void ignoredEvent();
    void cursorsFollowMovesAndMouse();
    void result_data();
    void result();
    void noResult_data();
    void noResult();
    void resultOncePerGame();
    void startUpAgainstNewGame_data();
    void startUpAgainstNewGame();
    void startUpFromNew();
    void fullCellListRedrawsAll();
    void randomGamesMatchModel();
};

void TestGame::playableCells_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("playable");

    // The braces widen the 16-bit limit to int, because a value put into a row has to have the
    // type declared for its column.
    QTest::newRow("smallest 16-bit index") << int{std::numeric_limits<CellIndex>::min()} << false;
    QTest::newRow("before the grid") << -1 << false;
    QTest::newRow("ring corner 0") << 0 << false;
    QTest::newRow("ring row 0") << 5 << false;
    QTest::newRow("ring column 0") << 12 << false;
    QTest::newRow("first playable 13") << 13 << true;
    QTest::newRow("end of row 1") << 22 << true;
    // Cells 23 and 24 lie between the first and the last playable index, so comparing with those
    // two limits is not enough; the column has to be checked as well.
    QTest::newRow("ring column 11") << 23 << false;
    QTest::newRow("ring column 0 of row 2") << 24 << false;
    QTest::newRow("start of row 2") << 25 << true;
    QTest::newRow("start of row 10") << 121 << true;
    QTest::newRow("last playable 130") << 130 << true;
    QTest::newRow("ring row 11") << 132 << false;
    QTest::newRow("ring corner 143") << 143 << false;
    QTest::newRow("past the grid") << 144 << false;
    QTest::newRow("largest 16-bit index") << int{std::numeric_limits<CellIndex>::max()} << false;
}

void TestGame::playableCells() {
    QFETCH(int, cell);
    QFETCH(bool, playable);
    QCOMPARE(game::isPlayable(static_cast<CellIndex>(cell)), playable);
}

void TestGame::neighbours_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("expected");  // in offset order; 'r' marks a ring cell

    QTest::newRow("corner 13") << 13 << "14 12r 24r 25 26 2r 1r 0r";
    QTest::newRow("corner 22") << 22 << "23r 21 33 34 35r 11r 10r 9r";
    QTest::newRow("corner 121") << 121 << "122 120r 132r 133r 134r 110 109 108r";
    // Together with corner 13, whose last neighbour is 0, this shows that the neighbours of a
    // playable cell stay within indexes 0 to 143. That is what the ring is for: code that looks at
    // neighbours can read them without a bounds check.
    QTest::newRow("corner 130 reaches 143") << 130 << "131r 129 141r 142r 143r 119r 118 117";
    QTest::newRow("column 1 reaches column 0") << 49 << "50 48r 60r 61 62 38 37 36r";
    QTest::newRow("column 10 reaches column 11") << 58 << "59r 57 69 70 71r 47r 46 45";
    QTest::newRow("middle") << 66 << "67 65 77 78 79 55 54 53";
}

void TestGame::neighbours() {
    QFETCH(int, cell);
    QFETCH(QString, expected);
    QStringList actual;
    // Walks the offsets in their declared order, because the expected text fixes that order too.
    // For cell 13 they give 14, 12, 24, 25, 26, 2, 1 and 0.
    for (const int offset : game::kNeighbourOffsets) {
        const auto j = static_cast<CellIndex>(cell + offset);
        actual << QString::number(j) + (game::isPlayable(j) ? QString() : QStringLiteral("r"));
    }
    QCOMPARE(actual.join(u' '), expected);
}

void TestGame::fromBoardTakesTheTurnFromTheCount() {
    std::array<CellContent, game::kCellCount> cells{};
    // A lone red spider cannot come from play, where Yellow moves first. It shows that the turn
    // follows from the number of spiders and not from their colours: one spider means one move
    // made, so Red is next.
    cells[50] = CellContent::Red;
    std::optional<Game> oneMove = Game::fromBoard(cells);
    QVERIFY(oneMove);
    QCOMPARE(oneMove->moveCounter(), 1);
    QCOMPARE(oneMove->turnFlag(), false);
    QCOMPARE(oneMove->indicator(), std::optional(Side::Red));

    // Cell 12 is column 0 of row 1, a ring cell, and one spider there is enough for the whole
    // board to be refused.
    cells[12] = CellContent::Yellow;
    QVERIFY(!Game::fromBoard(cells));
}

void TestGame::click_data() {
    // The board before the click ('*' is the clicked cell; the side to move follows from the number of
    // spiders) and beside it the board after.
    QTest::addColumn<QString>("boards");

    // Four spiders mean that Yellow moves. The click on 50 turns its red neighbours 51, 38 and 62,
    // while 49 is yellow already. The rows left out at the bottom count as empty.
    QTest::newRow("yellow turns 51 38 62, own 49 stays") << R"(
        ..........  ..........
        ..........  ..........
        .R........  .Y........
        Y*R.......  YYY.......
        .R........  .Y........)";
    // Two spiders, so Yellow moves on 50 and turns 51. Cell 52 is a neighbour of 51 but not of 50
    // and stays red, because a converted spider converts nothing itself.
    QTest::newRow("no chain reaction past 51") << R"(
        ..........  ..........
        ..........  ..........
        ..........  ..........
        .*RR......  .YYR......)";
    // The two yellow spiders in far corners only bring the count to three, so that Red moves; the
    // other fixtures use distant spiders in the same way.
    QTest::newRow("red beside red and empty cells") << R"(
        Y.........  Y.........
        ..........  ..........
        ..........  ..........
        .*R.......  .RR.......
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        .........Y  .........Y)";
    // Eleven spiders, so Red moves. All eight neighbours of 50 turn, while 52, two columns away,
    // stays yellow.
    QTest::newRow("red turns all eight, not the ninth beyond") << R"(
        ..........  ..........
        ..........  ..........
        YYY.......  RRR.......
        Y*YY......  RRRY......
        YYY.......  RRR.......
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ........RR  ........RR)";
    QTest::newRow("red turns yellow only among mixed neighbours") << R"(
        ..........  ..........
        ..........  ..........
        RY........  RR........
        R*Y.......  RRR.......
        ..Y.......  ..R.......)";
    QTest::newRow("corner 13 reaches only 14 25 26") << R"(
        *RR.......  YYR.......
        RR........  YY........
        R.........  R.........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        .........Y  .........Y)";
    // Six spiders, so Yellow moves on 130. Of its neighbours only 117, 118 and 129 are playable
    // and turn; 116 and 128 are two columns away and stay red.
    QTest::newRow("corner 130 reaches only 117 118 129") << R"(
        Y.........  Y.........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        .......RRR  .......RYY
        .......RR*  .......RYY)";
    // With 12 columns to a row, the left neighbours of 49 are ring cells 36, 48 and 60. Without
    // the ring they would be the ends of rows, so the red spiders at 46, 58 and 70 have to stay
    // red.
    QTest::newRow("column 1 never reaches column 10") << R"(
        ..........  ..........
        ..........  ..........
        R........R  Y........R
        *R.......R  YY.......R
        .........R  .........R
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ..........  ..........
        ....Y.....  ....Y.....)";
    QTest::newRow("column 10 never reaches column 1") << R"(
        ..........  ..........
        ..........  ..........
        Y.........  Y.........
        Y.......Y*  Y.......RR
        Y........Y  Y........R)";
}

void TestGame::click() {
    QFETCH(QString, boards);
    std::optional<Setup> setup = setUp(boards);
    QVERIFY(setup && setup->click);
    const Changes changes = setup->game.clickCell(*setup->click);
    // The fixture holds two boards side by side: setUp() takes the position from the first, and
    // the argument 1 selects the second, the board expected after the click.
    QCOMPARE(boardOf(setup->game), BoardText::normalized(boards, 1));
    // The answer has to name exactly the cells whose content differs, the clicked one included.
    // The order is left to clickAnswersWhatToRedraw().
    QCOMPARE(sorted(changes.cells()), differingCells(setup->cells, cellsOf(setup->game)));
}

void TestGame::clickAnswersWhatToRedraw() {
    std::optional<Setup> setup = setUp(
        uR"(
        ..........
        ..........
        .R........
        Y*R.......
        .R........)");
    QVERIFY(setup);
    Game& game = setup->game;
    QCOMPARE(game.sideToMove(), Side::Yellow);

    Changes expected;
    for (const CellIndex i : {50, 51, 62, 38}) {  // the clicked cell, then its neighbours in offset order
        // The expected answer is built with addCell(), as a list in order. Cell 49 is a neighbour
        // too but was yellow before the click, so it must not appear.
        expected.addCell(i);
    }
    expected.indicatorChanged = true;
    // The clicked cell also gets a new cursor, that of the side now to move, so it has to be
    // redrawn for that reason as well.
    expected.cursorCell = 50;
    QCOMPARE(game.clickCell(50), expected);
    // The position was built from four spiders and counts as four moves, so this click is the
    // fifth and the turn passes to Red.
    QCOMPARE(game.moveCounter(), 5);
    QCOMPARE(game.turnFlag(), false);
    QCOMPARE(game.indicator(), std::optional(Side::Red));
}

void TestGame::ignoredEvent_data() {
    QTest::addColumn<bool>("click");  // otherwise the mouse moves over the cell
    QTest::addColumn<int>("cell");

    // The limits are stored as int so that they match the type of the "cell" column.
    const int smallest = std::numeric_limits<CellIndex>::min();
    const int largest = std::numeric_limits<CellIndex>::max();
    QTest::newRow("click on a yellow spider") << true << 13;
    QTest::newRow("click on a red spider") << true << 14;
    QTest::newRow("click on ring corner 0") << true << 0;
    QTest::newRow("click on ring cell 23 beside the board") << true << 23;
    QTest::newRow("click on ring corner 143") << true << 143;
    QTest::newRow("click before the grid") << true << -1;
    QTest::newRow("click past the grid") << true << 144;
    QTest::newRow("click at the smallest index") << true << smallest;
    QTest::newRow("click at the largest index") << true << largest;
    QTest::newRow("mouse over ring cell 12") << false << 12;
    QTest::newRow("mouse before the grid") << false << -1;
    QTest::newRow("mouse past the grid") << false << 144;
    QTest::newRow("mouse at the largest index") << false << largest;
}

void TestGame::ignoredEvent() {
    QFETCH(bool, click);
    QFETCH(int, cell);
    Game game;
    game.startUp();
    game.clickCell(13);
    game.clickCell(14);
    // Gives a cell a cursor that comes from the mouse alone, so that the comparison below would
    // also notice an ignored event that cleared or changed it.
    game.moveOverCell(20);
    const QString before = stateOf(game);
    const auto i = static_cast<CellIndex>(cell);
    // An empty answer is not enough by itself: the state is compared afterwards, so a change that
    // was made but not reported fails too.
    QCOMPARE(click ? game.clickCell(i) : game.moveOverCell(i), Changes{});
    QCOMPARE(stateOf(game), before);
}

void TestGame::cursorsFollowMovesAndMouse() {
    Game game;
    game.startUp();
    QCOMPARE(game.cursorSide(13), std::nullopt);

    Changes changes = game.clickCell(13);
    QCOMPARE(game.content(13), CellContent::Yellow);
    // The cursor shows who moves next, not who has just moved: Yellow played here, so the cell now
    // shows Red.
    QCOMPARE(game.cursorSide(13), std::optional(Side::Red));
    QCOMPARE(changes.cursorCell, std::optional<CellIndex>(13));

    changes = game.clickCell(14);  // Red's reply turns 13
    QCOMPARE(game.content(13), CellContent::Red);
    QCOMPARE(game.cursorSide(14), std::optional(Side::Yellow));
    // Yellow is to move again, yet 13 still shows Red. A cursor is brought up to date only on the
    // cell that is clicked or that the mouse enters, and the conversion of 13 changes its content
    // alone.
    QCOMPARE(game.cursorSide(13), std::optional(Side::Red));
    QCOMPARE(game.indicator(), std::optional(Side::Yellow));

    changes = game.moveOverCell(13);  // a filled cell takes the side to move too
    QCOMPARE(game.cursorSide(13), std::optional(Side::Yellow));
    QCOMPARE(changes.cursorCell, std::optional<CellIndex>(13));
    QVERIFY(changes.cells().empty() && !changes.indicatorChanged);

    // The side to move has not changed since the last call, so nothing needs redrawing and the
    // answer is empty.
    QCOMPARE(game.moveOverCell(13), Changes{});  // already showing Yellow

    game.moveOverCell(100);
    QCOMPARE(game.cursorSide(100), std::optional(Side::Yellow));
    QCOMPARE(game.cursorSide(101), std::nullopt);
}

void TestGame::result_data() {
    QTest::addColumn<QString>("before");  // 99 spiders; Red's 100th move goes on '*'
    QTest::addColumn<QString>("yellow");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    const QString redWins = QStringLiteral("WINNER:  The Red Spider !!!");
    const QString yellowWins = QStringLiteral("WINNER:  The Yellow Spider !!!");
    const QString draw = QStringLiteral("The Match is A DRAW !!!");
    const QString winnerTitle = QStringLiteral(" and the victorious winner is ... ");
    const QString drawTitle = QStringLiteral(" What an INCREDIBLE MATCH !!!");

    // Red's last spider goes on 130, whose neighbours are all red, so nothing turns: 30 yellow
    // remain, and the 69 red ones become 70.
    QTest::newRow("30 yellow: red wins") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRR*)"
                                         << "30"
                                         << "70" << redWins << winnerTitle;
    QTest::newRow("50 yellow: draw") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRR*)"
                                     << "50"
                                     << "50" << draw << drawTitle;
    // The closest win for Yellow: 51 spiders against 48 red ones, which the last move raises to
    // 49.
    QTest::newRow("51 yellow: yellow wins") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRR*)"
                                            << "51"
                                            << "49" << yellowWins << winnerTitle;
    QTest::newRow("no yellow: red wins") << R"(
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRR*)"
                                         << "0"
                                         << "100" << redWins << winnerTitle;
    // The three yellow spiders at 117, 118 and 129 are neighbours of 130 and turn with the last
    // move: 53 - 3 = 50 yellow, and 46 + 1 + 3 = 50 red. Counting before the conversions would
    // give Yellow the win.
    QTest::newRow("the last move's conversions make a draw of 53 yellow") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRYY
        RRRRRRRRY*)"
                                                                          << "50"
                                                                          << "50" << draw << drawTitle;
    // Here 52 - 3 = 49 yellow stand against 47 + 1 + 3 = 51 red, so the conversions of the last
    // move reverse the lead.
    QTest::newRow("the last move's conversions let red win against 52 yellow")
        << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRYY
        RRRRRRRRY*)"
        << "49"
        << "51" << redWins << winnerTitle;
}

void TestGame::result() {
    QFETCH(QString, before);
    QFETCH(QString, yellow);
    QFETCH(QString, red);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    std::optional<Setup> setup = setUp(before);
    QVERIFY(setup && setup->click);
    // Guards the fixture: with any other number of spiders the click would not be the hundredth
    // move.
    QCOMPARE(setup->game.moveCounter(), 99);
    const Changes changes = setup->game.clickCell(*setup->click);
    QVERIFY(changes.outcome && changes.scoresChanged);
    QCOMPARE(QString::number(setup->game.yellowScore()), yellow);
    QCOMPARE(QString::number(setup->game.redScore()), red);
    QCOMPARE(QString::fromUtf8(game::outcomePrompt(*changes.outcome)), prompt);
    QCOMPARE(QString::fromUtf8(game::outcomeTitle(*changes.outcome)), title);
}

void TestGame::noResult_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");

    // The board holds 97 spiders and 128 is an empty cell, so the click is a real move, the 98th,
    // and the game goes on.
    QTest::newRow("the 98th move") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRR...)" << 128;
    QTest::newRow("the 99th move") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRR..)" << 129;
    // With 99 spiders on the board the next move would end the game, but a click on a filled cell
    // is no move and must not bring the result forward.
    QTest::newRow("a filled cell after 99 moves") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRR.)" << 13;
    // A full position that was set up and not played announces nothing, and a further click does
    // not make up for it.
    QTest::newRow("a filled cell after 100 moves") << R"(
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        YYYYYYYYYY
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR
        RRRRRRRRRR)" << 130;
}

void TestGame::noResult() {
    QFETCH(QString, before);
    QFETCH(int, cell);
    std::optional<Setup> setup = setUp(before);
    QVERIFY(setup);
    const Changes changes = setup->game.clickCell(static_cast<CellIndex>(cell));
    QVERIFY(!changes.outcome && !changes.scoresChanged);
    // Scores are set by the hundredth move, not kept during play, so they still read 0:0 with 99
    // spiders on the board.
    QCOMPARE(scoresOf(setup->game), "0:0");
}

void TestGame::resultOncePerGame() {
    Game game;
    game.startUp();
    QList<Changes> answers = playInOrder(game);
    QCOMPARE(answers.size(), game::kPlayableCount);
    // Looks at the first 99 answers; `move` counts from 0, so the message adds 1 to name the move.
    for (qsizetype move = 0; move + 1 < answers.size(); ++move) {
        QVERIFY2(!answers[move].outcome, qPrintable(QStringLiteral("result after move %1").arg(move + 1)));
    }
    QVERIFY(answers.last().outcome);
    const int yellow = yellowCount(game);
    const int red = game::kPlayableCount - yellowCount(game);
    QCOMPARE(game.yellowScore(), yellow);
    QCOMPARE(game.redScore(), red);

    // Cell 77 is playable but filled, as are all cells by now, so the click must neither announce
    // the result again nor count the scores again.
    QCOMPARE(game.clickCell(77), Changes{});  // the full board asks nothing more
    QCOMPARE(scoresOf(game), QStringLiteral("%1:%2").arg(yellow).arg(red));

    QVERIFY(game.newGame().scoresChanged);
    QCOMPARE(scoresOf(game), "0:0");
    // The second game shows that the result is tied to the game and not to the object: after
    // newGame() it has to be announced again, once, and with the last move.
    answers = playInOrder(game);
    QCOMPARE(
        std::count_if(answers.begin(), answers.end(), [](const Changes& c) { return c.outcome.has_value(); }),
        1);
    QVERIFY(answers.last().outcome);
}

void TestGame::startUpAgainstNewGame_data() {
    QTest::addColumn<bool>("startUp");  // otherwise a new game is started
    QTest::addColumn<bool>("scoresKept");

    QTest::newRow("start-up") << true << true;
    QTest::newRow("new game") << false << false;
}

void TestGame::startUpAgainstNewGame() {
    QFETCH(bool, startUp);
    QFETCH(bool, scoresKept);
    Game game;
    game.startUp();
    playInOrder(game);
    const QString scores = scoresOf(game);
    // The next checks depend on this: if the finished game had left 0:0, scores that were kept and
    // scores that were reset would look the same.
    QCOMPARE_NE(scores, "0:0");
    QCOMPARE(game.cursorSide(13), std::optional(Side::Red));  // set by Yellow's first move

    const Changes changes = startUp ? game.startUp() : game.newGame();
    QVERIFY(changes.allCells && changes.cells().empty());
    // Start-up alone asks for the cells to be resized; both events redraw the whole board.
    QCOMPARE(changes.resizeCells, startUp);
    QCOMPARE(changes.scoresChanged, !scoresKept);
    QCOMPARE(scoresOf(game), scoresKept ? scores : QStringLiteral("0:0"));
    QCOMPARE(boardOf(game), BoardText::normalized(u""));
    QCOMPARE(game.moveCounter(), 0);
    QCOMPARE(game.turnFlag(), true);
    QCOMPARE(game.indicator(), std::optional(Side::Yellow));
    // The board is empty and Yellow is to move, yet the cell keeps the Red cursor of the finished
    // game until a click or the mouse reaches it.
    QCOMPARE(game.cursorSide(13), std::optional(Side::Red));  // cursors wait for the mouse
}

// A new game before and after start-up; the first move after it is Yellow's.
void TestGame::startUpFromNew() {
    Game game;
    // Before start-up neither side is shown, which differs from Yellow to move; start-up sets the
    // indicator and has to report that as a change.
    QCOMPARE(game.indicator(), std::nullopt);
    QCOMPARE(scoresOf(game), "0:0");
    const Changes changes = game.startUp();
    QVERIFY(changes.indicatorChanged && !changes.scoresChanged);
    QCOMPARE(game.indicator(), std::optional(Side::Yellow));

    game.clickCell(13);
    QCOMPARE(game.content(13), CellContent::Yellow);
    QCOMPARE(game.indicator(), std::optional(Side::Red));
}

void TestGame::fullCellListRedrawsAll() {
    Changes changes;
    // Fills the list to its last place without passing its limit, so the flag for the whole board
    // must still be unset.
    for (std::size_t k = 0; k < Changes::kMaxCells; ++k) {
        changes.addCell(static_cast<CellIndex>(13 + k));
    }
    QVERIFY(!changes.allCells);
    // One cell too many does not fit and must not be lost: the answer then asks for the whole
    // board, while the list keeps its full length.
    changes.addCell(30);
    QVERIFY(changes.allCells);
    QCOMPARE(changes.cells().size(), Changes::kMaxCells);
}

void TestGame::randomGamesMatchModel() {
    constexpr std::uint32_t kSeed = 20240611;
    constexpr int kGames = 3000;
    qInfo("random games: seed %u, %d games", kSeed, kGames);
    // The fixed seed repeats the same run each time. The standard fixes the numbers of mt19937 but
    // not how the distributions use them, so another standard library can play different games
    // from the same seed.
    std::mt19937 random(kSeed);
    // Despite its name this draws thousandths: below 3 starts a new game (0.3 %), 3 to 699 clicks
    // (69.7 %), and 700 to 999 moves the mouse (30 %).
    std::uniform_int_distribution<int> percent(0, 999);
    // Reaches three indexes past either end of the grid, -3 to 146, so that events outside it
    // occur as well.
    std::uniform_int_distribution<int> anyIndex(-3, game::kCellCount + 2);

    for (int round = 0; round < kGames; ++round) {
        Game game;
        ReferenceModel model;
        int extra = 0;
        // `extra` counts the events that leave the board full, the hundredth move included, so
        // play goes on for a while after the result. It is not reset by a new game, which then has
        // to be played to the end before the round can finish.
        for (int event = 0; extra < 10; ++event) {
            // A copy of the model from before the event; wrongAnswer() needs both states to work
            // out what the answer should have named.
            const ReferenceModel before = model;
            Changes changes;
            // Only a click fills this in. After the other events it keeps its default value, and
            // the answer is held against that.
            ReferenceModel::Result expected;
            QString what;
            int cell = anyIndex(random);
            const int roll = percent(random);
            // The first event has to be start-up, since brokenInvariant() expects an indicator
            // that a new game does not have yet.
            if (event == 0) {
                what = QStringLiteral("start-up");
                changes = game.startUp();
                model.startUp();
            } else if (roll < 3) {
                what = QStringLiteral("new game");
                changes = game.newGame();
                model.newGame();
            } else if (roll < 700) {
                // Rolls from 3 to 549 aim at an empty cell, as clicks at random indexes would
                // seldom fill the last ones. Rolls from 550 keep the random index and so also hit
                // filled, ring and outside cells. On a full board there is no empty cell to pick,
                // and the range below would be invalid.
                if (roll < 550 && model.moves() < 100) {
                    // With m moves made there are 100 - m empty cells, numbered from 0: after 40
                    // moves the draw runs from 0 to 59.
                    std::uniform_int_distribution<int> pick(0, 99 - model.moves());
                    cell = model.emptyCell(pick(random));
                }
                what = QStringLiteral("click on %1").arg(cell);
                changes = game.clickCell(static_cast<CellIndex>(cell));
                // Any (row, column) is safe: the model plays only the 10 x 10.
                expected = model.click(cell / 12, cell % 12);
            } else {
                what = QStringLiteral("mouse over %1").arg(cell);
                changes = game.moveOverCell(static_cast<CellIndex>(cell));
                // An index outside the grid becomes a row or column outside it, for example -3
                // gives row 0, column -3 and 146 gives row 12, column 2. The model has to ignore
                // it as the game does.
                model.moveOver(cell / 12, cell % 12);
            }
            if (model.moves() == 100) {
                ++extra;
            }
            // The checks build on each other, and each runs only while no problem has been found.
            // wrongAnswer() and wrongResult() judge the answer by the model, which says something
            // about the game only once the two are known to agree.
            QString problem = QString::fromStdString(rulesDifference(game, model));
            if (problem.isEmpty()) {
                problem = brokenInvariant(game);
            }
            if (problem.isEmpty()) {
                problem = wrongAnswer(changes, before, model);
            }
            if (problem.isEmpty()) {
                problem = wrongResult(changes, expected);
            }
            if (!problem.isEmpty()) {
                // QFAIL leaves the function, so the first difference ends the whole run. The seed,
                // game and event numbers in the message are enough to reach the same event again.
                QFAIL(qPrintable(QStringLiteral("seed %1, game %2, event %3 (%4): %5\n%6")
                                     .arg(kSeed)
                                     .arg(round)
                                     .arg(event)
                                     .arg(what, problem, stateOf(game))));
            }
        }
    }
}

// The tests need neither an event loop nor a GUI, so this main function creates no application
// object. The moc file has to be included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_APPLESS_MAIN(TestGame)
#include "tst_game_rules.moc"
