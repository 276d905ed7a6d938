// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game window played by keys alone, on the offscreen platform: focus order, the board's keys,
// the focus cell's ring and moves by Space and Return.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/program.h"
#include "box_answerer.h"
#include "reference_model.h"
#include "window/access/board_access.h"
#include "window/controls/focus_ring.h"
#include "window/controls/image_control.h"
#include "window/controls/turn_animation.h"
#include "window/game_form.h"
#include "window_clicks.h"
#include "window_model.h"

using window::BoardAccess;
using window::GameForm;
using window::PictureRef;
using window_model::cellAt;
using window_model::startedGame;

namespace {

QColor pixelAt(const QImage& image, QPoint logical) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio));
}

// Every device pixel of the logical rectangle r is `colour`.
bool allOf(const QImage& image, QRect r, QColor colour) {
    const qreal ratio = image.devicePixelRatio();
    for (int y = qCeil(r.top() * ratio); y < qFloor((r.bottom() + 1) * ratio); ++y) {
        for (int x = qCeil(r.left() * ratio); x < qFloor((r.right() + 1) * ratio); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The device pixels where two pictures of the window differ.
QRegion changedPixels(const QImage& a, const QImage& b) {
    QRegion changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed += QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

// A logical rectangle in device pixels, rounded outwards.
QRect scaled(QRect r, qreal ratio) {
    return QRect(QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                 QPoint(qCeil((r.right() + 1) * ratio) - 1, qCeil((r.bottom() + 1) * ratio) - 1));
}

// Counts the presses of one key that reach the window itself, that is the ones the board leaves alone.
class KeysReachingWindow : public QObject {
  public:
    explicit KeysReachingWindow(int key) : m_key(key) {}
    int count = 0;

  protected:
    // Every key first asks the focus widget and then its ancestors whether they take it before a shortcut
    // of the window does; a key the board lets pass asks the window too, whether a shortcut then takes it or
    // it comes as a key press.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == m_key) {
            ++count;
        }
        return false;
    }

  private:
    int m_key;
};

// Answers each result box once it is open, and keeps its prompt.
class ResultPrompts : public BoxAnswerer {
  public:
    ResultPrompts() { QApplication::instance()->installEventFilter(this); }
    QStringList prompts;

  protected:
    void shown(QMessageBox& box) override { prompts << box.text(); }
};

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void tabOrder();
    void clickGivesNoFocus();
    void keyTable_data();
    void keyTable();
    void placeKeys_data();
    void placeKeys();
    void filledCellTakesNoMove();
    void lastMoveByKey();
    void focusCellStays();
    void ringOnlyWithFocus_data();
    void ringOnlyWithFocus();
    void ringLeavesTheMouseAlone();
    void startGameTakesReturn_data();
    void startGameTakesReturn();

  private:
    QWidget* widget(QStringView name) const { return m_form->controls().widget(name); }
    BoardAccess* board() const { return widget(u"Frame1")->findChild<BoardAccess*>(); }
    window::FocusRing* ring() const {
        return widget(u"Frame1")->findChild<window::FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Start Game shows the ring: the black band inside its border on all four sides.
    bool startShowsRing() const {
        QWidget* start = widget(u"Command1");
        const QImage face = start->grab().toImage();
        const int w = start->width();
        const int h = start->height();
        return allOf(face, QRect(3, 3, w - 6, 3), Qt::black) &&
               allOf(face, QRect(3, h - 6, w - 6, 3), Qt::black) &&
               allOf(face, QRect(3, 6, 3, h - 12), Qt::black) &&
               allOf(face, QRect(w - 6, 6, 3, h - 12), Qt::black);
    }
    const PictureRef& picture(QStringView name) const {
        return m_form->controls().get<window::ImageControl>(name, name == u"Image1" ? 0 : -1)->picture();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_form->window()->windowHandle(), Qt::Key(k), modifiers);
    }
    // Tab onto the board and move its focus cell to (row, column) by keys.
    void focusCell(int row, int column);
    void click(int i, ReferenceModel& model) { window_model::click(*m_form, model, i); }
    void verifyShows(const ReferenceModel& model);

    std::unique_ptr<app::Program> m_program;
    window::GameForm* m_form = nullptr;
};

void TestKeyboard::init() {
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->form();
    m_form->window()->show();
    m_form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
}

void TestKeyboard::cleanup() {
    m_form = nullptr;
    m_program.reset();
}

void TestKeyboard::focusCell(int row, int column) {
    if (!board()->hasFocus()) {
        QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
        key(Qt::Key_Tab);
    }
    QVERIFY(board()->hasFocus());
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int r = 1; r < row; ++r) {
        key(Qt::Key_Down);
    }
    for (int c = 1; c < column; ++c) {
        key(Qt::Key_Right);
    }
    QCOMPARE(board()->focusCell(), cellAt(row, column));
}

void TestKeyboard::verifyShows(const ReferenceModel& model) {
    for (int i = 0; i < 144; ++i) {
        const char c = model.cell(i / 12, i % 12);
        const PictureRef expected = c == 'Y'   ? picture(u"Image1")
                                    : c == 'R' ? picture(u"Image3")
                                               : PictureRef();
        QVERIFY2(m_form->cell(i)->picture() == expected,
                 qPrintable(QStringLiteral("cell %1 should show %2").arg(i).arg(QChar::fromLatin1(c))));
    }
    QCOMPARE(m_form->game().moveCounter(), model.moves());
}

// Start Game has the focus at start-up, and shows nothing new for it; one Tab puts the focus on the board, on
// row 1, column 1, and Shift+Tab goes back to Start Game, which now shows the ring. The instructions picture
// comes after the board, as it came after Start Game before.
void TestKeyboard::tabOrder() {
    QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
    QVERIFY(!ring()->isVisible());
    QVERIFY(!startShowsRing());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget(u"Frame1"));
    QVERIFY(board()->hasFocus());
    QCOMPARE(board()->focusCell(), cellAt(1, 1));
    QVERIFY(ring()->isVisible());
    QCOMPARE(ring()->geometry(), m_form->cell(cellAt(1, 1))->geometry());
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
    QVERIFY(!ring()->isVisible());
    QVERIFY(startShowsRing());
    key(Qt::Key_Tab);
    QVERIFY(!startShowsRing());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget(u"picture1"));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), widget(u"Frame1"));
}

// A mouse player never gives the board the focus, and so never sees a focus cell.
void TestKeyboard::clickGivesNoFocus() {
    ReferenceModel model = startedGame();
    click(cellAt(5, 5), model);
    window_clicks::clickAt(*m_form, QPoint(48 + 300, 88 + 512));  // the board's frame below the cells
    verifyShows(model);
    QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
    QVERIFY(!ring()->isVisible());
}

void TestKeyboard::keyTable_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<bool>("taken");  // false: the key goes on to the window

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("right") << 4 << 5 << int(Qt::Key_Right) << none << 4 << 6 << true;
    QTest::newRow("left") << 4 << 5 << int(Qt::Key_Left) << none << 4 << 4 << true;
    QTest::newRow("up") << 4 << 5 << int(Qt::Key_Up) << none << 3 << 5 << true;
    QTest::newRow("down") << 4 << 5 << int(Qt::Key_Down) << none << 5 << 5 << true;
    QTest::newRow("left at the left edge") << 6 << 1 << int(Qt::Key_Left) << none << 6 << 1 << true;
    QTest::newRow("right at the right edge") << 6 << 10 << int(Qt::Key_Right) << none << 6 << 10 << true;
    QTest::newRow("up at the top edge") << 1 << 7 << int(Qt::Key_Up) << none << 1 << 7 << true;
    QTest::newRow("down at the bottom edge") << 10 << 7 << int(Qt::Key_Down) << none << 10 << 7 << true;
    QTest::newRow("home: the row's first cell") << 7 << 6 << int(Qt::Key_Home) << none << 7 << 1 << true;
    QTest::newRow("end: the row's last cell") << 7 << 6 << int(Qt::Key_End) << none << 7 << 10 << true;
    QTest::newRow("ctrl+home: the board's first cell")
        << 7 << 6 << int(Qt::Key_Home) << ctrl << 1 << 1 << true;
    QTest::newRow("ctrl+end: the board's last cell")
        << 7 << 6 << int(Qt::Key_End) << ctrl << 10 << 10 << true;
    QTest::newRow("keypad right") << 2 << 2 << int(Qt::Key_Right) << keypad << 2 << 3 << true;
    QTest::newRow("keypad end") << 2 << 2 << int(Qt::Key_End) << keypad << 2 << 10 << true;
    QTest::newRow("shift+right") << 2 << 2 << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 2 << 2 << false;
    QTest::newRow("ctrl+right") << 2 << 2 << int(Qt::Key_Right) << ctrl << 2 << 2 << false;
    QTest::newRow("alt+left") << 2 << 2 << int(Qt::Key_Left) << int(Qt::AltModifier) << 2 << 2 << false;
    QTest::newRow("ctrl+down") << 2 << 2 << int(Qt::Key_Down) << ctrl << 2 << 2 << false;
    QTest::newRow("page down") << 2 << 2 << int(Qt::Key_PageDown) << none << 2 << 2 << false;
    QTest::newRow("insert") << 2 << 2 << int(Qt::Key_Insert) << none << 2 << 2 << false;
    QTest::newRow("h") << 2 << 2 << int(Qt::Key_H) << none << 2 << 2 << false;
    QTest::newRow("ctrl+z") << 2 << 2 << int(Qt::Key_Z) << ctrl << 2 << 2 << false;
    QTest::newRow("ctrl+shift+z") << 2 << 2 << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << 2 << 2 << false;
    QTest::newRow("shift+f10") << 2 << 2 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 2 << 2 << false;
}

// The focus cell moves by the arrows, Home and End, stopping at the edges; every other key goes on to the
// window untouched, so that its shortcuts, its menus and a screen reader's keys keep working.
void TestKeyboard::keyTable() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    QFETCH(bool, taken);

    focusCell(row, column);
    KeysReachingWindow window(key);
    m_form->installEventFilter(&window);
    this->key(key, Qt::KeyboardModifiers(modifiers));
    m_form->removeEventFilter(&window);
    QCOMPARE(board()->focusCell(), cellAt(toRow, toColumn));
    QCOMPARE(window.count, taken ? 0 : 1);
    QVERIFY(board()->hasFocus());
    QCOMPARE(ring()->geometry(), m_form->cell(cellAt(toRow, toColumn))->geometry());
    // Moving the focus cell plays nothing.
    verifyShows(startedGame());
}

void TestKeyboard::placeKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// A key on the focus cell makes the move a click on it makes, the turned neighbours included.
void TestKeyboard::placeKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ReferenceModel model = startedGame();
    click(cellAt(3, 4), model);
    click(cellAt(3, 5), model);
    focusCell(3, 6);
    model.click(3, 6);
    this->key(key, Qt::KeyboardModifiers(modifiers));
    verifyShows(model);
    QCOMPARE(model.cell(3, 5), 'Y');  // the move turned the red spider beside it
    QCOMPARE(board()->focusCell(), cellAt(3, 6));
}

void TestKeyboard::filledCellTakesNoMove() {
    ReferenceModel model = startedGame();
    click(cellAt(8, 2), model);
    int moves = 0;
    connect(&m_program->controller(), &play::GameController::moveMade, this, [&moves] { ++moves; });
    focusCell(8, 2);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    verifyShows(model);
    QCOMPARE(moves, 0);
    QVERIFY(!model.yellowToMove());
}

// The key that fills the board shows the same result box as the click that does.
void TestKeyboard::lastMoveByKey() {
    ResultPrompts boxes;
    ReferenceModel model = startedGame();
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            if (row != 6 || column != 9) {
                click(cellAt(row, column), model);
            }
        }
    }
    QCOMPARE(boxes.prompts, QStringList());
    focusCell(6, 9);
    const ReferenceModel::Result result = model.click(6, 9);
    key(Qt::Key_Space);
    verifyShows(model);
    QCOMPARE(boxes.prompts, QStringList{QString::fromStdString(result.prompt)});
}

// The focus cell stays where the keys left it, across moves and new games.
void TestKeyboard::focusCellStays() {
    ReferenceModel model = startedGame();
    focusCell(3, 4);
    model.click(3, 4);
    key(Qt::Key_Space);
    verifyShows(model);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
    key(Qt::Key_Space);
    verifyShows(startedGame());
    key(Qt::Key_Tab);
    QCOMPARE(board()->focusCell(), cellAt(3, 4));
    QCOMPARE(ring()->geometry(), m_form->cell(cellAt(3, 4))->geometry());
}

void TestKeyboard::ringOnlyWithFocus_data() {
    QTest::addColumn<QList<int>>("clicks");  // the moves before, the last on row 1, column 1
    QTest::newRow("empty cell") << QList<int>{};
    QTest::newRow("yellow spider") << QList<int>{cellAt(1, 1)};
    QTest::newRow("red spider") << QList<int>{cellAt(1, 2), cellAt(1, 1)};
}

// The ring is drawn only while the board has the focus, over the focus cell whatever it shows, and leaves
// every other pixel of the window as it was: white, black and white bands inside the cell's border, sharp
// at any scale factor, and the cell's middle shows through.
void TestKeyboard::ringOnlyWithFocus() {
    QFETCH(QList<int>, clicks);

    ReferenceModel model = startedGame();
    for (int i : clicks) {
        click(i, model);
    }
    window_clicks::moveTo(*m_form, QPoint(1, 1));
    // The spiders a move turned have turned, so that the window holds still between the pictures.
    QTRY_VERIFY(m_form->turnAnimation() == nullptr || !m_form->turnAnimation()->running());
    const QImage before = m_form->grab().toImage();
    key(Qt::Key_Tab);
    QCOMPARE(board()->focusCell(), cellAt(1, 1));
    QTRY_VERIFY(ring()->isVisible());
    const QImage focused = m_form->grab().toImage();
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    const QImage after = m_form->grab().toImage();

    const qreal ratio = focused.devicePixelRatio();
    const QRect cell(m_form->cell(cellAt(1, 1))->mapTo(m_form, QPoint(0, 0)), QSize(48, 48));
    QCOMPARE(changedPixels(before, focused) - scaled(cell, ratio), QRegion());
    // Back on Start Game, which now shows its own ring.
    const QWidget* start = widget(u"Command1");
    QCOMPARE(changedPixels(before, after) -
                 scaled(QRect(start->mapTo(m_form, QPoint(0, 0)), start->size()), ratio),
             QRegion());

    // Inside the cell's two-pixel border: one white line, a black band of three, one white line.
    const QPoint at = cell.topLeft();
    for (const QRect& side :
         {QRect(2, 2, 44, 1), QRect(2, 45, 44, 1), QRect(2, 2, 1, 44), QRect(45, 2, 1, 44)}) {
        QVERIFY(allOf(focused, side.translated(at), Qt::white));
    }
    QVERIFY(allOf(focused, QRect(3, 3, 42, 3).translated(at), Qt::black));
    QVERIFY(allOf(focused, QRect(3, 42, 42, 3).translated(at), Qt::black));
    QVERIFY(allOf(focused, QRect(3, 6, 3, 36).translated(at), Qt::black));
    QVERIFY(allOf(focused, QRect(42, 6, 3, 36).translated(at), Qt::black));
    QVERIFY(allOf(focused, QRect(6, 6, 36, 1).translated(at), Qt::white));
    QVERIFY(allOf(focused, QRect(6, 41, 36, 1).translated(at), Qt::white));
    QCOMPARE(pixelAt(focused, at + QPoint(24, 24)), pixelAt(before, at + QPoint(24, 24)));
    QCOMPARE(pixelAt(focused, at + QPoint(1, 24)), pixelAt(before, at + QPoint(1, 24)));
}

// Over the ring the mouse reaches the cell below: its cursor shows the side to move, and a click plays it.
void TestKeyboard::ringLeavesTheMouseAlone() {
    focusCell(2, 2);
    const int i = cellAt(2, 2);
    const QPoint centre = window_clicks::centreIn(m_form, m_form->cell(i));
    QCOMPARE(m_form->childAt(centre), m_form->cell(i));
    window_clicks::moveTo(*m_form, centre);
    QCOMPARE(m_form->cell(i)->mouseIcon(), picture(u"Image1"));
    QCOMPARE(m_form->cell(i)->cursor().shape(), Qt::BitmapCursor);
    ReferenceModel model = startedGame();
    click(i, model);
    verifyShows(model);
    QVERIFY(board()->hasFocus());
    QVERIFY(ring()->isVisible());
}

void TestKeyboard::startGameTakesReturn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestKeyboard::startGameTakesReturn() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ReferenceModel model = startedGame();
    click(cellAt(4, 4), model);
    click(cellAt(9, 9), model);
    QCOMPARE(QApplication::focusWidget(), widget(u"Command1"));
    this->key(key, Qt::KeyboardModifiers(modifiers));
    // As with the access key, the button shows the press and clicks a moment later.
    QTRY_COMPARE(m_form->game().moveCounter(), 0);
    verifyShows(startedGame());
    // With a modifier it is no press of the button, which would go down at once, before its click.
    model = startedGame();
    click(cellAt(4, 4), model);
    QSignalSpy pressed(widget(u"Command1"), SIGNAL(pressed()));
    this->key(key, Qt::KeyboardModifiers(modifiers) | Qt::ShiftModifier);
    QCOMPARE(pressed.count(), 0);
    verifyShows(model);
}

QTEST_MAIN(TestKeyboard)
#include "tst_window_keyboard.moc"
