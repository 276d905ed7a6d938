// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game window on the offscreen platform: layout, looks, keys, and whole games played by clicks.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "app/program.h"
#include "border/border_error.h"
#include "border/drawing_state.h"
#include "border/morph_border.h"
#include "reference_model.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/controls/picture_box.h"
#include "window/game_form.h"
#include "window/pictures/built_in_pictures.h"
#include "window_clicks.h"
#include "window_model.h"

using window::GameForm;
using window::ImageControl;
using window::PictureRef;
using window_model::startedGame;

namespace {

const QString kRedWinsPrompt = QStringLiteral("WINNER:  The Red Spider !!!");
const QString kYellowWinsPrompt = QStringLiteral("WINNER:  The Yellow Spider !!!");
const QString kWinnerTitle = QStringLiteral(" and the victorious winner is ... ");
const QString kDrawPrompt = QStringLiteral("The Match is A DRAW !!!");
const QString kDrawTitle = QStringLiteral(" What an INCREDIBLE MATCH !!!");

std::vector<int> playableCells() {
    std::vector<int> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            cells.push_back(12 * row + column);
        }
    }
    return cells;
}

// A fixed order of the 100 playable cells; mt19937's output is the same on every platform.
std::vector<int> playOrder(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> order = playableCells();
    for (int i = int(order.size()) - 1; i > 0; --i) {
        const int j = int(random() % unsigned(i + 1));
        std::swap(order[std::size_t(i)], order[std::size_t(j)]);
    }
    return order;
}

// Answers every result box as soon as it is open, and remembers what it showed and what the labels read.
class ResultBoxWatcher : public QObject {
  public:
    struct Seen {
        QString prompt;
        QString title;
        QMessageBox::Icon icon;
        QString buttons;  ///< the one button's text
        bool modal;
        QString yellowScore;
        QString redScore;
    };

    explicit ResultBoxWatcher(const window::GameForm* form) : m_form(form) {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(2);
    }

    QList<Seen> seen;

  private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        seen.append(
            {box->text(), box->windowTitle(), box->icon(),
             buttons.size() == 1 ? buttons.first()->text() : QStringLiteral("%1 buttons").arg(buttons.size()),
             box->isModal(), m_form->controls().get<QLabel>(u"Label2")->text(),
             m_form->controls().get<QLabel>(u"Label1")->text()});
        if (buttons.isEmpty()) {
            box->reject();
        } else {
            buttons.first()->click();
        }
    }

    const window::GameForm* m_form;
    QTimer m_timer;
};

// Records every paint of the window and its controls, in window coordinates.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget* form) : m_form(form) {
        form->installEventFilter(this);
        for (QWidget* w : form->findChildren<QWidget*>()) {
            w->installEventFilter(this);
        }
    }

    QRegion region;
    QSet<QObject*> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion exposed = static_cast<QPaintEvent*>(event)->region();
            region += exposed.translated(widget->mapTo(m_form, QPoint(0, 0)));
            painted.insert(watched);
        }
        return false;
    }

  private:
    QWidget* m_form;
};

QColor pixelAt(const QImage& image, QPoint logical) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio));
}

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void controlGeometry_data();
    void controlGeometry();
    void boardGeometry();
    void windowSettings();
    void fontsAndCaptions_data();
    void fontsAndCaptions();
    void focusAtStart();
    void startKeys_data();
    void startKeys();
    void wholeGame_data();
    void wholeGame();
    void newGame_data();
    void newGame();
    void outsideTheBoard_data();
    void outsideTheBoard();
    void moveRepaintsOnlyChangedCells();
    void borderPixels_data();
    void borderPixels();
    void headingOnWindowColour();
    void controlBackgrounds_data();
    void controlBackgrounds();
    void accessibleNames();
    void borderHost();
    void frameBeforeStartUp();
    void frameWithoutAWindowSizedImage();
    void picturesShownFromTheProgram();
    void onePathForEveryMove();

  private:
    ImageControl* image(QStringView name, int index = -1) const {
        return m_form->controls().get<ImageControl>(name, index);
    }
    const PictureRef& yellow() const { return image(u"Image1", 0)->picture(); }
    const PictureRef& red() const { return image(u"Image3")->picture(); }
    QPoint centreOf(const QWidget* w) const { return window_clicks::centreIn(m_form, w); }
    void clickAt(QPoint p) { window_clicks::clickAt(*m_form, p); }
    void moveTo(QPoint p) { window_clicks::moveTo(*m_form, p); }
    void clickCell(int i) { window_clicks::clickCell(*m_form, i); }
    void clickStart() { clickAt(centreOf(m_form->controls().widget(u"Command1"))); }
    QString label(QStringView name) const { return m_form->controls().get<QLabel>(name)->text(); }
    void play(const std::vector<int>& cells, ReferenceModel& model) {
        for (int i : cells) {
            window_model::click(*m_form, model, i);
        }
    }
    void verifyShows(const ReferenceModel& model);

    std::unique_ptr<app::Program> m_program;
    window::GameForm* m_form = nullptr;
};

void TestForm1::init() {
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->form();
    m_form->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form->window()));
}

void TestForm1::cleanup() {
    m_form = nullptr;
    m_program.reset();
}

// Every cell's picture object, Image4's and the labels as the model says.
void TestForm1::verifyShows(const ReferenceModel& model) {
    for (int i = 0; i < 144; ++i) {
        const char c = model.cell(i / 12, i % 12);
        const PictureRef expected = c == 'Y' ? yellow() : c == 'R' ? red() : PictureRef();
        if (m_form->cell(i)->picture() != expected) {
            QFAIL(qPrintable(QStringLiteral("cell %1 should show %2").arg(i).arg(QChar::fromLatin1(c))));
        }
    }
    QCOMPARE(image(u"Image4")->picture(), model.yellowToMove() ? yellow() : red());
}

void TestForm1::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");

    QTest::newRow("MorphBorder1") << "MorphBorder1" << -1 << "Form1" << QRect(552, 600, 50, 40) << false;
    QTest::newRow("Frame3") << "Frame3" << -1 << "Form1" << QRect(592, 264, 137, 105) << true;
    // Image4 takes the size of the spider it shows from start-up on.
    QTest::newRow("Image4") << "Image4" << -1 << "Frame3" << QRect(40, 32, 48, 48) << true;
    QTest::newRow("Frame2") << "Frame2" << -1 << "Form1" << QRect(592, 88, 137, 169) << true;
    QTest::newRow("Command1") << "Command1" << -1 << "Frame2" << QRect(8, 120, 121, 41) << true;
    QTest::newRow("Label1") << "Label1" << -1 << "Frame2" << QRect(80, 80, 41, 33) << true;
    QTest::newRow("Label2") << "Label2" << -1 << "Frame2" << QRect(80, 32, 41, 33) << true;
    QTest::newRow("Image3") << "Image3" << -1 << "Frame2" << QRect(32, 72, 48, 48) << true;
    QTest::newRow("Image1(0)") << "Image1" << 0 << "Frame2" << QRect(32, 24, 48, 48) << true;
    QTest::newRow("Frame1") << "Frame1" << -1 << "Form1" << QRect(48, 88, 521, 521) << true;
    QTest::newRow("Frame4") << "Frame4" << -1 << "Form1" << QRect(592, 384, 137, 217) << true;
    QTest::newRow("picture1") << "picture1" << -1 << "Frame4" << QRect(8, 24, 117, 68) << true;
    QTest::newRow("lblInstruct") << "lblInstruct" << -1 << "Frame4" << QRect(8, 104, 121, 105) << true;
    QTest::newRow("Label_HEADING") << "Label_HEADING" << -1 << "Form1" << QRect(56, 40, 673, 49) << true;
}

void TestForm1::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);

    const QWidget* w = m_form->controls().widget(name, index);
    QVERIFY(w != nullptr);
    QCOMPARE(w->parentWidget()->objectName(), container);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isVisible(), visible);
}

// The 144 cells lie edge to edge at a 48-pixel pitch; the ring around the 10 x 10 is hidden.
void TestForm1::boardGeometry() {
    for (int i = 0; i < 144; ++i) {
        const int row = i / 12;
        const int column = i % 12;
        const bool playable = row >= 1 && row <= 10 && column >= 1 && column <= 10;
        const ImageControl* c = m_form->cell(i);
        QCOMPARE(c->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(c->index(), i);
        QCOMPARE(c->geometry(), QRect(-24 + 48 * column, -24 + 48 * row, 48, 48));
        QCOMPARE(c->isVisible(), playable);
        QCOMPARE(c->borderStyle() == window::BorderStyle::FixedSingle, playable);
    }
}

void TestForm1::windowSettings() {
    const QWidget* window = m_form->window();
    QCOMPARE(window->windowTitle(), QStringLiteral(" Nearest Neighbour Varnokel Game"));
    QCOMPARE(m_form->size(), QSize(778, 642));
    QCOMPARE(m_form->minimumSize(), QSize(778, 642));
    QCOMPARE(m_form->maximumSize(), QSize(778, 642));
    // The window holds the menu bar and the form below it, grows by the menu bar alone, and keeps its size.
    const QWidget* menuBar = static_cast<const QMainWindow*>(window)->menuBar();
    QVERIFY(menuBar->isVisible());
    QCOMPARE(window->size(), QSize(778, 642 + menuBar->height()));
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QCOMPARE(m_form->mapTo(window, QPoint(0, 0)), QPoint(0, menuBar->height()));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(48, 48)));
    // At 16 and 32 pixels the icon shows its hand-drawn renderings, not the 48-pixel picture scaled down.
    for (const int size : {16, 32}) {
        const QImage shown = window->windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        const QImage drawn(QStringLiteral(":/icons/window_icon_%1.png").arg(size));
        QVERIFY2(!drawn.isNull(), "the rendering is in the resources");
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
    }
    const QRect screen = window->screen()->availableGeometry();
    // One pixel either way may go to rounding at a device pixel ratio other than 1.
    QVERIFY2((window->geometry().center() - screen.center()).manhattanLength() <= 2, "centred on the screen");
}

void TestForm1::fontsAndCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("families");  // the typeface, then the look-alike that stands in for it
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");

    const QStringList tahoma{"Tahoma"};
    QTest::newRow("Label_HEADING") << "Label_HEADING" << QStringList{"Comic Sans MS", "Comic Neue"} << 29
                                   << 400;
    QTest::newRow("Frame1") << "Frame1" << tahoma << 11 << 400;
    QTest::newRow("Frame2") << "Frame2" << tahoma << 11 << 400;
    QTest::newRow("Frame3") << "Frame3" << QStringList{"Arial Narrow", "Liberation Sans Narrow"} << 11 << 400;
    QTest::newRow("Frame4") << "Frame4" << tahoma << 11 << 400;
    QTest::newRow("Command1") << "Command1" << tahoma << 21 << 400;
    QTest::newRow("Label2") << "Label2" << QStringList{"Times New Roman", "Liberation Serif"} << 23 << 700;
    QTest::newRow("Label1") << "Label1" << QStringList{"Times New Roman", "Liberation Serif"} << 23 << 700;
    QTest::newRow("lblInstruct") << "lblInstruct" << tahoma << 11 << 400;
}

// Each text is drawn in its typeface or the look-alike, at its size and weight, and fits its control.
void TestForm1::fontsAndCaptions() {
    QFETCH(QString, name);
    QFETCH(QStringList, families);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);

    const QWidget* w = m_form->controls().widget(name);
    const QFontInfo shown(w->font());
    QVERIFY2(families.contains(shown.family()), qPrintable(shown.family()));
    QCOMPARE(shown.pixelSize(), pixelSize);
    QCOMPARE(shown.weight(), weight);
    QVERIFY(!shown.italic());

    const QFontMetrics metrics(w->font());
    if (const auto* frame = qobject_cast<const window::FrameControl*>(w)) {
        QVERIFY(!frame->captionRect().isEmpty());
        QVERIFY2(frame->captionRect().right() < frame->width() - 1, "the caption ends inside the outline");
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QCOMPARE(button->text(), QStringLiteral("&Start Game"));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        QVERIFY(text.width() + margin <= button->width());
        QVERIFY(text.height() <= button->height());
    } else {
        QFAIL("no text to fit");
    }
}

void TestForm1::focusAtStart() {
    m_form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
    QCOMPARE(QApplication::focusWidget(), m_form->controls().widget(u"Command1"));
}

void TestForm1::startKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier);
    QTest::newRow("space on the focused button") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void TestForm1::startKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    m_form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
    ReferenceModel model = startedGame();
    play({50, 51, 64}, model);
    verifyShows(model);

    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The access key presses the button visibly, so the click comes a moment later.
    QTRY_COMPARE(m_form->game().moveCounter(), 0);
    verifyShows(startedGame());
    // S alone is no shortcut: the button would be pressed at once, before its click.
    model = startedGame();
    play({50}, model);
    QSignalSpy pressed(m_form->controls().get<QPushButton>(u"Command1"), &QPushButton::pressed);
    QTest::keyClick(m_form->window()->windowHandle(), Qt::Key_S);
    QCOMPARE(pressed.count(), 0);
    verifyShows(model);
}

void TestForm1::wholeGame_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("yellowScore");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("Red wins") << 1u << 48 << kRedWinsPrompt << kWinnerTitle;
    QTest::newRow("Yellow wins") << 2u << 58 << kYellowWinsPrompt << kWinnerTitle;
    QTest::newRow("draw") << 8u << 50 << kDrawPrompt << kDrawTitle;
}

// A game of 100 clicks through the window, with clicks on filled cells and mouse moves between them.
void TestForm1::wholeGame() {
    QFETCH(unsigned, seed);
    QFETCH(int, yellowScore);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    ResultBoxWatcher boxes(m_form);
    ReferenceModel model = startedGame();
    const std::vector<int> order = playOrder(seed);
    std::mt19937 random(seed + 1000);
    for (std::size_t move = 0; move < order.size(); ++move) {
        const int i = order[move];
        const PictureRef mover = model.yellowToMove() ? yellow() : red();
        const PictureRef next = model.yellowToMove() ? red() : yellow();
        model.click(i / 12, i % 12);
        QCOMPARE(model.moves(), int(move) + 1);
        clickCell(i);
        verifyShows(model);
        QCOMPARE(m_form->cell(i)->picture(), mover);
        // The cursor over the cell just played is at once the next mover's spider, as a picture cursor, from
        // the rendering at the screen's scale.
        QCOMPARE(m_form->cell(i)->mouseIcon(), next);
        QCOMPARE(m_form->cell(i)->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(m_form->cell(i)->cursor().pixmap().cacheKey(),
                 next->pixmap(m_form->devicePixelRatioF()).cacheKey());

        if (move % 7 == 3) {
            // A filled cell takes the click and nothing changes; moving over any cell shows the side to move.
            const int filled = order[random() % (move + 1)];
            clickCell(filled);
            verifyShows(model);
            const int over = order[random() % order.size()];
            moveTo(centreOf(m_form->cell(over)));
            QCOMPARE(m_form->cell(over)->mouseIcon(), next);
        }
        if (move + 1 < order.size()) {
            QCOMPARE(label(u"Label2"), QStringLiteral("0"));
            QCOMPARE(label(u"Label1"), QStringLiteral("0"));
            QCOMPARE(boxes.seen.size(), 0);
        }
    }

    QCOMPARE(QString::fromStdString(model.yellowCaption()), QString::number(yellowScore));
    QCOMPARE(label(u"Label2"), QString::number(yellowScore));
    QCOMPARE(label(u"Label1"), QString::number(100 - yellowScore));
    QCOMPARE(boxes.seen.size(), 1);
    const ResultBoxWatcher::Seen& box = boxes.seen.first();
    QCOMPARE(box.prompt, prompt);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringLiteral("OK"));
    QVERIFY(box.modal);
    // The scores stand in the labels while the box is open.
    QCOMPARE(box.yellowScore, QString::number(yellowScore));
    QCOMPARE(box.redScore, QString::number(100 - yellowScore));

    // A full board takes further clicks without a change and without another box.
    clickCell(order.front());
    verifyShows(model);
    QCOMPARE(boxes.seen.size(), 1);
}

void TestForm1::newGame_data() {
    QTest::addColumn<int>("moves");
    QTest::newRow("in the middle") << 37;
    QTest::newRow("after the 100th move and its result") << 100;
}

void TestForm1::newGame() {
    QFETCH(int, moves);

    ResultBoxWatcher boxes(m_form);
    std::vector<int> order = playOrder(1);
    ReferenceModel model = startedGame();
    play({order.begin(), order.begin() + moves}, model);
    QCOMPARE(boxes.seen.size(), moves == 100 ? 1 : 0);
    // A cell keeps the cursor the last move gave it through a new game, until the mouse moves over it.
    const int last = order[std::size_t(moves - 1)];
    const PictureRef lastCursor = m_form->cell(last)->mouseIcon();
    QVERIFY(lastCursor != nullptr);

    clickStart();
    verifyShows(startedGame());
    QCOMPARE(label(u"Label2"), QStringLiteral("0"));
    QCOMPARE(label(u"Label1"), QStringLiteral("0"));
    QCOMPARE(m_form->game().moveCounter(), 0);
    QCOMPARE(m_form->cell(last)->mouseIcon(), lastCursor);
    moveTo(centreOf(m_form->cell(last)));
    QCOMPARE(m_form->cell(last)->mouseIcon(), yellow());

    // The next game starts with Yellow and is counted afresh.
    model = startedGame();
    std::reverse(order.begin(), order.end());
    play(order, model);
    verifyShows(model);
    QCOMPARE(boxes.seen.size(), moves == 100 ? 2 : 1);
    QCOMPARE(label(u"Label2"), QString::fromStdString(model.yellowCaption()));
    QCOMPARE(boxes.seen.last().yellowScore, QString::fromStdString(model.yellowCaption()));
}

void TestForm1::outsideTheBoard_data() {
    QTest::addColumn<QPoint>("point");  // in the window's client area
    QTest::newRow("ring above the board") << QPoint(48 + 200, 88 + 14);
    QTest::newRow("ring left of the board") << QPoint(48 + 12, 88 + 300);
    QTest::newRow("ring right of the board") << QPoint(48 + 512, 88 + 300);
    QTest::newRow("ring below the board") << QPoint(48 + 300, 88 + 512);
    QTest::newRow("corner ring cell") << QPoint(48 + 10, 88 + 515);
    QTest::newRow("yellow spider beside the score") << QPoint(592 + 56, 88 + 48);
    QTest::newRow("red spider beside the score") << QPoint(592 + 56, 88 + 96);
    QTest::newRow("next-to-move spider") << QPoint(592 + 64, 264 + 56);
    QTest::newRow("heading") << QPoint(300, 60);
    QTest::newRow("gradient frame") << QPoint(10, 300);
    QTest::newRow("instructions") << QPoint(600 + 40, 384 + 150);
}

// Clicks and moves off the 10 x 10 change nothing, and the cursor there is the ordinary arrow.
void TestForm1::outsideTheBoard() {
    QFETCH(QPoint, point);

    ResultBoxWatcher boxes(m_form);
    ReferenceModel model = startedGame();
    play({50, 51}, model);
    moveTo(centreOf(m_form->cell(70)));
    std::array<PictureRef, 144> cursors;
    for (int i = 0; i < 144; ++i) {
        cursors[std::size_t(i)] = m_form->cell(i)->mouseIcon();
    }

    moveTo(point);
    clickAt(point);
    QTest::mouseDClick(window_clicks::windowOf(*m_form), Qt::LeftButton, {},
                       window_clicks::inWindow(*m_form, point));
    verifyShows(model);
    QCOMPARE(m_form->game().moveCounter(), 2);
    for (int i = 0; i < 144; ++i) {
        QCOMPARE(m_form->cell(i)->mouseIcon(), cursors[std::size_t(i)]);
    }
    const QWidget* under = m_form->childAt(point);
    if (const auto* cell = qobject_cast<const ImageControl*>(under)) {
        QVERIFY(cell->parentWidget()->objectName() != QStringLiteral("Frame1"));
    }
    QCOMPARE((under ? under : m_form)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(boxes.seen.size(), 0);
}

// Yellow's move on 61 turns the red spiders on 62 and 50; nothing else of the window is repainted.
void TestForm1::moveRepaintsOnlyChangedCells() {
    ReferenceModel model = startedGame();
    // The repaints of a move reach the screen together, in one frame; once the last cell played has been
    // painted nothing of the earlier moves is pending.
    {
        PaintRecorder earlier(m_form);
        play({50, 51, 13, 62}, model);
        QTRY_VERIFY(earlier.painted.contains(m_form->cell(62)));
    }
    moveTo(centreOf(m_form->cell(61)));

    PaintRecorder recorder(m_form);
    model.click(61 / 12, 61 % 12);
    clickCell(61);
    const std::initializer_list<QWidget*> changed{m_form->cell(61), m_form->cell(62), m_form->cell(50),
                                                  image(u"Image4")};
    QTRY_VERIFY(std::all_of(changed.begin(), changed.end(),
                            [&](QWidget* w) { return recorder.painted.contains(w); }));
    verifyShows(model);

    QRegion allowed;
    for (QWidget* w : changed) {
        allowed += QRect(w->mapTo(m_form, QPoint(0, 0)), w->size());
    }
    QCOMPARE(recorder.region - allowed, QRegion());
    QVERIFY(!recorder.painted.contains(m_form->cell(51)));
    QVERIFY(!recorder.painted.contains(m_form));
}

void TestForm1::borderPixels_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("atTwice");  // at device pixel ratio 2, the device pixel at twice the point

    // BorderWidth 25 from black to (128, 128, 255) and back: the bands show ramp entries 2 to 24 and back.
    // At twice the scale the band is 50 device pixels wide and its ramp has 50 steps: entries 2 to 50 of
    // it and back, entry k being (128k / 50, 128k / 50, 255k / 50).
    const QColor edge(10, 10, 20);
    const QColor middle(122, 122, 244);
    const QColor window(192, 192, 255);
    const QColor third(7, 7, 15);  // entry 3 of 50
    const QColor second(5, 5, 10);
    const QColor fifth(12, 12, 25);
    const QColor top(128, 128, 255);
    QTest::newRow("top, outer row") << QPoint(389, 0) << edge << third;
    QTest::newRow("top, middle row") << QPoint(389, 12) << middle << top;
    QTest::newRow("top, inner row") << QPoint(389, 24) << edge << edge;
    QTest::newRow("below the top band") << QPoint(389, 25) << window << window;
    QTest::newRow("left, outer column") << QPoint(0, 321) << edge << second;
    QTest::newRow("left, middle column") << QPoint(12, 321) << middle << top;
    QTest::newRow("left, inner column") << QPoint(24, 321) << edge << fifth;
    QTest::newRow("right of the left band") << QPoint(25, 321) << window << window;
    QTest::newRow("left of the right band") << QPoint(753, 321) << window << window;
    QTest::newRow("right, inner column") << QPoint(754, 321) << edge << edge;
    QTest::newRow("right, middle column") << QPoint(766, 321) << middle << top;
    QTest::newRow("above the bottom band") << QPoint(389, 616) << window << window;
    QTest::newRow("bottom, inner row") << QPoint(389, 617) << edge << third;
    QTest::newRow("bottom, middle row") << QPoint(389, 629) << middle << top;
    QTest::newRow("bottom, outer row") << QPoint(389, 641) << edge << edge;
}

void TestForm1::borderPixels() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QFETCH(QColor, atTwice);
    const QImage shot = m_form->grab().toImage();
    QVERIFY2(shot.devicePixelRatio() == 1 || shot.devicePixelRatio() == 2, "no expectation at this ratio");
    QCOMPARE(pixelAt(shot, point), shot.devicePixelRatio() == 1 ? colour : atTwice);
}

// The heading has no background of its own: every pixel of it is the window's colour or a blend of that
// with the heading's blue, and some are the blue.
void TestForm1::headingOnWindowColour() {
    const QImage shot = m_form->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // The board's frame starts on the heading's last row.
    const QRect heading = m_form->controls().widget(u"Label_HEADING")->geometry().adjusted(0, 0, 0, -1);
    QCOMPARE(heading.bottom() + 1, m_form->controls().widget(u"Frame1")->y());
    const QRect pixels(
        QPoint(qCeil(heading.left() * ratio), qCeil(heading.top() * ratio)),
        QPoint(qFloor((heading.right() + 1) * ratio) - 1, qFloor((heading.bottom() + 1) * ratio) - 1));
    int text = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (!(c.red() == c.green() && c.red() <= 192 && c.blue() >= 192)) {
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(c.name())));
            }
            text += c.red() < 40 ? 1 : 0;
        }
    }
    QVERIFY(text > 500);
    QCOMPARE(pixelAt(shot, heading.topLeft()), QColor(192, 192, 255));
}

void TestForm1::controlBackgrounds_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("role");
    QTest::newRow("board frame right of the board") << QPoint(48 + 512, 88 + 300) << "button face";
    QTest::newRow("board frame below the board") << QPoint(48 + 300, 88 + 512) << "button face";
    QTest::newRow("inside an empty cell")
        << QPoint(48 + 24 + 48 * 4 + 24, 88 + 24 + 48 * 4 + 24) << "button face";
    QTest::newRow("scores frame") << QPoint(592 + 100, 88 + 24) << "button face";
    QTest::newRow("instructions picture corner") << QPoint(592 + 8, 384 + 24) << "picture";
    QTest::newRow("window between frames") << QPoint(580, 300) << "window";
}

void TestForm1::controlBackgrounds() {
    QFETCH(QPoint, point);
    QFETCH(QString, role);
    const QColor expected = role == "button face" ? QApplication::palette().color(QPalette::Button)
                            : role == "window"    ? QColor(192, 192, 255)
                                                  : m_form->controls()
                                                     .get<window::PictureBox>(u"picture1")
                                                     ->surface()
                                                     .picture()
                                                     ->pixmap()
                                                     .toImage()
                                                     .pixelColor(0, 0);
    QCOMPARE(pixelAt(m_form->grab().toImage(), point), expected);
}

void TestForm1::accessibleNames() {
    for (int i = 0; i < m_form->controls().count(); ++i) {
        QVERIFY2(!m_form->controls().at(i).widget->accessibleName().isEmpty(),
                 qPrintable(m_form->controls().at(i).name));
    }
    const auto nameOf = [this](int i) {
        return QAccessible::queryAccessibleInterface(m_form->cell(i))->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(50), QStringLiteral("row 4, column 2, empty"));
    ReferenceModel model = startedGame();
    play({50, 51}, model);
    QCOMPARE(nameOf(50), QStringLiteral("row 4, column 2, red spider"));
    QCOMPARE(nameOf(51), QStringLiteral("row 4, column 3, red spider"));
    play({52}, model);
    QCOMPARE(nameOf(51), QStringLiteral("row 4, column 3, yellow spider"));
    QCOMPARE(nameOf(52), QStringLiteral("row 4, column 4, yellow spider"));
}

// The border control sees the window's controls by name in stored order, and paints on whichever surface
// it is pointed at.
void TestForm1::borderHost() {
    QStringList names;
    for (int i = 0; i < m_form->controlCount(); ++i) {
        names << m_form->controlName(i);
        QCOMPARE(m_form->controlSurface(i) != nullptr, names.last() == QStringLiteral("picture1"));
    }
    QStringList expected{"MorphBorder1", "Frame3", "Image4", "Frame2", "Command1",
                         "Label1",       "Label2", "Image3", "Image1", "Frame1"};
    for (int i = 0; i < 144; ++i) {
        expected << "Image2";
    }
    expected << "Frame4"
             << "picture1"
             << "lblInstruct"
             << "Label_HEADING";
    QCOMPARE(names, expected);

    // The window is the surface the stored settings paint on: pixels, 778 x 642, kept in its image.
    border::DrawingSurface* window = m_form->surface();
    QVERIFY(window->autoRedraw());
    QCOMPARE(window->scaleMode(), 3);
    QCOMPARE(window->scaleWidth(), 778.0);
    QCOMPARE(window->scaleHeight(), 642.0);

    // Named in any case, picture1 gets the frame over its picture; its middle keeps the picture.
    auto* border = m_form->controls().get<MorphBorder>(u"MorphBorder1");
    auto* box = m_form->controls().get<window::PictureBox>(u"picture1");
    const QImage picture = box->surface().picture()->pixmap().toImage();
    border->setTargetControlName(QStringLiteral("PICTURE1"));
    QVERIFY(box->surface().autoRedraw());
    const QImage shown = box->grab().toImage();
    // Ramp entry 2 of 25, or at twice the scale entry 3 of 50.
    QCOMPARE(pixelAt(shown, QPoint(58, 0)),
             shown.devicePixelRatio() == 1 ? QColor(10, 10, 20) : QColor(7, 7, 15));
    QCOMPARE(pixelAt(shown, QPoint(58, 34)), picture.pixelColor(58, 34));
    // A label is no surface to paint on: the set says so and throws nothing.
    QSignalSpy failed(border, &MorphBorder::paintFailed);
    border->setTargetControlName(QStringLiteral("Label1"));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(border->lastError(), MorphBorder::PaintError::NotASurface);
}

// The frame is painted while the stored settings are read and once more at start-up; a new game paints
// none.
void TestForm1::frameBeforeStartUp() {
    app::Program program;
    const window::GameForm& form = program.form();
    auto* border = form.controls().get<MorphBorder>(u"MorphBorder1");
    QCOMPARE(border->drawingState().copyCount, quint64(8));
    QCOMPARE(form.game().indicator(), std::optional(game::Side::Yellow));
    form.controls().get<QPushButton>(u"Command1")->click();
    QCOMPARE(form.game().moveCounter(), 0);
    QCOMPARE(border->drawingState().copyCount, quint64(8));
}

// The window's face is one colour: it keeps the frame's four sides over it, never a window-sized image, also
// once it has been shown.
void TestForm1::frameWithoutAWindowSizedImage() {
    const QImage shot = m_form->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY(!m_form->formSurface().holdsFullImage());
    QCOMPARE(m_form->formSurface().drawnPieces(), 4);
}

// At scale 1 the window shows the pictures built into the program, not copies decoded at start-up.
void TestForm1::picturesShownFromTheProgram() {
    const auto builtIn = [](const char16_t* path) { return pictures::builtInPicture(path).constBits(); };
    QCOMPARE(yellow()->pixmap().toImage().constBits(), builtIn(u":/pictures/yellow_spider.ico"));
    QCOMPARE(red()->pixmap().toImage().constBits(), builtIn(u":/pictures/red_spider.ico"));
    QCOMPARE(m_form->controls()
                 .get<window::PictureBox>(u"picture1")
                 ->surface()
                 .picture()
                 ->pixmap()
                 .toImage()
                 .constBits(),
             builtIn(u":/pictures/instructions.gif"));
}

// Clicks and direct calls make the same moves through one path, which reports each move once the window
// shows it; a filled or hidden cell reports nothing, and Start Game reports the new game.
void TestForm1::onePathForEveryMove() {
    struct Reported {
        int cell;
        char mover;
        QSet<int> changed;
        bool shown;
    };
    QList<Reported> reported;
    int newGames = 0;
    connect(&m_program->controller(), &play::GameController::moveMade, this,
            [&](game::CellIndex cell, game::Side mover, const game::Changes& changes) {
                QSet<int> changed;
                for (game::CellIndex i : changes.cells()) {
                    changed.insert(i);
                }
                reported.append({cell, mover == game::Side::Yellow ? 'Y' : 'R', changed,
                                 m_form->cell(cell)->picture() != nullptr});
            });
    connect(&m_program->controller(), &play::GameController::newGameStarted, this, [&] { ++newGames; });

    ReferenceModel model = startedGame();
    QList<Reported> expected;
    // 50 by a click, 51 and 63 by calls; the filled 50 and the ring cell 0 take neither.
    for (const auto& [i, byClick] : std::vector<std::pair<int, bool>>{
             {50, true}, {51, false}, {50, false}, {0, false}, {63, true}, {50, true}}) {
        const ReferenceModel before = model;
        model.click(i / 12, i % 12);
        QSet<int> changed;
        for (int j = 0; j < 144; ++j) {
            if (model.cell(j / 12, j % 12) != before.cell(j / 12, j % 12)) {
                changed.insert(j);
            }
        }
        if (!changed.isEmpty()) {
            expected.append({i, before.yellowToMove() ? 'Y' : 'R', changed, true});
        }
        if (byClick) {
            clickCell(i);
        } else {
            m_program->controller().person().choose(game::CellIndex(i));
        }
        verifyShows(model);
    }
    QCOMPARE(reported.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k) {
        QCOMPARE(reported[k].cell, expected[k].cell);
        QCOMPARE(reported[k].mover, expected[k].mover);
        QCOMPARE(reported[k].changed, expected[k].changed);
        QVERIFY(reported[k].shown);
    }
    QCOMPARE(newGames, 0);
    clickStart();
    QCOMPARE(newGames, 1);
    verifyShows(startedGame());
    QCOMPARE(reported.size(), expected.size());
}

QTEST_MAIN(TestForm1)
#include "tst_window_form1.moc"
