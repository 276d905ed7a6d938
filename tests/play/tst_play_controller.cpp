// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the owner of a game without a window: whole games, take back and redo with a computer side, new
// games and changes of player during a search, cancelling, and players that answer late, at once or never.
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <random>
#include <vector>

#include "game/game.h"
#include "hand_player.h"
#include "play/computer_player.h"
#include "play/game_controller.h"
#include "search_budgets.h"

using play::GameController;
using play::Opponent;

Q_DECLARE_METATYPE(play::Opponent)

namespace {

using search_budgets::kPatience;

// Some empty playable cell, picked by `random`.
game::CellIndex randomEmptyCell(const game::Game& game, std::mt19937& random) {
    std::vector<game::CellIndex> empty;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i) && game.isEmpty(i)) {
            empty.push_back(i);
        }
    }
    return empty.empty() ? game::CellIndex(-1) : empty[random() % empty.size()];
}

// A player that answers within its own beginTurn(), with the first empty cell.
class EagerPlayer : public play::Player {
  public:
    Kind kind() const override { return Kind::Remote; }
    void beginTurn(const game::Game& game) override {
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            if (game::isPlayable(i) && game.isEmpty(i)) {
                emit moveChosen(i);
                return;
            }
        }
    }
    void endTurn() override {}
};

}  // namespace

class TestPlayController : public QObject {
    Q_OBJECT

  private slots:
    void wholeGame_data();
    void wholeGame();
    void takeBackAndRedoAgainstTheComputer();
    void searchEndsWith_data();
    void searchEndsWith();
    void playerChangedDuringASearch();
    void playerThatNeverAnswers();
    void movesOutOfTurnAreRefused();
    void refusedMoveOfAProgramIsAskedAgain();
    void answerWithinTheTurnsBeginning();
    void seatedPlayerGoneDuringItsTurn();
    void suggestion();
    void goToStepsThroughTheLine();
    void lookingBackKeepsTheComputerWaiting();

  private:
    std::unique_ptr<GameController> start(const play::PlayOptions& options) {
        auto game = std::make_unique<GameController>(options);
        game->setReplyDelay(std::chrono::milliseconds(0));
        game->setBudget(search_budgets::small());
        game->startUp();
        return game;
    }
    static bool waitForOthers(const GameController& game) {
        return QTest::qWaitFor([&] { return !game.awaitsOtherPlayer(); }, kPatience);
    }
};

void TestPlayController::wholeGame_data() {
    QTest::addColumn<Opponent>("opponent");
    QTest::newRow("two people") << Opponent::Person;
    QTest::newRow("against the computer as Red") << Opponent::ComputerRed;
    QTest::newRow("against the computer as Yellow") << Opponent::ComputerYellow;
}

// A whole game through the owner alone: every move is the rules' own, the result waits to be acknowledged,
// and the history holds every move with the game before it.
void TestPlayController::wholeGame() {
    QFETCH(Opponent, opponent);
    std::unique_ptr<GameController> game = start({opponent, engine::Level::Medium});
    QSignalSpy ended(game.get(), &GameController::gameEnded);
    game::Game expected;
    expected.startUp();
    std::vector<game::CellIndex> played;
    connect(game.get(), &GameController::moveMade, this,
            [&](game::CellIndex cell) { played.push_back(cell); });
    std::mt19937 random(7);
    while (game->game().moveCounter() < game::kPlayableCount) {
        QVERIFY(waitForOthers(*game));
        if (game->game().moveCounter() == game::kPlayableCount) {
            break;
        }
        QVERIFY(game->awaitsPerson());
        game->person().choose(randomEmptyCell(game->game(), random));
    }
    for (const game::CellIndex cell : played) {
        QVERIFY(!expected.clickCell(cell).cells().empty());
    }
    QCOMPARE(played.size(), std::size_t(game::kPlayableCount));
    QVERIFY(game->game() == expected);
    QCOMPARE(ended.size(), 1);
    QVERIFY(game->resultPending());
    QVERIFY(!game->canTakeBack());
    QCOMPARE(game->history().movesMade(), std::size_t(game::kPlayableCount));
    for (std::size_t k = 0; k < played.size(); ++k) {
        QCOMPARE(game->history().moveAt(k).cell, played[k]);
        QCOMPARE(game->history().moveAt(k).before.moveCounter(), int(k));
    }
    game->acknowledgeResult();
    QVERIFY(!game->resultPending());
    QVERIFY(game->canTakeBack());
}

// Against the computer a take-back goes back over its reply to before the person's move, and redo makes
// both again as they were made, without asking the computer.
void TestPlayController::takeBackAndRedoAgainstTheComputer() {
    std::unique_ptr<GameController> game = start({Opponent::ComputerRed, engine::Level::Medium});
    for (const game::CellIndex cell : {game::CellIndex(50), game::CellIndex(77)}) {
        QVERIFY(waitForOthers(*game));
        game->person().choose(game->game().isEmpty(cell) ? cell : game::CellIndex(cell + 1));
    }
    QVERIFY(waitForOthers(*game));
    QCOMPARE(game->game().moveCounter(), 4);
    const game::Game end = game->game();
    const game::Game afterFirstReply = game->history().moveAt(2).before;

    QVERIFY(game->canTakeBack());
    game->takeBack();
    QCOMPARE(game->game().moveCounter(), 2);
    QVERIFY(game->game() == afterFirstReply);
    QVERIFY(game->awaitsPerson());
    game->takeBack();
    QCOMPARE(game->game().moveCounter(), 0);
    QVERIFY(!game->canTakeBack());

    QSignalSpy made(game.get(), &GameController::moveMade);
    game->redo();
    QCOMPARE(made.size(), 2);
    QVERIFY(game->awaitsPerson());
    game->redo();
    QCOMPARE(made.size(), 4);
    QVERIFY(!game->canRedo());
    QCOMPARE(game->game().moveCounter(), 4);
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        QCOMPARE(game->game().content(i), end.content(i));
    }
    QVERIFY(!game->searchWorker().searching());
}

void TestPlayController::searchEndsWith_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("a take-back") << "take back";
    QTest::newRow("a new game") << "new game";
    QTest::newRow("stopping") << "stop";
}

// Whatever ends the computer's turn ends its search at once, and its answer never comes.
void TestPlayController::searchEndsWith() {
    QFETCH(QString, event);
    std::unique_ptr<GameController> game = start({Opponent::ComputerRed, engine::Level::Medium});
    game->setBudget(search_budgets::endless());
    QSignalSpy made(game.get(), &GameController::moveMade);
    game->person().choose(50);
    QTRY_VERIFY_WITH_TIMEOUT(game->searchWorker().searching(), kPatience);
    QVERIFY(game->computer()->thinking());
    if (event == "take back") {
        game->takeBack();
    } else if (event == "new game") {
        game->newGame();
    } else {
        game->stop();
    }
    QVERIFY(!game->computer()->inTurn());
    QVERIFY(!game->awaitsOtherPlayer());
    QTRY_VERIFY_WITH_TIMEOUT(!game->searchWorker().searching(), kPatience);
    QTest::qWait(20);
    QCOMPARE(made.size(), 1);
    QCOMPARE(game->game().moveCounter(), event == "stop" ? 1 : 0);
}

// Seating another player for the side whose turn it is ends the computer's turn and begins the new one's.
void TestPlayController::playerChangedDuringASearch() {
    std::unique_ptr<GameController> game = start({Opponent::ComputerRed, engine::Level::Medium});
    game->setBudget(search_budgets::endless());
    game->person().choose(50);
    QTRY_VERIFY_WITH_TIMEOUT(game->searchWorker().searching(), kPatience);
    HandPlayer other;
    game->seat(game::Side::Red, &other);
    QVERIFY(!game->computer()->inTurn());
    QTRY_VERIFY_WITH_TIMEOUT(!game->searchWorker().searching(), kPatience);
    QCOMPARE(other.turnsBegun, 1);
    QVERIFY(game->awaitsMoveFrom(&other));
    other.move(51);
    QCOMPARE(game->game().moveCounter(), 2);
    QVERIFY(game->game().isRed(51));
    QVERIFY(game->awaitsPerson());
}

// A player that never answers keeps the turn: the person's moves are refused, and a take-back or a new
// game takes the turn away from it.
void TestPlayController::playerThatNeverAnswers() {
    std::unique_ptr<GameController> game = start({});
    HandPlayer silent;
    game->seat(game::Side::Red, &silent);
    game->person().choose(50);
    QTest::qWait(50);
    QVERIFY(game->awaitsOtherPlayer());
    QVERIFY(!game->canSuggest());
    QVERIFY(!game->canRedo());
    game->person().choose(51);
    QCOMPARE(game->game().moveCounter(), 1);
    QVERIFY(game->canTakeBack());
    game->takeBack();
    QCOMPARE(silent.turnsEnded, 1);
    QCOMPARE(game->game().moveCounter(), 0);
    QVERIFY(game->awaitsPerson());
    game->person().choose(50);
    QCOMPARE(silent.turnsBegun, 2);
    game->newGame();
    QCOMPARE(silent.turnsEnded, 2);
    // A new game seats the players its options name.
    QCOMPARE(game->playerOf(game::Side::Red), &game->person());
}

// Only the player whose turn it is moves, only onto an empty playable cell, and no one while a result waits.
void TestPlayController::movesOutOfTurnAreRefused() {
    std::unique_ptr<GameController> game = start({});
    HandPlayer red;
    game->seat(game::Side::Red, &red);
    red.move(50);  // Yellow's turn
    QCOMPARE(game->game().moveCounter(), 0);
    game->person().choose(0);  // a ring cell
    game->person().choose(200);
    QCOMPARE(game->game().moveCounter(), 0);
    game->person().choose(50);
    game->person().choose(51);  // Red's turn
    QCOMPARE(game->game().moveCounter(), 1);
    red.move(51);
    QCOMPARE(game->game().moveCounter(), 2);

    // The last move waits for its result to be acknowledged before anything else is taken.
    std::vector<game::CellIndex> all;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i) && i != 50 && i != 51) {
            all.push_back(i);
        }
    }
    QVERIFY(game->openGame(std::vector<game::CellIndex>(all.begin(), all.end() - 1)));
    QCOMPARE(game->game().moveCounter(), 97);
    // Opening a game seats the players its options name.
    QCOMPARE(game->playerOf(game::Side::Red), &game->person());
    game->person().choose(all.back());
    game->person().choose(50);
    QCOMPARE(game->game().moveCounter(), 99);
    game->person().choose(51);
    QCOMPARE(game->game().moveCounter(), 100);
    QVERIFY(game->resultPending());
    QVERIFY(!game->canTakeBack() && !game->canRedo() && !game->canSuggest());
    game->takeBack();
    QCOMPARE(game->game().moveCounter(), 100);
}

// A program's player whose move the rules refuse is asked again rather than left waiting for ever.
void TestPlayController::refusedMoveOfAProgramIsAskedAgain() {
    std::unique_ptr<GameController> game = start({});
    HandPlayer red;
    game->seat(game::Side::Red, &red);
    game->person().choose(50);
    QCOMPARE(red.turnsBegun, 1);
    red.move(50);
    QCOMPARE(red.turnsBegun, 2);
    QVERIFY(game->awaitsMoveFrom(&red));
    red.move(64);
    QCOMPARE(game->game().moveCounter(), 2);
}

// A player may answer within beginTurn(); its move is taken once, after the turn has begun.
void TestPlayController::answerWithinTheTurnsBeginning() {
    std::unique_ptr<GameController> game = start({});
    EagerPlayer eager;
    QSignalSpy made(game.get(), &GameController::moveMade);
    game->seat(game::Side::Red, &eager);
    game->person().choose(50);
    QCOMPARE(made.size(), 1);
    QTRY_COMPARE(made.size(), 2);
    QCOMPARE(game->game().moveCounter(), 2);
    QVERIFY(game->game().isRed(game::kFirstPlayable));
    QVERIFY(game->awaitsPerson());
}

// A seated player that goes away during its turn leaves its seat to the player the options name.
void TestPlayController::seatedPlayerGoneDuringItsTurn() {
    std::unique_ptr<GameController> game = start({});
    auto red = std::make_unique<HandPlayer>();
    game->seat(game::Side::Red, red.get());
    game->person().choose(50);
    QVERIFY(game->awaitsMoveFrom(red.get()));
    red.reset();
    QCOMPARE(game->playerOf(game::Side::Red), &game->person());
    QVERIFY(game->awaitsPerson());
    game->person().choose(51);
    QCOMPARE(game->game().moveCounter(), 2);
}

// A suggestion is an empty playable cell for the person to move; the next move drops it.
void TestPlayController::suggestion() {
    std::unique_ptr<GameController> game = start({});
    game->person().choose(50);
    QVERIFY(game->canSuggest());
    QSignalSpy changed(game.get(), &GameController::suggestionChanged);
    game->suggestMove();
    QVERIFY(!game->canSuggest());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, kPatience);
    const std::optional<game::CellIndex> cell = game->suggestion();
    QVERIFY(cell && game::isPlayable(*cell) && game->game().isEmpty(*cell));
    QVERIFY(game->canSuggest());
    game->person().choose(*cell);
    QCOMPARE(game->suggestion(), std::nullopt);
    QCOMPARE(changed.size(), 2);
    // A move made while a suggestion is being searched withdraws it.
    game->setBudget(search_budgets::endless());
    game->suggestMove();
    QTRY_VERIFY_WITH_TIMEOUT(game->searchWorker().searching(), kPatience);
    std::mt19937 random(3);
    game->person().choose(randomEmptyCell(game->game(), random));
    QTRY_VERIFY_WITH_TIMEOUT(!game->searchWorker().searching(), kPatience);
    QTest::qWait(20);
    QCOMPARE(game->suggestion(), std::nullopt);
    QVERIFY(game->canSuggest());
}

// goTo shows any position of the line, forward and back, as take back and redo would; a move from an earlier
// position starts a new line there.
void TestPlayController::goToStepsThroughTheLine() {
    std::unique_ptr<GameController> game = start({});
    std::mt19937 random(11);
    std::vector<game::Game> positions{game->game()};
    for (int k = 0; k < 10; ++k) {
        game->person().choose(randomEmptyCell(game->game(), random));
        positions.push_back(game->game());
    }
    QSignalSpy restored(game.get(), &GameController::positionRestored);
    for (const std::size_t k :
         {std::size_t(3), std::size_t(0), std::size_t(7), std::size_t(10), std::size_t(5)}) {
        QVERIFY(game->goTo(k));
        QCOMPARE(game->game().moveCounter(), int(k));
        for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
            QCOMPARE(game->game().content(i), positions[k].content(i));
        }
        QCOMPARE(game->history().movesMade(), k);
        QCOMPARE(game->lineLength(), std::size_t(10));
    }
    QCOMPARE(restored.size(), 5);
    QVERIFY(!game->goTo(11));
    QCOMPARE(game->game().moveCounter(), 5);
    game->person().choose(randomEmptyCell(game->game(), random));
    QCOMPARE(game->lineLength(), std::size_t(6));
    QVERIFY(!game->canRedo());
}

// Looking at an earlier position where the computer is to move, the computer waits: its move would cut the
// line short. Redo makes its move again; at the line's end it plays on.
void TestPlayController::lookingBackKeepsTheComputerWaiting() {
    std::unique_ptr<GameController> game = start({Opponent::ComputerRed, engine::Level::Medium});
    for (const game::CellIndex cell : {game::CellIndex(50), game::CellIndex(90)}) {
        QVERIFY(waitForOthers(*game));
        game->person().choose(game->game().isEmpty(cell) ? cell : game::CellIndex(cell + 1));
    }
    QVERIFY(waitForOthers(*game));
    QCOMPARE(game->lineLength(), std::size_t(4));
    const game::CellIndex reply = game->history().moveAt(1).cell;
    QVERIFY(game->goTo(1));
    QCOMPARE(game->game().sideToMove(), game::Side::Red);
    QTest::qWait(50);
    QVERIFY(!game->awaitsOtherPlayer());
    QVERIFY(!game->searchWorker().searching());
    QVERIFY(!game->awaitsPerson());
    QVERIFY(game->canRedo());
    game->redo();
    QCOMPARE(game->game().moveCounter(), 2);
    QCOMPARE(game->history().lastMove()->cell, reply);
    QVERIFY(game->awaitsPerson());
    QVERIFY(game->goTo(4));
    QVERIFY(game->awaitsPerson());
    std::mt19937 random(5);
    game->person().choose(randomEmptyCell(game->game(), random));
    QVERIFY(game->awaitsOtherPlayer());
    QVERIFY(waitForOthers(*game));
    QCOMPARE(game->game().moveCounter(), 6);
}

QTEST_MAIN(TestPlayController)
#include "tst_play_controller.moc"
