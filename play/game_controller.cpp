// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The one owner of a game in progress: its position and history, its players, and when a move is taken.
#include "play/game_controller.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "engine/position.h"
#include "play/computer_player.h"

namespace play {

// Runs the turns of one game: it asks the player seated for the side to move, takes the answer by
// signal, plays it through the rules and the history, and asks the next. m_asked holds the player
// whose turn is open, and a move from another player is turned away. Whatever replaces or steps
// the position follows one order: close the open turn, change the game, tell the listeners, then
// call askForMove(). That call does nothing before a game has started, so construction only seats
// the players.
GameController::GameController(const PlayOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_next(options), m_seed(QRandomGenerator::global()->generate()) {
    watch(&m_person);
    seatFromOptions();
}

GameController::~GameController() {
    // The players still seated must not be asked for anything once the owner is half gone.
    for (const Watched& w : m_watched) {
        // Members are destroyed in reverse order of declaration, so m_watched goes before the
        // computer and the person. Their destroyed signal would otherwise reach forget() and touch
        // a dead list.
        disconnect(w.move);
        disconnect(w.gone);
    }
    m_worker.withdraw(this);
}

void GameController::watch(Player* player) {
    const auto known = std::find_if(m_watched.begin(), m_watched.end(),
                                    [player](const Watched& w) { return w.player == player; });
    // A player may be seated on both sides or seated again; a second connection would deliver each
    // of its moves twice.
    if (known != m_watched.end()) {
        return;
    }
    Watched w{player, {}, {}};
    w.move = connect(player, &Player::moveChosen, this,
                     [this, player](game::CellIndex cell) { onMoveChosen(player, cell); });
    // destroyed is emitted from the QObject destructor, when the Player part no longer exists, so
    // forget() only compares the pointer.
    w.gone = connect(player, &QObject::destroyed, this, [this, player] { forget(player); });
    m_watched.push_back(w);
}

void GameController::forget(Player* player) {
    std::erase_if(m_watched, [player](const Watched& w) { return w.player == player; });
    const bool wasAsked = m_asked == player;
    if (wasAsked) {
        // Gone: its turn cannot be ended, only forgotten.
        m_asked = nullptr;
    }
    if (m_yellow == player) {
        m_yellow = optionsPlayer(game::Side::Yellow);
    }
    if (m_red == player) {
        m_red = optionsPlayer(game::Side::Red);
    }
    if (wasAsked) {
        askForMove();
    }
    emit turnChanged();
}

// Falls back to the person when the options name no computer for this side or the computer has not
// been made yet.
Player* GameController::optionsPlayer(game::Side side) const {
    const std::optional<game::Side> computerSide = m_options.computerSide();
    return computerSide && *computerSide == side && m_computer ? static_cast<Player*>(m_computer.get())
                                                               : const_cast<LocalPerson*>(&m_person);
}

void GameController::seatFromOptions() {
    // The computer is made on first need and kept for later games. It must exist before the
    // optionsPlayer() calls below, which would otherwise seat the person in its place.
    if (m_options.computerSide() && !m_computer) {
        m_computer = std::make_unique<ComputerPlayer>(m_worker);
        m_computer->setReplyDelay(m_replyDelay);
        m_computer->setBudget(m_budget);
        m_computer->setSeed(m_seed);
        watch(m_computer.get());
    }
    if (m_computer) {
        m_computer->setLevel(m_options.level);
    }
    m_yellow = optionsPlayer(game::Side::Yellow);
    m_red = optionsPlayer(game::Side::Red);
}

void GameController::seat(game::Side side, Player* player) {
    Player* seated = player != nullptr ? player : optionsPlayer(side);
    watch(seated);
    // Only an open turn is handed over: the old player's turn ends before the seat changes, and
    // the new one is asked afterwards.
    const bool toMove = m_asked != nullptr && m_game.sideToMove() == side;
    if (toMove) {
        endTurn();
    }
    (side == game::Side::Yellow ? m_yellow : m_red) = seated;
    if (toMove) {
        askForMove();
    }
    emit turnChanged();
}

Player* GameController::playerOf(game::Side side) const {
    return side == game::Side::Yellow ? m_yellow : m_red;
}

// The value is stored as well as passed on, because the computer may not exist yet;
// seatFromOptions() hands it over later. The budget and the seed work the same way.
void GameController::setReplyDelay(std::chrono::milliseconds delay) {
    m_replyDelay = delay;
    if (m_computer) {
        m_computer->setReplyDelay(delay);
    }
}

void GameController::setBudget(std::optional<engine::Budget> budget) {
    m_budget = budget;
    if (m_computer) {
        m_computer->setBudget(budget);
    }
}

void GameController::setSeed(std::uint32_t seed) {
    m_fixedSeed = seed;
    m_seed = seed;
    if (m_computer) {
        m_computer->setSeed(seed);
    }
}

bool GameController::awaitsMoveFrom(const Player* player) const {
    return player != nullptr && player == m_asked && !m_resultPending;
}

bool GameController::awaitsOtherPlayer() const {
    return m_asked != nullptr && m_asked->kind() != Player::Kind::Person;
}

bool GameController::isPerson(game::Side side) const {
    const Player* player = playerOf(side);
    return player != nullptr && player->kind() == Player::Kind::Person;
}

void GameController::askForMove() {
    if (!m_started || m_asked != nullptr || m_resultPending || m_game.moveCounter() >= game::kPlayableCount) {
        return;
    }
    Player* next = playerOf(m_game.sideToMove());
    // While moves of the line wait to be made again, the position is being looked at: the other players
    // wait, so that their move does not cut the line short. The person may start a new line.
    if (next->kind() != Player::Kind::Person && m_history.movesUndone() > 0) {
        return;
    }
    m_asked = next;
    // Raised only around beginTurn(), so that a move signalled from inside it is put off by
    // onMoveChosen() instead of changing the game during the call.
    m_beginning = true;
    m_asked->beginTurn(m_game);
    m_beginning = false;
}

void GameController::endTurn() {
    // m_asked is cleared before the player is told, so a move sent from within its endTurn() is
    // refused by awaitsMoveFrom().
    if (Player* player = std::exchange(m_asked, nullptr)) {
        player->endTurn();
    }
}

void GameController::onMoveChosen(Player* player, game::CellIndex cell) {
    // The deferred call passes the same checks again, so the answer is dropped if the turn has
    // moved on meanwhile. The QPointer covers a player deleted before the timer fires.
    if (m_beginning) {
        // A player that answers within beginTurn() is heard once the turn has begun.
        QTimer::singleShot(0, this, [this, guard = QPointer<Player>(player), player, cell] {
            if (guard) {
                onMoveChosen(player, cell);
            }
        });
        return;
    }
    if (!awaitsMoveFrom(player)) {
        return;
    }
    if (!play(cell, false) && player->kind() != Player::Kind::Person) {
        // The rules refused the move (a program's player never should): ask again rather than wait for ever.
        m_asked = nullptr;
        askForMove();
    }
}

bool GameController::play(game::CellIndex cell, bool redoing) {
    if (!game::isPlayable(cell) || !m_game.isEmpty(cell)) {
        return false;
    }
    // The history keeps whole positions, so the game is copied before the click changes it.
    const game::Game before = m_game;
    const game::Side mover = m_game.sideToMove();
    const game::Changes changes = m_game.clickCell(cell);
    if (changes.cells().empty()) {
        return false;
    }
    if (redoing) {
        m_history.redone(before);
    } else {
        m_history.record(before, cell);
    }
    // The mover's turn ended with its move.
    m_asked = nullptr;
    dropSuggestion();
    emit moveMade(cell, mover, changes);
    // The flag is set before gameEnded is emitted, so a listener that acknowledges the result at
    // once finds it pending.
    if (changes.outcome) {
        m_resultPending = true;
        emit gameEnded(*changes.outcome);
    }
    // redo() may make several moves in a row and asks for the next one itself; asking here would
    // open a turn between them.
    if (!redoing) {
        askForMove();
        emit turnChanged();
    }
    return true;
}

void GameController::startUp() {
    endTurn();
    dropSuggestion();
    m_resultPending = false;
    m_history.clear();
    const game::Changes changes = m_game.startUp();
    m_started = true;
    m_startedAt = QDateTime::currentDateTime();
    emit startedUp(changes);
    askForMove();
    emit turnChanged();
}

void GameController::newGame() {
    endTurn();
    dropSuggestion();
    m_resultPending = false;
    m_history.clear();
    m_options = m_next;
    // Chosen before seating, so that a computer made there starts with it; one kept from an
    // earlier game gets it just below.
    m_seed = m_fixedSeed.value_or(QRandomGenerator::global()->generate());
    seatFromOptions();
    if (m_computer) {
        m_computer->setSeed(m_seed);
    }
    const game::Changes changes = m_game.newGame();
    m_started = true;
    m_startedAt = QDateTime::currentDateTime();
    emit newGameStarted(changes);
    askForMove();
    emit turnChanged();
}

bool GameController::openGame(const std::vector<game::CellIndex>& moves,
                              const std::optional<PlayOptions>& players, const QDateTime& date) {
    // The moves are tried on a copy with its own history, so an illegal one returns false with the
    // running game and its open turn untouched.
    game::Game game = m_game;
    game.newGame();
    game::History history;
    for (const game::CellIndex cell : moves) {
        const game::Game before = game;
        if (!game::isPlayable(cell) || !game.isEmpty(cell) || game.clickCell(cell).cells().empty()) {
            return false;
        }
        history.record(before, cell);
    }
    endTurn();
    dropSuggestion();
    m_resultPending = false;
    m_options = players.value_or(m_next);
    seatFromOptions();
    m_game = game;
    m_history = std::move(history);
    m_started = true;
    m_startedAt = date.isValid() ? date : QDateTime::currentDateTime();
    emit positionRestored();
    askForMove();
    emit turnChanged();
    return true;
}

void GameController::pointAt(game::CellIndex cell) {
    const game::Changes changes = m_game.moveOverCell(cell);
    if (changes.cursorCell) {
        emit cursorChanged(changes);
    }
}

void GameController::acknowledgeResult() {
    if (!m_resultPending) {
        return;
    }
    m_resultPending = false;
    askForMove();
    emit turnChanged();
}

void GameController::stop() {
    endTurn();
    dropSuggestion();
    emit turnChanged();
}

std::size_t GameController::takeBackCount() const {
    const std::size_t made = m_history.movesMade();
    // Back over the moves of the other players, and the person's move before them.
    std::size_t count = 0;
    // After a person's move and the computer's reply, count stops at 1 and 2 moves go back; with
    // two persons 1 goes back. If only the computer has moved, count reaches made and the answer
    // is 0.
    while (count < made && !isPerson(m_history.moveAt(made - 1 - count).mover)) {
        ++count;
    }
    return count == made ? 0 : count + 1;
}

bool GameController::canTakeBack() const {
    return !m_resultPending && takeBackCount() > 0;
}

bool GameController::canRedo() const {
    return !m_resultPending && m_history.nextRedo() != nullptr && !awaitsOtherPlayer();
}

bool GameController::canSuggest() const {
    return !m_suggesting && m_game.moveCounter() < game::kPlayableCount && awaitsPerson();
}

void GameController::takeBack() {
    if (!canTakeBack()) {
        return;
    }
    const std::size_t count = takeBackCount();
    endTurn();
    dropSuggestion();
    const game::Game* before = m_history.takeBack(count);
    if (before == nullptr) {
        return;
    }
    m_game = *before;
    emit positionRestored();
    askForMove();
    emit turnChanged();
}

void GameController::redo() {
    if (!canRedo()) {
        return;
    }
    endTurn();
    // The person's move, and the other players' replies as they were made.
    do {
        // The replies come from the history, so the computer is not asked again. With person,
        // computer, person waiting, two moves are remade and the person's next one stays undone.
        if (!play(m_history.nextRedo()->cell, true)) {
            break;
        }
    } while (m_history.nextRedo() != nullptr && !isPerson(m_history.nextRedo()->mover));
    askForMove();
    emit turnChanged();
}

bool GameController::goTo(std::size_t movesMade) {
    const std::size_t made = m_history.movesMade();
    if (movesMade > lineLength() || m_resultPending || !m_started) {
        return false;
    }
    if (movesMade == made) {
        return true;
    }
    endTurn();
    dropSuggestion();
    if (movesMade < made) {
        m_game = *m_history.takeBack(made - movesMade);
    } else {
        // Steps forward on copies without play(), so no moveMade or gameEnded is emitted on the
        // way; listeners get one positionRestored for the whole jump. Stopping short of the line's
        // end leaves moves undone, which keeps the computer waiting in askForMove().
        for (std::size_t k = made; k < movesMade; ++k) {
            const game::History::Move& move = m_history.moveAt(k);
            game::Game after = move.before;
            after.clickCell(move.cell);
            m_history.redone(move.before);
            m_game = after;
        }
    }
    emit positionRestored();
    askForMove();
    emit turnChanged();
    return true;
}

void GameController::suggestMove() {
    if (!canSuggest()) {
        return;
    }
    SearchWorker::Question question;
    question.position = engine::Position::fromGame(m_game);
    question.level = engine::Level::Hard;
    question.budget = m_budget.value_or(engine::defaultBudget(engine::Level::Hard));
    // Set before the question is put, so canSuggest() refuses a second one until the answer
    // arrives or dropSuggestion() withdraws it.
    m_suggesting = true;
    m_worker.ask(this, question, [this](const engine::SearchResult& result) {
        m_suggesting = false;
        // Without a playable move there is no suggestion, but the signals still tell that the
        // search is over.
        if (game::isPlayable(result.move)) {
            m_suggestion = result.move;
        }
        emit suggestionChanged();
        emit turnChanged();
    });
    emit turnChanged();
}

void GameController::dropSuggestion() {
    // An open question concerns a position about to change, so it is withdrawn. suggestionChanged
    // is emitted only when a move already found disappears.
    if (m_suggesting) {
        m_worker.withdraw(this);
        m_suggesting = false;
    }
    if (m_suggestion) {
        m_suggestion.reset();
        emit suggestionChanged();
    }
}

}  // namespace play
