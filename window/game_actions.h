// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window's commands: the game's, the opponent and strength, the View options, and their menus.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "engine/budget.h"
#include "play/play_options.h"
#include "window/view_options.h"

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QMenuBar;
class QPoint;

namespace play {
class GameController;
}

namespace window {

class GameFiles;
class MainWindow;

/// Every command of the window as an action with its standard shortcut, enabled while it applies: the game's
/// (New Game, Take Back, Redo, Suggest a Move, Quit), the choice of opponent and strength, and the View
/// options. It fills the menu bar's menus when each is first opened, and shows the game menu on the right
/// mouse button, Shift+F10 and the Menu key. A change of opponent or strength in the middle of a game asks
/// whether to start a new game with it now or to keep the game and take it from the next.
class GameActions : public QObject {
    Q_OBJECT

  public:
    enum class Command {
        NewGame,
        TakeBack,
        Redo,
        Suggest,
        SaveGame,
        OpenGame,
        CopyMoves,
        PasteMoves,
        AnalyseGame,
        ShowMenu,
        Quit,
        Handbook,
        KeyboardShortcuts,
        About,
    };

    /// window and controller outlive the actions, which are the window's children. view: the View options
    /// to begin with.
    GameActions(MainWindow& window, play::GameController& controller, const ViewOptions& view = {});
    ~GameActions() override;

    QAction* action(Command command) const;
    /// The game menu of the right mouse button, made at its first use.
    QMenu* menu();
    /// The actions of the "Opponent" and "Strength" menus, checked as the next game's choices.
    QAction* opponentAction(play::Opponent opponent) const;
    QAction* levelAction(engine::Level level) const;
    /// The View menu's action for an option (one of ViewOptions' members).
    QAction* viewAction(bool ViewOptions::*option) const;

    const ViewOptions& view() const { return m_view; }
    /// Saving, opening, copying and pasting games.
    GameFiles& files() const { return *m_files; }

    /// Adds the Game, Play, View and Help menus to `bar`; each is filled when it is first opened.
    void fillMenuBar(QMenuBar* bar);

  signals:
    /// A person chose the opponent or the strength for the next games (for the settings to remember).
    void opponentChosen(play::Opponent opponent);
    void levelChosen(engine::Level level);
    /// A View option changed.
    void viewChanged(const window::ViewOptions& view);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* makeAction(const QString& text, const QList<QKeySequence>& shortcuts, const QString& tip);
    QAction* makeViewAction(const QString& text, bool ViewOptions::*option, const QString& tip);
    QMenu* addMenu(QMenuBar* bar, const QString& title, void (GameActions::*fill)(QMenu*));
    void fillGameMenu(QMenu* menu);
    void fillPlayMenu(QMenu* menu);
    void fillViewMenu(QMenu* menu);
    void fillHelpMenu(QMenu* menu);
    QMenu* opponentMenu(QWidget* parent);
    QMenu* strengthMenu(QWidget* parent);

    void choose(const play::PlayOptions& next);
    void askWhenToApply(const play::PlayOptions& next);
    void popUpMenu(const QPoint& globalPos);
    void update();

    MainWindow& m_window;
    // The form, kept apart from the window: its events reach the filter while the window is destroyed.
    QWidget* m_form;
    play::GameController& m_controller;
    ViewOptions m_view;
    QAction* m_newGame = nullptr;
    QAction* m_takeBack = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_suggest = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_save = nullptr;
    QAction* m_open = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_analyse = nullptr;
    QAction* m_handbook = nullptr;
    QAction* m_shortcuts = nullptr;
    QAction* m_about = nullptr;
    GameFiles* m_files = nullptr;
    QAction* m_showMenu = nullptr;
    QActionGroup* m_opponents = nullptr;
    QActionGroup* m_levels = nullptr;
    QList<QAction*> m_viewActions;
    std::vector<bool ViewOptions::*> m_viewOptions;  // the option of each View action
    QPointer<QMenu> m_menu;
};

}  // namespace window
