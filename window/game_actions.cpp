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
#include "window/analysis/analysis_window.h"
#include "window/game_files.h"
#include "window/game_form.h"
#include "window/help/help.h"
#include "window/main_window.h"
#include "window/texts.h"

namespace window {
namespace {

// The last case leaves the switch instead of returning, so that the function has a result on every
// path while the switch, having no default, still lets a compiler warn of an opponent added later.
QString opponentText(play::Opponent opponent) {
    switch (opponent) {
        case play::Opponent::ComputerRed:
            return GameActions::tr("The Computer Plays &Red");
        case play::Opponent::ComputerYellow:
            return GameActions::tr("The Computer Plays &Yellow");
        case play::Opponent::Person:
            break;
    }
    return GameActions::tr("&Another Person");
}

QString levelText(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return GameActions::tr("&Easy");
        case engine::Level::Medium:
            return GameActions::tr("&Medium");
        case engine::Level::Hard:
            break;
    }
    return GameActions::tr("&Hard");
}

QString levelTip(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return GameActions::tr(
                "A computer that overlooks good moves now and then: beatable by a beginner");
        case engine::Level::Medium:
            return GameActions::tr("A computer that looks two moves ahead and sometimes settles for less");
        case engine::Level::Hard:
            break;
    }
    return GameActions::tr("The computer at its strongest, exact in the last moves of a game");
}

// A menu's title as assistive tools read it, without its access key: "&Game" is "Game", and a translation
// that marks the key after the word, "ゲーム(&G)", is "ゲーム".
QString withoutAccessKey(QString title) {
    // "ゲーム(&G)" has 7 characters: the bracket is at index 3, the ampersand at 4, and chopping 4
    // leaves the word. A title that is nothing but "(&G)" is too short for this branch, so that it
    // never ends up empty.
    if (title.size() > 4 && title.endsWith(u')') && title[title.size() - 4] == u'(' &&
        title[title.size() - 3] == u'&') {
        title.chop(4);
        return title.trimmed();
    }
    return title.remove(u'&');
}

// A game is under way: begun and not decided.
bool underWay(const play::GameController& controller) {
    // No moves and a full board both give false. choose() tells these two apart by its own test
    // for 0, made before it calls this.
    const int moves = controller.game().moveCounter();
    return moves > 0 && moves < game::kPlayableCount;
}

}  // namespace

// The window is the parent and so owns this object. The controller must outlive it: every command
// and every update() goes to it. m_view is a copy of the options passed in, so later changes reach
// others through viewChanged() alone.
GameActions::GameActions(MainWindow& window, play::GameController& controller, const ViewOptions& view)
    : QObject(&window), m_window(window), m_form(&window.form()), m_controller(controller), m_view(view) {
    // keyBindings() gives the platform's own keys for a standard command, which may be several or
    // none; the action takes the whole list.
    m_newGame = makeAction(tr("&New Game"), QKeySequence::keyBindings(QKeySequence::New),
                           tr("Clear the board and start again, Yellow to move"));
    m_takeBack = makeAction(tr("&Take Back"), QKeySequence::keyBindings(QKeySequence::Undo),
                            tr("Take back your last move (against the computer, its reply too)"));
    m_redo = makeAction(tr("&Redo"), {QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
                        tr("Make the move taken back again"));
    m_suggest = makeAction(tr("S&uggest a Move"), {QKeySequence(Qt::Key_H)},
                           tr("Ring a good move for the side to move in green"));
    m_quit = makeAction(tr("&Quit"), QKeySequence::keyBindings(QKeySequence::Quit), tr("Close the game"));
    // Made before the four file and clipboard actions are connected, since it is the receiver of
    // their signals.
    m_files = new GameFiles(window, controller);
    m_save = makeAction(tr("&Save Game..."), QKeySequence::keyBindings(QKeySequence::Save),
                        tr("Keep the game in a file, to open or share later"));
    m_open = makeAction(tr("&Open Game..."), QKeySequence::keyBindings(QKeySequence::Open),
                        tr("Open a game kept in a file, at its last position"));
    m_copy = makeAction(tr("&Copy Moves"), {}, tr("Put the game's moves on the clipboard as text"));
    m_paste = makeAction(tr("&Paste Moves"), {},
                         tr("Play the moves on the clipboard, a move list or a whole game record"));
    connect(m_save, &QAction::triggered, m_files, &GameFiles::save);
    connect(m_open, &QAction::triggered, m_files, &GameFiles::open);
    connect(m_copy, &QAction::triggered, m_files, &GameFiles::copyMoves);
    connect(m_paste, &QAction::triggered, m_files, &GameFiles::pasteMoves);
    m_analyse = makeAction(tr("&Analyse Game"), {},
                           tr("Work out what every move of the game was worth, and show the costliest"));
    connect(m_analyse, &QAction::triggered, this,
            [this] { analysis::showAnalysis(m_controller, &m_window); });

    m_handbook = makeAction(tr("Varnokel &Handbook"), QKeySequence::keyBindings(QKeySequence::HelpContents),
                            tr("How to play: the rules, the keys, the computer, records and settings"));
    m_shortcuts = makeAction(tr("&Keyboard Shortcuts"), {}, tr("Every key of the game in one table"));
    m_about = makeAction(tr("&About Varnokel"), {}, tr("The game's version and licence"));
    connect(m_handbook, &QAction::triggered, this, [this] { help::showHandbook(&m_window); });
    connect(m_shortcuts, &QAction::triggered, this, [this] { help::showKeyboardShortcuts(&m_window); });
    connect(m_about, &QAction::triggered, this, [this] { help::showAbout(&m_window); });
    // This action is put in none of the menus; it is there for its key, which opens the pop-up
    // menu without a mouse.
    m_showMenu = makeAction(tr("Game Menu"), {QKeySequence(QStringLiteral("Shift+F10"))}, {});
    connect(m_newGame, &QAction::triggered, &m_controller, &play::GameController::newGame);
    connect(m_takeBack, &QAction::triggered, &m_controller, &play::GameController::takeBack);
    connect(m_redo, &QAction::triggered, &m_controller, &play::GameController::redo);
    connect(m_suggest, &QAction::triggered, &m_controller, &play::GameController::suggestMove);
    connect(m_quit, &QAction::triggered, &m_window, &QWidget::close);
    connect(m_showMenu, &QAction::triggered, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        // The menu opens over the middle of the focused widget, so that it appears where a
        // keyboard user is working. With no focus, or focus outside this window's children, it
        // opens over the middle of the form.
        const QWidget* at = focus != nullptr && m_window.isAncestorOf(focus) ? focus : m_form;
        popUpMenu(at->mapToGlobal(at->rect().center()));
    });

    // An action group is exclusive unless told otherwise: checking one opponent unchecks the one
    // before.
    m_opponents = new QActionGroup(this);
    for (const play::Opponent o :
         {play::Opponent::Person, play::Opponent::ComputerRed, play::Opponent::ComputerYellow}) {
        QAction* a = m_opponents->addAction(opponentText(o));
        a->setCheckable(true);
        // The value by which opponentAction() finds this action again.
        a->setData(int(o));
        // Connected to triggered, not toggled: setChecked() in update() does not emit triggered,
        // so showing the current choice can't be mistaken for making one. Choosing the entry
        // already checked does emit it, and choose() copes with that.
        connect(a, &QAction::triggered, this, [this, o] {
            // Starts from the options waiting for the next game, not from those of the game on the
            // board. Whoever picks Hard during a game and then the computer as Red gets both;
            // starting from options() would drop the first choice.
            play::PlayOptions next = m_controller.nextOptions();
            next.opponent = o;
            // Emitted before choose(), which may start a new game or open a question, so listeners
            // know the choice by then.
            emit opponentChosen(o);
            choose(next);
        });
    }
    // Works as the opponents' group does, with the level in the action's data for levelAction().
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

    // The order of these calls is the order of the View menu, which fillViewMenu() takes from the
    // list they build.
    makeViewAction(tr("&Animate Turning Spiders"), &ViewOptions::animateTurns,
                   tr("Let the spiders a move turns turn briefly, so that you see what changed"));
    makeViewAction(tr("&Mark Last Move"), &ViewOptions::markLastMove,
                   tr("Mark the last move and the spiders it turned until the next move"));
    makeViewAction(tr("Show Scores &During the Game"), &ViewOptions::showScores,
                   tr("Count the spiders after every move, not only at the end"));
    makeViewAction(tr("Move &List"), &ViewOptions::showMoveList,
                   tr("List the game's moves beside the board; choose one to see its position"));
    // B is Show Menu Bar's.
    makeViewAction(tr("Show B&est Play"), &ViewOptions::showBestPlay,
                   tr("Say below the board how the game ends with best play, from %1 empty cells on")
                       .arg(engine::kHardSolveFrom));
    // Kept last, because fillViewMenu() puts a separator just before it to set it apart from the
    // options of the board.
    QAction* menuBar = makeViewAction(tr("Show Menu &Bar"), &ViewOptions::showMenuBar,
                                      tr("Show or hide the menu bar; Ctrl+M brings it back"));
    // makeViewAction() gives its actions no keys, so this one's is added afterwards.
    menuBar->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));

    // Whether moves can be taken back, redone or suggested changes with the turn.
    connect(&m_controller, &play::GameController::turnChanged, this, &GameActions::update);
    // Lets eventFilter() see the form's context menu requests without the form knowing of this
    // class.
    m_form->installEventFilter(this);
    // Has to come last: update() uses the command actions, both groups and the list of view
    // actions without checking that they exist.
    update();
}

GameActions::~GameActions() {
    // The menu is the window's; without its actions it has no use.
    delete m_menu;
}

// The action belongs to this object, while the window merely lists it. A caller has only to
// connect it; a command with no key passes an empty list.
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

// The option is named by a pointer to member, so one function serves every check mark: the same
// pointer reads the starting state, stores a change and finds the action again in viewAction().
QAction* GameActions::makeViewAction(const QString& text, bool ViewOptions::*option, const QString& tip) {
    QAction* action = makeAction(text, {}, tip);
    action->setCheckable(true);
    // Set before the connection is made, so that the starting state is not announced as a change.
    action->setChecked(m_view.*option);
    connect(action, &QAction::toggled, this, [this, option](bool on) {
        // toggled also fires when update() sets the check mark from m_view. The two are equal
        // then, and nothing is emitted; without this test a mere refresh would be reported as a
        // choice.
        if (m_view.*option != on) {
            m_view.*option = on;
            emit viewChanged(m_view);
        }
    });
    // The two lists run in parallel: entry i of one belongs to entry i of the other. viewAction()
    // and update() rely on it, so add to both or to neither.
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
        case Command::AnalyseGame:
            return m_analyse;
        case Command::Handbook:
            return m_handbook;
        case Command::KeyboardShortcuts:
            return m_shortcuts;
        case Command::About:
            return m_about;
        case Command::ShowMenu:
            break;
    }
    // ShowMenu arrives here by its break, so each command has an action to return.
    return m_showMenu;
}

// Searches by the number stored in the action's data. Null when no action carries it, which
// update() checks for before setting a check mark.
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
    // Pointers to members can be compared for equality but not ordered, hence a plain search
    // through the list rather than a sorted map.
    for (std::size_t i = 0; i < m_viewOptions.size(); ++i) {
        if (m_viewOptions[i] == option) {
            return m_viewActions[qsizetype(i)];
        }
    }
    return nullptr;
}

// Makes a new menu on each call, owned by the parent, since both the pop-up menu and the menu bar
// need one. The actions in them are the same objects, so a check mark set through one menu shows
// in the other.
QMenu* GameActions::opponentMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("&Opponent"), parent);
    menu->setAccessibleName(tr("Opponent"));
    menu->addActions(m_opponents->actions());
    return menu;
}

QMenu* GameActions::strengthMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("S&trength"), parent);
    menu->setAccessibleName(tr("Strength"));
    menu->addActions(m_levels->actions());
    return menu;
}

// Built on the first call and kept. Later calls return it as it is; the states shown in it change
// through its actions, not by building it again.
QMenu* GameActions::menu() {
    if (m_menu) {
        return m_menu;
    }
    m_menu = new QMenu(&m_window);
    m_menu->setTitle(tr("Game"));
    m_menu->setAccessibleName(tr("Game menu"));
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
    //: A menu bar title; its access key must not be the one of the window's Start Game button.
    addMenu(bar, tr("&Game"), &GameActions::fillGameMenu);
    //: A menu bar title; its access key must not be the one of the window's Start Game button.
    addMenu(bar, tr("&Play"), &GameActions::fillPlayMenu);
    //: A menu bar title; its access key must not be the one of the window's Start Game button.
    addMenu(bar, tr("&View"), &GameActions::fillViewMenu);
    //: A menu bar title; its access key must not be the one of the window's Start Game button.
    addMenu(bar, tr("&Help"), &GameActions::fillHelpMenu);
}

QMenu* GameActions::addMenu(QMenuBar* bar, const QString& title, void (GameActions::*fill)(QMenu*)) {
    QMenu* menu = bar->addMenu(title);
    menu->setAccessibleName(withoutAccessKey(title));
    // Filled when first opened: the window's start-up makes only the titles.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] {
        // An empty menu is one not filled yet. The test keeps a second opening from adding every
        // entry again, so a fill function has to add at least one visible action.
        if (menu->isEmpty()) {
            (this->*fill)(menu);
        }
        // Runs at every opening, not just the first, so that the entries are enabled by the state
        // of the game at that moment.
        update();
    });
    return menu;
}

void GameActions::fillGameMenu(QMenu* menu) {
    // These are the very actions the pop-up menu uses, so enabling or disabling one in update()
    // holds for both menus and for its key.
    menu->addAction(m_newGame);
    menu->addSeparator();
    menu->addAction(m_takeBack);
    menu->addAction(m_redo);
    menu->addAction(m_suggest);
    menu->addAction(m_analyse);
    menu->addSeparator();
    menu->addAction(m_save);
    menu->addAction(m_open);
    menu->addAction(m_copy);
    menu->addAction(m_paste);
    menu->addSeparator();
    menu->addAction(m_quit);
}

void GameActions::fillPlayMenu(QMenu* menu) {
    // The submenus get this menu as their parent and are deleted with it.
    menu->addMenu(opponentMenu(menu));
    menu->addMenu(strengthMenu(menu));
}

void GameActions::fillViewMenu(QMenu* menu) {
    for (QAction* a : m_viewActions) {
        // Found by its option rather than by its position, so the separator stays with it when
        // other options are added.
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
    // A child of the form that does not handle the request passes it on to its parent, so a right
    // click on such a child opens the menu too. The event type is checked first, as the cast below
    // depends on it.
    if (watched == m_form && event->type() == QEvent::ContextMenu) {
        popUpMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        // Stops the event here; the form itself does not get to handle it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GameActions::choose(const play::PlayOptions& next) {
    // Compared with the game on the board, and before the choice is stored. In a game against
    // Easy, picking Hard makes this true; picking Easy again makes it false, and the choice goes
    // back without a question.
    const bool changes = next != m_controller.options();
    // Stored even when nothing differs from the current game, because it may have to replace an
    // earlier choice still waiting.
    m_controller.setNextOptions(next);
    // Moves the check marks to the stored choice, whatever is decided below about when it applies.
    update();
    if (!changes) {
        return;
    }
    // Three cases: an untouched board starts again at once, a game under way asks first, and a
    // finished game does neither, leaving the choice to wait for the next new game.
    if (m_controller.game().moveCounter() == 0) {
        // Nothing is lost: the choice holds at once.
        m_controller.newGame();
    } else if (underWay(m_controller)) {
        askWhenToApply(next);
    }
}

// Asks only when the choice is to apply. choose() has already stored it with the controller, so
// keeping the game needs no further step and does not undo it.
void GameActions::askWhenToApply(const play::PlayOptions& next) {
    auto* box = new QMessageBox(QMessageBox::Question, texts::applicationName(), tr("Start a new game now?"),
                                QMessageBox::NoButton, &m_window);
    // The box outlives this function, as open() returns at once; it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(
        tr("%1 If you keep playing this game, it goes on as it is.").arg(texts::nextGameChoice(next)));
    // Keeping is first and the default: Return loses no game.
    QPushButton* keep = box->addButton(tr("&Keep This Game"), QMessageBox::RejectRole);
    QPushButton* now = box->addButton(tr("Start &New Game"), QMessageBox::AcceptRole);
    box->setDefaultButton(keep);
    // Escape and the box's close button count as keeping the game too.
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [this, now](QAbstractButton* clicked) {
        // Told apart by the button itself, not by its text, which is translated. Any other answer
        // leaves the game alone.
        if (clicked == now) {
            m_controller.newGame();
        }
    });
    // Blocks input to the window but does not wait here, so the answer comes through buttonClicked
    // above, after this function and choose() have returned.
    box->open();
}

// Brings every action into line with the controller and m_view. It changes neither of them, so it
// can be called at any time once the constructor has made the actions, and as often as needed.
void GameActions::update() {
    m_takeBack->setEnabled(m_controller.canTakeBack());
    m_redo->setEnabled(m_controller.canRedo());
    m_suggest->setEnabled(m_controller.canSuggest());
    m_copy->setEnabled(m_controller.history().movesMade() > 0);
    m_analyse->setEnabled(m_controller.lineLength() > 0);
    // Shows the choice for the next game, which may differ from the opponent in the game on the
    // board. Checking it unchecks the others in its group.
    if (QAction* a = opponentAction(m_controller.nextOptions().opponent)) {
        a->setChecked(true);
    }
    if (QAction* a = levelAction(m_controller.nextOptions().level)) {
        a->setChecked(true);
    }
    for (std::size_t i = 0; i < m_viewOptions.size(); ++i) {
        // Setting a check mark to its option's own value passes the test in makeViewAction()
        // silently, so this loop emits no viewChanged().
        m_viewActions[qsizetype(i)]->setChecked(m_view.*m_viewOptions[i]);
    }
}

}  // namespace window
