// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the menu bar and its commands: the menus, when each command applies, the shortcuts with the menu
// bar hidden, the question a change of opponent asks in the middle of a game, and the View options stored.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/play_settings.h"
#include "app/program.h"
#include "box_answerer.h"
#include "play/game_controller.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window/main_window.h"
#include "window_clicks.h"

using window::GameActions;
using Command = window::GameActions::Command;

Q_DECLARE_METATYPE(play::Opponent)

namespace {

QStringList titles(const QMenuBar* bar) {
    QStringList names;
    for (const QAction* a : bar->actions()) {
        names << a->text();
    }
    return names;
}

}  // namespace

class TestWindowMenus : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarTitles();
    void menusFilledWhenFirstOpened();
    void commandsApplyWhenTheyCan();
    void shortcutsWithTheMenuBarHidden();
    void changeOfOpponent_data();
    void changeOfOpponent();
    void viewOptionsStored();
    void hiddenMenuBarLeavesTheFormAlone();

  private:
    void start();
    QAction* command(Command c) const { return m_program->actions().action(c); }
    play::GameController& game() const { return m_program->controller(); }
    void key(const QKeySequence& sequence) {
        QTest::keySequence(m_program->window().windowHandle(), sequence);
    }
    void playMoves(int moves);

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<app::PlaySettings> m_settings;
    std::unique_ptr<app::Program> m_program;
};

void TestWindowMenus::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestWindowMenus::init() {
    m_file = m_dir.filePath(QStringLiteral("%1.conf").arg(QTest::currentTestFunction()));
    QFile::remove(m_file);
}

void TestWindowMenus::cleanup() {
    m_program.reset();
    m_settings.reset();
}

void TestWindowMenus::start() {
    m_program.reset();
    m_settings = std::make_unique<app::PlaySettings>(m_file, nullptr);
    m_program = std::make_unique<app::Program>(m_settings->stored(), m_settings.get());
    m_program->window().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_program->window()));
}

void TestWindowMenus::playMoves(int moves) {
    for (game::CellIndex i = game::kFirstPlayable; moves > 0 && i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i) && game().game().isEmpty(i)) {
            window_clicks::clickCell(m_program->form(), i);
            --moves;
        }
    }
}

// Game, Play, View and Help stand above the form, each with its mnemonic; none takes S, which Start Game
// keeps.
void TestWindowMenus::menuBarTitles() {
    start();
    QMenuBar* bar = m_program->window().menuBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(titles(bar), (QStringList{"&Game", "&Play", "&View", "&Help"}));
    for (const QAction* a : bar->actions()) {
        QVERIFY(!a->text().contains(QStringLiteral("&S"), Qt::CaseInsensitive));
        QVERIFY(!a->menu()->accessibleName().isEmpty());
    }
    // Alt+S still presses Start Game, with the menu bar shown.
    playMoves(3);
    key(QKeySequence(QStringLiteral("Alt+S")));
    QTRY_COMPARE(game().game().moveCounter(), 0);
}

// A menu is empty until it is first opened, then holds its commands with their shortcuts and tips.
void TestWindowMenus::menusFilledWhenFirstOpened() {
    start();
    QMenuBar* bar = m_program->window().menuBar();
    QMenu* gameMenu = bar->actions().at(0)->menu();
    QMenu* view = bar->actions().at(2)->menu();
    QVERIFY(gameMenu->isEmpty());
    QVERIFY(view->isEmpty());
    key(QKeySequence(QStringLiteral("Alt+G")));
    QTRY_VERIFY(gameMenu->isVisible());
    QVERIFY(gameMenu->actions().contains(command(Command::NewGame)));
    QVERIFY(gameMenu->actions().contains(command(Command::TakeBack)));
    QVERIFY(gameMenu->actions().contains(command(Command::Quit)));
    gameMenu->close();
    emit view->aboutToShow();
    QVERIFY(view->actions().contains(m_program->actions().viewAction(&window::ViewOptions::showMenuBar)));
    for (QAction* a : gameMenu->actions()) {
        QVERIFY2(a->isSeparator() || !a->statusTip().isEmpty(), qPrintable(a->text()));
    }
    QCOMPARE(command(Command::NewGame)->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(command(Command::TakeBack)->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(command(Command::Quit)->shortcut(), QKeySequence(QKeySequence::Quit));
}

// Take Back, Redo and Suggest a Move are enabled exactly while they can be carried out.
void TestWindowMenus::commandsApplyWhenTheyCan() {
    start();
    BoxAnswerer boxes;
    qApp->installEventFilter(&boxes);
    QVERIFY(command(Command::NewGame)->isEnabled());
    QVERIFY(!command(Command::TakeBack)->isEnabled());
    QVERIFY(!command(Command::Redo)->isEnabled());
    QVERIFY(command(Command::Suggest)->isEnabled());
    playMoves(2);
    QVERIFY(command(Command::TakeBack)->isEnabled());
    QVERIFY(!command(Command::Redo)->isEnabled());
    command(Command::TakeBack)->trigger();
    QCOMPARE(game().game().moveCounter(), 1);
    QVERIFY(command(Command::Redo)->isEnabled());
    command(Command::Redo)->trigger();
    QCOMPARE(game().game().moveCounter(), 2);
    QVERIFY(!command(Command::Redo)->isEnabled());
    // At the end of a game nothing is left to suggest.
    playMoves(98);
    QTRY_VERIFY(!game().resultPending());
    QCOMPARE(game().game().moveCounter(), 100);
    QVERIFY(!command(Command::Suggest)->isEnabled());
    QVERIFY(command(Command::TakeBack)->isEnabled());
    command(Command::NewGame)->trigger();
    QCOMPARE(game().game().moveCounter(), 0);
    QVERIFY(!command(Command::TakeBack)->isEnabled());
    qApp->removeEventFilter(&boxes);
}

// With the menu bar hidden every shortcut still works, and Ctrl+M brings the menu bar back.
void TestWindowMenus::shortcutsWithTheMenuBarHidden() {
    start();
    QMainWindow& window = m_program->window();
    key(QKeySequence(QStringLiteral("Ctrl+M")));
    QVERIFY(!window.menuBar()->isVisible());
    QTRY_COMPARE(window.size(), QSize(778, 642));
    playMoves(2);
    key(QKeySequence(QKeySequence::Undo));
    QCOMPARE(game().game().moveCounter(), 1);
    key(QKeySequence(QKeySequence::New));
    QCOMPARE(game().game().moveCounter(), 0);
    key(QKeySequence(QStringLiteral("Ctrl+M")));
    QVERIFY(window.menuBar()->isVisible());
    QTRY_COMPARE(window.size(), QSize(778, 642 + window.menuBar()->height()));
}

void TestWindowMenus::changeOfOpponent_data() {
    QTest::addColumn<int>("moves");       // made before the change
    QTest::addColumn<QString>("answer");  // the button pressed, if a box asks
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("newGame");  // the computer plays from now on
    QTest::newRow("before the first move") << 0 << QString() << false << true;
    QTest::newRow("in the middle, a new game now") << 3 << QStringLiteral("Start New Game") << true << true;
    QTest::newRow("in the middle, this game kept") << 3 << QStringLiteral("Keep This Game") << true << false;
    QTest::newRow("after the end") << 100 << QString() << false << false;
}

// A change of opponent before the first move holds at once; in the middle of a game one box asks whether to
// start a new game with it or to keep the game; after the end it waits for the next game.
void TestWindowMenus::changeOfOpponent() {
    QFETCH(int, moves);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, newGame);
    start();
    game().setReplyDelay(std::chrono::milliseconds(0));
    engine::Budget small;
    small.nodes = 3000;
    game().setBudget(small);
    {
        BoxAnswerer results;
        qApp->installEventFilter(&results);
        playMoves(moves);
        QTRY_VERIFY(!game().resultPending());
        qApp->removeEventFilter(&results);
    }
    ButtonPresser presser(answer.isEmpty() ? QStringLiteral("none") : answer);
    m_program->actions().opponentAction(play::Opponent::ComputerRed)->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(presser.texts.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(
            presser.texts.first(),
            QStringLiteral("Start a new game now?|From the next game on, the computer plays Red at Medium. "
                           "If you keep playing this game, it goes on as it is."));
    }
    QVERIFY(m_program->actions().opponentAction(play::Opponent::ComputerRed)->isChecked());
    QCOMPARE(game().nextOptions().opponent, play::Opponent::ComputerRed);
    QCOMPARE(game().options().opponent, newGame ? play::Opponent::ComputerRed : play::Opponent::Person);
    QCOMPARE(game().game().moveCounter(), newGame ? 0 : moves);
    if (newGame) {
        // Yellow is the person's; once it has moved, the computer answers.
        playMoves(1);
        QTRY_COMPARE_WITH_TIMEOUT(game().game().moveCounter(), 2, 30000);
    }
}

// Each View option is stored when it changes and read again at the next start, menu bar included.
void TestWindowMenus::viewOptionsStored() {
    start();
    GameActions& actions = m_program->actions();
    actions.viewAction(&window::ViewOptions::animateTurns)->trigger();
    actions.viewAction(&window::ViewOptions::showScores)->trigger();
    actions.viewAction(&window::ViewOptions::showMenuBar)->trigger();
    const window::ViewOptions changed = actions.view();
    QVERIFY(!changed.animateTurns && changed.showScores && !changed.showMenuBar && changed.markLastMove);
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("animate=false") && text.contains("scores=true") && text.contains("menubar=false"),
             text.constData());
    start();
    QCOMPARE(m_program->actions().view(), changed);
    QVERIFY(!m_program->window().menuBar()->isVisible());
    // The form shows what the options say.
    QVERIFY(!m_program->form().animatesTurns());
    QVERIFY(m_program->form().showsScores());
    QVERIFY(m_program->form().marksMoves());
    QVERIFY(!m_program->actions().viewAction(&window::ViewOptions::animateTurns)->isChecked());
}

// With the menu bar hidden the window is the form alone: its size, and every pixel it shows.
void TestWindowMenus::hiddenMenuBarLeavesTheFormAlone() {
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nmenubar=false\n");
    file.close();
    start();
    QMainWindow& window = m_program->window();
    QVERIFY(!window.menuBar()->isVisible());
    QCOMPARE(window.size(), QSize(778, 642));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage form = m_program->form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(whole.size(), form.size());
    QVERIFY(whole == form);
}

QTEST_MAIN(TestWindowMenus)
#include "tst_window_menus.moc"
