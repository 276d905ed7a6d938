// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of a game record's round trip: the real program opens a record named on its command line
// and shows its last position, steps back and forward through it by the keys of Take Back and Redo, and
// saves it again through the Game menu and the Save Game dialog, typed into as a person does; the file
// saved holds the same bytes as the one opened.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <vector>

#include "board_text.h"
#include "game/game.h"
#include "x_session.h"

namespace {

// A game between two people cut after 37 moves, in the form the game writes (header order, ten numbered
// moves to a line, one line feed at the end), with every header the game writes back: the date in its own
// offset, the names, the event, the comment and another program's header.
constexpr char kRecord[] =
    "# Varnokel game record\n"
    "Format: 1\n"
    "Date: 2026-03-14T15:09:26+01:00\n"
    "Yellow: person Alice\n"
    "Red: person Bob\n"
    "Result: unfinished after 37 moves\n"
    "Event: Club evening\n"
    "Comment: Alice's first game against Bob\n"
    "X-Board-Theme: classic\n"
    "\n"
    "1. f5 2. e2 3. a10 4. a4 5. d4 6. c7 7. b2 8. b8 9. i8 10. g10\n"
    "11. c5 12. h3 13. e1 14. g3 15. a2 16. h8 17. h1 18. c6 19. j2 20. g6\n"
    "21. a5 22. h2 23. a7 24. j10 25. i3 26. a8 27. f7 28. e5 29. g8 30. j8\n"
    "31. b5 32. e3 33. g2 34. c4 35. d10 36. b7 37. h9\n";

// The record's moves: a column letter a to j, then a row 1 to 10.
std::vector<game::CellIndex> recordMoves() {
    std::vector<game::CellIndex> moves;
    const QString text = QString::fromLatin1(kRecord).section(QStringLiteral("\n\n"), 1);
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!word.endsWith(u'.')) {
            moves.push_back(game::cellAt(word.mid(1).toInt(), word.at(0).unicode() - u'a' + 1));
        }
    }
    return moves;
}

// The board after the first `count` moves.
QString boardAfter(const std::vector<game::CellIndex>& moves, std::size_t count) {
    game::Game game;
    game.startUp();
    for (std::size_t i = 0; i < count; ++i) {
        game.clickCell(moves[i]);
    }
    std::array<game::CellContent, game::kCellCount> cells{};
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        cells[std::size_t(i)] = game.content(i);
    }
    return BoardText::print(cells);
}

// The board as the screen shows it, the form standing at `form` (below the menu bar): a cell with the yellow
// spider's yellow is Yellow, one with the red spider's red is Red, one with neither or both is empty. The
// playable cells are 48 pixels wide from (72, 112) in the form.
QString boardOnScreen(const Shot& shot, const QPoint& form) {
    std::array<game::CellContent, game::kCellCount> cells{};
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (!game::isPlayable(i)) {
            continue;
        }
        const QRect r(form.x() + 72 + 48 * (game::columnOf(i) - 1),
                      form.y() + 112 + 48 * (game::rowOf(i) - 1), 48, 48);
        const int yellow = shot.count(r, 255, 255, 0);
        const int red = shot.count(r, 255, 0, 0);
        cells[std::size_t(i)] = yellow > 400 && red == 0   ? game::CellContent::Yellow
                                : red > 100 && yellow == 0 ? game::CellContent::Red
                                                           : game::CellContent::Empty;
    }
    return BoardText::print(cells);
}

}  // namespace

class RecordRoundTripTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void opensAtTheLastPosition();
    void stepsBackAndForth();
    void savesTheSameBytes();

  private:
    // Keys to the game's window (activated first unless it has the keyboard already), as xdotool names
    // them.
    void key(const QString& keys, bool activate = true);
    // Waits until the board on the screen is the one after `count` of the record's moves.
    void expectBoardAfter(std::size_t count);

    XSession m_session;
    QString m_window;
    QString m_folder;
    QString m_opened;
    std::vector<game::CellIndex> m_moves;
};

void RecordRoundTripTest::initTestCase() {
    QVERIFY(!XSession::tool(QStringLiteral("import")).isEmpty());
    m_moves = recordMoves();
    QCOMPARE(m_moves.size(), std::size_t(37));
    const QString trouble = m_session.start({});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    QVERIFY(m_session.writeSettings(QStringList{QStringLiteral("menubar=true")}));
    m_folder = m_session.homePath() + QStringLiteral("/records");
    QVERIFY(QDir().mkpath(m_folder));
    m_opened = m_folder + QStringLiteral("/club-evening.varnokel");
    QFile file(m_opened);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kRecord), qint64(sizeof kRecord - 1));
    file.close();
    m_window = m_session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {m_opened}, {},
                                      m_session.homePath() + QStringLiteral("/errors.txt"));
    QVERIFY2(!m_window.isEmpty(), "the game shows its window");
    // Off the window, so that no spider cursor stands over a cell in the screenshots.
    m_session.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
}

void RecordRoundTripTest::cleanupTestCase() {
    m_session.stop();
}

void RecordRoundTripTest::key(const QString& keys, bool activate) {
    if (activate) {
        const ToolRun activated =
            m_session.runTool(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
        QVERIFY2(activated.ok(), qPrintable(activated.summary()));
    }
    const ToolRun sent = m_session.runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    QVERIFY2(sent.ok(), qPrintable(sent.summary()));
}

void RecordRoundTripTest::expectBoardAfter(std::size_t count) {
    const QRect client = m_session.clientGeometry(m_window);
    // The menu bar above the form, which keeps its 778 x 642.
    QCOMPARE(client.width(), 778);
    QVERIFY2(client.height() > 642, qPrintable(QString::number(client.height())));
    const QPoint form(client.x(), client.bottom() + 1 - 642);
    const QString wanted = boardAfter(m_moves, count);
    QString shown;
    // The spiders a redone move turns turn for a quarter of a second.
    QDeadlineTimer deadline(10000);
    do {
        QTest::qWait(100);
        shown = boardOnScreen(m_session.screenshot(), form);
    } while (shown != wanted && !deadline.hasExpired());
    QVERIFY2(shown == wanted,
             qPrintable(QStringLiteral("after %1 moves the board shows\n%2\ninstead of\n%3\n")
                            .arg(count)
                            .arg(shown, wanted)));
}

void RecordRoundTripTest::opensAtTheLastPosition() {
    expectBoardAfter(37);
    // Not the position before it: the last move shows.
    QVERIFY(boardAfter(m_moves, 36) != boardAfter(m_moves, 37));
}

// Ctrl+Z takes back one move of the two people's game, Ctrl+Shift+Z makes it again.
void RecordRoundTripTest::stepsBackAndForth() {
    key(QStringLiteral("ctrl+z"));
    expectBoardAfter(36);
    key(QStringLiteral("ctrl+z"));
    expectBoardAfter(35);
    key(QStringLiteral("ctrl+shift+z"));
    expectBoardAfter(36);
    key(QStringLiteral("ctrl+shift+z"));
    expectBoardAfter(37);
}

// Game → Save Game... by its mnemonics, a new name typed into the dialog's file name and Return: the new file
// holds the bytes of the record opened, since the game writes a record it has read back as it was.
void RecordRoundTripTest::savesTheSameBytes() {
    const QString saved = m_folder + QStringLiteral("/saved-again.varnokel");
    QVERIFY(!QFile::exists(saved));
    key(QStringLiteral("alt+g"));
    QTest::qWait(300);
    // The menu has the keyboard now.
    key(QStringLiteral("s"), false);
    // The dialog is the toolkit's own, a window of its own with the file name field focused.
    QString dialog;
    QDeadlineTimer deadline(10000);
    while (dialog.isEmpty() && !deadline.hasExpired()) {
        QTest::qWait(100);
        dialog =
            m_session
                .run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("^Save Game$")})
                .section(u'\n', 0, 0)
                .trimmed();
    }
    QVERIFY2(!dialog.isEmpty(), "Save Game opens its dialog");
    const ToolRun activated = m_session.runTool(
        QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
    QVERIFY2(activated.ok(), qPrintable(activated.summary()));
    // The name the dialog proposes replaced by the new one.
    for (const QStringList& input :
         {QStringList{QStringLiteral("key"), QStringLiteral("ctrl+a")},
          QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), saved},
          QStringList{QStringLiteral("key"), QStringLiteral("Return")}}) {
        const ToolRun sent = m_session.runTool(QStringLiteral("xdotool"), input);
        QVERIFY2(sent.ok(), qPrintable(sent.summary()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, QByteArray(kRecord));
    // The record opened is as it was.
    QFile opened(m_opened);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(opened.readAll(), QByteArray(kRecord));
    QCOMPARE(m_session.program()->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(RecordRoundTripTest)
#include "tst_e2e_record_round_trip.moc"
