// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of games kept and brought back through the window: records saved and opened, every kind of bad
// file refused with the game left as it was, the clipboard's moves, the question before an unsaved game is
// replaced, and the move list.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <random>

#include "app/program.h"
#include "box_answerer.h"
#include "play/game_controller.h"
#include "play/game_record.h"
#include "play/game_records.h"
#include "window/game_actions.h"
#include "window/game_files.h"
#include "window/game_form.h"
#include "window/main_window.h"
#include "window/move_list.h"

namespace {

// The game's position and line, to tell whether anything of it changed.
struct Snapshot {
    std::vector<game::CellIndex> moves;
    std::size_t line = 0;
    int moveCounter = 0;
    std::array<game::CellContent, game::kCellCount> cells{};

    static Snapshot of(const play::GameController& controller) {
        Snapshot s{play::movesMade(controller), controller.lineLength(), controller.game().moveCounter(), {}};
        for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
            s.cells[std::size_t(i)] = controller.game().content(i);
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class TestWindowRecords : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedAndOpenedAgain();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void failedSaveKeepsTheGame();
    void movesCopiedAndPasted();
    void unsavedGameIsReplacedOnlyWhenAsked();
    void moveListShowsAndChooses();
    void recordFromTheCommandLine();

  private:
    play::GameController& game() const { return m_program->controller(); }
    window::GameFiles& files() const { return m_program->actions().files(); }
    void play(int moves);
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir m_dir;
    std::unique_ptr<app::Program> m_program;
    std::mt19937 m_random;
};

void TestWindowRecords::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestWindowRecords::init() {
    m_program = std::make_unique<app::Program>();
    m_program->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window()));
    m_random.seed(42);
}

void TestWindowRecords::cleanup() {
    m_program.reset();
}

void TestWindowRecords::play(int moves) {
    for (int k = 0; k < moves; ++k) {
        std::vector<game::CellIndex> empty;
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            if (game::isPlayable(i) && game().game().isEmpty(i)) {
                empty.push_back(i);
            }
        }
        game().person().choose(empty[m_random() % empty.size()]);
    }
    if (game().resultPending()) {
        game().acknowledgeResult();
    }
}

QString TestWindowRecords::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return file.fileName();
}

// A saved game reads back as the same record, and opened again shows its last position with its whole
// line behind it; the file is the record's bytes.
void TestWindowRecords::savedAndOpenedAgain() {
    play(23);
    const Snapshot played = Snapshot::of(game());
    const QString file = path(QStringLiteral("saved.varnokel"));
    QCOMPARE(files().saveTo(file), QString());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const auto read = play::readRecord(bytes);
    QVERIFY(std::holds_alternative<play::GameRecord>(read));
    QCOMPARE(std::get<play::GameRecord>(read).moves, played.moves);

    game().newGame();
    QCOMPARE(files().openFrom(file), QString());
    QVERIFY(Snapshot::of(game()) == played);
    // Take back steps through the opened line, and saving it again writes the same bytes.
    game().takeBack();
    QCOMPARE(game().game().moveCounter(), 22);
    game().redo();
    const QString again = path(QStringLiteral("again.varnokel"));
    QCOMPARE(files().saveTo(again), QString());
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), bytes);
}

void TestWindowRecords::badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<QString>("said");      // a piece of the message
    const QByteArray good =
        "# Varnokel game record\nFormat: 1\nYellow: person\nRed: person\n"
        "Result: unfinished after 2 moves\n\n1. e5 2. f6\n";
    QTest::newRow("no such file") << QByteArray() << "could not be opened as a game";
    QTest::newRow("not a record") << QByteArray("hello\n") << "Line 1";
    QTest::newRow("cut short") << good.left(good.indexOf("Result")) << "could not be opened as a game";
    QByteArray illegal = good;
    illegal.replace("2. f6", "2. e5");
    QTest::newRow("a move on a filled cell") << illegal << "Line 7";
    QTest::newRow("far too long") << QByteArray(good + QByteArray(200 * 1024, '#')) << "could not be opened";
    QByteArray wrong = good;
    wrong.replace("Format: 1", "Format: 9");
    QTest::newRow("a later format") << wrong << "Line 2";
}

// A file that is not a record of a game that can be played is refused, saying why and where, and the game
// on the board stays exactly as it was.
void TestWindowRecords::badFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    play(9);
    game().takeBack();
    const Snapshot before = Snapshot::of(game());
    const QString file = bytes.isEmpty() ? path(QStringLiteral("missing.varnokel"))
                                         : write(QStringLiteral("bad.varnokel"), bytes);
    QVERIFY(!file.isEmpty());
    const QString message = files().openFrom(file);
    QVERIFY2(message.contains(said), qPrintable(message));
    QVERIFY(message.contains(file));
    QVERIFY(Snapshot::of(game()) == before);
    QVERIFY(game().canRedo());
}

// A game that cannot be written says so and stays as it was.
void TestWindowRecords::failedSaveKeepsTheGame() {
    play(5);
    const Snapshot before = Snapshot::of(game());
    const QString file = path(QStringLiteral("no/such/folder/game.varnokel"));
    const QString message = files().saveTo(file);
    QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
    QVERIFY(!QFile::exists(file));
    QVERIFY(Snapshot::of(game()) == before);
}

// Copy Moves puts the moves on the clipboard as a record writes them; Paste Moves plays them, and a text
// without a game changes nothing.
void TestWindowRecords::movesCopiedAndPasted() {
    play(14);
    const Snapshot played = Snapshot::of(game());
    m_program->actions().action(window::GameActions::Command::CopyMoves)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, play::movesText(played.moves));
    game().newGame();
    m_program->actions().action(window::GameActions::Command::PasteMoves)->trigger();
    QVERIFY(Snapshot::of(game()) == played);
    const QString message = files().openMoves(QStringLiteral("1. e5 2. e5"));
    QVERIFY2(message.contains(QStringLiteral("clipboard")), qPrintable(message));
    QVERIFY(Snapshot::of(game()) == played);
}

// Opening or pasting over a game under way that was not saved asks first, and keeping it changes nothing;
// once saved, nothing is asked.
void TestWindowRecords::unsavedGameIsReplacedOnlyWhenAsked() {
    play(10);
    QGuiApplication::clipboard()->setText(QStringLiteral("1. a1 2. b2"));
    const Snapshot before = Snapshot::of(game());
    {
        ButtonPresser keep(QStringLiteral("Keep This Game"));
        m_program->actions().action(window::GameActions::Command::PasteMoves)->trigger();
        QTRY_COMPARE(keep.said.size(), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(keep.said.first(), QStringLiteral("Replace the game in progress?"));
        QVERIFY(Snapshot::of(game()) == before);
    }
    {
        ButtonPresser replace(QStringLiteral("Replace It"));
        m_program->actions().action(window::GameActions::Command::PasteMoves)->trigger();
        QTRY_COMPARE(game().game().moveCounter(), 2);
    }
    QCOMPARE(files().saveTo(path(QStringLiteral("kept.varnokel"))), QString());
    {
        ButtonPresser none(QStringLiteral("Keep This Game"));
        QGuiApplication::clipboard()->setText(QStringLiteral("1. c3"));
        m_program->actions().action(window::GameActions::Command::PasteMoves)->trigger();
        QCOMPARE(game().game().moveCounter(), 1);
        QCOMPARE(none.said.size(), 0);
    }
}

// The move list has a line for the start and each move ("3. Yellow e4 (turned 2)"), the position shown as
// the current line; choosing a line shows that position.
void TestWindowRecords::moveListShowsAndChooses() {
    m_program->actions().viewAction(&window::ViewOptions::showMoveList)->trigger();
    window::MoveList& list = m_program->window().moveList();
    QVERIFY(list.isVisible());
    QCOMPARE(m_program->window().width(), 778 + list.width());
    QVERIFY(game().openGame({game::cellAt(5, 5), game::cellAt(5, 6), game::cellAt(4, 5)}));
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.item(0)->text(), QStringLiteral("Start"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("1. Yellow e5 (turned 0)"));
    QCOMPARE(list.item(2)->text(), QStringLiteral("2. Red f5 (turned 1)"));
    QCOMPARE(list.item(3)->text(), QStringLiteral("3. Yellow e4 (turned 2)"));
    QCOMPARE(list.currentRow(), 3);
    list.setCurrentRow(1);
    QCOMPARE(game().game().moveCounter(), 1);
    QCOMPARE(game().lineLength(), std::size_t(3));
    game().redo();
    QCOMPARE(list.currentRow(), 2);
    // A new move from an earlier position starts a new line, which the list follows.
    game().person().choose(game::cellAt(1, 1));
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.item(3)->text(), QStringLiteral("3. Yellow a1 (turned 0)"));
    QCOMPARE(list.accessibleName(), QStringLiteral("Moves"));
}

// A record named on the command line opens once the window is there; a bad one is said in a box.
void TestWindowRecords::recordFromTheCommandLine() {
    play::GameRecord record;
    record.moves = {game::cellAt(2, 2), game::cellAt(3, 3), game::cellAt(4, 4)};
    record.red = play::RecordedPlayer::computer(play::Level::Easy);
    const auto bytes = play::writeRecord(record);
    QVERIFY(std::holds_alternative<QByteArray>(bytes));
    const QString file = write(QStringLiteral("named.varnokel"), std::get<QByteArray>(bytes));
    m_program->openRecord(file);
    QCOMPARE(game().game().moveCounter(), 3);
    // Played on by its players: the computer as Red, at its strength.
    QCOMPARE(game().options(), (play::PlayOptions{play::Opponent::ComputerRed, engine::Level::Easy}));
    ButtonPresser ok(QStringLiteral("OK"));
    QSignalSpy failed(&files(), &window::GameFiles::failed);
    m_program->openRecord(path(QStringLiteral("nothing-here.varnokel")));
    QCOMPARE(failed.size(), 1);
    QTRY_COMPARE(ok.said.size(), 1);
    QCOMPARE(game().game().moveCounter(), 3);
}

QTEST_MAIN(TestWindowRecords)
#include "tst_window_records.moc"
