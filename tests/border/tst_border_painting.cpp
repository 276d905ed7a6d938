// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of DisplayBorder: the target, the band surfaces, the mitred sides, their colours and the edge cases.
#include <QApplication>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <QtMath>
#include <limits>
#include <memory>
#include <set>

#include "border/border_error.h"
#include "border/drawing_state.h"
#include "border/morph_border.h"
#include "test_host.h"

using border::BorderSide;
using testhost::rgbAt;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A control framing its container's surface.
struct Framed {
    explicit Framed(QSize size, QRgb background = kWhite) : surface(size, background), container(&surface) {
        control.setContainer(&container);
    }
    border::ImageSurface surface;
    testhost::Container container;
    MorphBorder control;
};

// The sides the last paint copied, in order.
QString describe(const border::DrawingState& s) {
    QStringList result;
    for (const border::SideCopy& c : s.lastCopies) {
        result.append(
            QStringLiteral("%1 x %2 at (%3, %4) from %5")
                .arg(c.area.width())
                .arg(c.area.height())
                .arg(c.area.x())
                .arg(c.area.y())
                .arg(c.fromHorizontalBand ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
    }
    return result.join(QLatin1String("; "));
}

QSize bandSize(const std::optional<border::BandSurface>& band) {
    return band ? band->size() : QSize();
}

// Image rows as two-digit hex levels of red.
QStringList levels(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QStringList row;
        for (int x = 0; x < image.width(); ++x) {
            row.append(QStringLiteral("%1").arg(qRed(image.pixel(x, y)), 2, 16, QLatin1Char('0')));
        }
        rows.append(row.join(QLatin1Char(' ')));
    }
    return rows;
}

// The frame drawn from a map of which side owns each pixel ('.' for none: white) and each side's grey levels
// across its band, from the band's left or top edge.
QStringList frameFrom(const QStringList& owners, const QMap<QChar, QList<int>>& bands, QPoint right,
                      QPoint bottom) {
    QStringList rows;
    for (int y = 0; y < owners.size(); ++y) {
        QStringList row;
        for (int x = 0; x < owners[y].size(); ++x) {
            int level = 255;
            switch (owners[y][x].unicode()) {
                case 'T':
                    level = bands['T'][y];
                    break;
                case 'L':
                    level = bands['L'][x];
                    break;
                case 'R':
                    level = bands['R'][x - right.x()];
                    break;
                case 'B':
                    level = bands['B'][y - bottom.y()];
                    break;
                default:
                    break;
            }
            row.append(QStringLiteral("%1").arg(level, 2, 16, QLatin1Char('0')));
        }
        rows.append(row.join(QLatin1Char(' ')));
    }
    return rows;
}

// The colour of entry i of the stored frame's ramp (black to 0x00FF8080 over 26 entries).
quint32 storedRamp(int i) {
    return quint32((128 * i / 25) << 16 | (128 * i / 25) << 8 | (255 * i / 25));
}

}  // namespace

class TestBorderPainting : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Active, QPalette::Base, QColor(0x12, 0x34, 0x56));
        QApplication::setPalette(palette);
    }

    // A window of inner size 700 x 500 with BorderWidth 25.
    void windowOf700By500() {
        Framed f(QSize(700, 500));
        f.control.setBorderWidth(25);
        f.control.DisplayBorder();
        const border::DrawingState& s = f.control.drawingState();
        QCOMPARE((QList<int>{s.targetWidth, s.targetHeight}), (QList<int>{701, 500}));
        QCOMPARE((QList<QSize>{bandSize(s.horizontalBand), bandSize(s.verticalBand)}),
                 (QList<QSize>{QSize(702, 25), QSize(25, 500)}));
        QCOMPARE(describe(s), QString("701 x 25 at (0, 0) from horizontal; "
                                      "25 x 500 at (0, 0) from vertical; "
                                      "25 x 500 at (676, 0) from vertical; "
                                      "701 x 25 at (-1, 475) from horizontal"));
    }

    // The window's stored frame on its 778 x 642 client area: every band, along the middle of its side, shows
    // the ramp entries 2, 4, ..., 24 and back, 24 source rows stretched onto 25.
    void storedFrameColours_data() {
        QTest::addColumn<QPoint>("outer");  // the outer edge's pixel at the first position along the side
        QTest::addColumn<QPoint>("across");
        QTest::addColumn<QPoint>("along");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QList<int>>("entries");  // from the outer edge inwards; then the untouched inside
        const QList<int> band{2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 24,
                              24, 22, 20, 18, 16, 14, 12, 10, 8,  6,  4,  2};
        QTest::newRow("top") << QPoint(40, 0) << QPoint(0, 1) << QPoint(1, 0) << 698 << band;
        QTest::newRow("left") << QPoint(0, 40) << QPoint(1, 0) << QPoint(0, 1) << 562 << band;
        QTest::newRow("bottom") << QPoint(40, 641) << QPoint(0, -1) << QPoint(1, 0) << 698 << band;
        // The right band sits one pixel further right: its outermost column (entry 2) falls outside the
        // image.
        QTest::newRow("right") << QPoint(777, 40) << QPoint(-1, 0) << QPoint(0, 1) << 562 << band.mid(1);
    }
    void storedFrameColours() {
        QFETCH(QPoint, outer);
        QFETCH(QPoint, across);
        QFETCH(QPoint, along);
        QFETCH(int, positions);
        QFETCH(QList<int>, entries);
        Framed f(QSize(778, 642));
        f.control.setBorderWidth(25);
        f.control.setColor2(0x00FF8080);
        f.control.DisplayBorder();
        const QImage& image = f.surface.image();
        std::set<QString> seen;
        for (int i = 0; i < positions; ++i) {
            QStringList line;
            QPoint p = outer + along * i;
            for (int k = 0; k <= entries.size(); ++k, p += across) {
                const quint32 colour = rgbAt(image, p.x(), p.y());
                int entry = -1;
                for (int e = 0; e < 26; ++e) {
                    if (storedRamp(e) == colour) {
                        entry = e;
                    }
                }
                line.append(colour == 0xFFFFFF ? QStringLiteral("inside") : QString::number(entry));
            }
            seen.insert(line.join(QLatin1Char(' ')));
        }
        QStringList expected;
        for (int e : entries) {
            expected.append(QString::number(e));
        }
        expected.append(QStringLiteral("inside"));
        QCOMPARE(QStringList(seen.begin(), seen.end()), QStringList(expected.join(QLatin1Char(' '))));
    }

    // A 16 x 12 client area, BorderWidth 4, black to white. Where two sides share mitre pixels, the later of
    // Top, Left, Right, Bottom shows. Without MiddleOut, Color2 (white) lies outermost on every side.
    void cornersAndBands_data() {
        QTest::addColumn<bool>("middleOut");
        QTest::addColumn<QList<int>>("top");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("bottom");
        // Ramp 0, 63, 127, 191, 255 (or 255, 192, 128, 64, 0 falling); the band shows entries 1 to 3, the
        // middle one twice.
        QTest::newRow("MiddleOut off")
            << false << QList<int>{191, 127, 127, 63} << QList<int>{192, 128, 128, 64}
            << QList<int>{63, 127, 127, 191} << QList<int>{64, 128, 128, 192};
        // The folded ramp 0, 127, 255, 191, 63; right repeats left and bottom repeats top.
        QTest::newRow("MiddleOut on")
            << true << QList<int>{191, 255, 255, 127} << QList<int>{127, 255, 255, 191}
            << QList<int>{127, 255, 255, 191} << QList<int>{191, 255, 255, 127};
    }
    void cornersAndBands() {
        QFETCH(bool, middleOut);
        QFETCH(QList<int>, top);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, bottom);
        const QStringList owners{
            "LTTTTTTTTTTTTTTT",  //
            "LLTTTTTTTTTTTTTR",  //
            "LLLTTTTTTTTTTTRR",  //
            "LLLLTTTTTTTTTRRR",  //
            "LLLL.........RRR",  //
            "LLLL.........RRR",  //
            "LLLL.........RRR",  //
            "LLLL.........RRR",  //
            "LLBBBBBBBBBBBRRR",  //
            "LBBBBBBBBBBBBBRR",  //
            "BBBBBBBBBBBBBBBR",  //
            "BBBBBBBBBBBBBBBB",  //
        };
        Framed f(QSize(16, 12));
        f.control.setBorderWidth(4);
        f.control.setColor1(0x000000);
        f.control.setColor2(0xFFFFFF);
        f.control.setMiddleOut(middleOut);
        f.control.DisplayBorder();
        // The right band starts at TargetWidth - BorderWidth = 13, the bottom one at 12 - 4 = 8.
        QCOMPARE(levels(f.surface.image()),
                 frameFrom(owners, {{'T', top}, {'L', left}, {'R', right}, {'B', bottom}}, QPoint(13, 0),
                           QPoint(0, 8)));
    }

    void borderWidthEdges_data() {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<QStringList>("expected");  // '#' black, '.' untouched white
        QTest::addColumn<QList<QSize>>("bands");
        const QStringList untouched(12, QString(16, QLatin1Char('.')));
        QTest::newRow("0 paints nothing") << 0 << untouched << QList<QSize>{QSize(1, 1), QSize(1, 1)};
        QTest::newRow("negative paints nothing and makes no band")
            << -3 << untouched << QList<QSize>{QSize(), QSize()};
        // An empty source rectangle draws nothing into the bands: they stay as fresh, black. The right side
        // lands just outside the image.
        QStringList one(12, QStringLiteral("#..............."));
        one.front() = one.back() = QString(16, QLatin1Char('#'));
        QTest::newRow("1 copies the fresh black band")
            << 1 << one << QList<QSize>{QSize(18, 1), QSize(1, 12)};
    }
    void borderWidthEdges() {
        QFETCH(int, borderWidth);
        QFETCH(QStringList, expected);
        QFETCH(QList<QSize>, bands);
        Framed f(QSize(16, 12));
        f.control.setBorderWidth(borderWidth);
        f.control.setColor1(0x00FF00);
        f.control.setColor2(0x00FF00);
        f.control.DisplayBorder();
        QStringList picture;
        for (int y = 0; y < 12; ++y) {
            QString row;
            for (int x = 0; x < 16; ++x) {
                const quint32 c = rgbAt(f.surface.image(), x, y);
                row.append(c == 0 ? QLatin1Char('#') : c == 0xFFFFFF ? QLatin1Char('.') : QLatin1Char('?'));
            }
            picture.append(row);
        }
        const border::DrawingState& s = f.control.drawingState();
        QCOMPARE(picture, expected);
        QCOMPARE((QList<QSize>{bandSize(s.horizontalBand), bandSize(s.verticalBand)}), bands);
    }

    // BorderWidth 10 on 16 x 12: top and bottom regions are clamped to a thickness of 8, while the bands, the
    // copies and the right side's place keep the full width.
    void widthOverHalfTheTarget() {
        Framed f(QSize(16, 12));
        f.control.setBorderWidth(10);
        f.control.DisplayBorder();
        const border::DrawingState& s = f.control.drawingState();
        auto box = [&](BorderSide side) {
            const QRect r = s.sideRegions[size_t(side)]->boundingRect();
            return QList<int>{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        };
        QCOMPARE((QList<QList<int>>{box(BorderSide::Top), box(BorderSide::Bottom)}),
                 (QList<QList<int>>{{0, 0, 17, 8}, {0, 0, 17, 8}}));
        QCOMPARE(describe(s), QString("17 x 10 at (0, 0) from horizontal; "
                                      "10 x 12 at (0, 0) from vertical; "
                                      "10 x 12 at (7, 0) from vertical; "
                                      "17 x 10 at (-1, 2) from horizontal"));
    }

    // A new setting shows at the next DisplayBorder, exactly as a control painting with it from the start.
    void settingShowsAtTheNextPaint_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(qint32(6));
        QTest::newRow("Color1") << "Color1" << QVariant(quint32(0x0000FF));
        QTest::newRow("Color2") << "Color2" << QVariant(quint32(0x00FF00));
        QTest::newRow("MiddleOut") << "MiddleOut" << QVariant(false);
    }
    void settingShowsAtTheNextPaint() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        Framed f(QSize(40, 30));
        f.control.setBorderWidth(4);
        f.control.DisplayBorder();
        const QImage before = f.surface.image();
        f.control.setProperty(property.toUtf8(), value);
        const bool unchangedUntilPainted = f.surface.image() == before;
        f.control.DisplayBorder();

        Framed fresh(QSize(40, 30));
        fresh.control.setBorderWidth(4);
        fresh.control.setProperty(property.toUtf8(), value);
        fresh.control.DisplayBorder();
        QVERIFY(unchangedUntilPainted);
        QVERIFY(fresh.surface.image() != before);
        QCOMPARE(f.surface.image(), fresh.surface.image());
    }

    void repeatedPaintKeepsTwoBandsAndFourRegions() {
        Framed f(QSize(60, 40));
        auto live = [&f] {
            const border::DrawingState& s = f.control.drawingState();
            return QList<int>{s.liveBandSurfaces(), s.liveSideRegions()};
        };
        QCOMPARE(live(), (QList<int>{0, 0}));
        f.control.DisplayBorder();
        const QImage first = f.surface.image();
        for (int i = 0; i < 3; ++i) {
            f.control.DisplayBorder();
            QCOMPARE(live(), (QList<int>{2, 4}));
        }
        QCOMPARE(f.surface.image(), first);
        f.control.Terminate();
        QCOMPARE(live(), (QList<int>{0, 0}));
        f.control.Terminate();
        QCOMPARE(live(), (QList<int>{0, 0}));
        // Painting again after Terminate makes them anew, with the same pixels.
        f.surface.clear();
        f.control.DisplayBorder();
        QCOMPARE(live(), (QList<int>{2, 4}));
        QCOMPARE(f.surface.image(), first);
    }

    // A band of another size replaces the old one; one of the same size keeps what it was stretched with
    // only while nothing that shapes it changed.
    void bandsFollowTheTarget() {
        Framed f(QSize(60, 40));
        f.control.DisplayBorder();
        f.surface.resize(QSize(80, 30));
        f.surface.clear();
        f.control.DisplayBorder();
        const border::DrawingState& s = f.control.drawingState();
        QCOMPARE((QList<QSize>{bandSize(s.horizontalBand), bandSize(s.verticalBand)}),
                 (QList<QSize>{QSize(82, 10), QSize(10, 30)}));
        Framed fresh(QSize(80, 30));
        fresh.control.DisplayBorder();
        QCOMPARE(f.surface.image(), fresh.surface.image());
    }

    void terminateBeforeAnyPaintReleasesNothing() {
        Framed f(QSize(20, 20));
        f.control.Terminate();
        const border::DrawingState& s = f.control.drawingState();
        QCOMPARE((QList<int>{s.liveBandSurfaces(), s.liveSideRegions()}), (QList<int>{0, 0}));
    }

    void targetByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("painted");  // the surfaces that changed: W the window, A and B "picture1"
        QTest::newRow("the name as stored") << "picture1"
                                            << "A";
        QTest::newRow("another letter case; the first of a control array") << "PICTURE1"
                                                                           << "A";
        QTest::newRow("a trailing space matches nothing") << "picture1 "
                                                          << "";
        QTest::newRow("empty: the window itself") << ""
                                                  << "W";
        QTest::newRow("a label is not a surface") << "label1"
                                                  << "error";
    }
    void targetByName() {
        QFETCH(QString, name);
        QFETCH(QString, painted);
        border::ImageSurface window(QSize(30, 20));
        border::ImageSurface a(QSize(20, 10));
        border::ImageSurface b(QSize(20, 10));
        testhost::Container container(&window);
        container.add(QStringLiteral("Label1"), nullptr);
        container.add(QStringLiteral("picture1"), &a);
        container.add(QStringLiteral("Picture1"), &b);
        MorphBorder control;
        control.setContainer(&container);
        const QImage pristine = a.image();
        const QImage pristineWindow = window.image();
        QString result;
        connect(&control, &MorphBorder::paintFailed, this, [&](MorphBorder::PaintError error) {
            result =
                error == MorphBorder::PaintError::NotASurface ? QStringLiteral("error") : QStringLiteral("?");
        });
        control.setTargetControlName(name);
        result += window.image() != pristineWindow ? QStringLiteral("W") : QString();
        result += a.image() != pristine ? QStringLiteral("A") : QString();
        result += b.image() != pristine ? QStringLiteral("B") : QString();
        QCOMPARE(result, painted);
    }

    void unmatchedNameKeepsTheSizes() {
        Framed f(QSize(700, 500));
        f.control.DisplayBorder();
        f.control.setTargetControlName(QStringLiteral("nothing"));
        const border::DrawingState& s = f.control.drawingState();
        QCOMPARE((QList<qint64>{s.targetFound, s.targetWidth, s.targetHeight}), (QList<qint64>{0, 701, 500}));
    }

    void targetKeepsPixelUnitsAndPersistentImage() {
        Framed f(QSize(30, 20));
        const QList<int> before{f.surface.autoRedraw(), f.surface.scaleMode()};
        f.control.DisplayBorder();
        QCOMPARE((QList<QList<int>>{before, {f.surface.autoRedraw(), f.surface.scaleMode()}}),
                 (QList<QList<int>>{{false, 1}, {true, 3}}));
    }

    void containerThatIsNoSurface() {
        testhost::Container container(nullptr);
        MorphBorder control;
        control.setContainer(&container);
        QVERIFY_THROWS_EXCEPTION(border::NotASurfaceError, control.DisplayBorder());
        QCOMPARE(control.lastError(), MorphBorder::PaintError::NotASurface);
    }

    void overflowPaintsNothing_data() {
        QTest::addColumn<double>("scaleWidth");
        QTest::addColumn<double>("scaleHeight");
        QTest::addColumn<int>("borderWidth");
        QTest::newRow("TargetWidth + 1") << 2147483646.0 << 12.0 << 4;
        QTest::newRow("a width beyond 32 bits") << 1e12 << 12.0 << 4;
        QTest::newRow("a strip's diagonal") << 50000.0 << 12.0 << 4;
        QTest::newRow("BorderWidth + 1") << 16.0 << 12.0 << std::numeric_limits<int>::max();
    }
    void overflowPaintsNothing() {
        QFETCH(double, scaleWidth);
        QFETCH(double, scaleHeight);
        QFETCH(int, borderWidth);
        testhost::ReportedSizeSurface surface(scaleWidth, scaleHeight, QSize(16, 12));
        testhost::Container container(&surface);
        MorphBorder control;
        control.setContainer(&container);
        control.setBorderWidth(borderWidth);
        const QImage before = surface.image();
        QVERIFY_THROWS_EXCEPTION(border::OverflowError, control.DisplayBorder());
        QCOMPARE(surface.image(), before);
        QCOMPARE(control.lastError(), MorphBorder::PaintError::Overflow);
    }

    void colourTranslation_data() {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("painted");
        QTest::newRow("a system colour takes the palette's") << quint32(0x80000005) << quint32(0x123456);
        QTest::newRow("an invalid colour paints white") << quint32(0x12345678) << quint32(0xFFFFFF);
        QTest::newRow("an RGB value, red in the low byte") << quint32(0x0000FF) << quint32(0xFF0000);
    }
    void colourTranslation() {
        QFETCH(quint32, colour);
        QFETCH(quint32, painted);
        Framed f(QSize(16, 12), qRgb(0x80, 0x80, 0x80));
        f.control.setBorderWidth(4);
        f.control.setColor1(colour);
        f.control.setColor2(colour);
        f.control.DisplayBorder();
        QCOMPARE((QList<quint32>{rgbAt(f.surface.image(), 8, 1), rgbAt(f.surface.image(), 1, 6)}),
                 (QList<quint32>{painted, painted}));
    }

    // On a target of device pixel ratio 2 the frame is painted at device resolution: exactly the frame of
    // twice the width on a target of twice the size at ratio 1, so its ramp has twice the steps.
    void deviceResolution_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("deviceWidth");  // BorderWidth 25 in device pixels
        QTest::newRow("ratio 2") << 2.0 << 50;
        QTest::newRow("ratio 1.5, rounded to the nearest") << 1.5 << 38;
    }
    void deviceResolution() {
        QFETCH(qreal, ratio);
        QFETCH(int, deviceWidth);
        border::ImageSurface scaled(QSize(200, 120), kWhite, ratio);
        testhost::Container container(&scaled);
        MorphBorder control;
        control.setContainer(&container);
        control.setBorderWidth(25);
        control.setColor2(0x00FF8080);
        control.DisplayBorder();
        QCOMPARE(control.drawingState().bandWidth, deviceWidth);

        Framed plain(QSize(qCeil(200 * ratio), qCeil(120 * ratio)));
        plain.control.setBorderWidth(deviceWidth);
        plain.control.setColor2(0x00FF8080);
        plain.control.DisplayBorder();
        QImage shown = scaled.image();
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, plain.surface.image());

        // Down the middle of the top band: a colour for nearly every device row, none doubled.
        QSet<quint32> colours;
        int repeats = 0;
        for (int y = 0; y < deviceWidth; ++y) {
            colours.insert(rgbAt(shown, shown.width() / 2, y));
            repeats += y > 0 && rgbAt(shown, shown.width() / 2, y) == rgbAt(shown, shown.width() / 2, y - 1);
        }
        QVERIFY2(colours.size() >= deviceWidth / 2 + 1 && repeats <= 2,
                 qPrintable(QStringLiteral("%1 colours, %2 repeats").arg(colours.size()).arg(repeats)));
        QCOMPARE(rgbAt(shown, shown.width() / 2, deviceWidth), 0xFFFFFFu);
    }

    // A surface that keeps what is drawn its own way gets the four sides through copyThrough, never makes a
    // persistent image, and the pieces make the very frame that an image surface gets.
    void surfaceKeepingItsOwnPixels_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<bool>("middleOut");
        QTest::newRow("window") << QSize(778, 642) << 25 << false;
        QTest::newRow("middle out") << QSize(120, 80) << 10 << true;
        QTest::newRow("bands wider than half") << QSize(30, 20) << 14 << false;
    }
    void surfaceKeepingItsOwnPixels() {
        QFETCH(QSize, size);
        QFETCH(int, borderWidth);
        QFETCH(bool, middleOut);
        testhost::PieceSurface pieces(size, kWhite);
        testhost::Container container(&pieces);
        MorphBorder control;
        control.setContainer(&container);
        Framed image(size);
        for (MorphBorder* c : {&control, &image.control}) {
            c->setBorderWidth(borderWidth);
            c->setColor2(0x00FF8080);
            c->setMiddleOut(middleOut);
            c->DisplayBorder();
        }
        QCOMPARE(pieces.pieceCount(), 4);
        QCOMPARE(pieces.imageRequests(), 0);
        QCOMPARE(pieces.composed(), image.surface.image());
    }

    // A surface without a pixel either way is not drawn on.
    void surfaceWithoutPixelsGetsNothing() {
        testhost::PieceSurface empty(QSize(0, 40), kWhite);
        testhost::Container container(&empty);
        MorphBorder control;
        control.setContainer(&container);
        control.DisplayBorder();
        QCOMPARE(empty.pieceCount(), 0);
        QCOMPARE(control.drawingState().copyCount, quint64(0));
    }

    // The host's side: a surface widget shows the persistent image the control painted into.
    void surfaceWidgetShowsTheFrame() {
        testhost::SurfaceWidget widget(QSize(60, 40));
        testhost::Container container(&widget.surface());
        MorphBorder control;
        control.setContainer(&container);
        control.setColor1(0x0000FF);
        control.DisplayBorder();
        const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE((QList<quint32>{rgbAt(shown, 30, 1), rgbAt(shown, 30, 20)}),
                 (QList<quint32>{rgbAt(widget.surface().image(), 30, 1), 0xFFFFFF}));
        QVERIFY(rgbAt(shown, 30, 1) != 0xFFFFFF);
    }
};

QTEST_MAIN(TestBorderPainting)
#include "tst_border_painting.moc"
