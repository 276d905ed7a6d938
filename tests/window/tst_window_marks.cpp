// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of how the window shows moves: the marks of the last move and of the spiders it turned, the turns of
// those spiders, and the scores during the game, each with its choice on and off.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/program.h"
#include "box_answerer.h"
#include "hand_player.h"
#include "play/game_controller.h"
#include "window/controls/cell_mark.h"
#include "window/controls/focus_ring.h"
#include "window/controls/image_control.h"
#include "window/controls/turn_animation.h"
#include "window/controls/turned_marks.h"
#include "window/game_form.h"
#include "window/texts.h"
#include "window_clicks.h"

using game::CellIndex;
using window::GameForm;
using window::TurnAnimation;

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
    void scores_data();
    void scores();
    void turnPictures();
    void turnEndsAsAMoveShownAtOnce();
    void marksAndRingOverTheTurns();
    void pressDuringATurn_data();
    void pressDuringATurn();
    void eventsEndTurns_data();
    void eventsEndTurns();
    void noTurnsWhileOff();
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
    TurnAnimation* turns() const { return m_form->turnAnimation(); }
    // The span of the cells shown turning, in the board's coordinates; empty while none are shown.
    QRect turningSpan() const;
    QRect spanOf(const std::set<CellIndex>& cells) const;
    // What the form shows of `cell` inside its border.
    QImage pictureAreaOf(CellIndex cell) const;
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

QRect TestWindowMarks::turningSpan() const {
    return turns() != nullptr && turns()->running() && turns()->isVisible() ? turns()->geometry() : QRect();
}

QRect TestWindowMarks::spanOf(const std::set<CellIndex>& cells) const {
    QRect span;
    for (const CellIndex i : cells) {
        span |= m_form->cell(i)->geometry();
    }
    return span;
}

QImage TestWindowMarks::pictureAreaOf(CellIndex cell) const {
    const window::ImageControl* c = m_form->cell(cell);
    return m_form->grab(c->pictureArea().translated(c->mapTo(m_form, QPoint(0, 0)))).toImage();
}

// Before the first move that turns spiders nothing of the turns or of their marks is made, and the choices
// are as a new window has them.
void TestWindowMarks::startsWithNothingMade() {
    start();
    QVERIFY(m_form->animatesTurns());
    QVERIFY(m_form->marksMoves());
    QVERIFY(!m_form->showsScores());
    QCOMPARE(m_form->turnAnimation(), nullptr);
    QCOMPARE(m_form->findChild<window::TurnedMarks*>(), nullptr);
    play(50);
    QCOMPARE(m_form->turnAnimation(), nullptr);
    QCOMPARE(m_form->findChild<window::TurnedMarks*>(), nullptr);
    play(51);
    QVERIFY(m_form->turnAnimation() != nullptr);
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

void TestWindowMarks::scores_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("switchAfter");  // the choice changes after so many moves; -1: never
    QTest::newRow("hidden") << false << -1;
    QTest::newRow("shown") << true << -1;
    QTest::newRow("shown, then hidden mid-game") << true << 4;
    QTest::newRow("hidden, then shown mid-game") << false << 4;
}

// Shown, the labels count each side's spiders after every move, take-back and new game; hidden, they read
// 0 until the game is decided. Either way the finished game shows its scores, and the labels' accessible
// names say what they show.
void TestWindowMarks::scores() {
    QFETCH(bool, shown);
    QFETCH(int, switchAfter);
    start();
    m_form->setShowsScores(shown);
    const auto verifyScores = [this](const char* when) {
        int yellow = 0;
        int red = 0;
        const game::Game& game = m_form->game();
        for (CellIndex i = 0; i < game::kCellCount; ++i) {
            yellow += game.isYellow(i) ? 1 : 0;
            red += game.isRed(i) ? 1 : 0;
        }
        const bool decided = game.moveCounter() == game::kPlayableCount;
        if (!m_form->showsScores() && !decided) {
            yellow = 0;
            red = 0;
        }
        const QString y = QString::number(yellow);
        const QString r = QString::number(red);
        if (label(u"Label2")->text() != y || label(u"Label1")->text() != r) {
            return QStringLiteral("%1: the labels read %2 and %3, not %4 and %5")
                .arg(when, label(u"Label2")->text(), label(u"Label1")->text(), y, r);
        }
        if (label(u"Label2")->accessibleName() != window::texts::yellowScoreName(y) ||
            label(u"Label1")->accessibleName() != window::texts::redScoreName(r)) {
            return QStringLiteral("%1: the labels are named %2 and %3")
                .arg(when, label(u"Label2")->accessibleName(), label(u"Label1")->accessibleName());
        }
        return QString();
    };
    QString differ = verifyScores("at the start");
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    for (std::size_t k = 0; k < kLine.size(); ++k) {
        if (int(k) == switchAfter) {
            m_form->setShowsScores(!shown);
            differ = verifyScores("switched");
            QVERIFY2(differ.isEmpty(), qPrintable(differ));
        }
        play(kLine[k]);
        differ = verifyScores("after a move");
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        QVERIFY(m_form->game().yellowScore() == 0 && m_form->game().redScore() == 0);
    }
    m_program->controller().takeBack();
    differ = verifyScores("after a take-back");
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    m_program->controller().newGame();
    differ = verifyScores("after a new game");
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QCOMPARE(label(u"Label2")->text(), QStringLiteral("0"));

    // A whole game, to its result.
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        if (game::isPlayable(i)) {
            play(i);
        }
    }
    QCOMPARE(m_boxes.answered, 1L);
    differ = verifyScores("once decided");
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QCOMPARE(label(u"Label2")->text(), QString::number(m_form->game().yellowScore()));
    QCOMPARE(label(u"Label1")->text(), QString::number(m_form->game().redScore()));
}

// The turned spiders start as they were, turn edge-on halfway, and end as the cells show them, while the
// cells hold their new pictures from the start and the spider placed shows at once.
void TestWindowMarks::turnPictures() {
    start();
    m_form->setMarksMoves(false);  // nothing over the spiders but their turns
    playLine(2);
    QVERIFY(turns() != nullptr);
    turns()->finish();
    const CellIndex cell = kLine[2];
    std::vector<QImage> before;
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        before.push_back(game::isPlayable(i) ? pictureAreaOf(i) : QImage());
    }
    const Made& made = play(cell);
    QCOMPARE(made.turned, (std::set<CellIndex>{50, 51}));
    QVERIFY(turns()->running());
    QCOMPARE(turns()->geometry(), spanOf(made.turned));
    for (const CellIndex i : made.turned) {
        QVERIFY(m_form->cell(i)->picture() == m_form->cell(cell)->picture());
    }

    turns()->holdAt(0);
    for (const CellIndex i : made.turned) {
        QVERIFY2(pictureAreaOf(i) == before[std::size_t(i)], qPrintable(QStringLiteral("cell %1").arg(i)));
    }
    QVERIFY(pictureAreaOf(cell) != before[std::size_t(cell)]);

    turns()->holdAt(0.5);
    const QRgb background = board()->palette().color(board()->backgroundRole()).rgb();
    for (const CellIndex i : made.turned) {
        const QImage edgeOn = pictureAreaOf(i).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < edgeOn.height(); ++y) {
            for (int x = 0; x < edgeOn.width(); ++x) {
                QVERIFY2(edgeOn.pixel(x, y) == background,
                         qPrintable(QStringLiteral("cell %1 at %2, %3").arg(i).arg(x).arg(y)));
            }
        }
    }

    // The screen shows the same once the event loop has painted the frame. (The offscreen screen's own
    // picture of a window holds one pixel per logical pixel, so it says so only where they are the same.)
    if (qFuzzyCompare(m_form->devicePixelRatioF(), 1)) {
        const QImage held = m_form->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTRY_VERIFY(m_form->screen()
                        ->grabWindow(m_form->window()->winId())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32) == held);
    }

    turns()->holdAt(1);
    const QImage turned = m_form->grab().toImage();
    turns()->holdAt(0.25);
    const QImage quarter = m_form->grab().toImage();
    turns()->holdAt(0.75);
    const QImage threeQuarters = m_form->grab().toImage();
    turns()->finish();
    QVERIFY(!turns()->running());
    QVERIFY(!turns()->isVisible());
    const QImage end = m_form->grab().toImage();
    QVERIFY(turned == end);
    QVERIFY(quarter != end && threeQuarters != end && quarter != threeQuarters);
    for (const CellIndex i : made.turned) {
        QVERIFY(pictureAreaOf(i) != before[std::size_t(i)]);
    }
}

// Turns left to end on their own leave the window exactly as the same moves shown without turns, marks
// and all, and no clock running.
void TestWindowMarks::turnEndsAsAMoveShownAtOnce() {
    QImage shot[2];
    for (const bool animated : {true, false}) {
        start();
        m_form->setAnimatesTurns(animated);
        playLine(kLine.size());
        QCOMPARE(m_form->turnAnimation() != nullptr, animated);
        if (animated) {
            const auto* clock = turns()->findChild<QAbstractAnimation*>();
            QVERIFY(clock != nullptr);
            QVERIFY(turns()->running());
            QCOMPARE(clock->state(), QAbstractAnimation::Running);
            QTRY_VERIFY(!turns()->running());
            QVERIFY(!turns()->isVisible());
            QCOMPARE(clock->state(), QAbstractAnimation::Stopped);
        }
        shot[animated ? 0 : 1] = m_form->grab().toImage();
        cleanup();
        init();
    }
    QVERIFY(!shot[0].isNull());
    QVERIFY(shot[0] == shot[1]);
}

// While spiders turn, the wedges that mark them, the last move's dot and the focus ring stay in view over
// them.
void TestWindowMarks::marksAndRingOverTheTurns() {
    start();
    window::FocusRing ring(board());
    ring.showOn(m_form->cell(kLine[0]));
    playLine(3);
    const Made& made = m_made.back();
    QVERIFY(made.turned.contains(kLine[0]));
    turns()->holdAt(0.5);
    const qreal ratio = m_form->devicePixelRatioF();
    // A logical pixel of a cell as the form's picture shows it.
    const auto pixelOf = [&](const QImage& shot, CellIndex i, QPoint logical) {
        const QPoint p = m_form->cell(i)->mapTo(m_form, logical);
        return shot.pixel(qFloor((p.x() + 0.5) * ratio), qFloor((p.y() + 0.5) * ratio));
    };
    const QImage shot = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle of the ring's black band on the left, and the middle of a wedge.
    QCOMPARE(pixelOf(shot, kLine[0], QPoint(4, 24)), qRgb(0, 0, 0));
    for (const CellIndex i : made.turned) {
        QCOMPARE(pixelOf(shot, i, QPoint(37, 37)), qRgb(192, 192, 255));
    }
    // The dot's middle.
    QCOMPARE(pixelOf(shot, made.cell, QPoint(14, 14)), qRgb(0, 0, 192));
}

void TestWindowMarks::pressDuringATurn_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("moves");
    QTest::newRow("an empty cell: the move is made") << "empty" << true << true;
    QTest::newRow("a filled cell") << "filled" << true << false;
    QTest::newRow("the board's edge, where no cell is") << "edge" << true << false;
    QTest::newRow("the heading, off the board: the turns go on") << "heading" << false << false;
}

// A click anywhere on the board ends the turns shown at once and still counts as the click it is.
void TestWindowMarks::pressDuringATurn() {
    QFETCH(QString, where);
    QFETCH(bool, ends);
    QFETCH(bool, moves);
    start();
    playLine(1);
    const Made first = play(kLine[1]);
    QCOMPARE(turningSpan(), spanOf(first.turned));
    turns()->holdAt(0.5);
    const int counter = m_form->game().moveCounter();

    if (where == "empty") {
        const Made& made = play(kLine[2]);
        // Its own turns are shown now, from their start.
        QCOMPARE(turningSpan(), spanOf(made.turned));
        QVERIFY(turningSpan() != spanOf(first.turned));
        QVERIFY(turns()->progress() < 1);
    } else {
        QPoint at;
        if (where == "filled") {
            at = window_clicks::centreIn(m_form, m_form->cell(first.cell));
        } else if (where == "edge") {
            at = board()->mapTo(m_form, QPoint(10, 300));
        } else {
            at = window_clicks::centreIn(m_form, m_form->controls().widget(u"Label_HEADING"));
        }
        window_clicks::clickAt(*m_form, at);
        QCOMPARE(turningSpan().isEmpty(), ends);
    }
    QCOMPARE(m_form->game().moveCounter(), counter + (moves ? 1 : 0));
}

void TestWindowMarks::eventsEndTurns_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("a new game") << "new game";
    QTest::newRow("Start Game") << "start button";
    QTest::newRow("a take-back") << "take back";
    QTest::newRow("a redo, which shows the move redone turning") << "redo";
    QTest::newRow("a move from the keys or an assistive tool") << "choose";
    QTest::newRow("the computer's reply") << "computer";
    QTest::newRow("turns switched off") << "off";
}

// Whatever comes next ends the turns shown at once: the window shows the game as it is then.
void TestWindowMarks::eventsEndTurns() {
    QFETCH(QString, event);
    start(event == "computer" ? std::optional(game::Side::Red) : std::nullopt);
    play::GameController& controller = m_program->controller();
    if (event == "redo") {
        playLine(3);
        controller.takeBack();
        controller.takeBack();
        QVERIFY(turningSpan().isEmpty());
        controller.redo();
        QCOMPARE(turningSpan(), spanOf(m_made.back().turned));
        turns()->holdAt(0.5);
        controller.redo();
        QCOMPARE(m_made.back().cell, kLine[2]);
        QCOMPARE(turningSpan(), spanOf(m_made.back().turned));
        QVERIFY(turns()->progress() < 1);
        return;
    }
    if (event == "computer") {
        play(kLine[0]);
        play(kLine[1]);
        play(kLine[2]);  // the person's, which turns the computer's spiders
    } else {
        playLine(2);
    }
    QVERIFY(!turningSpan().isEmpty());
    turns()->holdAt(0.5);
    if (event == "new game") {
        controller.newGame();
    } else if (event == "start button") {
        window_clicks::clickAt(*m_form,
                               window_clicks::centreIn(m_form, m_form->controls().widget(u"Command1")));
        QCOMPARE(m_form->game().moveCounter(), 0);
    } else if (event == "take back") {
        controller.takeBack();
    } else if (event == "choose") {
        controller.person().choose(kLine[5]);  // turns nothing
        QCOMPARE(m_made.back().cell, kLine[5]);
    } else if (event == "computer") {
        m_computer.move(kLine[5]);  // turns nothing
        QCOMPARE(m_made.back().cell, kLine[5]);
    } else {
        m_form->setAnimatesTurns(false);
        QVERIFY(!m_form->animatesTurns());
    }
    QVERIFY(turningSpan().isEmpty());
    QVERIFY(!turns()->running());
}

// With the turns off, every move shows at once as it always did: nothing is made for turns.
void TestWindowMarks::noTurnsWhileOff() {
    start();
    m_form->setAnimatesTurns(false);
    playLine(kLine.size());
    QCOMPARE(m_form->turnAnimation(), nullptr);
    // Switched on, the next move that turns spiders shows them turning.
    m_form->setAnimatesTurns(true);
    const Made& made = play(76);
    QVERIFY(!made.turned.empty());
    QCOMPARE(turningSpan(), spanOf(made.turned));
}

// Assistive tools find the cells, named as ever and described by their marks, and never the layers over
// them: nothing in the window's tree, and the cell where one lies.
void TestWindowMarks::overlaysHiddenFromAssistiveTools() {
    start();
    playLine(3);
    turns()->holdAt(0.5);
    const auto* wedges = m_form->findChild<window::TurnedMarks*>();
    QVERIFY(turns()->isVisible() && wedges != nullptr && wedges->isVisible());

    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(m_form->window())};
    int cells = 0;
    while (!pending.empty()) {
        QAccessibleInterface* face = pending.back();
        pending.pop_back();
        QVERIFY(face->object() != turns() && face->object() != wedges);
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
