// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game as the program runs it: its owner and players, the window, its accessibility and commands.
#include "app/program.h"

#include "app/play_settings.h"
#include "window/access/accessible_factory.h"
#include "window/access/window_access.h"
#include "window/controls/window_style.h"
#include "window/game_actions.h"
#include "window/game_files.h"
#include "window/game_form.h"
#include "window/main_window.h"

namespace app {

Program::Program(const play::PlayOptions& options, PlaySettings* settings) : m_controller(options) {
    // Before any control is made: naming or showing a control makes its accessible interface, and a widget
    // takes the application's style when it is made.
    window::access::installFactory();
    window::installWindowStyle();
    m_window = std::make_unique<window::MainWindow>(m_controller);
    window::access::attach(*m_window, m_controller);
    const window::ViewOptions view = settings != nullptr ? settings->storedView() : window::ViewOptions{};
    m_actions = new window::GameActions(*m_window, m_controller, view);
    m_actions->fillMenuBar(m_window->menuBar());
    m_window->setView(view);
    QObject::connect(m_actions, &window::GameActions::viewChanged, m_window.get(),
                     &window::MainWindow::setView);
    m_window->placeOnScreen();
    if (settings != nullptr) {
        QObject::connect(m_actions, &window::GameActions::viewChanged, m_actions,
                         [settings](const window::ViewOptions& shown) { settings->storeView(shown); });
        QObject::connect(m_actions, &window::GameActions::opponentChosen, m_actions,
                         [settings](play::Opponent opponent) { settings->storeOpponent(opponent); });
        QObject::connect(m_actions, &window::GameActions::levelChosen, m_actions,
                         [settings](engine::Level level) { settings->storeLevel(level); });
    }
}

Program::~Program() = default;

void Program::openRecord(const QString& path) {
    m_actions->files().openNamed(path);
}

window::GameForm& Program::form() {
    return m_window->form();
}

}  // namespace app
