// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A small match at node budgets: the engine against the simple players, per colour, the same every run.
#include <QTest>

#include "match.h"
#include "match_player.h"

class TestEngineMatch : public QObject {
    Q_OBJECT

  private slots:
    void strength_data();
    void strength();
    void playersByName();
};

void TestEngineMatch::strength_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("minimumYellowWins");
    QTest::addColumn<int>("minimumRedWins");
    QTest::addColumn<int>("maximumWins");
    // 10 openings, each played once per colour. The thresholds sit below what the full match of 100 openings
    // measures (bench/engine/engine_match): search at 4000 nodes wins all 200 games against random and 199
    // against greedy; medium wins 98 and 100 against greedy; easy wins 85 and 95 against random but only 29
    // and 54 (41.5 %) against greedy.
    QTest::newRow("search at 4000 nodes against random") << "hard@4000"
                                                         << "random" << 9 << 9 << 20;
    QTest::newRow("search at 4000 nodes against greedy") << "hard@4000"
                                                         << "greedy" << 9 << 9 << 20;
    QTest::newRow("medium against greedy") << "medium"
                                           << "greedy" << 8 << 9 << 20;
    QTest::newRow("easy against random") << "easy"
                                         << "random" << 7 << 8 << 20;
    QTest::newRow("easy against greedy") << "easy"
                                         << "greedy" << 0 << 0 << 13;
}

void TestEngineMatch::strength() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, minimumYellowWins);
    QFETCH(int, minimumRedWins);
    QFETCH(int, maximumWins);
    auto a = MatchPlayer::fromName(first.toStdString());
    auto b = MatchPlayer::fromName(second.toStdString());
    QVERIFY(a && b);
    const Match match(10, 4, 2026);
    const Match::Result result = match.play(*a, *b);
    qInfo().noquote() << QString::fromStdString(Match::table(result, a->name(), b->name()));
    QCOMPARE(result.illegalMoves, 0);
    QCOMPARE(result.asYellow.games(), 10);
    QCOMPARE(result.asRed.games(), 10);
    QVERIFY(result.asYellow.wins >= minimumYellowWins);
    QVERIFY(result.asRed.wins >= minimumRedWins);
    QVERIFY(result.asYellow.wins + result.asRed.wins <= maximumWins);
}

void TestEngineMatch::playersByName() {
    for (const char* name : {"random", "greedy", "depth1", "depth6", "easy", "medium", "hard", "hard@1"}) {
        QVERIFY2(MatchPlayer::fromName(name).has_value(), name);
    }
    for (const char* name :
         {"", "depth0", "depth7", "depth", "hard@", "hard@0", "hard@x", "Hard", "greedy2"}) {
        QVERIFY2(!MatchPlayer::fromName(name).has_value(), name);
    }
}

QTEST_APPLESS_MAIN(TestEngineMatch)
#include "tst_engine_match.moc"
