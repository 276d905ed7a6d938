// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of how the window shows moves: the marks of the last move and of the spiders it turned, with their
// choice on and off.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/program.h"
#include "box_answerer.h"
#include "hand_player.h"
#include "play/game_controller.h"
#include "window/controls/cell_mark.h"
#include "window/controls/image_control.h"
#include "window/controls/turned_marks.h"
#include "window/game_form.h"
#include "window/texts.h"
#include "window_clicks.h"

using game::CellIndex;
using window::GameForm;

namespace {

// A player the test moves by hand, whom the window takes for the computer.
class StandInComputer : public HandPlayer {
  public:
    Kind kind() const override { return Kind::Computer; }
};

// Yellow and Red in turn. Each move but the sixth turns spiders, some of them spiders turned before, and the
// spiders of the last four moves lie close together.
const std::vector<CellIndex> kLine = {50, 51, 63, 62, 40, 100, 64, 52, 75};

// A move as the owner of the game told it.
struct Made {
    CellIndex cell = -1;
    game::Side mover = game::Side::Yellow;
    std::set<CellIndex> turned;
};

std::set<CellIndex> cellsOf(const std::vector<CellIndex>& cells) {
    return {cells.begin(), cells.end()};
}

}  // namespace

class TestWindowMarks : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsWithNothingMade();
    void marksFollowEachMove_data();
    void marksFollowEachMove();
    void marksChangedMidGame();
    void overlaysHiddenFromAssistiveTools();

  private:
    // A window on a two-person game, or against the stand-in computer on `computerSide`.
    void start(std::optional<game::Side> computerSide = std::nullopt);
    // The side to move plays `cell`: the stand-in if it has the turn, else the person by a click.
    const Made& play(CellIndex cell);
    void playLine(std::size_t moves);
    // The marks the window should show for `last` (null: no move), with marks of moves on or off.
    QString marksDiffer(const Made* last, bool marksMoves) const;
    QWidget* board() const { return m_form->controls().widget(u"Frame1"); }
    QLabel* label(QStringView name) const { return m_form->controls().get<QLabel>(name); }
    // The last move made that is not taken back.
    const Made* lastMade() const;

    std::unique_ptr<app::Program> m_program;
    GameForm* m_form = nullptr;
    StandInComputer m_computer;
    std::optional<game::Side> m_computerSide;
    std::vector<Made> m_made;
    BoxAnswerer m_boxes;
};

void TestWindowMarks::init() {
    m_boxes.answered = 0;
    qApp->installEventFilter(&m_boxes);
}

void TestWindowMarks::cleanup() {
    m_form = nullptr;
    m_program.reset();
    m_made.clear();
    m_computerSide.reset();
    qApp->removeEventFilter(&m_boxes);
}

void TestWindowMarks::start(std::optional<game::Side> computerSide) {
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->form();
    m_computerSide = computerSide;
    play::GameController& controller = m_program->controller();
    connect(&controller, &play::GameController::moveMade, this,
            [this](CellIndex cell, game::Side mover, const game::Changes& changes) {
                const auto cells = changes.cells();
                m_made.push_back({cell, mover, {cells.begin() + 1, cells.end()}});
            });
    if (computerSide) {
        controller.seat(*computerSide, &m_computer);
    }
    m_form->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form->window()));
}

const Made& TestWindowMarks::play(CellIndex cell) {
    const std::size_t before = m_made.size();
    if (m_computerSide == m_form->game().sideToMove()) {
        m_computer.move(cell);
    } else {
        window_clicks::clickCell(*m_form, cell);
    }
    if (m_made.size() != before + 1) {
        // The test fails here; what it goes on to check of the dummy fails too.
        static const Made none;
        QTest::qFail(qPrintable(QStringLiteral("the move on cell %1 was not made").arg(cell)), __FILE__,
                     __LINE__);
        return none;
    }
    return m_made.back();
}

void TestWindowMarks::playLine(std::size_t moves) {
    for (std::size_t k = 0; k < moves && k < kLine.size(); ++k) {
        play(kLine[k]);
    }
}

const Made* TestWindowMarks::lastMade() const {
    const game::History::Move* last = m_program->controller().history().lastMove();
    for (auto made = m_made.rbegin(); last != nullptr && made != m_made.rend(); ++made) {
        if (made->cell == last->cell) {
            return &*made;
        }
    }
    return nullptr;
}

QString TestWindowMarks::marksDiffer(const Made* last, bool marksMoves) const {
    const bool byComputer = last != nullptr && m_computerSide == last->mover;
    const bool marked = last != nullptr && (marksMoves || byComputer);
    const int lastCell = marked ? last->cell : -1;
    const std::set<CellIndex> turned = last != nullptr && marksMoves ? last->turned : std::set<CellIndex>{};

    if (m_form->lastMoveMark().value_or(-1) != lastCell) {
        return QStringLiteral("last move marked on %1, not %2")
            .arg(m_form->lastMoveMark().value_or(-1))
            .arg(lastCell);
    }
    if (cellsOf(m_form->turnedMarks()) != turned) {
        return QStringLiteral("%1 cells marked as turned, not %2")
            .arg(m_form->turnedMarks().size())
            .arg(turned.size());
    }
    const auto* dot = m_form->findChild<window::CellMark*>(QStringLiteral("LastMoveMark"));
    if (dot->isVisible() != marked || (marked && dot->geometry() != m_form->cell(last->cell)->geometry())) {
        return QStringLiteral("the last move's dot is not where the last move is");
    }
    const auto* wedges = m_form->findChild<window::TurnedMarks*>();
    std::set<std::pair<int, int>> wedgeCells;
    if (wedges != nullptr && wedges->isVisible()) {
        for (const QRect& r : wedges->markedCells()) {
            wedgeCells.insert({r.x(), r.y()});
        }
    }
    std::set<std::pair<int, int>> turnedCells;
    for (const CellIndex i : turned) {
        turnedCells.insert({m_form->cell(i)->x(), m_form->cell(i)->y()});
    }
    if (wedgeCells != turnedCells) {
        return QStringLiteral("the turned spiders' wedges are not on the turned spiders");
    }
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        const QString wanted = lastCell == i        ? window::texts::lastMoveDescription()
                               : turned.contains(i) ? window::texts::turnedDescription()
                                                    : QString();
        if (m_form->cell(i)->accessibleDescription() != wanted) {
            return QStringLiteral("cell %1 is described as \"%2\"")
                .arg(i)
                .arg(m_form->cell(i)->accessibleDescription());
        }
    }
    return {};
}

// Before the first move that turns spiders nothing of their marks is made, and moves are marked as a new
// window marks them.
void TestWindowMarks::startsWithNothingMade() {
    start();
    QVERIFY(m_form->marksMoves());
    QCOMPARE(m_form->findChild<window::TurnedMarks*>(), nullptr);
    play(50);
    QCOMPARE(m_form->findChild<window::TurnedMarks*>(), nullptr);
    play(51);
    QVERIFY(m_form->findChild<window::TurnedMarks*>() != nullptr);
}

void TestWindowMarks::marksFollowEachMove_data() {
    QTest::addColumn<bool>("marksMoves");
    QTest::addColumn<bool>("computer");  // the stand-in computer plays Red
    QTest::newRow("marked, two people") << true << false;
    QTest::newRow("marked, against the computer") << true << true;
    QTest::newRow("unmarked, two people") << false << false;
    QTest::newRow("unmarked, against the computer") << false << true;
}

// The last move of either side and the spiders it turned are marked, on the board and in the cells'
// descriptions, until the next move; a take-back marks the move that is last again, a redo the move redone,
// a new game nothing. Unmarked, only the computer's move keeps its dot.
void TestWindowMarks::marksFollowEachMove() {
    QFETCH(bool, marksMoves);
    QFETCH(bool, computer);
    start(computer ? std::optional(game::Side::Red) : std::nullopt);
    m_form->setMarksMoves(marksMoves);
    QString differ = marksDiffer(nullptr, marksMoves);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));

    for (const CellIndex cell : kLine) {
        const Made& made = play(cell);
        differ = marksDiffer(&made, marksMoves);
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(cell).arg(differ)));
    }
    play::GameController& controller = m_program->controller();
    for (int k = 0; k < 2; ++k) {
        controller.takeBack();
        differ = marksDiffer(lastMade(), marksMoves);
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("take-back %1: %2").arg(k).arg(differ)));
    }
    QVERIFY(controller.canRedo());
    controller.redo();
    differ = marksDiffer(lastMade(), marksMoves);
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("redo: %1").arg(differ)));
    controller.newGame();
    differ = marksDiffer(nullptr, marksMoves);
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("new game: %1").arg(differ)));
}

// The choice takes effect at once on the move already made, both ways, and changes nothing of the game.
void TestWindowMarks::marksChangedMidGame() {
    start(game::Side::Red);
    // The person's move, then the computer's.
    for (const std::size_t moves : {5, 6}) {
        m_program->controller().newGame();
        m_program->controller().seat(game::Side::Red, &m_computer);
        m_made.clear();
        playLine(moves);
        const game::Game game = m_form->game();
        for (const bool on : {false, true, false, true}) {
            m_form->setMarksMoves(on);
            QCOMPARE(m_form->marksMoves(), on);
            const QString differ = marksDiffer(&m_made.back(), on);
            QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1 moves: %2").arg(moves).arg(differ)));
        }
        QVERIFY(m_form->game() == game);
        QCOMPARE(m_program->controller().history().movesMade(), moves);
    }
}

// Assistive tools find the cells, named as ever and described by their marks, and never the layer over
// them: nothing in the window's tree, and the cell where it lies.
void TestWindowMarks::overlaysHiddenFromAssistiveTools() {
    start();
    playLine(3);
    const auto* wedges = m_form->findChild<window::TurnedMarks*>();
    QVERIFY(wedges != nullptr && wedges->isVisible());

    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(m_form->window())};
    int cells = 0;
    while (!pending.empty()) {
        QAccessibleInterface* face = pending.back();
        pending.pop_back();
        QVERIFY(face->object() != wedges);
        cells += qobject_cast<const window::ImageControl*>(face->object()) != nullptr ? 1 : 0;
        for (int k = 0; k < face->childCount(); ++k) {
            if (QAccessibleInterface* child = face->child(k)) {
                pending.push_back(child);
            }
        }
    }
    QVERIFY(cells >= game::kPlayableCount);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board());
    for (const CellIndex i : m_made.back().turned) {
        const QPoint centre = m_form->cell(i)->mapToGlobal(m_form->cell(i)->rect().center());
        QAccessibleInterface* hit = table->childAt(centre.x(), centre.y());
        QVERIFY(hit != nullptr);
        QCOMPARE(hit->object(), m_form->cell(i));
        QCOMPARE(hit->text(QAccessible::Name), window::texts::cellDescription(i, m_form->game().content(i)));
        QCOMPARE(hit->text(QAccessible::Description), window::texts::turnedDescription());
    }
}

QTEST_MAIN(TestWindowMarks)
#include "tst_window_marks.moc"
