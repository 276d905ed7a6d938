// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Randomized play through the real window: random sequences of clicks anywhere on the board and its hidden
// ring, mouse moves, "&Start Game" by mouse and by key, result boxes closed in several ways, with every
// picture, cursor, label and result box checked after every event against the plain-array model.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "app/program.h"
#include "random_seed.h"
#include "reference_model.h"
#include "rules_comparison.h"
#include "window/controls/image_control.h"
#include "window/game_window.h"

using window::GameWindow;
using window::ImageControl;
using window::PictureRef;

namespace {

// Closes every message box as soon as it shows, in a way the seed picks, and remembers what it said.
class BoxCloser : public QObject {
  public:
    struct Seen {
        QString prompt;
        QString title;
        int buttons = 0;
    };

    explicit BoxCloser(std::mt19937& random) : random_(random) { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }

    std::vector<Seen> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            seen.push_back({box->text(), box->windowTitle(), int(box->buttons().size())});
            const int way = int(random_() % 4);
            QTimer::singleShot(0, box, [box, way] {
                switch (way) {
                    case 0:
                        if (QAbstractButton* ok = box->buttons().value(0)) {
                            ok->click();
                        } else {
                            box->reject();
                        }
                        break;
                    case 1:
                        QTest::keyClick(box, Qt::Key_Escape);
                        break;
                    case 2:
                        QTest::keyClick(box, Qt::Key_Return);
                        break;
                    default:
                        box->close();
                        break;
                }
            });
        }
        return false;
    }

  private:
    std::mt19937& random_;
};

char letterOf(const PictureRef& shown, const PictureRef& yellow, const PictureRef& red) {
    if (!shown) {
        return '.';
    }
    return shown == yellow ? 'Y' : shown == red ? 'R' : '?';
}

class Player {
  public:
    explicit Player(std::uint32_t seed) : random_(seed), closer_(random_) {}

    long events = 0;
    long results = 0;

    // Builds a new window, as the program does at start-up.
    QString openWindow() {
        form_ = nullptr;
        program_.reset();
        program_ = std::make_unique<app::Program>();
        form_ = &program_->window();
        form_->show();
        if (!QTest::qWaitForWindowActive(form_)) {
            return QStringLiteral("the window did not become active");
        }
        model_ = ReferenceModel();
        model_.startUp();
        // The pointer may rest where it was over the last window; park it off the board.
        QTest::mouseMove(form_->windowHandle(), QPoint(3, 3));
        pointer_ = QPoint(3, 3);
        movePointer(QPoint(2, 2));
        yellow_ = form_->controls().get<ImageControl>(u"Image1", 0)->picture();
        red_ = form_->controls().get<ImageControl>(u"Image3")->picture();
        indicator_ = form_->controls().get<ImageControl>(u"Image4");
        yellowScore_ = form_->controls().get<QLabel>(u"Label2");
        redScore_ = form_->controls().get<QLabel>(u"Label1");
        start_ = form_->controls().get<QPushButton>(u"Command1");
        if (!yellow_ || !red_ || yellow_ == red_ || !indicator_ || !yellowScore_ || !redScore_ || !start_) {
            return QStringLiteral("a control of the window is missing");
        }
        return check();
    }

    // One random event and the check after it; returns the first fault.
    QString step() {
        ++events;
        const int roll = below(1000);
        if (roll < 650) {
            return clickCell(emptyPlayableCell());
        }
        if (roll < 850) {
            return clickCell(below(144));
        }
        if (roll < 992) {
            return moveTo(randomPoint());
        }
        if (roll < 996) {
            return clickAt(centreOf(start_));
        }
        if (roll < 997) {
            // The access key presses the button and lets it go a moment later, as a real press looks.
            log(QStringLiteral("Alt+S"));
            QTest::keyClick(form_->windowHandle(), Qt::Key_S, Qt::AltModifier);
            if (!start_->isDown() || !QTest::qWaitFor([this] { return !start_->isDown(); })) {
                return QStringLiteral("Alt+S did not press the start button");
            }
            model_.newGame();
            return check();
        }
        // A click on a hidden ring cell's widget itself, as a stray event would reach it.
        const int ring = ringCell();
        log(QStringLiteral("stray click on ring cell %1").arg(ring));
        QTest::mouseClick(form_->cell(ring), Qt::LeftButton, {}, QPoint(5, 5));
        return check();
    }

    int below(int n) { return int(random_() % unsigned(n)); }

    // The last few events, for a failure message.
    QString recentEvents() const { return recent_.join(QStringLiteral("; ")); }

    // A sequence begins with a new game, by the button.
    QString newGame() { return clickAt(centreOf(start_)); }

  private:
    QPoint centreOf(const QWidget* w) const { return w->mapTo(form_, w->rect().center()); }

    QPoint randomPoint() { return {below(form_->width()), below(form_->height())}; }

    int emptyPlayableCell() {
        const int empty = 100 - model_.moves();
        return empty == 0 ? 12 * (1 + below(10)) + 1 + below(10) : model_.emptyCell(below(empty));
    }

    int ringCell() {
        for (;;) {
            const int i = below(144);
            if (!ReferenceModel::playable(i / 12, i % 12)) {
                return i;
            }
        }
    }

    // The playable cell under a point of the window, or -1.
    int playableCellAt(QPoint p) const {
        for (QWidget* w = form_->childAt(p); w != nullptr && w != form_; w = w->parentWidget()) {
            if (auto* cell = qobject_cast<ImageControl*>(w)) {
                for (int i = 0; i < 144; ++i) {
                    if (form_->cell(i) == cell) {
                        return ReferenceModel::playable(i / 12, i % 12) ? i : -1;
                    }
                }
            }
        }
        return -1;
    }

    bool startButtonAt(QPoint p) const {
        for (QWidget* w = form_->childAt(p); w != nullptr; w = w->parentWidget()) {
            if (w == start_) {
                return true;
            }
        }
        return false;
    }

    void log(const QString& event) {
        recent_.append(event);
        if (recent_.size() > 6) {
            recent_.removeFirst();
        }
    }

    // The window system drops a move to where the pointer already is; such a move first goes to a corner
    // of the window, off the board, so that every move of the model is a real one.
    void movePointer(QPoint p) {
        if (p == pointer_) {
            const QPoint aside(p == QPoint(2, 2) ? 3 : 2, 2);
            QTest::mouseMove(form_->windowHandle(), aside);
        }
        QTest::mouseMove(form_->windowHandle(), p);
        pointer_ = p;
    }

    QString moveTo(QPoint p) {
        log(QStringLiteral("move to (%1, %2)").arg(p.x()).arg(p.y()));
        movePointer(p);
        if (const int i = playableCellAt(p); i >= 0) {
            model_.moveOver(i / 12, i % 12);
        }
        return check();
    }

    // A click where cell i lies: on a playable cell it is that cell's, on a ring cell it falls on whatever
    // the window shows there.
    QString clickCell(int i) { return clickAt(centreOf(form_->cell(i))); }

    QString clickAt(QPoint p) {
        log(QStringLiteral("click at (%1, %2)").arg(p.x()).arg(p.y()));
        // The pointer gets there first, as a real one does.
        if (QString fault = moveTo(p); !fault.isEmpty()) {
            return fault;
        }
        const std::size_t boxesBefore = closer_.seen.size();
        ReferenceModel::Result expected;
        const int i = playableCellAt(p);
        const bool start = startButtonAt(p);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, p);
        if (i >= 0) {
            expected = model_.click(i / 12, i % 12);
        } else if (start) {
            model_.newGame();
        }
        // A result box is answered as soon as it shows; none may stay open after that.
        if (closer_.seen.size() != boxesBefore) {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
        }
        if (QApplication::activeModalWidget() != nullptr) {
            return QStringLiteral("a modal box is still open after the click");
        }
        const std::size_t boxes = closer_.seen.size() - boxesBefore;
        if (expected.winner == '-') {
            if (boxes != 0) {
                return QStringLiteral("a box \"%1\" that no result called for")
                    .arg(closer_.seen.back().prompt);
            }
            return check();
        }
        ++results;
        // The offscreen platform gives the activation back to no window when the box goes; a window
        // manager would give it back to the game's window, and so does this.
        if (QApplication::activeWindow() != form_) {
            form_->activateWindow();
            if (!QTest::qWaitForWindowActive(form_)) {
                return QStringLiteral("the window did not become active again after the result box");
            }
        }
        if (boxes != 1) {
            return QStringLiteral("%1 result boxes for one finished game").arg(boxes);
        }
        const BoxCloser::Seen& box = closer_.seen.back();
        if (box.buttons != 1) {
            return QStringLiteral("the result box has %1 buttons").arg(box.buttons);
        }
        if (box.prompt != QString::fromStdString(expected.prompt) ||
            box.title != QString::fromStdString(expected.title)) {
            return QStringLiteral("the result box says \"%1\" / \"%2\", the model \"%3\" / \"%4\"")
                .arg(box.prompt, box.title, QString::fromStdString(expected.prompt),
                     QString::fromStdString(expected.title));
        }
        return check();
    }

    // Every invariant of the window against the model.
    QString check() const {
        if (const std::string rules = rulesDifference(form_->game(), model_); !rules.empty()) {
            return QStringLiteral("the window's game: %1").arg(QString::fromStdString(rules));
        }
        for (int i = 0; i < 144; ++i) {
            const int row = i / 12;
            const int column = i % 12;
            const ImageControl* cell = form_->cell(i);
            const char shown = letterOf(cell->picture(), yellow_, red_);
            if (shown != model_.cell(row, column)) {
                return QStringLiteral("cell %1 shows %2, the model has\n%3")
                    .arg(i)
                    .arg(QLatin1Char(shown))
                    .arg(QString::fromStdString(model_.picture()));
            }
            if (!ReferenceModel::playable(row, column)) {
                if (cell->isVisible()) {
                    return QStringLiteral("ring cell %1 is visible").arg(i);
                }
                continue;
            }
            const char cursor = model_.cursor(row, column);
            const char icon = cell->mouseIcon() ? letterOf(cell->mouseIcon(), yellow_, red_) : '-';
            if (icon != cursor) {
                return QStringLiteral("cell %1's cursor is %2, the model's %3")
                    .arg(i)
                    .arg(QChar::fromLatin1(icon))
                    .arg(QChar::fromLatin1(cursor));
            }
        }
        if (letterOf(indicator_->picture(), yellow_, red_) != model_.indicator()) {
            return QStringLiteral("Image4 does not show the side to move");
        }
        if (yellowScore_->text() != QString::fromStdString(model_.yellowCaption()) ||
            redScore_->text() != QString::fromStdString(model_.redCaption())) {
            return QStringLiteral("the scores read %1 and %2, the model's %3 and %4")
                .arg(yellowScore_->text(), redScore_->text(), QString::fromStdString(model_.yellowCaption()),
                     QString::fromStdString(model_.redCaption()));
        }
        return {};
    }

    std::mt19937 random_;
    QStringList recent_;
    QPoint pointer_;
    BoxCloser closer_;
    std::unique_ptr<app::Program> program_;
    GameWindow* form_ = nullptr;
    ReferenceModel model_;
    PictureRef yellow_;
    PictureRef red_;
    ImageControl* indicator_ = nullptr;
    QLabel* yellowScore_ = nullptr;
    QLabel* redScore_ = nullptr;
    QPushButton* start_ = nullptr;
};

}  // namespace

class WindowRandomPlayTest : public QObject {
    Q_OBJECT

  public:
    static constexpr long defaultSequences = 1000;
    WindowRandomPlayTest() { allowTimeForRounds(defaultSequences); }

  private slots:
    void initTestCase();
    void randomEventSequences();
};

namespace {

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform says for every new window that it ignores size hints; in a long run those lines
// fill Qt Test's message limit, after which the run's summary would be dropped.
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        testLogHandler(type, context, message);
    }
}

}  // namespace

void WindowRandomPlayTest::initTestCase() {
    // Qt Test's own handler is in place by now; chain to it.
    testLogHandler = qInstallMessageHandler(dropSizeHintNotice);
}

void WindowRandomPlayTest::randomEventSequences() {
    const std::uint32_t seed = seedFromEnvironment("randomized play through the window", 1357);
    const long sequences = roundsFromEnvironment(defaultSequences);
    Player player(seed);
    QString fault;
    for (long sequence = 0; sequence < sequences && fault.isEmpty(); ++sequence) {
        // A fresh window now and then, so that the first events after start-up are tried too.
        if (sequence % 50 == 0) {
            fault = player.openWindow();
        } else {
            fault = player.newGame();
        }
        // Short, middling and long sequences; the long ones play games to their end and beyond.
        const int kind = player.below(3);
        const int length = kind == 0   ? 1 + player.below(30)
                           : kind == 1 ? 30 + player.below(120)
                                       : 150 + player.below(300);
        for (int e = 0; e < length && fault.isEmpty(); ++e) {
            fault = player.step();
        }
        if (!fault.isEmpty()) {
            fault = QStringLiteral("seed %1, sequence %2, event %3: %4\nlast events: %5")
                        .arg(seed)
                        .arg(sequence)
                        .arg(player.events)
                        .arg(fault, player.recentEvents());
        }
    }
    qInfo("%ld events in %ld sequences, %ld finished games with their result box", player.events, sequences,
          player.results);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(WindowRandomPlayTest)
#include "tst_robustness_window_random_play.moc"
