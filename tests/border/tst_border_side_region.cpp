// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the mitred side polygons: the four sides, the clamp to triangles, the vertical column and
// overflow.
#include <QTest>

#include "border/border_error.h"
#include "border/side_region.h"

namespace {

// Copies the vertices into the list type of the "expected" column, so that QCOMPARE checks their
// number and their order as well as their values.
QList<QPoint> points(const border::SidePolygon& polygon) {
    return QList<QPoint>(polygon.begin(), polygon.end());
}

// Repeats the first corner at the end, because the polygon under test comes back as a closed
// outline of five points.
QList<QPoint> closed(std::initializer_list<QPoint> four) {
    QList<QPoint> result(four);
    result.append(result.front());
    return result;
}

}  // namespace

// Qt Test fills a table from each slot ending in _data, then runs the slot of the same name once
// per row.
class TestSideRegion : public QObject {
    Q_OBJECT

  private slots:
    void polygon_data() {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<QPoint>>("expected");
        // A 700 x 500 window: TargetWidth 701, TargetHeight 500, BorderWidth 25.
        QTest::newRow("top") << 701 << 25 << 1 << 1 << closed({{0, 0}, {25, 25}, {676, 25}, {701, 0}});
        // A sign of -1 makes the side widen with depth and reach one unit past each end: the near
        // end runs from 25 - 1 = 24 to -1, the far end from 677 to 701 + 1 = 702.
        QTest::newRow("bottom") << 701 << 25 << -1 << -1 << closed({{24, 0}, {-1, 25}, {702, 25}, {677, 0}});
        // An upright side lists its x = 0 edge downwards first, then the other edge upwards.
        QTest::newRow("right") << 25 << 500 << -1 << -1 << closed({{0, 24}, {0, 475}, {25, 500}, {25, -1}});
        QTest::newRow("left") << 25 << 500 << 1 << 1 << closed({{0, -1}, {0, 500}, {25, 475}, {25, 24}});
        // BorderWidth 10 on a target 17 or 16 wide: the thickness becomes half the length.
        QTest::newRow("top clamped, odd length: flat top one unit long")
            << 17 << 10 << 1 << 1 << closed({{0, 0}, {8, 8}, {9, 8}, {17, 0}});
        QTest::newRow("top clamped, even length: a triangle")
            << 16 << 10 << 1 << 1 << closed({{0, 0}, {8, 8}, {8, 8}, {16, 0}});
        // The thickness is 17 / 2 = 8, so the near end starts at 8 - 1 = 7 and the far one at 17 -
        // 7 = 10.
        QTest::newRow("bottom clamped")
            << 17 << 10 << -1 << -1 << closed({{7, 0}, {-1, 8}, {18, 8}, {10, 0}});
        QTest::newRow("exactly twice the thickness is not clamped")
            << 20 << 10 << 1 << 1 << closed({{0, 0}, {10, 10}, {10, 10}, {20, 0}});
        QTest::newRow("top no longer than thick takes the vertical column")
            << 5 << 10 << 1 << 1 << closed({{0, -1}, {0, 10}, {5, 5}, {5, 4}});
        QTest::newRow("no thickness has no area")
            << 701 << 0 << 1 << 1 << closed({{0, 0}, {0, 0}, {701, 0}, {701, 0}});
        QTest::newRow("uncut ends make a rectangle")
            << 10 << 3 << 0 << 0 << closed({{0, 0}, {0, 3}, {10, 3}, {10, 0}});
        QTest::newRow("ends cut both ways")
            << 10 << 3 << 1 << -1 << closed({{0, 0}, {3, 3}, {11, 3}, {8, 0}});
        // Twice the thickness, 6, exceeds the length 4, yet the depth stays 3.
        QTest::newRow("opposite signs are not clamped")
            << 4 << 3 << -1 << 1 << closed({{2, 0}, {-1, 3}, {1, 3}, {4, 0}});
        QTest::newRow("vertical ends cut both ways")
            << 3 << 10 << -1 << 1 << closed({{0, 2}, {0, 10}, {3, 7}, {3, -1}});
    }
    void polygon() {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<QPoint>, expected);
        // The table holds int because a row's literals must match the column type exactly; the
        // signs are narrowed only here.
        QCOMPARE(points(border::CreateSidePolygon(cx, cy, qint16(start), qint16(end))), expected);
    }

    void overflow_data() {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // 32767 + 1 is one more than a qint16 can hold.
        QTest::newRow("sum of the signs") << 10 << 3 << 32767 << 1;
        // Doubling 1500000000 gives 3000000000, above the int limit of 2147483647.
        QTest::newRow("twice the thickness") << 2147483647 << 1500000000 << 1 << 1;
        // The far end would lie at length + 1, as 702 does for 701.
        QTest::newRow("a vertex past the length") << 2147483647 << 3 << -1 << -1;
    }
    void overflow() {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, start);
        QFETCH(int, end);
        QVERIFY_THROWS_EXCEPTION(border::OverflowError,
                                 border::CreateSidePolygon(cx, cy, qint16(start), qint16(end)));
    }
};

QTEST_APPLESS_MAIN(TestSideRegion)
#include "tst_border_side_region.moc"
