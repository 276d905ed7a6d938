// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The commands the window offers beside the board: take back, redo, a suggestion, and the game menu.
#include "window/game_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "play/game_controller.h"
#include "window/game_window.h"

namespace window {
namespace {

QString opponentText(play::Opponent opponent) {
    switch (opponent) {
        case play::Opponent::ComputerRed:
            return QStringLiteral("The computer plays &Red");
        case play::Opponent::ComputerYellow:
            return QStringLiteral("The computer plays &Yellow");
        case play::Opponent::Person:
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

GameActions::GameActions(GameWindow& window, play::GameController& controller)
    : QObject(&window), m_window(window), m_controller(controller) {
    m_takeBack = makeAction(QStringLiteral("&Take back"), QKeySequence(QStringLiteral("Ctrl+Z")));
    m_redo = makeAction(QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    m_suggest = makeAction(QStringLiteral("&Suggest a move"), QKeySequence(Qt::Key_H));
    m_showMenu = makeAction(QStringLiteral("Game menu"), QKeySequence(QStringLiteral("Shift+F10")));
    connect(m_takeBack, &QAction::triggered, &m_controller, &play::GameController::takeBack);
    connect(m_redo, &QAction::triggered, &m_controller, &play::GameController::redo);
    connect(m_suggest, &QAction::triggered, &m_controller, &play::GameController::suggestMove);
    connect(m_showMenu, &QAction::triggered, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* at = focus != nullptr && m_window.isAncestorOf(focus) ? focus : &m_window;
        popUpMenu(at->mapToGlobal(at->rect().center()));
    });

    m_opponents = new QActionGroup(this);
    for (const play::Opponent o :
         {play::Opponent::Person, play::Opponent::ComputerRed, play::Opponent::ComputerYellow}) {
        QAction* a = m_opponents->addAction(opponentText(o));
        a->setCheckable(true);
        a->setData(int(o));
        connect(a, &QAction::triggered, this, [this, o] { chooseOpponent(o); });
    }
    m_levels = new QActionGroup(this);
    for (const engine::Level l : {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard}) {
        QAction* a = m_levels->addAction(levelText(l));
        a->setCheckable(true);
        a->setData(int(l));
        connect(a, &QAction::triggered, this, [this, l] { chooseLevel(l); });
    }

    connect(&m_controller, &play::GameController::turnChanged, this, &GameActions::update);
    m_window.installEventFilter(this);
    update();
}

GameActions::~GameActions() {
    // The menu is the window's; without its actions it has no use.
    delete m_menu;
}

QAction* GameActions::makeAction(const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(action);
    return action;
}

QAction* GameActions::action(Command command) const {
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

QAction* GameActions::opponentAction(play::Opponent opponent) const {
    for (QAction* a : m_opponents->actions()) {
        if (a->data().toInt() == int(opponent)) {
            return a;
        }
    }
    return nullptr;
}

QAction* GameActions::levelAction(engine::Level level) const {
    for (QAction* a : m_levels->actions()) {
        if (a->data().toInt() == int(level)) {
            return a;
        }
    }
    return nullptr;
}

QMenu* GameActions::menu() {
    if (m_menu) {
        return m_menu;
    }
    m_menu = new QMenu(&m_window);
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
    update();
    return m_menu;
}

void GameActions::popUpMenu(const QPoint& globalPos) {
    update();
    menu()->popup(globalPos);
}

bool GameActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::ContextMenu) {
        popUpMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GameActions::chooseOpponent(play::Opponent opponent) {
    play::PlayOptions next = m_controller.nextOptions();
    next.opponent = opponent;
    m_controller.setNextOptions(next);
    emit opponentChosen(opponent);
    update();
}

void GameActions::chooseLevel(engine::Level level) {
    play::PlayOptions next = m_controller.nextOptions();
    next.level = level;
    m_controller.setNextOptions(next);
    emit levelChosen(level);
    update();
}

void GameActions::update() {
    m_takeBack->setEnabled(m_controller.canTakeBack());
    m_redo->setEnabled(m_controller.canRedo());
    m_suggest->setEnabled(m_controller.canSuggest());
    if (QAction* a = opponentAction(m_controller.nextOptions().opponent)) {
        a->setChecked(true);
    }
    if (QAction* a = levelAction(m_controller.nextOptions().level)) {
        a->setChecked(true);
    }
}

}  // namespace window
