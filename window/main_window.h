// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's top-level window: its title, icon and fixed frame around the game's form.
#pragma once

#include <QMainWindow>

namespace play {
class GameController;
}

namespace window {

class GameForm;

/// The top-level window of the game: the title, the icon and the fixed single-line frame of the window's
/// description, around the form that holds its controls. It keeps the size of what it holds, and it is
/// placed on the screen by the description's rules. Closing it ends the game's open turn.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    /// controller: the owner of the game shown; it outlives the window.
    explicit MainWindow(play::GameController& controller, QWidget* parent = nullptr);
    ~MainWindow() override;

    GameForm& form() const { return *m_form; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    play::GameController& m_controller;
    GameForm* m_form = nullptr;
};

}  // namespace window
