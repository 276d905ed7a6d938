// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the drawing objects: the nearest-neighbour stretch, band surfaces, side regions and colours.
#include <QApplication>
#include <QPalette>
#include <QPolygon>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <optional>

#include "border/band_surface.h"
#include "border/border_error.h"
#include "border/ole_color.h"
#include "border/side_region.h"

namespace {

// Pixels in a 32-bit RGB image carry 0xFF in the top byte, so black is not plain 0 when read raw.
constexpr quint32 kBlack = 0xFF000000u;

// A strip of width x height pixels stored bottom row first, as FillGradient leaves one.
border::GradientStrip strip(const QList<quint32>& pixels, qint32 width, qint32 height) {
    // The list must hold width x height entries, which is not checked here. With numbered(4) as 2
    // x 2, the bottom row is 1 2 and the top row 3 4.
    border::GradientStrip s;
    s.Header.size = 40;
    s.Header.width = width;
    s.Header.height = height;
    s.Header.planes = 1;
    s.Header.bitCount = 32;
    s.Pixels = pixels;
    return s;
}

// Entries 1, 2, 3, ... so that every source pixel is told apart from black (0).
QList<quint32> numbered(int count) {
    QList<quint32> values;
    for (int i = 1; i <= count; ++i) {
        values.append(quint32(i));
    }
    return values;
}

// Image rows from the top, each pixel as the number in its low 24 bits.
QString rows(const QImage& image) {
    // Rows are joined by " | " and pixels by a space, so the 2 x 2 strip of numbered(4) copied one
    // to one reads "3 4 | 1 2", and a failed comparison shows the whole picture.
    QStringList result;
    for (int y = 0; y < image.height(); ++y) {
        QStringList row;
        for (int x = 0; x < image.width(); ++x) {
            row.append(QString::number(image.pixel(x, y) & 0x00FFFFFFu));
        }
        result.append(row.join(QLatin1Char(' ')));
    }
    return result.join(QLatin1String(" | "));
}

// Ordered by row, then by column, so that two pixel lists compare equal however their regions were
// cut into rectangles.
std::vector<QPoint> sorted(std::vector<QPoint> pixels) {
    std::sort(pixels.begin(), pixels.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return pixels;
}

std::vector<QPoint> pixelsOf(const QRegion& region) {
    std::vector<QPoint> pixels;
    // The rectangles of a QRegion do not overlap, so each pixel is listed once. QRect's bottom()
    // and right() name the last row and column inside, hence the <= in both loops.
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return sorted(pixels);
}

}  // namespace

// Most tests here compare a drawing result with pixels worked out another way: by hand, by formula
// or by Qt. Numbered source pixels make a wrong row, column or direction visible in the result.
class TestDrawingLayer : public QObject {
    Q_OBJECT

  private slots:
    // Runs before the other tests, because translateOleColor() is later given the application's
    // palette. The three channels of each colour differ, so a swapped byte order cannot pass
    // unnoticed.
    void initTestCase() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Active, QPalette::Base, QColor(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0xAB, 0xCD, 0xEF));
        palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x01, 0x02, 0x03));
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x30, 0x60, 0x90));
        QApplication::setPalette(palette);
    }

    // Which source entry each destination entry takes, and the stepping that works it out without dividing.
    void nearestSource_data() {
        QTest::addColumn<int>("sourceLength");
        QTest::addColumn<int>("destLength");
        QTest::addColumn<QList<int>>("expected");
        // The rows follow floor((2 * i + 1) * source / (2 * destination)), the source entry under
        // the centre of destination entry i. For 3 onto 4 that gives 3/8, 9/8, 15/8 and 21/8, so
        // 0, 1, 1, 2.
        QTest::newRow("one to one") << 4 << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("3 onto 4 repeats the middle") << 3 << 4 << QList<int>{0, 1, 1, 2};
        QTest::newRow("24 onto 25 repeats one entry")
            << 24 << 25 << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                      12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
        QTest::newRow("one entry everywhere") << 1 << 3 << QList<int>{0, 0, 0};
        // The centre of the first of two entries lies at 1.0 on the source and that of the second
        // at 3.0; a centre on a boundary belongs to the entry that starts there.
        QTest::newRow("shrinking takes the entry under each centre") << 4 << 2 << QList<int>{1, 3};
        QTest::newRow("49 onto 50, as at twice the scale") << 49 << 50 << [] {
            QList<int> l;
            for (int i = 0; i < 50; ++i) {
                // Integer division does the rounding down. Entries 24 and 25 give 2401 / 100 and
                // 2499 / 100, both 24, so the repeat falls in the middle.
                l.append(int((2 * i + 1) * 49 / 100));
            }
            return l;
        }();
    }
    void nearestSource() {
        QFETCH(int, sourceLength);
        QFETCH(int, destLength);
        QFETCH(QList<int>, expected);
        QList<int> byFormula;
        QList<int> bySteps;
        // Both lengths go destination first, the reverse of the data columns. current() has to be
        // right before the first next(), as the loop reads entry 0 straight after construction.
        border::NearestSourceSteps steps(destLength, sourceLength);
        for (int i = 0; i < destLength; ++i, steps.next()) {
            byFormula.append(int(border::nearestSource(i, destLength, sourceLength)));
            bySteps.append(int(steps.current()));
        }
        QCOMPARE(byFormula, expected);
        QCOMPARE(bySteps, expected);
    }

    void bandSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("hasPixels");
        QTest::newRow("ordinary") << 5 << 3 << QSize(5, 3) << true;
        // One missing dimension collapses both: 0 x 7 becomes 1 x 1, not 1 x 7.
        QTest::newRow("no width gives 1 x 1") << 0 << 7 << QSize(1, 1) << true;
        QTest::newRow("no height gives 1 x 1") << 7 << 0 << QSize(1, 1) << true;
        // At four bytes a pixel this would take 40,000,000,000 bytes. The band still reports the
        // size asked for, while its image is null.
        QTest::newRow("too large to allocate has no pixels")
            << 100000 << 100000 << QSize(100000, 100000) << false;
    }
    void bandSize() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        QFETCH(bool, hasPixels);
        border::BandSurface band(width, height);
        QCOMPARE(band.size(), expected);
        QCOMPARE(!band.image().isNull(), hasPixels);
        if (hasPixels) {
            const QImage& pixels = band.image();
            QCOMPARE(pixels.size(), expected);
            // All rows are read as one run, which works because rows of 32-bit pixels have no
            // padding between them.
            QVERIFY2(std::all_of(reinterpret_cast<const quint32*>(pixels.constBits()),
                                 reinterpret_cast<const quint32*>(pixels.constBits()) +
                                     pixels.width() * pixels.height(),
                                 [](quint32 p) { return p == kBlack; }),
                     "a fresh band is black");
        }
        // Stretching into a band without pixels and copying from it do nothing.
        QImage target(2, 2, QImage::Format_RGB32);
        // White differs from the band's black and from the strip's small numbers, so an untouched
        // target can be told from a copied one.
        target.fill(Qt::white);
        band.stretch(strip(numbered(4), 2, 2), QRect(0, 0, 2, 2), QSize(2, 2));
        border::copyPixelsThrough(band.image(), QRegion(0, 0, 2, 2), target, QRect(0, 0, 2, 2));
        // The strip's top row is 3 4, so pixel 3 lands in the corner even in a band of 1 x 1.
        // Without pixels the white stays.
        QCOMPARE(target.pixel(0, 0), hasPixels ? quint32(0xFF000003) : quint32(0xFFFFFFFF));
    }

    // The band starts black (0); a strip of numbered pixels shows which source pixel lands where.
    void stretch_data() {
        QTest::addColumn<QSize>("destination");
        QTest::addColumn<QList<quint32>>("source");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("sourceHeight");
        QTest::addColumn<QRect>("to");  // at the band's top-left corner
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QString>("expected");
        // The source rectangle skips rows 0 and 4, leaving 2, 3, 4 from the bottom up. Four rows
        // take entries 0, 1, 1, 2 of these, which reads 4, 3, 3, 2 from the top.
        QTest::newRow("3 rows onto 4 from the bottom, outer rows left out")
            << QSize(1, 4) << numbered(5) << 1 << 5 << QRect(0, 0, 1, 4) << QRect(0, 1, 1, 3)
            << "4 | 3 | 3 | 2";
        QTest::newRow("3 columns onto 4, rows one to one")
            << QSize(4, 1) << numbered(5) << 5 << 1 << QRect(0, 0, 4, 1) << QRect(1, 0, 3, 1) << "2 3 3 4";
        // This row fixes the counting direction. From the top the strip reads 4 3 2 1, and entries
        // 1 and 3 of that are 3 and 1; counting from the bottom would give "4 | 2".
        QTest::newRow("shrinking takes the pixel under each centre")
            << QSize(1, 2) << numbered(4) << 1 << 4 << QRect(0, 0, 1, 2) << QRect(0, 0, 1, 4) << "3 | 1";
        // The stretch is worked out for the full 3 x 2 and then cut to the band. The top row 4 5 6
        // loses its last pixel instead of being squeezed into two.
        QTest::newRow("part of the destination outside the band")
            << QSize(2, 1) << numbered(6) << 3 << 2 << QRect(0, 0, 3, 2) << QRect(0, 0, 3, 2) << "4 5";
        QTest::newRow("an empty source draws nothing")
            << QSize(1, 3) << numbered(5) << 1 << 5 << QRect(0, 0, 1, 3) << QRect(0, 1, 1, 0) << "0 | 0 | 0";
        // Rows 4 to 6 are asked of a strip that ends at row 4. The whole stretch is refused,
        // including the one row that exists.
        QTest::newRow("a source leaving the buffer draws nothing")
            << QSize(1, 3) << numbered(5) << 1 << 5 << QRect(0, 0, 1, 3) << QRect(0, 4, 1, 3) << "0 | 0 | 0";
    }
    void stretch() {
        QFETCH(QSize, destination);
        QFETCH(QList<quint32>, source);
        QFETCH(int, sourceWidth);
        QFETCH(int, sourceHeight);
        QFETCH(QRect, to);
        QFETCH(QRect, from);
        QFETCH(QString, expected);
        border::BandSurface band(destination.width(), destination.height());
        band.stretch(strip(source, sourceWidth, sourceHeight), from, to.size());
        QCOMPARE(rows(band.image()), expected);
    }

    void stretchKeepsTheStripAsItWas() {
        border::BandSurface band(2, 2);
        border::GradientStrip source = strip(numbered(4), 2, 2);
        band.stretch(source, QRect(0, 0, 2, 2), QSize(2, 2));
        // The strip is overwritten before the band's image is first read, so the old numbers must
        // survive even if the pixels are only worked out on request. QList copies on write, so a
        // kept copy of the list would not see this change.
        source.Pixels.fill(99);
        QCOMPARE(rows(band.image()), QString("3 4 | 1 2"));
    }

    // A block copy from a stretched band, through a clip and at an offset: the band's pixels where the clip
    // and the target allow, the target's own elsewhere.
    void copyThroughClip_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("32-bit target, copied row by row") << QImage::Format_RGB32;
        QTest::newRow("24-bit target, painted") << QImage::Format_RGB888;
    }
    void copyThroughClip() {
        QFETCH(QImage::Format, format);
        const QSize size(25, 40);
        QList<quint32> source;
        for (int y = 0; y < size.height() + 2; ++y) {
            for (int x = 0; x < size.width() + 1; ++x) {
                // With 26 columns, steps of 1000 per row keep every value unique, and the largest,
                // 41026, fits the 24 colour bits.
                source.append(quint32(y * 1000 + x + 1));
            }
        }
        border::BandSurface band(size.width(), size.height());
        band.stretch(strip(source, size.width() + 1, size.height() + 2),
                     QRect(1, 1, size.width() - 1, size.height() - 1), size);
        const QImage bandPixels = band.image();

        QImage canvas(130, 70, format);
        canvas.fill(Qt::white);
        // The band covers x from -7 to 17, so its first seven columns fall off the canvas and the
        // copy has to start inside the band's rows.
        const QPoint at(-7, 5);
        // Slanted edges give the clip a different span on nearly every row, so a copy that used
        // only its bounding box would fail.
        const QList<QPoint> triangle{{0, 0}, {120, 3}, {20, 64}, {0, 0}};
        const QRegion inside(QPolygon(triangle), Qt::WindingFill);
        border::copyPixelsThrough(band.image(), inside, canvas, QRect(at, size));

        QImage expected(canvas.size(), format);
        expected.fill(Qt::white);
        // The reference is built one pixel at a time from the clip, the band's place and the
        // canvas together. Subtracting the offset leads back into the band: canvas (0, 5) reads
        // band pixel (7, 0).
        for (const QPoint& p : pixelsOf(inside.intersected(QRect(at, size)).intersected(canvas.rect()))) {
            expected.setPixel(p, bandPixels.pixel(p - at));
        }
        QCOMPARE(canvas, expected);
    }

    // Qt's own polygon regions serve as the reference for the pixels a polygon covers.
    void polygonRegion_data() {
        QTest::addColumn<QList<QPoint>>("polygon");
        QTest::addColumn<bool>("winding");
        QTest::newRow("top band") << QList<QPoint>{{0, 0}, {25, 25}, {676, 25}, {701, 0}, {0, 0}} << true;
        QTest::newRow("bottom band") << QList<QPoint>{{24, 0}, {-1, 25}, {702, 25}, {677, 0}, {24, 0}}
                                     << true;
        QTest::newRow("right band") << QList<QPoint>{{0, 24}, {0, 475}, {25, 500}, {25, -1}, {0, 24}} << true;
        QTest::newRow("left band") << QList<QPoint>{{0, -1}, {0, 500}, {25, 475}, {25, 24}, {0, -1}} << true;
        QTest::newRow("clamped triangle") << QList<QPoint>{{0, 0}, {8, 8}, {9, 8}, {17, 0}, {0, 0}} << true;
        QTest::newRow("no area") << QList<QPoint>{{0, 0}, {0, 0}, {701, 0}, {701, 0}, {0, 0}} << true;
        // This outline and the star do not repeat their first point at the end, so polygonRegion()
        // has to close them itself.
        QTest::newRow("concave, shallow slopes")
            << QList<QPoint>{{0, 0}, {30, 7}, {9, 11}, {27, 29}, {-4, 19}} << true;
        // The outline crosses itself and runs round the middle twice. Two is not zero, so the
        // winding rule fills it; two is even, so the alternate rule does not.
        const QList<QPoint> star{{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}};
        QTest::newRow("star, winding fills the middle") << star << true;
        QTest::newRow("star, alternate leaves it out") << star << false;
    }
    void polygonRegion() {
        QFETCH(QList<QPoint>, polygon);
        QFETCH(bool, winding);
        const Qt::FillRule rule = winding ? Qt::WindingFill : Qt::OddEvenFill;
        const QRegion ours = border::polygonRegion(polygon.data(), int(polygon.size()), rule);
        QCOMPARE(pixelsOf(ours), pixelsOf(QRegion(QPolygon(polygon), rule)));
    }

    // Pixel (x, y) belongs to the region when its top-left corner lies inside, left edges included.
    void topBandCoverage() {
        const QList<QPoint> top{{0, 0}, {4, 4}, {8, 4}, {12, 0}, {0, 0}};
        // The picture has one row more than the band is high, to show that the bottom edge at y =
        // 4 is left out. Row y runs from x = y up to, but not including, 12 - y, so row 1 covers 1
        // to 10.
        QStringList picture(5, QString(12, QLatin1Char('.')));
        for (const QPoint& p : pixelsOf(border::polygonRegion(top.data(), 5, Qt::WindingFill))) {
            picture[p.y()][p.x()] = QLatin1Char('#');
        }
        QCOMPARE(picture, (QStringList{"############", ".##########.", "..########..", "...######...",
                                       "............"}));
    }

    void moveRegionTo() {
        const QList<QPoint> top{{0, 0}, {25, 25}, {676, 25}, {701, 0}, {0, 0}};
        QRegion region = border::polygonRegion(top.data(), 5, Qt::WindingFill);
        QCOMPARE(region.boundingRect(), QRect(0, 0, 701, 25));
        // The arguments are the new top-left corner of the bounding rectangle, not a distance to
        // move by.
        border::moveRegionTo(region, -1, 617);
        QCOMPARE(region.boundingRect(), QRect(-1, 617, 701, 25));
        // From x = -1 this move would need an offset of 2147483648, one more than an int holds.
        // The region must come out of the failed call where it was.
        QVERIFY_THROWS_EXCEPTION(border::OverflowError, border::moveRegionTo(region, 2147483647, 0));
        QCOMPARE(region.boundingRect(), QRect(-1, 617, 701, 25));

        // All points lie on one line, so the region has no pixels; moving it must neither throw
        // nor give it any.
        const QList<QPoint> flat{{0, 0}, {0, 0}, {9, 0}, {9, 0}, {0, 0}};
        QRegion empty = border::polygonRegion(flat.data(), 5, Qt::WindingFill);
        border::moveRegionTo(empty, 5, 5);
        QVERIFY(empty.isEmpty());
    }

    void translateOleColor_data() {
        QTest::addColumn<quint32>("ole");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<quint32>("rgb");
        QTest::newRow("an RGB value passes unchanged") << quint32(0x00FF8080) << true << quint32(0x00FF8080);
        QTest::newRow("black") << quint32(0) << true << quint32(0);
        // Red sits in the lowest byte of these values, so the palette's 12 34 56 comes back as
        // 0x563412.
        QTest::newRow("window background is the palette's base")
            << quint32(0x80000005) << true << quint32(0x563412);
        QTest::newRow("button face") << quint32(0x8000000F) << true << quint32(0xEFCDAB);
        QTest::newRow("button text") << quint32(0x80000012) << true << quint32(0x030201);
        QTest::newRow("selection") << quint32(0x8000000D) << true << quint32(0x906030);
        QTest::newRow("a system index beyond the table fails")
            << quint32(0x80000100) << false << quint32(0xDEAD);
        QTest::newRow("a palette index fails") << quint32(0x01000005) << false << quint32(0xDEAD);
        QTest::newRow("any other top byte fails") << quint32(0x12345678) << false << quint32(0xDEAD);
        QTest::newRow("all ones fails") << quint32(0xFFFFFFFF) << false << quint32(0xDEAD);
    }
    void translateOleColor() {
        QFETCH(quint32, ole);
        QFETCH(bool, translated);
        QFETCH(quint32, rgb);
        const std::optional<quint32> result = border::translateOleColor(ole, QApplication::palette());
        // The failing rows carry 0xDEAD as their colour to match the fallback here. Comparing
        // has_value() as well keeps a real colour of that value from passing as a failure.
        QCOMPARE((QList<quint32>{result.has_value(), result.value_or(0xDEAD)}),
                 (QList<quint32>{translated, rgb}));
    }
};

// The palette calls need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestDrawingLayer)
#include "tst_border_drawing_layer.moc"
