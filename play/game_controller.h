// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The one owner of a game in progress: its position and history, its players, and when a move is taken.
#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/budget.h"
#include "game/changes.h"
#include "game/game.h"
#include "game/history.h"
#include "play/local_person.h"
#include "play/play_options.h"
#include "play/search_worker.h"

namespace play {

class ComputerPlayer;

/// Owns the game being played: the position, its history (take back and redo as whole positions), who
/// plays each side, and the rule that a move is taken only from the player whose turn it is, on an empty
/// playable cell, while no finished game's result waits to be acknowledged. It asks each side's player in
/// turn and tells what every event changed; it knows nothing of widgets.
class GameController : public QObject {
    Q_OBJECT

  public:
    /// options: who plays the first game. Nothing is asked of any player before `startUp()`.
    explicit GameController(const PlayOptions& options = {}, QObject* parent = nullptr);
    ~GameController() override;

    const game::Game& game() const { return m_game; }
    const game::History& history() const { return m_history; }

    // Players

    /// The person at this window; in a game of two it plays both sides.
    LocalPerson& person() { return m_person; }
    const LocalPerson& person() const { return m_person; }
    /// The choices of the game being played, and those for the next new game.
    const PlayOptions& options() const { return m_options; }
    const PlayOptions& nextOptions() const { return m_next; }
    /// The choices from the next new game on.
    void setNextOptions(const PlayOptions& options) { m_next = options; }
    /// Seats `player` (not owned; it must outlive its seat) for `side` in the game being played; null seats
    /// the player the options name. The turn of the side to move begins anew with whoever sits there.
    void seat(game::Side side, Player* player);
    Player* playerOf(game::Side side) const;
    /// The computer player, once a game's options have seated it; null before.
    ComputerPlayer* computer() const { return m_computer.get(); }
    /// Where the computer and the suggestions think.
    const SearchWorker& searchWorker() const { return m_worker; }

    /// The least time from one move to the computer's reply (0.5 s unless set).
    void setReplyDelay(std::chrono::milliseconds delay);
    /// When set, the computer plays at full strength within `budget` whatever the level (reproducible tests
    /// and measurements); also the budget of a suggestion.
    void setBudget(std::optional<engine::Budget> budget);
    const std::optional<engine::Budget>& budget() const { return m_budget; }
    /// Fixes the seed of the slips of Easy and Medium for this and later games (otherwise random per game).
    void setSeed(std::uint32_t seed);

    // Turns

    /// True while a move from `player` would be taken: its side is to move, its turn has begun, and no result
    /// waits to be acknowledged.
    bool awaitsMoveFrom(const Player* player) const;
    /// True while the person at this window may move.
    bool awaitsPerson() const { return awaitsMoveFrom(&m_person); }
    /// True while a player other than the person at this window has the turn (the computer thinks, or its
    /// move waits for the reply delay).
    bool awaitsOtherPlayer() const;
    /// True from the move that fills the board until `acknowledgeResult()`, a new game or a take-back.
    bool resultPending() const { return m_resultPending; }

    // The game's events

    /// The first game after the program starts (see game::Game::startUp); emits startedUp.
    void startUp();
    /// A new game at any time, with the next game's options; emits newGameStarted.
    void newGame();
    /// A game whose moves are `moves`, made at once, played on by `players` (by the next game's options when
    /// none) and begun at `date` (now when invalid): the game shows its last position with the whole line
    /// behind it, so that take back and goTo step through it; emits positionRestored. Returns false, and
    /// changes nothing, when a move is not an empty playable cell. Later new games take the next game's
    /// options again.
    bool openGame(const std::vector<game::CellIndex>& moves, const std::optional<PlayOptions>& players = {},
                  const QDateTime& date = {});
    /// Shows the position after the first `movesMade` moves of the line, those taken back included, as take
    /// back and redo would; emits positionRestored. False, and nothing changes, beyond the line's end or
    /// while a result waits.
    bool goTo(std::size_t movesMade);
    /// The moves of the line that can be shown: those made and those taken back after them.
    std::size_t lineLength() const { return m_history.movesMade() + m_history.movesUndone(); }
    /// When the game shown began: its start-up or new game, or the date of the game opened.
    const QDateTime& startedAt() const { return m_startedAt; }
    /// The mouse moves over `cell`: its cursor shows the side to move; emits cursorChanged when it changes.
    void pointAt(game::CellIndex cell);
    /// Whoever announced the result is done: the game goes on (nothing is left to play but a new game, a
    /// take-back or a redo).
    void acknowledgeResult();
    /// The program is closing: the open turn ends and any question is withdrawn.
    void stop();

    bool canTakeBack() const;
    bool canRedo() const;
    bool canSuggest() const;
    /// Each does nothing when its `can...` is false. Take back goes back to before the last move of the
    /// person at this window (against the computer, its replies go too); redo makes the next move again, and
    /// the replies that followed it, as they were made.
    void takeBack();
    void redo();
    /// Looks for the best move of the person to move; suggestionChanged follows once it is found.
    void suggestMove();
    /// The move suggested for the position shown, if any; the next event of the game drops it.
    std::optional<game::CellIndex> suggestion() const { return m_suggestion; }

  signals:
    /// After start-up and after each new game: `changes` covers every cell; Yellow is to move.
    void startedUp(const game::Changes& changes);
    void newGameStarted(const game::Changes& changes);
    /// After each move: `mover` put a spider on `cell`; `changes` are the cells it changed (that cell first,
    /// then the turned neighbours) and, for the move that fills the board, the outcome.
    void moveMade(game::CellIndex cell, game::Side mover, const game::Changes& changes);
    /// After the move that fills the board, once moveMade has been told: the result waits to be announced
    /// and acknowledged.
    void gameEnded(game::Outcome outcome);
    /// After a take-back: the game is a whole earlier position (cells, cursors, scores).
    void positionRestored();
    /// A cell's cursor side changed (`changes.cursorCell`).
    void cursorChanged(const game::Changes& changes);
    /// Whose turn it is, whether a move is awaited, or what can be taken back, redone or suggested changed.
    void turnChanged();
    /// The suggestion was found or dropped.
    void suggestionChanged();

  private:
    /// A player whose moves this owner hears, with the connections to end when it goes.
    struct Watched {
        Player* player;
        QMetaObject::Connection move;
        QMetaObject::Connection gone;
    };

    void watch(Player* player);
    void forget(Player* player);
    Player* optionsPlayer(game::Side side) const;
    void seatFromOptions();
    void askForMove();
    void endTurn();
    void onMoveChosen(Player* player, game::CellIndex cell);
    bool play(game::CellIndex cell, bool redoing);
    void dropSuggestion();
    bool isPerson(game::Side side) const;
    std::size_t takeBackCount() const;

    game::Game m_game;
    game::History m_history;
    PlayOptions m_options;
    PlayOptions m_next;
    LocalPerson m_person;
    SearchWorker m_worker;
    std::unique_ptr<ComputerPlayer> m_computer;
    std::vector<Watched> m_watched;
    Player* m_yellow = nullptr;
    Player* m_red = nullptr;
    Player* m_asked = nullptr;  // the player whose turn has begun; null between turns and at the end
    bool m_started = false;     // startUp() or newGame() has run
    bool m_resultPending = false;
    bool m_beginning = false;  // inside a player's beginTurn()

    std::optional<game::CellIndex> m_suggestion;
    bool m_suggesting = false;

    std::chrono::milliseconds m_replyDelay{500};
    std::optional<engine::Budget> m_budget;
    std::optional<std::uint32_t> m_fixedSeed;
    std::uint32_t m_seed = 0;
    QDateTime m_startedAt;
};

}  // namespace play
