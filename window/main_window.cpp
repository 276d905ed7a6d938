// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's top-level window: its title, icon and fixed frame around the menu bar and the game's form.
#include "window/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "play/game_controller.h"
#include "window/form/form_builder.h"
#include "window/form/game_window_description.h"
#include "window/game_form.h"

namespace window {

MainWindow::MainWindow(play::GameController& controller, QWidget* parent)
    : QMainWindow(parent), m_controller(controller) {
    setObjectName(QStringLiteral("MainWindow"));
    form::setUpWindow(gameWindowDescription(), this);
    m_form = new GameForm(controller, this);
    setCentralWidget(m_form);
    // A fixed single-line frame: the window is as large as what it shows, and no larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    menuBar()->setAccessibleName(QStringLiteral("Menu bar"));
}

MainWindow::~MainWindow() = default;

void MainWindow::setView(const ViewOptions& view) {
    menuBar()->setVisible(view.showMenuBar);
}

void MainWindow::placeOnScreen() {
    // Placed at its final size: a move after a change of size would place the client area, not the frame.
    layout()->activate();
    form::placeOnScreen(gameWindowDescription(), this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program; a search need not run on while it does.
    m_controller.stop();
    QMainWindow::closeEvent(event);
}

}  // namespace window
