// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's top-level window: its title, icon and fixed frame around the menu bar and the game's form.
#pragma once

#include <QMainWindow>

class QHBoxLayout;

#include "window/view_options.h"

namespace play {
class GameController;
}

namespace window {

class BestPlayLine;
class GameForm;
class MoveList;

/// The top-level window of the game: the title, the icon and the fixed single-line frame of the window's
/// description, around the menu bar and the form that holds the controls. It keeps the size of what it
/// shows: the form, the menu bar above it, the move list beside it and the line of best play below it while
/// those are shown. Closing it ends
/// the game's open turn.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    /// controller: the owner of the game shown; it outlives the window.
    explicit MainWindow(play::GameController& controller, QWidget* parent = nullptr);
    ~MainWindow() override;

    GameForm& form() const { return *m_form; }
    /// The list of the game's moves beside the form, shown with View → Move List; made at the first ask.
    MoveList& moveList();

    /// The line of best play below the form while View → Show Best Play is on; null while it is off.
    BestPlayLine* bestPlayLine() const { return m_bestPlay; }

    /// Shows what the View options say: the menu bar, the form's marks, animation and scores, the move list
    /// and the line of best play.
    void setView(const ViewOptions& view);

    /// Places the window, at its size now, as the description says: centred on the primary screen, or
    /// with its title bar on the screen when the screen is too small for that. Once composed, before it is
    /// first shown.
    void placeOnScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    play::GameController& m_controller;
    GameForm* m_form = nullptr;
    MoveList* m_moveList = nullptr;
    BestPlayLine* m_bestPlay = nullptr;  // the status bar's, while shown
    QHBoxLayout* m_row = nullptr;        // the form and the move list side by side
};

}  // namespace window
