// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of what assistive tools see of the game window, on the offscreen platform: the window, the board as
// a table of cells with their action, the focus within it, the status sentences and the result box.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "box_answerer.h"
#include "game/game.h"
#include "hand_player.h"
#include "reference_model.h"
#include "window/access/accessible_factory.h"
#include "window/access/board_access.h"
#include "window/access/cell_accessible.h"
#include "window/access/game_status.h"
#include "window/controls/focus_ring.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/form/game_window_description.h"
#include "window/game_form.h"
#include "window_clicks.h"
#include "window_model.h"

using window::GameForm;
using window::GameStatus;
using window_model::cellAt;
using window_model::startedGame;

namespace {

// Qt makes the interface on the first query and keeps it in its own cache, one for each object.
// Callers therefore never delete the result, and the tests may compare interfaces by pointer.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Takes an index on the 12 x 12 grid that includes the ring round the board, so division by 12
// gives the row and the remainder the column: 40 is row 3, column 4. Any content other than 'Y' or
// 'R' reads as empty.
QString nameInModel(const ReferenceModel& model, int i) {
    const char c = model.cell(i / 12, i % 12);
    return QStringLiteral("row %1, column %2, %3")
        .arg(i / 12)
        .arg(i % 12)
        .arg(c == 'Y'   ? "yellow spider"
             : c == 'R' ? "red spider"
                        : "empty");
}

// What assistive tools see of each result box once it is open; the box is then answered.
class ResultAlerts : public BoxAnswerer {
  public:
    // Plain copies of what the interface said, since the box and its interface do not outlast the
    // answer.
    struct Seen {
        QAccessible::Role role;
        QString name;
        QString description;
    };

    // Filtering at the application catches events of every object, so a box need not be known
    // beforehand. The object has to exist before the move that opens the box.
    ResultAlerts() { QApplication::instance()->installEventFilter(this); }
    QList<Seen> seen;

  protected:
    // The texts are read here, while the box is still open; the tests look at the copies later.
    void shown(QMessageBox& box) override {
        const QAccessibleInterface* face = accessible(&box);
        seen.append({face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description)});
    }
};

}  // namespace

// Qt Test runs init and cleanup round every test function and every data row, so each starts with
// a new program and an empty board. Most tests play the same moves on the window and on a
// ReferenceModel and then compare what the interfaces say with the model.
class TestAccessibility : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void windowAndStatus();
    void boardIsATable();
    void boardBeforeItsKeyboardAccess();
    void namesAndActionsFollowTheGame();
    void actionPlaysLikeAClick();
    void actionOnFilledCellDoesNothing();
    void actionOnlyWhileTheBoardTakesMoves();
    void lastActionShowsTheResultAsAnAlert();
    void focusedChildIsTheFocusCell();
    void texts();
    void moveSentence_data();
    void moveSentence();
    void positionSentence_data();
    void positionSentence();
    void statusFollowsTheWindow();

  private:
    QWidget* widget(QStringView name) const { return m_form->controls().widget(name); }
    QAccessibleInterface* table() const { return accessible(widget(u"Frame1")); }
    // Takes the 12-wide grid index, ring included, and not the table's child number from 0 to 99.
    // Row 1, column 1 is 13 here and child 0 of the table.
    QAccessibleInterface* cellFace(int i) const { return accessible(m_form->cell(i)); }
    GameStatus* status() const { return m_form->window()->findChild<GameStatus*>(); }
    // Plays the move on the window and on the model together, so that the two stay in step. A move
    // made in another way must be given to the model by hand.
    void click(int i, ReferenceModel& model) { window_model::click(*m_form, model, i); }
    void verifyNames(const ReferenceModel& model);
    // Lets the event loop run until every event queued so far has been handled.
    static void settle();

    // Owns the form that m_form points to, so m_form is valid only between init and cleanup.
    std::unique_ptr<app::Program> m_program;
    window::GameForm* m_form = nullptr;
};

void TestAccessibility::init() {
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->form();
    m_form->window()->show();
    m_form->window()->activateWindow();
    // Keyboard focus and key events depend on an active window, so no test may start before the
    // window is.
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
}

void TestAccessibility::cleanup() {
    // Cleared first, because the form goes with the program on the next line.
    m_form = nullptr;
    m_program.reset();
}

void TestAccessibility::settle() {
    bool done = false;
    // A zero timer fires only when the event loop comes round to it, after the events already
    // posted. Tests that expect nothing to happen call this first; a move that is merely late
    // would otherwise go unnoticed.
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY(done);
}

// Checks all 100 cells and not just the one played, since a move can also change the colour of
// others. Call it only while the board takes moves: it expects the action on every empty cell,
// which a locked board does not offer.
void TestAccessibility::verifyNames(const ReferenceModel& model) {
    QAccessibleInterface* board = table();
    for (int k = 0; k < 100; ++k) {
        // Turns the child number into a grid index: child 19 is row 2, column 10, which is 2 * 12
        // + 10 = 34.
        const int i = cellAt(k / 10 + 1, k % 10 + 1);
        QCOMPARE(board->child(k)->text(QAccessible::Name), nameInModel(model, i));
        const QStringList actions = model.cell(i / 12, i % 12) == '.'
                                        ? QStringList{window::CellAccessible::placeAction()}
                                        : QStringList{};
        QCOMPARE(board->child(k)->actionInterface()->actionNames(), actions);
    }
}

// The window is a window named by its title; its last child is the status, which is no widget.
void TestAccessibility::windowAndStatus() {
    QAccessibleInterface* window = accessible(m_form->window());
    QCOMPARE(window->role(), QAccessible::Window);
    // The leading space is part of the expected title.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral(" Nearest Neighbour Varnokel Game"));
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    QVERIFY(last != nullptr);
    QCOMPARE(last->role(), QAccessible::StatusBar);
    // The interface stands for the GameStatus object itself, so tools and the window's code share
    // one source of the sentence.
    QCOMPARE(last->object(), status());
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("Yellow to move."));
    QCOMPARE(last->parent(), window);
    QCOMPARE(window->indexOfChild(last), window->childCount() - 1);
    // Being no widget, the status has no place on the screen to report.
    QVERIFY(last->rect().isEmpty());
    // The form with the controls is the window's child, and the board the form's.
    QAccessibleInterface* form = accessible(m_form);
    // indexOfChild gives -1 for an interface that is no child, so any other value proves the link.
    QVERIFY(window->indexOfChild(form) >= 0);
    QVERIFY(form->indexOfChild(table()) >= 0);
}

// A table of 10 rows and 10 columns whose children are the playable cells row by row; the ring cells and
// the focus ring are no part of it.
void TestAccessibility::boardIsATable() {
    QAccessibleInterface* board = table();
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("100 Moves Game Board"));
    QAccessibleTableInterface* grid = board->tableInterface();
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->columnCount(), 10);
    QCOMPARE(board->childCount(), 100);
    for (int k = 0; k < 100; ++k) {
        const int row = k / 10;
        const int column = k % 10;
        QAccessibleInterface* cell = board->child(k);
        // The table counts rows and columns from 0, while the grid has its ring at 0, hence the 1
        // added to each.
        QCOMPARE(cell->object(), m_form->cell(cellAt(row + 1, column + 1)));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(board->indexOfChild(cell), k);
        QCOMPARE(grid->cellAt(row, column), cell);
        QVERIFY(cell->tableCellInterface() != nullptr);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        QCOMPARE(cell->tableCellInterface()->table(), board);
        // Both rect and childAt work in screen coordinates, so the centre of a cell must lead back
        // to that cell.
        QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // Samples of the ring: its four corners 0, 11, 132 and 143, a cell of the top edge, and 12 and
    // 23 at the two ends of row 1.
    for (int i : {0, 5, 11, 12, 23, 132, 143}) {
        QCOMPARE(board->indexOfChild(cellFace(i)), -1);
    }
    // The focus ring is a descendant widget of the frame, so a plain listing of child widgets
    // could bring it in.
    QCOMPARE(board->indexOfChild(accessible(widget(u"Frame1")->findChild<window::FocusRing*>())), -1);
    // Rows end at 9 and children at 99; one past the end must give null and not a neighbouring
    // cell.
    QCOMPARE(grid->cellAt(10, 0), nullptr);
    QCOMPARE(board->child(100), nullptr);
}

// The window's controls are named, and so get their interfaces, while the window is built, before the
// board's keyboard access is attached: the board is then a table without cells and its cells offer nothing,
// and both serve fully once the access is there.
void TestAccessibility::boardBeforeItsKeyboardAccess() {
    QWidget window;
    // Must come before any interface is asked for. Qt keeps the interface it first made for an
    // object, so a factory installed later would not replace it.
    window::access::installFactory();
    auto* frame = new window::FrameControl(&window);
    frame->setObjectName(window::kBoardFrameName.toString());
    std::array<window::ImageControl*, game::kCellCount> cells{};
    for (int i = 0; i < game::kCellCount; ++i) {
        cells[static_cast<std::size_t>(i)] = new window::ImageControl(i, frame);
        cells[static_cast<std::size_t>(i)]->setObjectName(window::kBoardCellsName.toString());
    }
    const int first = cellAt(1, 1);
    // Both interfaces are fetched before the access exists and used again after it is attached.
    // They must therefore find the access when asked and not settle the matter when they are made.
    QAccessibleInterface* board = accessible(frame);
    QAccessibleInterface* cell = accessible(cells[static_cast<std::size_t>(first)]);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->childCount(), 0);
    QCOMPARE(board->tableInterface()->cellAt(0, 0), nullptr);
    QCOMPARE(board->focusChild(), nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->actionInterface()->actionNames(), QStringList{});
    QVERIFY(!cell->state().focused);
    // There is no access yet to take the request, so the call has to return without doing
    // anything.
    cell->actionInterface()->doAction(window::CellAccessible::placeAction());

    const game::Game game;
    auto* access = new window::BoardAccess(frame, cells, game, [] { return true; });
    QSignalSpy placed(access, &window::BoardAccess::placeRequested);
    QCOMPARE(board->childCount(), 100);
    QCOMPARE(board->tableInterface()->cellAt(0, 0), cell);
    QCOMPARE(cell->actionInterface()->actionNames(), QStringList{window::CellAccessible::placeAction()});
    cell->actionInterface()->doAction(window::CellAccessible::placeAction());
    // The request may arrive only after doAction has returned, so the test waits for it. The
    // signal carries the 12-wide grid index, here 13.
    QTRY_COMPARE(placed.count(), 1);
    QCOMPARE(placed.first().first().value<game::CellIndex>(), first);
}

void TestAccessibility::namesAndActionsFollowTheGame() {
    ReferenceModel model = startedGame();
    verifyNames(model);
    // Neighbouring cells are taken in turn by Yellow and Red, so that spiders change colour and
    // the names of cells nobody clicked have to follow.
    for (int i : {cellAt(4, 4), cellAt(4, 5), cellAt(5, 5), cellAt(3, 3), cellAt(5, 4)}) {
        click(i, model);
        verifyNames(model);
    }
    // Started through the controller and not the window's button; the names and actions must
    // follow all the same.
    m_program->controller().newGame();
    verifyNames(startedGame());
}

// "Place spider" makes the move a click makes, once the tool's call has returned.
void TestAccessibility::actionPlaysLikeAClick() {
    ReferenceModel model = startedGame();
    // Yellow's move comes first by a click, so the action below is Red's and has a yellow spider
    // beside it to turn.
    click(cellAt(7, 7), model);
    const int i = cellAt(7, 8);
    cellFace(i)->actionInterface()->doAction(window::CellAccessible::placeAction());
    // Still 1 directly after the call: the move is put off until the tool's call has returned. The
    // wait further down then sees it made.
    QCOMPARE(m_form->game().moveCounter(), 1);
    model.click(i / 12, i % 12);
    QTRY_COMPARE(m_form->game().moveCounter(), 2);
    verifyNames(model);
    // Yellow's spider at row 7, column 7 has turned red, so the model that the names were compared
    // with went through a real change of colour.
    QCOMPARE(model.cell(7, 7), 'R');
}

void TestAccessibility::actionOnFilledCellDoesNothing() {
    ReferenceModel model = startedGame();
    click(cellAt(2, 9), model);
    const QStringList none;
    QCOMPARE(cellFace(cellAt(2, 9))->actionInterface()->actionNames(), none);
    // A tool may act on a list of actions it read earlier, so the call is tried although the cell
    // no longer offers it.
    cellFace(cellAt(2, 9))->actionInterface()->doAction(window::CellAccessible::placeAction());
    settle();
    verifyNames(model);
    QCOMPARE(m_form->game().moveCounter(), 1);
}

// While the computer thinks the board is locked: no cell offers the action, and a tool's late call makes no
// move; once unlocked, the empty cells offer it again.
void TestAccessibility::actionOnlyWhileTheBoardTakesMoves() {
    ReferenceModel model = startedGame();
    click(cellAt(5, 5), model);
    const QStringList none;
    const QStringList place{window::CellAccessible::placeAction()};
    QAccessibleActionInterface* empty = cellFace(cellAt(6, 6))->actionInterface();
    // A player elsewhere has Red's turn.
    HandPlayer elsewhere;
    // Yellow has moved once, so it is Red's turn, and giving Red's seat to another player locks
    // the board at once.
    m_program->controller().seat(game::Side::Red, &elsewhere);
    QCOMPARE(empty->actionNames(), none);
    empty->doAction(window::CellAccessible::placeAction());
    settle();
    QCOMPARE(m_form->game().moveCounter(), 1);
    // Null gives the seat back to the person at the window. It also ends the controller's use of
    // the local player before that goes out of scope.
    m_program->controller().seat(game::Side::Red, nullptr);
    QCOMPARE(empty->actionNames(), place);
    empty->doAction(window::CellAccessible::placeAction());
    model.click(6, 6);
    QTRY_COMPARE(m_form->game().moveCounter(), 2);
    verifyNames(model);
}

// The action that fills the board shows the result box, which tools see as an alert named by its title
// that tells the prompt and the scores under it.
void TestAccessibility::lastActionShowsTheResultAsAnAlert() {
    ResultAlerts alerts;
    ReferenceModel model = startedGame();
    // Fills every playable cell but row 10, column 1, which makes 99 moves and leaves the
    // hundredth, Red's, to the action.
    for (int i = 0; i < 144; ++i) {
        if (ReferenceModel::playable(i / 12, i % 12) && i != cellAt(10, 1)) {
            click(i, model);
        }
    }
    // The model plays the last move before the window does, so the expected title and prompt are
    // known when the box appears.
    const ReferenceModel::Result result = model.click(10, 1);
    cellFace(cellAt(10, 1))->actionInterface()->doAction(window::CellAccessible::placeAction());
    QTRY_COMPARE(alerts.seen.size(), 1);
    QCOMPARE(alerts.seen[0].role, QAccessible::AlertMessage);
    QCOMPARE(alerts.seen[0].name, QString::fromStdString(result.title));
    const int yellow = std::stoi(model.yellowCaption());
    // The higher score is told first, and a draw puts Yellow first. With 42 for Yellow the text is
    // "Red 58 : Yellow 42."
    const QString scores = yellow >= 50 ? QStringLiteral("Yellow %1 : Red %2.").arg(yellow).arg(100 - yellow)
                                        : QStringLiteral("Red %1 : Yellow %2.").arg(100 - yellow).arg(yellow);
    QCOMPARE(alerts.seen[0].description, QString::fromStdString(result.prompt) + u' ' + scores);
    QTRY_COMPARE(m_form->game().moveCounter(), 100);
    verifyNames(model);
}

// While the board has the keyboard focus, its focused child is the focus cell, and that cell alone is
// focused; without the focus, nothing in it is.
void TestAccessibility::focusedChildIsTheFocusCell() {
    // Asks every cell for its own state instead of relying on focusChild, so a second cell wrongly
    // marked as focused would show up.
    const auto focusedCells = [this] {
        QList<int> focused;
        for (int k = 0; k < 100; ++k) {
            if (table()->child(k)->state().focused) {
                focused << k;
            }
        }
        return focused;
    };
    QCOMPARE(table()->focusChild(), nullptr);
    QVERIFY(!table()->state().focused);
    QVERIFY(table()->state().focusable);
    QCOMPARE(focusedCells(), QList<int>());

    // Sent to the native window and not to a widget, so the key takes the usual way to whatever
    // has the focus. Tab brings the focus to the board, whose focus cell starts at row 1, column
    // 1.
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_Tab);
    QVERIFY(table()->state().focused);
    QCOMPARE(table()->focusChild(), cellFace(cellAt(1, 1)));
    QCOMPARE(focusedCells(), QList<int>{0});
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_End);
    // Down leads to row 2 and End to its last column, 10; as a child number that is 1 * 10 + 9 =
    // 19.
    QCOMPARE(table()->focusChild(), cellFace(cellAt(2, 10)));
    QCOMPARE(focusedCells(), QList<int>{19});
    QVERIFY(table()->child(19)->state().focusable);

    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(table()->focusChild(), nullptr);
    QCOMPARE(focusedCells(), QList<int>());
}

// The pictures are graphics named by what they show; the score labels carry their scores.
void TestAccessibility::texts() {
    // Kept for the whole test: after the move the same interface must give the new name, so the
    // name cannot be fixed when the interface is made.
    QAccessibleInterface* next = accessible(widget(u"Image4"));
    QCOMPARE(next->role(), QAccessible::Graphic);
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("next to move: yellow spider"));
    QCOMPARE(accessible(widget(u"picture1"))->role(), QAccessible::Graphic);
    QCOMPARE(accessible(widget(u"Image3"))->role(), QAccessible::Graphic);
    // Label2 carries Yellow's score and Label1 Red's, against the order of play.
    QCOMPARE(accessible(widget(u"Label2"))->text(QAccessible::Name), QStringLiteral("yellow score: 0"));
    QCOMPARE(accessible(widget(u"Label1"))->text(QAccessible::Name), QStringLiteral("red score: 0"));
    QVERIFY(accessible(widget(u"lblInstruct"))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("The nearest neighbour spiders change colour")));

    ReferenceModel model = startedGame();
    click(cellAt(1, 1), model);
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("next to move: red spider"));
}

// The rows cover the plural, the singular and "no" for the turned spiders, which belong to the
// mover's opponent, and each of the three ways a game can end.
void TestAccessibility::moveSentence_data() {
    QTest::addColumn<bool>("yellowMoved");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("turned");
    QTest::addColumn<int>("yellowScore");  // -1: the game goes on
    QTest::addColumn<QString>("sentence");

    QTest::newRow("two turned") << true << cellAt(3, 4) << 2 << -1
                                << "Yellow at row 3, column 4 turned 2 red spiders. Red to move.";
    QTest::newRow("one turned") << false << cellAt(1, 10) << 1 << -1
                                << "Red at row 1, column 10 turned 1 yellow spider. Yellow to move.";
    QTest::newRow("none turned") << true << cellAt(10, 1) << 0 << -1
                                 << "Yellow at row 10, column 1 turned no red spiders. Red to move.";
    QTest::newRow("yellow wins")
        << false << cellAt(5, 6) << 3 << 58
        << "Red at row 5, column 6 turned 3 yellow spiders. Game over: Yellow 58, Red 42, "
           "Yellow wins.";
    QTest::newRow("red wins")
        << false << cellAt(9, 9) << 8 << 30
        << "Red at row 9, column 9 turned 8 yellow spiders. Game over: Yellow 30, Red 70, Red "
           "wins.";
    QTest::newRow("draw")
        << false << cellAt(2, 2) << 0 << 50
        << "Red at row 2, column 2 turned no yellow spiders. Game over: Yellow 50, Red 50, a draw.";
}

void TestAccessibility::moveSentence() {
    QFETCH(bool, yellowMoved);
    QFETCH(int, cell);
    QFETCH(int, turned);
    QFETCH(int, yellowScore);
    QFETCH(QString, sentence);

    const game::Side mover = yellowMoved ? game::Side::Yellow : game::Side::Red;
    std::optional<game::Outcome> outcome;
    if (yellowScore >= 0) {
        // Decided by Yellow's score alone, as the two scores of a full board add up to 100. A row
        // with -1 leaves the outcome empty; the scores passed are then -1 and 101, and the
        // sentence must not show them.
        outcome = yellowScore == 50  ? game::Outcome::Draw
                  : yellowScore > 50 ? game::Outcome::YellowWins
                                     : game::Outcome::RedWins;
    }
    QCOMPARE(GameStatus::moveSentence(mover, game::CellIndex(cell), turned, game::opponent(mover), outcome,
                                      yellowScore, 100 - yellowScore),
             sentence);
}

// The sentence for a position shown without a move just made: it counts the moves, with "1 move"
// in the singular, and tells scores only for the full board.
void TestAccessibility::positionSentence_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("yellowScore");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("empty board") << 0 << 0 << "No moves made. Yellow to move.";
    QTest::newRow("one move") << 1 << 0 << "1 move made. Red to move.";
    QTest::newRow("in the middle") << 42 << 0 << "42 moves made. Yellow to move.";
    QTest::newRow("full board") << 100 << 47 << "100 moves made. Game over: Yellow 47, Red 53, Red wins.";
    QTest::newRow("full board, a draw")
        << 100 << 50 << "100 moves made. Game over: Yellow 50, Red 50, a draw.";
}

void TestAccessibility::positionSentence() {
    QFETCH(int, moves);
    QFETCH(int, yellowScore);
    QFETCH(QString, sentence);
    // Yellow begins and the sides alternate, so an even number of moves leaves Yellow to move. For
    // 100 moves the value is passed too, but the sentence tells the result instead.
    const game::Side next = moves % 2 == 0 ? game::Side::Yellow : game::Side::Red;
    QCOMPARE(GameStatus::positionSentence(moves, next, yellowScore, 100 - yellowScore), sentence);
}

// Every move, by a click or otherwise, every new game and every game shown anew change the status, which
// tells its tools.
void TestAccessibility::statusFollowsTheWindow() {
    // Connected after init has opened the window, so the sentence of the opening position is not
    // among the recorded changes.
    QSignalSpy changes(status(), &GameStatus::textChanged);
    ReferenceModel model = startedGame();
    QStringList expected;
    for (int i : {cellAt(6, 6), cellAt(6, 7), cellAt(7, 7), cellAt(1, 1)}) {
        // A copy from before the move; comparing it with the model afterwards shows which spiders
        // the move turned.
        const ReferenceModel before = model;
        click(i, model);
        int turned = 0;
        for (int j = 0; j < 144; ++j) {
            // Counts the cells whose content changed, leaving out the cell just filled, which
            // changed from empty and was not turned.
            turned += j != i && model.cell(j / 12, j % 12) != before.cell(j / 12, j % 12) ? 1 : 0;
        }
        // Four moves cannot end the game, so there is no outcome, and the scores are left at zero
        // because the sentence does not use them.
        expected << GameStatus::moveSentence(
            before.yellowToMove() ? game::Side::Yellow : game::Side::Red, game::CellIndex(i), turned,
            model.yellowToMove() ? game::Side::Yellow : game::Side::Red, std::nullopt, {}, {});
    }
    m_program->controller().person().choose(game::CellIndex(cellAt(1, 1)));  // filled: no move, no news
    // Taking the last move back shows the game before it.
    m_program->controller().takeBack();
    // Four moves less one leaves 3, an odd number, so Red is to move. The sentence is that of a
    // position, as no move was made.
    expected << GameStatus::positionSentence(3, game::Side::Red, 0, 0);
    window_clicks::clickAt(*m_form, window_clicks::centreIn(m_form, widget(u"Command1")));
    expected << QStringLiteral("New game. Yellow to move.");
    QStringList told;
    // Each recorded change is the list of the signal's arguments, the first of which is the new
    // sentence.
    for (const QList<QVariant>& change : changes) {
        told << change.first().toString();
    }
    // Comparing the whole lists also catches a sentence told twice, left out or told in the wrong
    // order.
    QCOMPARE(told, expected);
    QCOMPARE(status()->text(), expected.last());
    QCOMPARE(accessible(status())->text(QAccessible::Name), expected.last());
    QCOMPARE(accessible(status())->text(QAccessible::Description), expected.last());
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The include
// after it brings in the meta-object code for the class, needed here because Q_OBJECT stands in a
// source file.
QTEST_MAIN(TestAccessibility)
#include "tst_window_accessibility.moc"
