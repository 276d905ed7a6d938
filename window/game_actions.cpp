// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window's commands: the game's, the opponent and strength, the View options, and their menus.
#include "window/game_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "play/game_controller.h"
#include "window/game_files.h"
#include "window/game_form.h"
#include "window/help/help.h"
#include "window/main_window.h"
#include "window/texts.h"

namespace window {
namespace {

QString opponentText(play::Opponent opponent) {
    switch (opponent) {
        case play::Opponent::ComputerRed:
            return QStringLiteral("The Computer Plays &Red");
        case play::Opponent::ComputerYellow:
            return QStringLiteral("The Computer Plays &Yellow");
        case play::Opponent::Person:
            break;
    }
    return QStringLiteral("&Another Person");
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

QString levelTip(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return QStringLiteral(
                "A computer that overlooks good moves now and then: beatable by a beginner");
        case engine::Level::Medium:
            return QStringLiteral("A computer that looks two moves ahead and sometimes settles for less");
        case engine::Level::Hard:
            break;
    }
    return QStringLiteral("The computer at its strongest, exact in the last moves of a game");
}

// A game is under way: begun and not decided.
bool underWay(const play::GameController& controller) {
    const int moves = controller.game().moveCounter();
    return moves > 0 && moves < game::kPlayableCount;
}

}  // namespace

GameActions::GameActions(MainWindow& window, play::GameController& controller, const ViewOptions& view)
    : QObject(&window), m_window(window), m_form(&window.form()), m_controller(controller), m_view(view) {
    m_newGame = makeAction(QStringLiteral("&New Game"), QKeySequence::keyBindings(QKeySequence::New),
                           QStringLiteral("Clear the board and start again, Yellow to move"));
    m_takeBack = makeAction(QStringLiteral("&Take Back"), QKeySequence::keyBindings(QKeySequence::Undo),
                            QStringLiteral("Take back your last move (against the computer, its reply too)"));
    m_redo = makeAction(QStringLiteral("&Redo"), {QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
                        QStringLiteral("Make the move taken back again"));
    m_suggest = makeAction(QStringLiteral("S&uggest a Move"), {QKeySequence(Qt::Key_H)},
                           QStringLiteral("Ring a good move for the side to move in green"));
    m_quit = makeAction(QStringLiteral("&Quit"), QKeySequence::keyBindings(QKeySequence::Quit),
                        QStringLiteral("Close the game"));
    m_files = new GameFiles(window, controller);
    m_save = makeAction(QStringLiteral("&Save Game..."), QKeySequence::keyBindings(QKeySequence::Save),
                        QStringLiteral("Keep the game in a file, to open or share later"));
    m_open = makeAction(QStringLiteral("&Open Game..."), QKeySequence::keyBindings(QKeySequence::Open),
                        QStringLiteral("Open a game kept in a file, at its last position"));
    m_copy = makeAction(QStringLiteral("&Copy Moves"), {},
                        QStringLiteral("Put the game's moves on the clipboard as text"));
    m_paste =
        makeAction(QStringLiteral("&Paste Moves"), {},
                   QStringLiteral("Play the moves on the clipboard, a move list or a whole game record"));
    connect(m_save, &QAction::triggered, m_files, &GameFiles::save);
    connect(m_open, &QAction::triggered, m_files, &GameFiles::open);
    connect(m_copy, &QAction::triggered, m_files, &GameFiles::copyMoves);
    connect(m_paste, &QAction::triggered, m_files, &GameFiles::pasteMoves);

    m_handbook = makeAction(
        QStringLiteral("Varnokel &Handbook"), QKeySequence::keyBindings(QKeySequence::HelpContents),
        QStringLiteral("How to play: the rules, the keys, the computer, records and settings"));
    m_shortcuts = makeAction(QStringLiteral("&Keyboard Shortcuts"), {},
                             QStringLiteral("Every key of the game in one table"));
    m_about =
        makeAction(QStringLiteral("&About Varnokel"), {}, QStringLiteral("The game's version and licence"));
    connect(m_handbook, &QAction::triggered, this, [this] { help::showHandbook(&m_window); });
    connect(m_shortcuts, &QAction::triggered, this, [this] { help::showKeyboardShortcuts(&m_window); });
    connect(m_about, &QAction::triggered, this, [this] { help::showAbout(&m_window); });
    m_showMenu = makeAction(QStringLiteral("Game Menu"), {QKeySequence(QStringLiteral("Shift+F10"))}, {});
    connect(m_newGame, &QAction::triggered, &m_controller, &play::GameController::newGame);
    connect(m_takeBack, &QAction::triggered, &m_controller, &play::GameController::takeBack);
    connect(m_redo, &QAction::triggered, &m_controller, &play::GameController::redo);
    connect(m_suggest, &QAction::triggered, &m_controller, &play::GameController::suggestMove);
    connect(m_quit, &QAction::triggered, &m_window, &QWidget::close);
    connect(m_showMenu, &QAction::triggered, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* at = focus != nullptr && m_window.isAncestorOf(focus) ? focus : m_form;
        popUpMenu(at->mapToGlobal(at->rect().center()));
    });

    m_opponents = new QActionGroup(this);
    for (const play::Opponent o :
         {play::Opponent::Person, play::Opponent::ComputerRed, play::Opponent::ComputerYellow}) {
        QAction* a = m_opponents->addAction(opponentText(o));
        a->setCheckable(true);
        a->setData(int(o));
        connect(a, &QAction::triggered, this, [this, o] {
            play::PlayOptions next = m_controller.nextOptions();
            next.opponent = o;
            emit opponentChosen(o);
            choose(next);
        });
    }
    m_levels = new QActionGroup(this);
    for (const engine::Level l : {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard}) {
        QAction* a = m_levels->addAction(levelText(l));
        a->setCheckable(true);
        a->setData(int(l));
        a->setStatusTip(levelTip(l));
        connect(a, &QAction::triggered, this, [this, l] {
            play::PlayOptions next = m_controller.nextOptions();
            next.level = l;
            emit levelChosen(l);
            choose(next);
        });
    }

    makeViewAction(QStringLiteral("&Animate Turning Spiders"), &ViewOptions::animateTurns,
                   QStringLiteral("Let the spiders a move turns turn briefly, so that you see what changed"));
    makeViewAction(QStringLiteral("&Mark Last Move"), &ViewOptions::markLastMove,
                   QStringLiteral("Mark the last move and the spiders it turned until the next move"));
    makeViewAction(QStringLiteral("Show Scores &During the Game"), &ViewOptions::showScores,
                   QStringLiteral("Count the spiders after every move, not only at the end"));
    makeViewAction(QStringLiteral("Move &List"), &ViewOptions::showMoveList,
                   QStringLiteral("List the game's moves beside the board; choose one to see its position"));
    // B is Show Menu Bar's.
    makeViewAction(tr("Show B&est Play"), &ViewOptions::showBestPlay,
                   tr("Say below the board how the game ends with best play, from %1 empty cells on")
                       .arg(engine::kHardSolveFrom));
    QAction* menuBar = makeViewAction(QStringLiteral("Show Menu &Bar"), &ViewOptions::showMenuBar,
                                      QStringLiteral("Show or hide the menu bar; Ctrl+M brings it back"));
    menuBar->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));

    connect(&m_controller, &play::GameController::turnChanged, this, &GameActions::update);
    m_form->installEventFilter(this);
    update();
}

GameActions::~GameActions() {
    // The menu is the window's; without its actions it has no use.
    delete m_menu;
}

QAction* GameActions::makeAction(const QString& text, const QList<QKeySequence>& shortcuts,
                                 const QString& tip) {
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setStatusTip(tip);
    // On the window itself, so that every shortcut works with the menu bar hidden too.
    m_window.addAction(action);
    return action;
}

QAction* GameActions::makeViewAction(const QString& text, bool ViewOptions::*option, const QString& tip) {
    QAction* action = makeAction(text, {}, tip);
    action->setCheckable(true);
    action->setChecked(m_view.*option);
    connect(action, &QAction::toggled, this, [this, option](bool on) {
        if (m_view.*option != on) {
            m_view.*option = on;
            emit viewChanged(m_view);
        }
    });
    m_viewActions.append(action);
    m_viewOptions.push_back(option);
    return action;
}

QAction* GameActions::action(Command command) const {
    switch (command) {
        case Command::NewGame:
            return m_newGame;
        case Command::TakeBack:
            return m_takeBack;
        case Command::Redo:
            return m_redo;
        case Command::Suggest:
            return m_suggest;
        case Command::Quit:
            return m_quit;
        case Command::SaveGame:
            return m_save;
        case Command::OpenGame:
            return m_open;
        case Command::CopyMoves:
            return m_copy;
        case Command::PasteMoves:
            return m_paste;
        case Command::Handbook:
            return m_handbook;
        case Command::KeyboardShortcuts:
            return m_shortcuts;
        case Command::About:
            return m_about;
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

QAction* GameActions::viewAction(bool ViewOptions::*option) const {
    for (std::size_t i = 0; i < m_viewOptions.size(); ++i) {
        if (m_viewOptions[i] == option) {
            return m_viewActions[qsizetype(i)];
        }
    }
    return nullptr;
}

QMenu* GameActions::opponentMenu(QWidget* parent) {
    auto* menu = new QMenu(QStringLiteral("&Opponent"), parent);
    menu->setAccessibleName(QStringLiteral("Opponent"));
    menu->addActions(m_opponents->actions());
    return menu;
}

QMenu* GameActions::strengthMenu(QWidget* parent) {
    auto* menu = new QMenu(QStringLiteral("S&trength"), parent);
    menu->setAccessibleName(QStringLiteral("Strength"));
    menu->addActions(m_levels->actions());
    return menu;
}

QMenu* GameActions::menu() {
    if (m_menu) {
        return m_menu;
    }
    m_menu = new QMenu(&m_window);
    m_menu->setTitle(QStringLiteral("Game"));
    m_menu->setAccessibleName(QStringLiteral("Game menu"));
    m_menu->addMenu(opponentMenu(m_menu));
    m_menu->addMenu(strengthMenu(m_menu));
    m_menu->addSeparator();
    m_menu->addAction(m_takeBack);
    m_menu->addAction(m_redo);
    m_menu->addSeparator();
    m_menu->addAction(m_suggest);
    update();
    return m_menu;
}

// Alt+S stays Start Game: no menu's title takes S as its mnemonic.
void GameActions::fillMenuBar(QMenuBar* bar) {
    addMenu(bar, QStringLiteral("&Game"), &GameActions::fillGameMenu);
    addMenu(bar, QStringLiteral("&Play"), &GameActions::fillPlayMenu);
    addMenu(bar, QStringLiteral("&View"), &GameActions::fillViewMenu);
    addMenu(bar, QStringLiteral("&Help"), &GameActions::fillHelpMenu);
}

QMenu* GameActions::addMenu(QMenuBar* bar, const QString& title, void (GameActions::*fill)(QMenu*)) {
    QMenu* menu = bar->addMenu(title);
    menu->setAccessibleName(QString(title).remove(u'&'));
    // Filled when first opened: the window's start-up makes only the titles.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] {
        if (menu->isEmpty()) {
            (this->*fill)(menu);
        }
        update();
    });
    return menu;
}

void GameActions::fillGameMenu(QMenu* menu) {
    menu->addAction(m_newGame);
    menu->addSeparator();
    menu->addAction(m_takeBack);
    menu->addAction(m_redo);
    menu->addAction(m_suggest);
    menu->addSeparator();
    menu->addAction(m_save);
    menu->addAction(m_open);
    menu->addAction(m_copy);
    menu->addAction(m_paste);
    menu->addSeparator();
    menu->addAction(m_quit);
}

void GameActions::fillPlayMenu(QMenu* menu) {
    menu->addMenu(opponentMenu(menu));
    menu->addMenu(strengthMenu(menu));
}

void GameActions::fillViewMenu(QMenu* menu) {
    for (QAction* a : m_viewActions) {
        if (a == viewAction(&ViewOptions::showMenuBar)) {
            menu->addSeparator();
        }
        menu->addAction(a);
    }
}

void GameActions::fillHelpMenu(QMenu* menu) {
    menu->addAction(m_handbook);
    menu->addAction(m_shortcuts);
    menu->addSeparator();
    menu->addAction(m_about);
}

void GameActions::popUpMenu(const QPoint& globalPos) {
    update();
    menu()->popup(globalPos);
}

bool GameActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_form && event->type() == QEvent::ContextMenu) {
        popUpMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GameActions::choose(const play::PlayOptions& next) {
    const bool changes = next != m_controller.options();
    m_controller.setNextOptions(next);
    update();
    if (!changes) {
        return;
    }
    if (m_controller.game().moveCounter() == 0) {
        // Nothing is lost: the choice holds at once.
        m_controller.newGame();
    } else if (underWay(m_controller)) {
        askWhenToApply(next);
    }
}

void GameActions::askWhenToApply(const play::PlayOptions& next) {
    auto* box = new QMessageBox(QMessageBox::Question, texts::applicationName(),
                                QStringLiteral("Start a new game now?"), QMessageBox::NoButton, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(QStringLiteral("%1 If you keep playing this game, it goes on as it is.")
                                .arg(texts::nextGameChoice(next)));
    // Keeping is first and the default: Return loses no game.
    QPushButton* keep = box->addButton(QStringLiteral("&Keep This Game"), QMessageBox::RejectRole);
    QPushButton* now = box->addButton(QStringLiteral("Start &New Game"), QMessageBox::AcceptRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [this, now](QAbstractButton* clicked) {
        if (clicked == now) {
            m_controller.newGame();
        }
    });
    box->open();
}

void GameActions::update() {
    m_takeBack->setEnabled(m_controller.canTakeBack());
    m_redo->setEnabled(m_controller.canRedo());
    m_suggest->setEnabled(m_controller.canSuggest());
    m_copy->setEnabled(m_controller.history().movesMade() > 0);
    if (QAction* a = opponentAction(m_controller.nextOptions().opponent)) {
        a->setChecked(true);
    }
    if (QAction* a = levelAction(m_controller.nextOptions().level)) {
        a->setChecked(true);
    }
    for (std::size_t i = 0; i < m_viewOptions.size(); ++i) {
        m_viewActions[qsizetype(i)]->setChecked(m_view.*m_viewOptions[i]);
    }
}

}  // namespace window
