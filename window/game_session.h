// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the window adds to the two-person game: the computer opponent, take-back, redo, hints and their menu.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/budget.h"
#include "engine/engine.h"
#include "game/board.h"
#include "game/changes.h"
#include "game/history.h"
#include "window/play_options.h"

class QAction;
class QActionGroup;
class QMenu;

namespace window {

class CellMark;
class ComputerPlayer;
class Form1;
class PlaySettings;

/// Made beside a `Form1` (after it, and gone before it), it follows every move and new game of the window
/// and adds:
/// - the computer player, when the options say it plays a side: it thinks on a worker thread while the
///   board takes no moves, makes its move through the window's one road for moves no sooner than the reply
///   delay after the move before, and marks it until the next move;
/// - take back (Ctrl+Z; against the computer back to before the person's last move) and redo (Ctrl+Shift+Z)
///   until another move is made;
/// - suggest a move (H): marks the best move for the person to move;
/// - the window's context menu (right mouse button, Shift+F10, the Menu key) with the opponent, the
///   strength and the three commands. A choice of opponent or strength applies from the next new game and is
///   remembered in the settings.
/// With the person as opponent and nothing chosen, the window plays exactly its two-person game.
class GameSession : public QObject {
    Q_OBJECT

  public:
    /// The commands of the menu and their shortcuts.
    enum class Command { TakeBack, Redo, Suggest, ShowMenu };

    /// options: the choices for the first game. settings: where the menu's choices are remembered; null
    /// for nowhere. Both the window and the settings must outlive the session.
    GameSession(Form1& form, const PlayOptions& options, PlaySettings* settings, QObject* parent = nullptr);
    ~GameSession() override;

    /// The choices of the game being played, and those for the next new game.
    const PlayOptions& currentOptions() const { return m_current; }
    const PlayOptions& nextOptions() const { return m_next; }
    /// As the menu does: the choice holds from the next new game and is remembered.
    void chooseOpponent(Opponent opponent);
    void chooseLevel(engine::Level level);

    bool canTakeBack() const;
    bool canRedo() const;
    bool canSuggest() const;
    /// Each does nothing when its `can...` is false, or while the result box is open.
    void takeBack();
    void redo();
    void suggestMove();

    /// True from the move before the computer's turn until the computer's move is made: it thinks, or its
    /// move waits for the reply delay.
    bool computerToMove() const { return m_thinking || m_reply.has_value(); }
    /// The cell marked as the computer's last move, or the one suggested; none while unmarked.
    std::optional<game::CellIndex> lastMoveMark() const { return m_lastMoveCell; }
    std::optional<game::CellIndex> suggestionMark() const { return m_suggestionCell; }
    /// The computer player; null until the first question.
    const ComputerPlayer* computer() const { return m_computer.get(); }

    /// The action of a command, added to the window for its shortcut; and the menu, made at its first use.
    QAction* action(Command command) const;
    QMenu* menu();
    /// The actions of the "Opponent" and "Strength" submenus, checked as the next game's choices.
    QAction* opponentAction(Opponent opponent) const;
    QAction* levelAction(engine::Level level) const;

    /// The least time from the move before to the computer's move (0.5 s unless set).
    void setReplyDelay(std::chrono::milliseconds delay) { m_replyDelay = delay; }
    /// When set, the computer plays at full strength within `budget` whatever the level (reproducible
    /// tests and measurements); also the budget of a suggestion.
    void setBudget(std::optional<engine::Budget> budget) { m_budget = budget; }
    /// Fixes the seed of the slips of Easy and Medium for this and later games (otherwise random per game).
    void setSeed(std::uint32_t seed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onMovePlayed(game::CellIndex cell, game::Side mover);
    void onNewGame();
    void onAnswered(std::uint64_t ticket, const engine::SearchResult& result);
    void onReplyDue();

    std::optional<game::Side> computerSide() const { return m_current.computerSide(); }
    /// Whether the computer plays side. Optimised code may compare the value of an empty optional before
    /// looking whether it has one, harmlessly, but valgrind reports that as a use of uninitialised memory;
    /// this comparison reads the value only through value_or.
    bool isComputer(game::Side side) const;
    bool computersTurn() const;
    void continuePlay();
    void withdrawQuestions();
    ComputerPlayer& computerPlayer();
    std::size_t takeBackCount() const;
    void markLastMove();
    void markCell(CellMark* mark, std::optional<game::CellIndex> cell);
    void popUpMenu(const QPoint& globalPos);
    void updateActions();
    QAction* makeAction(const QString& text, const QKeySequence& shortcut);

    Form1& m_form;
    PlaySettings* m_settings;
    PlayOptions m_current;
    PlayOptions m_next;
    game::History m_history;
    std::unique_ptr<ComputerPlayer> m_computer;

    bool m_thinking = false;  // the computer's move is being searched
    std::uint64_t m_replyTicket = 0;
    std::optional<game::CellIndex> m_reply;  // found, waiting for the delay
    std::uint64_t m_hintTicket = 0;          // a suggestion is being searched
    bool m_redoing = false;
    QTimer m_replyTimer;
    QElapsedTimer m_sinceMove;
    std::chrono::milliseconds m_replyDelay{500};
    std::optional<engine::Budget> m_budget;
    std::optional<std::uint32_t> m_fixedSeed;
    std::uint32_t m_seed = 0;

    CellMark* m_lastMoveMark = nullptr;
    CellMark* m_suggestionMark = nullptr;
    std::optional<game::CellIndex> m_lastMoveCell;
    std::optional<game::CellIndex> m_suggestionCell;
    QAction* m_takeBack = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_suggest = nullptr;
    QAction* m_showMenu = nullptr;
    QActionGroup* m_opponents = nullptr;
    QActionGroup* m_levels = nullptr;
    QPointer<QMenu> m_menu;
};

}  // namespace window
