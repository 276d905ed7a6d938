// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game as the program runs it: its owner and players, the window, its accessibility and commands.
#include "app/program.h"

#include "app/play_settings.h"
#include "window/access/accessible_factory.h"
#include "window/access/window_access.h"
#include "window/game_actions.h"
#include "window/game_window.h"

namespace app {

Program::Program(const play::PlayOptions& options, PlaySettings* settings) : m_controller(options) {
    // Before any control is made: naming or showing a control makes its accessible interface.
    window::access::installFactory();
    m_window = std::make_unique<window::GameWindow>(m_controller);
    window::access::attach(*m_window, m_controller);
    m_actions = new window::GameActions(*m_window, m_controller);
    if (settings != nullptr) {
        QObject::connect(m_actions, &window::GameActions::opponentChosen, m_actions,
                         [settings](play::Opponent opponent) { settings->storeOpponent(opponent); });
        QObject::connect(m_actions, &window::GameActions::levelChosen, m_actions,
                         [settings](engine::Level level) { settings->storeLevel(level); });
    }
}

Program::~Program() = default;

}  // namespace app
