// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the window adds to the two-person game: the computer opponent, take-back, redo, hints and their menu.
#include "window/game_session.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <algorithm>

#include "engine/position.h"
#include "window/cell_mark.h"
#include "window/computer_player.h"
#include "window/form1.h"
#include "window/image_control.h"
#include "window/play_settings.h"

namespace window {
namespace {

// Lets the computer take a side on the board of Form1 and adds take-back, redo and suggested
// moves. Each move played on the form comes back through movePlayed, which updates the history
// and, outside a redo, calls continuePlay; that method decides whether to ask the engine and
// whether the board is locked. Answers are matched to their question by ticket, and a reply is
// held for a minimum delay before it is played through the form. Take-back and new game withdraw
// open questions before they go on. Menu choices wait in m_next until a new game copies them to
// m_current.
QString cellName(game::CellIndex i) {
    return QStringLiteral("row %1, column %2").arg(game::rowOf(i)).arg(game::columnOf(i));
}

// The ampersand marks the menu mnemonic. The three texts use different letters, so each entry of
// the submenu has its own key.
QString opponentText(Opponent opponent) {
    switch (opponent) {
        case Opponent::ComputerRed:
            return QStringLiteral("The computer plays &Red");
        case Opponent::ComputerYellow:
            return QStringLiteral("The computer plays &Yellow");
        case Opponent::Person:
            break;
    }
    return QStringLiteral("&Another person");
}

QString levelText(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return QStringLiteral("&Easy");
        case engine::Level::Medium:
            return QStringLiteral("&Medium");
        case engine::Level::Hard:
            break;
    }
    return QStringLiteral("&Hard");
}

}  // namespace

GameSession::GameSession(Form1& form, const PlayOptions& options, PlaySettings* settings, QObject* parent)
    : QObject(parent), m_form(form), m_settings(settings), m_current(options), m_next(options) {
    m_seed = QRandomGenerator::global()->generate();
    m_sinceMove.start();
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &GameSession::onReplyDue);
    connect(&m_form, &Form1::movePlayed, this,
            [this](game::CellIndex cell, game::Side mover) { onMovePlayed(cell, mover); });
    connect(&m_form, &Form1::newGameStarted, this, &GameSession::onNewGame);

    // The marks are made on the widget that holds the cells, so both share one coordinate system.
    QWidget* board = m_form.cell(game::kFirstPlayable)->parentWidget();
    m_lastMoveMark = new CellMark(CellMark::Kind::LastMove, board);
    m_suggestionMark = new CellMark(CellMark::Kind::Suggestion, board);

    m_takeBack = makeAction(QStringLiteral("&Take back"), QKeySequence(QStringLiteral("Ctrl+Z")));
    m_redo = makeAction(QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    m_suggest = makeAction(QStringLiteral("&Suggest a move"), QKeySequence(Qt::Key_H));
    m_showMenu = makeAction(QStringLiteral("Game menu"), QKeySequence(QStringLiteral("Shift+F10")));
    connect(m_takeBack, &QAction::triggered, this, &GameSession::takeBack);
    connect(m_redo, &QAction::triggered, this, &GameSession::redo);
    connect(m_suggest, &QAction::triggered, this, &GameSession::suggestMove);
    connect(m_showMenu, &QAction::triggered, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        // Opens the menu over the focused widget if that lies inside the form, and otherwise over
        // the middle of the form.
        const QWidget* at = focus != nullptr && m_form.isAncestorOf(focus) ? focus : &m_form;
        popUpMenu(at->mapToGlobal(at->rect().center()));
    });

    // An action group is exclusive by default: checking one entry unchecks the others, which
    // updateActions relies on.
    m_opponents = new QActionGroup(this);
    for (const Opponent o : {Opponent::Person, Opponent::ComputerRed, Opponent::ComputerYellow}) {
        QAction* a = m_opponents->addAction(opponentText(o));
        a->setCheckable(true);
        a->setData(int(o));
        // Connected to triggered, which setChecked does not emit. The ticks set by updateActions
        // therefore do not come back here as choices.
        connect(a, &QAction::triggered, this, [this, o] { chooseOpponent(o); });
    }
    m_levels = new QActionGroup(this);
    for (const engine::Level l : {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard}) {
        QAction* a = m_levels->addAction(levelText(l));
        a->setCheckable(true);
        a->setData(int(l));
        connect(a, &QAction::triggered, this, [this, l] { chooseLevel(l); });
    }

    m_form.installEventFilter(this);
    updateActions();
    // The computer's first move, when it plays Yellow, waits until the window runs: nothing of the engine
    // is made before the window is up.
    QTimer::singleShot(0, this, &GameSession::continuePlay);
}

GameSession::~GameSession() {
    m_form.removeEventFilter(this);
    // The menu is a child of the form, not of the session, and would otherwise outlive it with
    // actions that are gone.
    delete m_menu;
    // The worker thread ends with the player, at once.
    m_computer.reset();
    // If the session ends during the computer's turn, the board would otherwise stay locked.
    m_form.setBoardLocked(false);
    delete m_lastMoveMark;
    delete m_suggestionMark;
}

QAction* GameSession::makeAction(const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget. Adding it to the form makes
    // the keys work before the menu has ever been built.
    m_form.addAction(action);
    return action;
}

QAction* GameSession::action(Command command) const {
    switch (command) {
        case Command::TakeBack:
            return m_takeBack;
        case Command::Redo:
            return m_redo;
        case Command::Suggest:
            return m_suggest;
        case Command::ShowMenu:
            break;
    }
    return m_showMenu;
}

QAction* GameSession::opponentAction(Opponent opponent) const {
    for (QAction* a : m_opponents->actions()) {
        if (a->data().toInt() == int(opponent)) {
            return a;
        }
    }
    return nullptr;
}

QAction* GameSession::levelAction(engine::Level level) const {
    for (QAction* a : m_levels->actions()) {
        if (a->data().toInt() == int(level)) {
            return a;
        }
    }
    return nullptr;
}

// Built at the first request and kept for later ones. It shows the same action objects that carry
// the shortcuts, so the enabled state is set in one place.
QMenu* GameSession::menu() {
    if (m_menu) {
        return m_menu;
    }
    m_menu = new QMenu(&m_form);
    m_menu->setTitle(QStringLiteral("Game"));
    m_menu->setAccessibleName(QStringLiteral("Game menu"));
    QMenu* opponents = m_menu->addMenu(QStringLiteral("&Opponent"));
    opponents->addActions(m_opponents->actions());
    QMenu* levels = m_menu->addMenu(QStringLiteral("S&trength"));
    levels->addActions(m_levels->actions());
    m_menu->addSeparator();
    m_menu->addAction(m_takeBack);
    m_menu->addAction(m_redo);
    m_menu->addSeparator();
    m_menu->addAction(m_suggest);
    updateActions();
    return m_menu;
}

void GameSession::popUpMenu(const QPoint& globalPos) {
    updateActions();
    menu()->popup(globalPos);
}

bool GameSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_form) {
        if (event->type() == QEvent::ContextMenu) {
            // The event is used up here, so the form does not handle it as well. A close event
            // below is passed on after the search has been withdrawn.
            popUpMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        }
        if (event->type() == QEvent::Close) {
            // Closing ends the program; a search need not run on while it does.
            withdrawQuestions();
        }
    }
    return QObject::eventFilter(watched, event);
}

void GameSession::setSeed(std::uint32_t seed) {
    // Kept for every later new game, while m_seed serves the questions of the current one.
    m_fixedSeed = seed;
    m_seed = seed;
}

void GameSession::chooseOpponent(Opponent opponent) {
    // Takes effect with the next new game; the running one keeps its opponent. Without settings
    // the choice is not stored.
    m_next.opponent = opponent;
    if (m_settings != nullptr) {
        m_settings->storeOpponent(opponent);
    }
    updateActions();
}

void GameSession::chooseLevel(engine::Level level) {
    m_next.level = level;
    if (m_settings != nullptr) {
        m_settings->storeLevel(level);
    }
    updateActions();
}

bool GameSession::computersTurn() const {
    const std::optional<game::Side> side = computerSide();
    const game::Game& game = m_form.game();
    // Once all playable cells are used the game is over, and the side to move no longer means
    // anything.
    return side && game.moveCounter() < game::kPlayableCount && game.sideToMove() == *side;
}

ComputerPlayer& GameSession::computerPlayer() {
    // Made for the first question, be it a reply or a suggestion, so a game between two people
    // without hints does not create it.
    if (!m_computer) {
        m_computer = std::make_unique<ComputerPlayer>();
        connect(m_computer.get(), &ComputerPlayer::answered, this, &GameSession::onAnswered);
    }
    return *m_computer;
}

void GameSession::continuePlay() {
    if (computersTurn() && !m_form.resultBoxOpen()) {
        // Asks only if no reply is already on its way, so calling this again during the computer's
        // turn does not start a second search.
        if (!computerToMove()) {
            ComputerPlayer::Question question;
            question.position = engine::Position::fromGame(m_form.game());
            question.level = m_current.level;
            question.seed = m_seed;
            question.budget = m_budget;
            m_replyTicket = computerPlayer().think(question);
            m_thinking = true;
        }
        m_form.setBoardLocked(true);
    } else {
        // Also reached while the result box is open: no question is asked then, even if the
        // computer would be next.
        m_form.setBoardLocked(false);
    }
    updateActions();
}

void GameSession::withdrawQuestions() {
    if (m_computer) {
        m_computer->cancel();
    }
    m_thinking = false;
    // Zero stands for no open question; onMovePlayed and canSuggest test for it. Clearing
    // m_thinking as well makes onAnswered drop a reply that was already under way.
    m_replyTicket = 0;
    m_hintTicket = 0;
    m_reply.reset();
    m_replyTimer.stop();
}

bool GameSession::isComputer(game::Side side) const {
    const game::Side other = side == game::Side::Red ? game::Side::Yellow : game::Side::Red;
    // Without a computer side the fallback is the opposite side, so the comparison fails for both.
    // For Red it compares Yellow with Red and gives false.
    return computerSide().value_or(other) == side;
}

void GameSession::onMovePlayed(game::CellIndex cell, game::Side mover) {
    // A redone move is already in the history, which only has to step forward; any other move is
    // recorded as a new one.
    if (m_redoing) {
        m_history.redone(m_form.gameBeforeLastMove());
    } else {
        m_history.record(m_form.gameBeforeLastMove(), cell);
    }
    m_sinceMove.restart();
    // The hint being worked out belongs to the position before this move and would mark a cell for
    // the wrong one.
    if (m_hintTicket != 0) {
        withdrawQuestions();
    }
    markCell(m_suggestionMark, std::nullopt);
    markCell(m_lastMoveMark, isComputer(mover) ? std::optional(cell) : std::nullopt);
    // redo plays several moves in a row. Going on here would ask the engine for a reply that redo
    // is about to play from the history.
    if (!m_redoing) {
        continuePlay();
    }
    updateActions();
}

void GameSession::onNewGame() {
    withdrawQuestions();
    m_history.clear();
    // From here on the choices made in the menu count.
    m_current = m_next;
    m_seed = m_fixedSeed.value_or(QRandomGenerator::global()->generate());
    markCell(m_lastMoveMark, std::nullopt);
    markCell(m_suggestionMark, std::nullopt);
    m_sinceMove.restart();
    continuePlay();
}

void GameSession::onAnswered(std::uint64_t ticket, const engine::SearchResult& result) {
    if (ticket == m_hintTicket) {
        m_hintTicket = 0;
        // A negative move means that none was found, and the mark is removed.
        markCell(m_suggestionMark, result.move >= 0 ? std::optional(result.move) : std::nullopt);
        updateActions();
        return;
    }
    // An answer to a question that was withdrawn or replaced is dropped.
    if (ticket != m_replyTicket || !m_thinking) {
        return;
    }
    m_thinking = false;
    m_replyTicket = 0;
    if (result.move < 0) {
        // m_thinking is already cleared, so this can ask again if it is still the computer's turn.
        continuePlay();
        return;
    }
    m_reply = result.move;
    const auto elapsed = std::chrono::milliseconds(m_sinceMove.elapsed());
    // Waits only for what is left of the delay since the last move. With a delay of 500 ms, an
    // answer after 200 ms waits 300 more; one after 800 ms is played without waiting.
    m_replyTimer.start(std::max(std::chrono::milliseconds(0), m_replyDelay - elapsed));
}

void GameSession::onReplyDue() {
    if (!m_reply) {
        return;
    }
    if (m_form.resultBoxOpen()) {
        // A move waits for the box to be closed, as the box waits for a person.
        m_replyTimer.start(std::chrono::milliseconds(50));
        return;
    }
    const game::CellIndex cell = *m_reply;
    // Cleared before the move is played, because playing it leads through onMovePlayed to
    // continuePlay, which must not find this reply still waiting.
    m_reply.reset();
    if (!m_form.playCell(cell, Form1::MoveOrigin::Program)) {
        // The rules refused the move (they never should): think again rather than wait for ever.
        continuePlay();
    }
}

std::size_t GameSession::takeBackCount() const {
    const std::size_t made = m_history.movesMade();
    const std::optional<game::Side> side = computerSide();
    if (!side) {
        return made == 0 ? 0 : 1;
    }
    // Against the computer: its replies, and the person's move before them.
    std::size_t count = 0;
    // Counts the computer's moves at the end of the history. After a person's move and one reply
    // the count is 1 and the result 2; while the computer still thinks it is 0 and the result 1.
    // If the computer made the only move, there is no move of the person to return to, and the
    // result is 0.
    while (count < made && m_history.moveAt(made - 1 - count).mover == *side) {
        ++count;
    }
    return count == made ? 0 : count + 1;
}

bool GameSession::canTakeBack() const {
    return takeBackCount() > 0;
}

bool GameSession::canRedo() const {
    const game::History::Move* next = m_history.nextRedo();
    // A redo starts with a person's move; the computer's replies follow it inside redo.
    return next != nullptr && !isComputer(next->mover) && !computerToMove();
}

bool GameSession::canSuggest() const {
    const game::Game& game = m_form.game();
    return game.moveCounter() < game::kPlayableCount && !computersTurn() && !computerToMove() &&
           m_hintTicket == 0;
}

void GameSession::takeBack() {
    const std::size_t count = takeBackCount();
    if (count == 0 || m_form.resultBoxOpen()) {
        return;
    }
    // Must come before the position changes, or a reply found for the later position would be
    // played on the earlier one.
    withdrawQuestions();
    const game::Game* before = m_history.takeBack(count);
    if (before == nullptr) {
        return;
    }
    m_form.showGame(*before);
    markCell(m_suggestionMark, std::nullopt);
    // Showing an earlier game is not a new move, so the mark is taken from the move that is now
    // last in the history.
    markLastMove();
    m_sinceMove.restart();
    // It may now be the person's turn, and the board locked for the computer has to be opened
    // again.
    continuePlay();
}

void GameSession::redo() {
    if (!canRedo() || m_form.resultBoxOpen()) {
        return;
    }
    // Stays set for the whole loop, since onMovePlayed reads it for each move played there.
    m_redoing = true;
    // The person's move, and against the computer its reply as it was made.
    do {
        // Each move played advances the history through onMovePlayed, so nextRedo gives another
        // move on the next pass. A refused move would not advance it, hence the break.
        if (!m_form.playCell(m_history.nextRedo()->cell, Form1::MoveOrigin::Program)) {
            break;
        }
    } while (computerSide() && m_history.nextRedo() != nullptr && isComputer(m_history.nextRedo()->mover));
    m_redoing = false;
    m_sinceMove.restart();
    // If the history held no reply to the redone move, because it was taken back while the
    // computer was thinking, the engine is asked now.
    continuePlay();
}

void GameSession::suggestMove() {
    if (!canSuggest() || m_form.resultBoxOpen()) {
        return;
    }
    ComputerPlayer::Question question;
    question.position = engine::Position::fromGame(m_form.game());
    // A hint uses the strongest level whatever the opponent's level is.
    question.level = engine::Level::Hard;
    question.budget = m_budget.value_or(engine::defaultBudget(engine::Level::Hard));
    // The board stays open meanwhile. If the person moves before the answer comes, onMovePlayed
    // withdraws the question.
    m_hintTicket = computerPlayer().think(question);
    updateActions();
}

void GameSession::markLastMove() {
    const game::History::Move* last = m_history.lastMove();
    markCell(m_lastMoveMark,
             last != nullptr && isComputer(last->mover) ? std::optional(last->cell) : std::nullopt);
}

void GameSession::markCell(CellMark* mark, std::optional<game::CellIndex> cell) {
    // A cell outside the playable area counts as no cell, which clears the mark.
    if (cell && !game::isPlayable(*cell)) {
        cell.reset();
    }
    (mark == m_lastMoveMark ? m_lastMoveCell : m_suggestionCell) = cell;
    mark->mark(cell ? m_form.cell(*cell) : nullptr, cell ? cellName(*cell) : QString());
}

void GameSession::updateActions() {
    m_takeBack->setEnabled(canTakeBack());
    m_redo->setEnabled(canRedo());
    m_suggest->setEnabled(canSuggest());
    // The ticks show the choice for the next game, which can differ from the game being played.
    if (QAction* a = opponentAction(m_next.opponent)) {
        a->setChecked(true);
    }
    if (QAction* a = levelAction(m_next.level)) {
        a->setChecked(true);
    }
}

}  // namespace window
