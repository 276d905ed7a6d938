// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the drawing layer: handles, bitmaps, stretching, polygon regions, clipped block copies, colours.
#include <QApplication>
#include <QPalette>
#include <QPolygon>
#include <QRegion>
#include <QTest>
#include <algorithm>

#include "border/gdi.h"

namespace gdi = border::gdi;
using gdi::Handle;

namespace {

constexpr quint32 kBlack = 0xFF000000u;

border::BitmapInfoHeader header(qint32 width, qint32 height) {
    border::BitmapInfoHeader h;
    h.size = 40;
    h.width = width;
    h.height = height;
    h.planes = 1;
    h.bitCount = 32;
    return h;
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

std::vector<QPoint> sorted(std::vector<QPoint> pixels) {
    std::sort(pixels.begin(), pixels.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return pixels;
}

std::vector<QPoint> pixelsOf(const QRegion& region) {
    std::vector<QPoint> pixels;
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return sorted(pixels);
}

// An off-screen context with a fresh bitmap of the given size selected; released by the destructor.
struct Band {
    Band(int width, int height)
        : dc(gdi::CreateCompatibleDC(0)),
          bitmap(gdi::CreateCompatibleBitmap(0, width, height)),
          old(gdi::SelectObject(dc, bitmap)) {}
    ~Band() {
        gdi::SelectObject(dc, old);
        gdi::DeleteObject(bitmap);
        gdi::DeleteDC(dc);
    }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    Handle dc;
    Handle bitmap;
    Handle old;
};

// A context onto an image of ours.
struct Canvas {
    Canvas(int width, int height, QRgb fill) : image(width, height, QImage::Format_RGB32) {
        image.fill(fill);
        dc = gdi::CreateImageDC(&image);
    }
    ~Canvas() { gdi::DeleteDC(dc); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    QImage image;
    Handle dc = 0;
};

}  // namespace

class TestDrawingLayer : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Active, QPalette::Base, QColor(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0xAB, 0xCD, 0xEF));
        palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x01, 0x02, 0x03));
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x30, 0x60, 0x90));
        QApplication::setPalette(palette);
    }

    void zeroHandlesDoNothing() {
        const int contexts = gdi::liveContexts();
        const int bitmaps = gdi::liveBitmaps();
        const int regions = gdi::liveRegions();
        const QList<quint32> pixels = numbered(4);
        const QList<qint64> results{gdi::SelectObject(0, 0),
                                    gdi::DeleteObject(0),
                                    gdi::DeleteDC(0),
                                    gdi::StretchDIBits(0, 0, 0, 2, 2, 0, 0, 2, 2, pixels, header(2, 2)),
                                    gdi::OffsetRgn(0, 1, 1),
                                    gdi::SelectClipRgn(0, 0),
                                    gdi::BitBlt(0, 0, 0, 2, 2, 0, 0, 0),
                                    gdi::GetRgnBox(0).right,
                                    gdi::bitmapSize(0).isValid(),
                                    gdi::CreatePolygonRgn(nullptr, 5, gdi::FillMode::Winding)};
        QCOMPARE(results, QList<qint64>(results.size(), 0));
        QCOMPARE((QList<int>{gdi::liveContexts(), gdi::liveBitmaps(), gdi::liveRegions()}),
                 (QList<int>{contexts, bitmaps, regions}));
    }

    void createBitmap_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");  // empty: no bitmap
        QTest::newRow("ordinary") << 5 << 3 << QSize(5, 3);
        QTest::newRow("no width gives 1 x 1") << 0 << 7 << QSize(1, 1);
        QTest::newRow("no height gives 1 x 1") << 7 << 0 << QSize(1, 1);
        QTest::newRow("negative width fails") << -1 << 3 << QSize();
        QTest::newRow("negative height fails") << 3 << -1 << QSize();
        QTest::newRow("too large to allocate fails") << 100000 << 100000 << QSize();
    }
    void createBitmap() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        const Handle bitmap = gdi::CreateCompatibleBitmap(0, width, height);
        QCOMPARE(bitmap == 0, expected.isEmpty());
        QCOMPARE(gdi::bitmapSize(bitmap), expected);
        if (bitmap != 0) {
            const QImage pixels = gdi::bitmapImage(bitmap);
            QVERIFY2(std::all_of(reinterpret_cast<const quint32*>(pixels.constBits()),
                                 reinterpret_cast<const quint32*>(pixels.constBits()) +
                                     pixels.width() * pixels.height(),
                                 [](quint32 p) { return p == kBlack; }),
                     "a fresh bitmap is black");
            QVERIFY(gdi::DeleteObject(bitmap));
        }
    }

    void selectAndDelete() {
        const int contexts = gdi::liveContexts();
        const int bitmaps = gdi::liveBitmaps();
        const Handle dc = gdi::CreateCompatibleDC(0);
        const Handle bitmap = gdi::CreateCompatibleBitmap(0, 2, 2);
        QCOMPARE((QList<int>{gdi::liveContexts() - contexts, gdi::liveBitmaps() - bitmaps}),
                 (QList<int>{1, 1}));
        const Handle stock = gdi::SelectObject(dc, bitmap);
        QVERIFY(stock != 0);
        QCOMPARE(gdi::selectedBitmap(dc), bitmap);
        QVERIFY2(!gdi::DeleteObject(bitmap), "a selected bitmap stays");
        QVERIFY2(!gdi::DeleteObject(stock), "the default bitmap cannot be deleted");
        QCOMPARE(gdi::SelectObject(dc, stock), bitmap);
        QVERIFY(gdi::DeleteObject(bitmap));
        QVERIFY(gdi::DeleteDC(dc));
        QVERIFY2(!gdi::DeleteDC(dc), "a deleted handle is gone");
        QCOMPARE((QList<int>{gdi::liveContexts(), gdi::liveBitmaps()}), (QList<int>{contexts, bitmaps}));
    }

    // Every case is drawn into an off-screen bitmap (written when read) and onto an image (written at once).
    void stretch_data() {
        QTest::addColumn<QSize>("destination");
        QTest::addColumn<QList<quint32>>("source");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("sourceHeight");  // negative: top row first
        QTest::addColumn<QRect>("to");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 rows onto 4 from the bottom, outer rows left out")
            << QSize(1, 4) << numbered(5) << 1 << 5 << QRect(0, 0, 1, 4) << QRect(0, 1, 1, 3)
            << "4 | 3 | 3 | 2";
        QTest::newRow("a top-down buffer counts from the top")
            << QSize(1, 4) << numbered(5) << 1 << -5 << QRect(0, 0, 1, 4) << QRect(0, 1, 1, 3)
            << "2 | 3 | 3 | 4";
        QTest::newRow("3 columns onto 4, rows one to one")
            << QSize(4, 1) << numbered(5) << 5 << 1 << QRect(0, 0, 4, 1) << QRect(1, 0, 3, 1) << "2 3 3 4";
        QTest::newRow("shrinking takes the pixel under each centre")
            << QSize(1, 2) << numbered(4) << 1 << 4 << QRect(0, 0, 1, 2) << QRect(0, 0, 1, 4) << "3 | 1";
        QTest::newRow("part of the destination outside the bitmap")
            << QSize(3, 2) << numbered(4) << 2 << 2 << QRect(1, -1, 2, 2) << QRect(0, 0, 2, 2)
            << "0 1 2 | 0 0 0";
        QTest::newRow("an empty source draws nothing")
            << QSize(1, 3) << numbered(5) << 1 << 5 << QRect(0, 0, 1, 3) << QRect(0, 1, 1, 0) << "0 | 0 | 0";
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
        Band band(destination.width(), destination.height());
        Canvas canvas(destination.width(), destination.height(), kBlack);
        for (Handle dc : {band.dc, canvas.dc}) {
            gdi::StretchDIBits(dc, to.x(), to.y(), to.width(), to.height(), from.x(), from.y(), from.width(),
                               from.height(), source, header(sourceWidth, sourceHeight));
        }
        QCOMPARE(rows(gdi::bitmapImage(band.bitmap)) + " / " + rows(canvas.image),
                 expected + " / " + expected);
    }

    void stretchKeepsTheBufferAsGiven() {
        Band band(2, 2);
        QList<quint32> source = numbered(4);
        gdi::StretchDIBits(band.dc, 0, 0, 2, 2, 0, 0, 2, 2, source, header(2, 2));
        source.fill(99);
        QCOMPARE(rows(gdi::bitmapImage(band.bitmap)), QString("3 4 | 1 2"));
    }

    // A block copy from a freshly stretched band, through a clip, against the same band's written pixels.
    void copyFromStretchedBand_data() {
        QTest::addColumn<QSize>("band");
        QTest::addColumn<bool>("rowsAlike");
        QTest::newRow("narrow band, every row alike") << QSize(25, 40) << true;
        QTest::newRow("narrow band, rows differ") << QSize(25, 40) << false;
        QTest::newRow("wide band") << QSize(100, 25) << false;
    }
    void copyFromStretchedBand() {
        QFETCH(QSize, band);
        QFETCH(bool, rowsAlike);
        const int w = band.width() + 1;
        const int h = band.height() + 2;
        QList<quint32> source;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                source.append(quint32((rowsAlike ? 0 : y * 1000) + x + 1));
            }
        }
        Band copied(band.width(), band.height());
        Band reference(band.width(), band.height());
        for (Handle dc : {copied.dc, reference.dc}) {
            gdi::StretchDIBits(dc, 0, 0, band.width() - 2, band.height(), 1, 1, w - 2, h - 3, source,
                               header(w, h));
        }
        const QImage bandPixels = gdi::bitmapImage(reference.bitmap);

        Canvas canvas(130, 70, qRgb(255, 255, 255));
        const QPoint at(7, 5);
        const QList<QPoint> triangle{{0, 0}, {120, 3}, {20, 64}, {0, 0}};
        const Handle clip =
            gdi::CreatePolygonRgn(triangle.data(), int(triangle.size()), gdi::FillMode::Winding);
        gdi::SelectClipRgn(canvas.dc, clip);
        gdi::BitBlt(canvas.dc, at.x(), at.y(), band.width(), band.height(), copied.dc, 0, 0);
        gdi::SelectClipRgn(canvas.dc, 0);
        gdi::DeleteObject(clip);

        QImage expected(canvas.image.size(), QImage::Format_RGB32);
        expected.fill(qRgb(255, 255, 255));
        const QRegion inside(QPolygon(triangle), Qt::WindingFill);
        for (const QPoint& p : pixelsOf(inside.intersected(QRect(at, band)))) {
            expected.setPixel(p, bandPixels.pixel(p - at));
        }
        QCOMPARE(canvas.image, expected);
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
        QTest::newRow("concave, shallow slopes")
            << QList<QPoint>{{0, 0}, {30, 7}, {9, 11}, {27, 29}, {-4, 19}} << true;
        const QList<QPoint> star{{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}};
        QTest::newRow("star, winding fills the middle") << star << true;
        QTest::newRow("star, alternate leaves it out") << star << false;
    }
    void polygonRegion() {
        QFETCH(QList<QPoint>, polygon);
        QFETCH(bool, winding);
        const Handle region = gdi::CreatePolygonRgn(
            polygon.data(), int(polygon.size()), winding ? gdi::FillMode::Winding : gdi::FillMode::Alternate);
        const std::vector<QPoint> ours = sorted(gdi::regionPixels(region));
        gdi::DeleteObject(region);
        QCOMPARE(ours, pixelsOf(QRegion(QPolygon(polygon), winding ? Qt::WindingFill : Qt::OddEvenFill)));
    }

    // Pixel (x, y) belongs to the region when its top-left corner lies inside, left edges included.
    void topBandCoverage() {
        const QList<QPoint> top{{0, 0}, {4, 4}, {8, 4}, {12, 0}, {0, 0}};
        const Handle region = gdi::CreatePolygonRgn(top.data(), 5, gdi::FillMode::Winding);
        QStringList picture(5, QString(12, QLatin1Char('.')));
        for (const QPoint& p : gdi::regionPixels(region)) {
            picture[p.y()][p.x()] = QLatin1Char('#');
        }
        gdi::DeleteObject(region);
        QCOMPARE(picture, (QStringList{"############", ".##########.", "..########..", "...######...",
                                       "............"}));
    }

    void regionBoxAndOffset() {
        const QList<QPoint> top{{0, 0}, {25, 25}, {676, 25}, {701, 0}, {0, 0}};
        const Handle region = gdi::CreatePolygonRgn(top.data(), 5, gdi::FillMode::Winding);
        auto box = [&] {
            const gdi::Rect r = gdi::GetRgnBox(region);
            return QList<int>{r.left, r.top, r.right, r.bottom};
        };
        QCOMPARE(box(), (QList<int>{0, 0, 701, 25}));
        QVERIFY(gdi::OffsetRgn(region, -1, 617));
        QCOMPARE(box(), (QList<int>{-1, 617, 700, 642}));
        QVERIFY2(!gdi::OffsetRgn(region, 2147483647, 0), "a move beyond 32 bits is refused");
        QCOMPARE(box(), (QList<int>{-1, 617, 700, 642}));
        gdi::DeleteObject(region);

        const QList<QPoint> flat{{0, 0}, {0, 0}, {9, 0}, {9, 0}, {0, 0}};
        const Handle empty = gdi::CreatePolygonRgn(flat.data(), 5, gdi::FillMode::Winding);
        QVERIFY(gdi::OffsetRgn(empty, 5, 5));
        const gdi::Rect r = gdi::GetRgnBox(empty);
        QCOMPARE((QList<int>{r.left, r.top, r.right, r.bottom}), (QList<int>{0, 0, 0, 0}));
        gdi::DeleteObject(empty);
    }

    void copyHonoursClipAndBounds() {
        Band band(3, 2);
        gdi::StretchDIBits(band.dc, 0, 0, 3, 2, 0, 0, 3, 2, numbered(6), header(3, 2));
        Canvas canvas(4, 3, qRgb(0, 0, 0));
        const QList<QPoint> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
        const Handle clip = gdi::CreatePolygonRgn(square.data(), 5, gdi::FillMode::Winding);
        gdi::SelectClipRgn(canvas.dc, clip);
        gdi::BitBlt(canvas.dc, -1, 0, 5, 5, band.dc, 0, 0);
        const QString clipped = rows(canvas.image);
        gdi::SelectClipRgn(canvas.dc, 0);
        gdi::BitBlt(canvas.dc, 1, 1, 3, 2, band.dc, 0, 0);
        gdi::DeleteObject(clip);
        // The band shows 4 5 6 over 1 2 3; copies land only where the clip and the band allow.
        QCOMPARE(clipped + " / " + rows(canvas.image),
                 QString("5 6 0 0 | 2 3 0 0 | 0 0 0 0 / 5 6 0 0 | 2 4 5 6 | 0 1 2 3"));
    }

    void translateOleColor_data() {
        QTest::addColumn<quint32>("ole");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<quint32>("rgb");
        QTest::newRow("an RGB value passes unchanged") << quint32(0x00FF8080) << true << quint32(0x00FF8080);
        QTest::newRow("black") << quint32(0) << true << quint32(0);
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
        quint32 result = 0xDEAD;
        const bool ok = gdi::OleTranslateColor(ole, 0, &result) == 0;
        QCOMPARE((QList<quint32>{ok, result}), (QList<quint32>{translated, rgb}));
    }
};

QTEST_MAIN(TestDrawingLayer)
#include "tst_border_drawing_layer.moc"
