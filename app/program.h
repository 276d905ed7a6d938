// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game as the program runs it: its owner and players, the window, its accessibility and commands.
#pragma once

#include <memory>

#include "play/game_controller.h"
#include "play/play_options.h"

namespace window {
class GameActions;
class GameForm;
class MainWindow;
}  // namespace window

namespace app {

class PlaySettings;

/// Composes the parts of the running game: the owner of the game with its players, the window that shows it
/// (built after the accessibility factory is installed, and given its keyboard and assistive access once
/// built), and the window's commands, whose choices the settings remember. Made once the application
/// object exists; the window is not shown yet.
class Program {
  public:
    /// options: who plays the first game. settings: where the menu's choices are remembered; null for
    /// nowhere; it outlives the program.
    explicit Program(const play::PlayOptions& options = {}, PlaySettings* settings = nullptr);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    play::GameController& controller() { return m_controller; }
    window::MainWindow& window() { return *m_window; }
    window::GameForm& form();
    window::GameActions& actions() { return *m_actions; }

    /// Opens the game record at `path` in the window, as Open Game does; a failure is said in a box.
    void openRecord(const QString& path);

  private:
    play::GameController m_controller;
    std::unique_ptr<window::MainWindow> m_window;
    window::GameActions* m_actions = nullptr;  // the window's
};

}  // namespace app
