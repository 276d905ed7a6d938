// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The commands the window offers beside the board: take back, redo, a suggestion, and the game menu.
#pragma once

#include <QObject>
#include <QPointer>

#include "engine/budget.h"
#include "play/play_options.h"

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QPoint;

namespace play {
class GameController;
}

namespace window {

class GameWindow;

/// The window's commands as actions with their shortcuts (Ctrl+Z, Ctrl+Shift+Z, H, Shift+F10), enabled
/// while the game's owner can carry them out, and the game menu that the right mouse button, Shift+F10 and
/// the Menu key open: the opponent, the strength and the three commands. A choice of opponent or strength
/// applies from the next new game.
class GameActions : public QObject {
    Q_OBJECT

  public:
    enum class Command { TakeBack, Redo, Suggest, ShowMenu };

    /// window and controller outlive the actions, which are the window's children.
    GameActions(GameWindow& window, play::GameController& controller);
    ~GameActions() override;

    /// The action of a command, added to the window for its shortcut; and the menu, made at its first use.
    QAction* action(Command command) const;
    QMenu* menu();
    /// The actions of the "Opponent" and "Strength" submenus, checked as the next game's choices.
    QAction* opponentAction(play::Opponent opponent) const;
    QAction* levelAction(engine::Level level) const;

  signals:
    /// A person chose the opponent or the strength for the next games (for the settings to remember).
    void opponentChosen(play::Opponent opponent);
    void levelChosen(engine::Level level);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseOpponent(play::Opponent opponent);
    void chooseLevel(engine::Level level);
    void popUpMenu(const QPoint& globalPos);
    void update();
    QAction* makeAction(const QString& text, const QKeySequence& shortcut);

    GameWindow& m_window;
    play::GameController& m_controller;
    QAction* m_takeBack = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_suggest = nullptr;
    QAction* m_showMenu = nullptr;
    QActionGroup* m_opponents = nullptr;
    QActionGroup* m_levels = nullptr;
    QPointer<QMenu> m_menu;
};

}  // namespace window
