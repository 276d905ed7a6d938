// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's top-level window: its title, icon and fixed frame around the menu bar and the game's form.
#include "window/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenuBar>

#include "play/game_controller.h"
#include "window/best_play_line.h"
#include "window/form/font_choice.h"
#include "window/form/form_builder.h"
#include "window/form/game_window_description.h"
#include "window/game_form.h"
#include "window/move_list.h"
#include "window/texts.h"

namespace window {

MainWindow::MainWindow(play::GameController& controller, QWidget* parent)
    : QMainWindow(parent), m_controller(controller) {
    setObjectName(QStringLiteral("MainWindow"));
    form::setUpWindow(gameWindowDescription(), this);
    // The form, and beside it the move list while that is shown.
    auto* middle = new QWidget(this);
    middle->setObjectName(QStringLiteral("FormAndMoves"));
    middle->setAccessibleName(texts::formAndMovesName());
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_form = new GameForm(controller, middle);
    row->addWidget(m_form);
    m_row = row;
    setCentralWidget(middle);
    // A fixed single-line frame: the window is as large as what it shows, and no larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    menuBar()->setAccessibleName(tr("Menu bar"));
    // In the typeface of the form's own captions: the bar reads as part of the window, and costs the
    // window's start-up no font of its own. The menus that open from it follow the desktop's font.
    menuBar()->setFont(fonts::font(kCaptionFont));
}

MainWindow::~MainWindow() = default;

void MainWindow::setView(const ViewOptions& view) {
    menuBar()->setVisible(view.showMenuBar);
    m_form->setAnimatesTurns(view.animateTurns);
    m_form->setMarksMoves(view.markLastMove);
    m_form->setShowsScores(view.showScores);
    if (view.showMoveList) {
        moveList().show();
    } else if (m_moveList != nullptr) {
        m_moveList->hide();
    }
    if (view.showBestPlay && m_bestPlay == nullptr) {
        m_bestPlay = new BestPlayLine(m_controller, this);
        setStatusBar(m_bestPlay);
    } else if (!view.showBestPlay && m_bestPlay != nullptr) {
        // Gone with its thread and tables: with the option off the window is as it was without it.
        m_bestPlay = nullptr;
        setStatusBar(nullptr);
    }
}

MoveList& MainWindow::moveList() {
    // Made when first shown: a start-up without it pays nothing for it.
    if (m_moveList == nullptr) {
        m_moveList = new MoveList(m_controller, m_form->parentWidget());
        m_moveList->hide();
        m_row->addWidget(m_moveList);
    }
    return *m_moveList;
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
