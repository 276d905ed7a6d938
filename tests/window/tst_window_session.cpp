// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game against the computer through the window: its replies, take back and redo, hints,
// cancelling, the menu and the choices it remembers.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <random>
#include <vector>

#include "app/play_settings.h"
#include "app/program.h"
#include "box_answerer.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "play/computer_player.h"
#include "play/game_controller.h"
#include "search_budgets.h"
#include "window/controls/cell_mark.h"
#include "window/controls/image_control.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window_clicks.h"
#include "window_shown.h"

using play::Opponent;
using play::PlayOptions;
using window::GameForm;
using window::ImageControl;
using window::PictureRef;

Q_DECLARE_METATYPE(play::Opponent)

namespace {

using search_budgets::kPatience;

// The cells that are filled differently in two games.
QString boardDifference(const game::Game& a, const game::Game& b) {
    QStringList cells;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (a.content(i) != b.content(i)) {
            cells << QString::number(i);
        }
    }
    return cells.join(u' ');
}

}  // namespace

class TestWindowSession : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void computerAnswers_data();
    void computerAnswers();
    void replyWaitsForTheDelay();
    void boardLockedWhileThinking();
    void startGameCancels_data();
    void startGameCancels();
    void closingCancels();
    void takeBackAndRedo_data();
    void takeBackAndRedo();
    void resultAgainAfterTakeBack_data();
    void resultAgainAfterTakeBack();
    void suggestMove();
    void menuOpens_data();
    void menuOpens();
    void menuChoicesApplyNextGame();
    void twoPeopleNeedNoEngine();
    void randomPlayWithTakeBacks_data();
    void randomPlayWithTakeBacks();

  private:
    void start(const PlayOptions& options);
    void clickCell(int i) { window_clicks::clickCell(*m_form, i); }
    void clickStart() {
        window_clicks::clickAt(*m_form,
                               window_clicks::centreIn(m_form, m_form->controls().widget(u"Command1")));
    }
    void key(const QKeySequence& sequence) { QTest::keySequence(m_form->window()->windowHandle(), sequence); }
    // The first of `preferred` that is still empty (the computer may have taken one), else any empty cell.
    int freeCell(std::initializer_list<int> preferred) const {
        for (const int i : preferred) {
            if (m_form->game().isEmpty(game::CellIndex(i))) {
                return i;
            }
        }
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            if (game::isPlayable(i) && m_form->game().isEmpty(i)) {
                return i;
            }
        }
        return -1;
    }
    play::GameController& game() const { return m_program->controller(); }
    bool waitForComputer() {
        return QTest::qWaitFor([this] { return !game().awaitsOtherPlayer(); }, kPatience);
    }
    // The engine's move for the window's game, found apart from the window.
    game::CellIndex expectedMove(const game::Game& game) const {
        engine::Engine engine;
        return engine.search(engine::Position::fromGame(game), search_budgets::small()).move;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<app::PlaySettings> m_stored;
    std::unique_ptr<app::Program> m_program;
    window::GameForm* m_form = nullptr;
    BoxAnswerer m_boxes;
};

void TestWindowSession::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestWindowSession::init() {
    qApp->installEventFilter(&m_boxes);
    m_boxes.answered = 0;
    const QString file = m_dir.filePath(QStringLiteral("%1.conf").arg(QTest::currentTestFunction()));
    QFile::remove(file);
    m_stored = std::make_unique<app::PlaySettings>(file, nullptr);
}

void TestWindowSession::cleanup() {
    m_form = nullptr;
    m_program.reset();
    m_stored.reset();
    qApp->removeEventFilter(&m_boxes);
}

void TestWindowSession::start(const PlayOptions& options) {
    m_program = std::make_unique<app::Program>(options, m_stored.get());
    m_form = &m_program->form();
    game().setReplyDelay(std::chrono::milliseconds(0));
    game().setBudget(search_budgets::small());
    m_form->window()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
}

void TestWindowSession::computerAnswers_data() {
    QTest::addColumn<Opponent>("opponent");
    QTest::newRow("the computer plays Red") << Opponent::ComputerRed;
    QTest::newRow("the computer plays Yellow and moves first") << Opponent::ComputerYellow;
}

// The person's move and the computer's reply, through the window: the reply is the engine's move for the
// position, shown as a click shows a move (cell, Image4, the cell's cursor), and marked as the person's
// move was until the next move.
void TestWindowSession::computerAnswers() {
    QFETCH(Opponent, opponent);
    start({opponent, engine::Level::Medium});
    const game::Side computer = opponent == Opponent::ComputerRed ? game::Side::Red : game::Side::Yellow;
    const PictureRef personPicture =
        m_form->controls()
            .get<ImageControl>(computer == game::Side::Red ? u"Image1" : u"Image3",
                               computer == game::Side::Red ? 0 : -1)
            ->picture();

    for (const int preferred : {50, 64, 100}) {
        QVERIFY(waitForComputer());
        const int personMove = freeCell({preferred});
        QCOMPARE(m_form->game().sideToMove(), game::opponent(computer));
        game::Game expected = m_form->game();
        QVERIFY(!expected.clickCell(game::CellIndex(personMove)).cells().empty());
        const game::CellIndex reply = expectedMove(expected);
        QVERIFY(expected.isEmpty(reply));
        expected.clickCell(reply);

        clickCell(personMove);
        QCOMPARE(m_form->lastMoveMark(), std::optional(game::CellIndex(personMove)));
        QVERIFY(waitForComputer());
        QVERIFY2(boardDifference(m_form->game(), expected).isEmpty(),
                 qPrintable(boardDifference(m_form->game(), expected)));
        QCOMPARE(m_form->game().moveCounter(), expected.moveCounter());
        QCOMPARE(m_form->controls().get<ImageControl>(u"Image4")->picture(), personPicture);
        QCOMPARE(m_form->cell(reply)->mouseIcon(), personPicture);
        QCOMPARE(m_form->lastMoveMark(), std::optional(reply));
        QVERIFY(m_form->boardTakesMoves());
    }
}

// The reply is found long before the delay is over, and waits for it.
void TestWindowSession::replyWaitsForTheDelay() {
    start({Opponent::ComputerRed, engine::Level::Medium});
    game().setReplyDelay(std::chrono::hours(1));
    clickCell(50);
    QTRY_VERIFY_WITH_TIMEOUT(
        game().computer() != nullptr && game().searchWorker().started() && !game().computer()->thinking(),
        kPatience);
    QVERIFY(game().awaitsOtherPlayer());
    QCOMPARE(m_form->game().moveCounter(), 1);
    QVERIFY(!m_form->boardTakesMoves());
}

// While the computer thinks, clicks and keys on the board change nothing.
void TestWindowSession::boardLockedWhileThinking() {
    start({Opponent::ComputerRed, engine::Level::Medium});
    game().setBudget(search_budgets::endless());
    clickCell(50);
    QTRY_VERIFY_WITH_TIMEOUT(game().searchWorker().searching(), kPatience);
    const Shown thinking = Shown::of(*m_form);
    clickCell(51);
    QCOMPARE(m_form->game().moveCounter(), 1);
    game().person().choose(52);
    QCOMPARE(m_form->game().moveCounter(), 1);
    // Nor does the key that places a spider from the board's focus cell.
    QWidget* board = m_form->controls().widget(u"Frame1");
    board->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(board->hasFocus());
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();  // a key's placing comes with the next turn of the event loop
    QCOMPARE(m_form->game().moveCounter(), 1);
    QVERIFY(Shown::of(*m_form).pictures == thinking.pictures);
    QVERIFY(game().searchWorker().searching());
    // Once the computer is to move no longer, the same key places a spider.
    clickStart();
    board->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(board->hasFocus());
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_Space);
    QTRY_COMPARE(m_form->game().moveCounter(), 1);
}

void TestWindowSession::startGameCancels_data() {
    QTest::addColumn<bool>("searching");  // else the move is found and waits for its delay
    QTest::newRow("during the search") << true;
    QTest::newRow("while the move waits for its delay") << false;
}

// Start Game ends the search at once and forgets the move; the new game starts with the person to move.
void TestWindowSession::startGameCancels() {
    QFETCH(bool, searching);
    start({Opponent::ComputerRed, engine::Level::Medium});
    if (searching) {
        game().setBudget(search_budgets::endless());
    } else {
        game().setReplyDelay(std::chrono::hours(1));
    }
    clickCell(50);
    QTRY_VERIFY_WITH_TIMEOUT(game().computer() != nullptr && game().searchWorker().started() &&
                                 game().searchWorker().searching() == searching &&
                                 game().computer()->thinking() == searching,
                             kPatience);
    clickStart();
    QVERIFY(!game().awaitsOtherPlayer());
    QVERIFY(!game().computer()->thinking());
    // An endless search returns only when it is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!game().searchWorker().searching(), kPatience);
    QCOMPARE(m_form->game().moveCounter(), 0);
    QVERIFY(m_form->boardTakesMoves());

    // The new game goes on with the person's move and the computer's answer to it.
    game().setBudget(search_budgets::small());
    game().setReplyDelay(std::chrono::milliseconds(0));
    clickCell(70);
    QVERIFY(waitForComputer());
    QCOMPARE(m_form->game().moveCounter(), 2);
    QVERIFY(m_form->game().isYellow(70) || m_form->game().isRed(70));
}

// Closing the window ends the search at once.
void TestWindowSession::closingCancels() {
    start({Opponent::ComputerRed, engine::Level::Hard});
    game().setBudget(search_budgets::endless());
    clickCell(50);
    QTRY_VERIFY_WITH_TIMEOUT(game().searchWorker().searching(), kPatience);
    QVERIFY(m_form->window()->close());
    QVERIFY(!game().awaitsOtherPlayer());
    QTRY_VERIFY_WITH_TIMEOUT(!game().searchWorker().searching(), kPatience);
    QCOMPARE(m_form->game().moveCounter(), 1);
}

void TestWindowSession::takeBackAndRedo_data() {
    QTest::addColumn<Opponent>("opponent");
    QTest::addColumn<int>("movesPerTakeBack");
    QTest::newRow("two people") << Opponent::Person << 1;
    QTest::newRow("the computer plays Red") << Opponent::ComputerRed << 2;
    QTest::newRow("the computer plays Yellow") << Opponent::ComputerYellow << 2;
}

// Ctrl+Z takes back to before the person's last move, again and again, each time showing the window as it
// was (cells, cursors, Image4, scores, the computer's mark); Ctrl+Shift+Z makes the moves again until a new
// move is made.
void TestWindowSession::takeBackAndRedo() {
    QFETCH(Opponent, opponent);
    QFETCH(int, movesPerTakeBack);
    start({opponent, engine::Level::Medium});

    std::vector<int> personMoves;
    std::vector<Shown> before;  // the window before each of the person's moves
    std::vector<std::optional<game::CellIndex>> marksBefore;
    for (const int preferred : {50, 51, 64, 77, 90}) {
        QVERIFY(waitForComputer());
        const int cell = freeCell({preferred});
        personMoves.push_back(cell);
        window_clicks::moveOverCell(*m_form, cell);
        before.push_back(Shown::of(*m_form));
        marksBefore.push_back(m_form->lastMoveMark());
        clickCell(cell);
    }
    QVERIFY(waitForComputer());
    const Shown end = Shown::of(*m_form);
    const int endMoves = m_form->game().moveCounter();

    for (int k = int(personMoves.size()) - 1; k >= 2; --k) {
        QVERIFY(game().canTakeBack());
        key(QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY2(Shown::of(*m_form) == before[std::size_t(k)],
                 qPrintable(QStringLiteral("take-back %1").arg(k)));
        QCOMPARE(m_form->lastMoveMark(), marksBefore[std::size_t(k)]);
        QCOMPARE(m_form->game().moveCounter(), endMoves - movesPerTakeBack * (int(personMoves.size()) - k));
        QVERIFY(m_form->boardTakesMoves());
    }
    for (std::size_t k = 3; k < personMoves.size(); ++k) {
        QVERIFY(game().canRedo());
        key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QVERIFY(!game().awaitsOtherPlayer());
        QVERIFY2(Shown::of(*m_form).withoutCursors() == before[k].withoutCursors(),
                 qPrintable(QStringLiteral("redo to %1").arg(k)));
        QCOMPARE(m_form->lastMoveMark(), marksBefore[k]);
    }
    key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(Shown::of(*m_form) == end);
    QVERIFY(!game().canRedo());

    // A new move after a take-back ends what can be made again.
    key(QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(game().canRedo());
    const int other = freeCell({110, 111, 112});
    clickCell(other);
    QVERIFY(waitForComputer());
    QVERIFY(!game().canRedo());
    const Shown afterOther = Shown::of(*m_form);
    key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(Shown::of(*m_form) == afterOther);
}

void TestWindowSession::resultAgainAfterTakeBack_data() {
    QTest::addColumn<Opponent>("opponent");
    QTest::addColumn<bool>("byRedo");  // else by playing the last move again
    QTest::newRow("two people, played again") << Opponent::Person << false;
    QTest::newRow("two people, redone") << Opponent::Person << true;
    QTest::newRow("the computer plays Yellow, played again") << Opponent::ComputerYellow << false;
}

// A finished game taken back from its 100th move loses its scores, and shows its result again, with the
// same scores, when it is completed again.
void TestWindowSession::resultAgainAfterTakeBack() {
    QFETCH(Opponent, opponent);
    QFETCH(bool, byRedo);
    start({opponent, engine::Level::Easy});
    game().setBudget(std::nullopt);
    game().setSeed(7);

    while (m_form->game().moveCounter() < game::kPlayableCount) {
        QVERIFY(waitForComputer());
        if (m_form->game().moveCounter() == game::kPlayableCount) {
            break;
        }
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            if (game::isPlayable(i) && m_form->game().isEmpty(i)) {
                clickCell(i);
                break;
            }
        }
    }
    QVERIFY(waitForComputer());
    QCOMPARE(m_boxes.answered, 1L);
    const Shown finished = Shown::of(*m_form);
    QVERIFY(finished.yellowScore != QStringLiteral("0") || finished.redScore != QStringLiteral("0"));
    // The offscreen platform gives the activation back to no window when the box goes; a window manager
    // gives it back to the game's window, and so does this, for the keys to reach it.
    m_form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));

    key(QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(m_form->game().moveCounter(), 99);
    QCOMPARE(m_form->controls().get<QLabel>(u"Label2")->text(), QStringLiteral("0"));
    QCOMPARE(m_form->controls().get<QLabel>(u"Label1")->text(), QStringLiteral("0"));
    if (byRedo) {
        key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    } else {
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            if (game::isPlayable(i) && m_form->game().isEmpty(i)) {
                clickCell(i);
            }
        }
    }
    QCOMPARE(m_boxes.answered, 2L);
    QCOMPARE(Shown::of(*m_form).yellowScore, finished.yellowScore);
    QCOMPARE(Shown::of(*m_form).redScore, finished.redScore);
}

// H marks the engine's best move for the side to move, reachable by its name; the next move removes it.
void TestWindowSession::suggestMove() {
    start({Opponent::Person, engine::Level::Medium});
    clickCell(50);
    const game::CellIndex best = expectedMove(m_form->game());
    key(QKeySequence(Qt::Key_H));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->suggestionMark(), std::optional(best), kPatience);
    auto* mark = m_form->findChild<window::CellMark*>(QStringLiteral("SuggestionMark"));
    QVERIFY(mark != nullptr && mark->isVisible());
    QCOMPARE(mark->geometry(), m_form->cell(best)->geometry());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mark);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("suggested move: row %1, column %2").arg(best / 12).arg(best % 12));
    QCOMPARE(m_form->cell(best)->accessibleDescription(), QStringLiteral("suggested move"));
    // The mark lets the click through to the cell, which is then the last move.
    clickCell(best);
    QVERIFY(!m_form->game().isEmpty(best));
    QCOMPARE(m_form->suggestionMark(), std::nullopt);
    QVERIFY(!mark->isVisible());
    QCOMPARE(m_form->cell(best)->accessibleDescription(), QStringLiteral("last move"));
}

void TestWindowSession::menuOpens_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right button on a cell") << "cell";
    QTest::newRow("right button on the heading") << "heading";
    QTest::newRow("Shift+F10") << "Shift+F10";
    QTest::newRow("Menu key") << "Menu";
}

// The menu opens from the mouse anywhere on the window and from the keyboard, with its items named for
// assistive technology.
void TestWindowSession::menuOpens() {
    QFETCH(QString, how);
    start({Opponent::Person, engine::Level::Medium});
    if (how == "cell" || how == "heading") {
        QWidget* w = how == "cell" ? static_cast<QWidget*>(m_form->cell(50))
                                   : m_form->controls().widget(u"Label_HEADING");
        QTest::mouseClick(m_form->window()->windowHandle(), Qt::RightButton, {},
                          window_clicks::centreIn(m_form, w));
    } else if (how == "Shift+F10") {
        key(QKeySequence(QStringLiteral("Shift+F10")));
    } else {
        // What the window system makes of the Menu key: a context-menu event for the focus widget.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, focus->rect().center(),
                                focus->mapToGlobal(focus->rect().center()));
        QApplication::sendEvent(focus, &event);
    }
    QMenu* menu = m_program->actions().menu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(m_boxes.answered, 0L);
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(accessible->role(), QAccessible::PopupMenu);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->role() == QAccessible::MenuItem) {
            names << accessible->child(i)->text(QAccessible::Name);
        }
    }
    QCOMPARE(names, (QStringList{"Opponent", "Strength", "Take Back", "Redo", "Suggest a Move"}));
    menu->close();
}

// A choice in the menu is stored at once and applies from the next new game.
void TestWindowSession::menuChoicesApplyNextGame() {
    start({Opponent::Person, engine::Level::Medium});
    clickCell(50);
    m_program->actions().opponentAction(Opponent::ComputerYellow)->trigger();
    // In the middle of a game each change asks when it should hold; the answerer keeps the game.
    QTRY_COMPARE(m_boxes.answered, 1L);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    m_program->actions().levelAction(engine::Level::Easy)->trigger();
    QTRY_COMPARE(m_boxes.answered, 2L);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    const QSettings stored(m_stored->fileName(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("computer")).toString(), QStringLiteral("yellow"));
    QCOMPARE(stored.value(QStringLiteral("level")).toString(), QStringLiteral("easy"));
    QCOMPARE(game().options(), (PlayOptions{Opponent::Person, engine::Level::Medium}));
    QVERIFY(m_program->actions().opponentAction(Opponent::ComputerYellow)->isChecked());

    // This game stays a game of two people: Red's move is the person's.
    clickCell(51);
    QCOMPARE(m_form->game().moveCounter(), 2);
    QVERIFY(!game().awaitsOtherPlayer());

    clickStart();
    QCOMPARE(game().options(), (PlayOptions{Opponent::ComputerYellow, engine::Level::Easy}));
    QVERIFY(waitForComputer());
    QCOMPARE(m_form->game().moveCounter(), 1);
    QCOMPARE(m_form->game().sideToMove(), game::Side::Red);
}

// The two-person game with take-back makes nothing of the engine: no thread, no engine, no table.
void TestWindowSession::twoPeopleNeedNoEngine() {
    start({Opponent::Person, engine::Level::Hard});
    for (const int cell : {50, 51, 64}) {
        clickCell(cell);
    }
    key(QKeySequence(QStringLiteral("Ctrl+Z")));
    key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    clickStart();
    clickCell(70);
    QCOMPARE(m_form->game().moveCounter(), 1);
    QCOMPARE(game().computer(), nullptr);
    QVERIFY(!game().searchWorker().started());
    QVERIFY(m_form->boardTakesMoves());
}

void TestWindowSession::randomPlayWithTakeBacks_data() {
    QTest::addColumn<Opponent>("opponent");
    QTest::addColumn<std::uint32_t>("seed");
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        QTest::addRow("two people, seed %u", seed) << Opponent::Person << seed;
        QTest::addRow("the computer plays Red, seed %u", seed) << Opponent::ComputerRed << seed;
    }
}

// Random clicks, take-backs, redos, hints and new games: after each, the window shows the game that this
// test's own account of the moves made, taken back and made again says, and the computer is never left to
// move.
void TestWindowSession::randomPlayWithTakeBacks() {
    QFETCH(Opponent, opponent);
    QFETCH(std::uint32_t, seed);
    start({opponent, engine::Level::Medium});
    const std::optional<game::Side> computer = PlayOptions{opponent, engine::Level::Medium}.computerSide();

    struct Position {
        game::Game game;
        std::optional<game::Side> mover;  // none for the start
    };
    std::vector<Position> line{{m_form->game(), std::nullopt}};
    std::vector<Position> undone;  // the nearest last
    connect(&m_program->controller(), &play::GameController::moveMade, this,
            [&](game::CellIndex, game::Side mover) {
                line.push_back({m_form->game(), mover});
            });

    std::mt19937 random(seed);
    // Take-backs and redos as often as moves, so that long runs of each come up.
    for (int event = 0; event < 200; ++event) {
        const unsigned roll = random() % 100;
        QString what;
        if (roll < 40) {
            const int cell = freeCell({});
            what = QStringLiteral("click %1").arg(cell);
            if (cell >= 0) {
                undone.clear();
                clickCell(cell);
            }
        } else if (roll < 65) {
            what = QStringLiteral("take back");
            const bool can = game().canTakeBack();
            // Back to before the last move that is not the computer's.
            std::size_t keep = line.size();
            while (keep > 1 && computer && line[keep - 1].mover == computer) {
                --keep;
            }
            QCOMPARE(can, keep > 1);
            key(QKeySequence(QStringLiteral("Ctrl+Z")));
            if (can) {
                --keep;
                while (line.size() > keep) {
                    undone.push_back(line.back());
                    line.pop_back();
                }
            }
        } else if (roll < 90) {
            what = QStringLiteral("redo");
            const bool can = game().canRedo();
            QCOMPARE(can, !undone.empty());
            const std::size_t made = line.size();
            key(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
            QCOMPARE(line.size() > made, can);
            // The moves come back through the window's signal; they are the ones taken back, nearest first.
            for (std::size_t k = made; k < line.size(); ++k) {
                QVERIFY(!undone.empty());
                QVERIFY2(line[k].game.moveCounter() == undone.back().game.moveCounter() &&
                             boardDifference(line[k].game, undone.back().game).isEmpty(),
                         qPrintable(QStringLiteral("event %1: redo made another move").arg(event)));
                undone.pop_back();
            }
        } else if (roll < 95) {
            what = QStringLiteral("hint");
            key(QKeySequence(Qt::Key_H));
            QTRY_VERIFY_WITH_TIMEOUT(game().canSuggest() || m_form->game().moveCounter() == 100, kPatience);
        } else {
            what = QStringLiteral("new game");
            clickStart();
            line = {{m_form->game(), std::nullopt}};
            undone.clear();
        }
        if (m_boxes.answered > 0) {
            // After a result box the window must be active again for the keys to reach it.
            m_form->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
        }
        QVERIFY(waitForComputer());
        const game::Game& shown = m_form->game();
        const game::Game& expected = line.back().game;
        QVERIFY2(shown.moveCounter() == expected.moveCounter() &&
                     boardDifference(shown, expected).isEmpty() &&
                     shown.yellowScore() == expected.yellowScore() && shown.redScore() == expected.redScore(),
                 qPrintable(QStringLiteral("event %1 (%2): cells %3 differ")
                                .arg(event)
                                .arg(what, boardDifference(shown, expected))));
        for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
            const PictureRef& picture = m_form->cell(i)->picture();
            QCOMPARE(picture == nullptr, shown.isEmpty(i));
        }
        if (computer && shown.moveCounter() < game::kPlayableCount) {
            QVERIFY(shown.sideToMove() != *computer);
            QVERIFY(m_form->boardTakesMoves());
        }
    }
}

QTEST_MAIN(TestWindowSession)
#include "tst_window_session.moc"
