// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of where the window opens: centred on a screen that holds it, and with its whole title
// bar and its top-left corner on the screen's free area when the screen is too small.
#include <QtTest>

#include "x_session.h"

class SmallScreensTest : public QObject {
    Q_OBJECT

  private slots:
    void titleBarStaysReachable_data();
    void titleBarStaysReachable();
};

void SmallScreensTest::titleBarStaysReachable_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");  // QT_SCALE_FACTOR
    QTest::addColumn<bool>("menuBar");
    QTest::addColumn<bool>("centred");
    // A panel of 24 rows at the top of each screen: the free area starts below it. The menu bar makes the
    // window taller, and the placement counts it.
    QTest::newRow("640 x 480") << QSize(640, 480) << QStringLiteral("1") << true << false;
    QTest::newRow("800 x 600") << QSize(800, 600) << QStringLiteral("1") << true << false;
    QTest::newRow("1366 x 768 at scale 1.25") << QSize(1366, 768) << QStringLiteral("1.25") << true << false;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << QStringLiteral("1") << true << false;
    QTest::newRow("1366 x 768, the menu bar hidden")
        << QSize(1366, 768) << QStringLiteral("1") << false << true;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QStringLiteral("1") << true << true;
}

void SmallScreensTest::titleBarStaysReachable() {
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(bool, menuBar);
    QFETCH(bool, centred);
    XSession session;
    const QString trouble = session.start({screen, 24});
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    const QRect free = session.workArea();
    QCOMPARE(free, QRect(0, 24, screen.width(), screen.height() - 24));
    if (!menuBar) {
        QVERIFY(session.writeSettings({QStringLiteral("menubar=false")}));
    }

    const QString window = session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {},
                                                {QStringLiteral("QT_SCALE_FACTOR=") + scale});
    QVERIFY2(!window.isEmpty(), "the game shows its window");
    QMargins frame;
    QTRY_VERIFY_WITH_TIMEOUT(!(frame = session.frameExtents(window)).isNull(), 10000);
    QVERIFY2(frame.top() > 0, "the window manager gives the window a title bar");
    const QRect client = session.clientGeometry(window);
    const QRect outer = client.marginsAdded(frame);
    const QString where = QStringLiteral("client %1,%2 %3x%4, frame %5,%6 %7x%8 on free area %9,%10 %11x%12")
                              .arg(client.x())
                              .arg(client.y())
                              .arg(client.width())
                              .arg(client.height())
                              .arg(outer.x())
                              .arg(outer.y())
                              .arg(outer.width())
                              .arg(outer.height())
                              .arg(free.x())
                              .arg(free.y())
                              .arg(free.width())
                              .arg(free.height());
    qInfo("%s", qPrintable(where));
    if (centred) {
        // As the window has always opened on a screen that holds it: its client area in the middle.
        QVERIFY2(qAbs(client.center().x() - free.center().x()) <= 1, qPrintable(where));
        QVERIFY2(qAbs(client.center().y() - free.center().y()) <= 1, qPrintable(where));
    }
    // The title bar: all of its height on the free area, its left end and as much of it as the screen is
    // wide; the window's top-left corner on the free area.
    QVERIFY2(free.contains(outer.topLeft()), qPrintable(where));
    QVERIFY2(outer.top() + frame.top() <= free.bottom(), qPrintable(where));
    if (outer.width() <= free.width()) {
        QVERIFY2(free.contains(outer.topRight()), qPrintable(where));
    }
}

QTEST_GUILESS_MAIN(SmallScreensTest)
#include "tst_e2e_small_screens.moc"
