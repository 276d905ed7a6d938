// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the time a randomized test asks Qt Test for when it is told to run more rounds than usual.
#include <QTest>
#include <cstdlib>

#include "random_seed.h"

class RoundsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void functionTimeoutGrowsWithTheRounds_data();
    void functionTimeoutGrowsWithTheRounds();

  private:
    QByteArray qtTimeout_;
    bool hadQtTimeout_ = false;
};

void RoundsTest::init() {
    hadQtTimeout_ = qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT");
    qtTimeout_ = qgetenv("QTEST_FUNCTION_TIMEOUT");
}

void RoundsTest::cleanup() {
    qunsetenv("VARNOKEL_ROUNDS");
    if (hadQtTimeout_) {
        qputenv("QTEST_FUNCTION_TIMEOUT", qtTimeout_);
    } else {
        qunsetenv("QTEST_FUNCTION_TIMEOUT");
    }
}

void RoundsTest::functionTimeoutGrowsWithTheRounds_data() {
    QTest::addColumn<QByteArray>("rounds");     // VARNOKEL_ROUNDS; empty: not set
    QTest::addColumn<QByteArray>("userLimit");  // QTEST_FUNCTION_TIMEOUT before; empty: not set
    QTest::addColumn<QByteArray>("limit");      // QTEST_FUNCTION_TIMEOUT after; empty: not set
    // Five minutes for every 1500 rounds begun, as the default 1500 rounds get.
    QTest::newRow("no rounds asked for") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("the default rounds") << QByteArray("1500") << QByteArray() << QByteArray();
    QTest::newRow("fewer rounds") << QByteArray("10") << QByteArray() << QByteArray();
    QTest::newRow("not a number") << QByteArray("many") << QByteArray() << QByteArray();
    QTest::newRow("one round more") << QByteArray("1501") << QByteArray() << QByteArray("600000");
    QTest::newRow("twice the rounds") << QByteArray("3000") << QByteArray() << QByteArray("600000");
    QTest::newRow("100,000 rounds") << QByteArray("100000") << QByteArray() << QByteArray("20100000");
    QTest::newRow("beyond 32 bits") << QByteArray("9223372036854775807") << QByteArray()
                                    << QByteArray("2147483647");
    QTest::newRow("the user's limit stays")
        << QByteArray("100000") << QByteArray("1234") << QByteArray("1234");
}

void RoundsTest::functionTimeoutGrowsWithTheRounds() {
    QFETCH(QByteArray, rounds);
    QFETCH(QByteArray, userLimit);
    QFETCH(QByteArray, limit);
    qunsetenv("VARNOKEL_ROUNDS");
    qunsetenv("QTEST_FUNCTION_TIMEOUT");
    if (!rounds.isEmpty()) {
        qputenv("VARNOKEL_ROUNDS", rounds);
    }
    if (!userLimit.isEmpty()) {
        qputenv("QTEST_FUNCTION_TIMEOUT", userLimit);
    }
    allowTimeForRounds(1500);
    QCOMPARE(qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"), !limit.isEmpty());
    QCOMPARE(qgetenv("QTEST_FUNCTION_TIMEOUT"), limit);
}

QTEST_GUILESS_MAIN(RoundsTest)
#include "tst_robustness_rounds.moc"
