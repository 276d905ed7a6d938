// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the gradient arithmetic: direction, ramp length, colour ramp, middle-out fold and strip pixels.
#include <QSet>
#include <QTest>

#include "border/border_error.h"
#include "border/gradient_strip.h"

using border::GradientStrip;

namespace {

// Checks the border gradient code bottom up, from colour ramp and middle-out fold through the plan
// to the finished strip, so a failure in an early test often explains later ones. The plan turns
// size, angle and colours into a ramp length, steps and a colour order; the strip's pixels are
// then picked from that ramp. Two colour layouts are in play: input colours hold red in the low
// byte, strip pixels hold it in bits 16-23. Strip rows are stored from the bottom up, so the
// checks that speak of image positions flip y first.
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kLightBlue = 0xFF8080;  // red 128, green 128, blue 255 as an RGB colour

// Builds a value in the strip's layout, not the layout of the input colours. Channels must be 0 to
// 255, since nothing is masked: a red of 256 would spill into bit 24.
constexpr quint32 pixel(int red, int green, int blue) {
    return quint32(red << 16 | green << 8 | blue);
}
constexpr quint32 grey(int level) {
    return pixel(level, level, level);
}

QList<quint32> greys(std::initializer_list<int> levels) {
    QList<quint32> result;
    for (int level : levels) {
        result.append(grey(level));
    }
    return result;
}

// The strip as image rows from the top, each pixel written as its grey level (or its hex value if not grey).
QString imageRows(const GradientStrip& strip) {
    // Row 0 of the strip is the bottom of the picture, hence the loop from height - 1 down. The
    // index is widened before multiplying so that a large strip can't overflow int.
    QStringList rows;
    const int w = strip.Header.width;
    for (int y = strip.Header.height - 1; y >= 0; --y) {
        QStringList row;
        for (int x = 0; x < w; ++x) {
            const quint32 p = strip.Pixels[qsizetype(y) * w + x];
            // The last condition demands an empty top byte. Without it 0xFF000000 would print as
            // grey 0 and pass for black; with it the pixel prints as #ff000000 and the comparison
            // fails.
            const bool isGrey =
                (p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF) && p < 0x1000000;
            row.append(isGrey ? QString::number(p & 0xFF)
                              : QStringLiteral("#%1").arg(p, 6, 16, QLatin1Char('0')));
        }
        rows.append(row.join(QLatin1Char(' ')));
    }
    return rows.join(QLatin1String(" | "));
}

}  // namespace

// Qt Test pairs each slot with the slot of the same name plus _data and runs it once per row, so
// the column names and types there must match the QFETCH calls.
class TestGradientStrip : public QObject {
    Q_OBJECT

  private slots:
    void colourRamp_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("second");
        QTest::addColumn<QList<quint32>>("expected");
        // Entry i is first + difference * i / 4, truncated: 255 * 1 / 4 = 63.75 gives 63, and 255
        // * 3 / 4 = 191.25 gives 191.
        QTest::newRow("black to white") << 5 << kBlack << kWhite << greys({0, 63, 127, 191, 255});
        // Truncation acts on the distance from the first colour: 255 - 63 = 192, not 191. A
        // falling ramp is therefore not the rising one reversed, and exchanging the two colours
        // changes the inner levels.
        QTest::newRow("falling channels round toward the first colour")
            << 5 << kWhite << kBlack << greys({255, 192, 128, 64, 0});
        QTest::newRow("one entry is the midpoint, not 128") << 1 << kBlack << kWhite << greys({127});
        // 1 / 2 + 3 / 2 is 0 + 1 = 1 in whole numbers, whereas (1 + 3) / 2 would give 2.
        QTest::newRow("the midpoint halves each channel before adding")
            << 1 << quint32(0x010101) << quint32(0x030303) << greys({1});
        // Equal end colours take interpolation out of the picture, leaving just the byte order:
        // 0x302010 must come out as 0x102030.
        QTest::newRow("red moves from the low byte to bits 16-23")
            << 2 << quint32(0x302010) << quint32(0x302010)
            << QList<quint32>{pixel(0x10, 0x20, 0x30), pixel(0x10, 0x20, 0x30)};
    }
    void colourRamp() {
        QFETCH(int, length);
        QFETCH(quint32, first);
        QFETCH(quint32, second);
        QFETCH(QList<quint32>, expected);
        const std::vector<quint32> ramp = border::ColourRamp(length, first, second);
        QCOMPARE(QList<quint32>(ramp.begin(), ramp.end()), expected);
    }

    // The window's stored frame: BorderWidth 25, black to light blue.
    void storedFrameRamp_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("entry 0") << 0 << pixel(0, 0, 0);
        // The divisor is 25, the ramp length less one: 128 * 2 / 25 = 10.24 gives 10 and 255 * 2 /
        // 25 = 20.4 gives 20. Each channel truncates separately.
        QTest::newRow("entry 2") << 2 << pixel(10, 10, 20);
        QTest::newRow("entry 12") << 12 << pixel(61, 61, 122);
        QTest::newRow("entry 24") << 24 << pixel(122, 122, 244);
        QTest::newRow("entry 25") << 25 << pixel(128, 128, 255);
    }
    void storedFrameRamp() {
        QFETCH(int, entry);
        QFETCH(quint32, expected);
        const border::GradientPlan plan = border::PlanGradient(779, 26, kBlack, kLightBlue, 90.0f, true);
        QCOMPARE(plan.rampLength, 26);
        QCOMPARE(border::ColourRamp(plan.rampLength, plan.first, plan.second)[size_t(entry)], expected);
    }

    // Ramp entries are numbered 1.. so that an entry left 0 shows as -1.
    void mirrorRamp_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("one entry") << 1 << QList<int>{0};
        QTest::newRow("two entries: the last stays 0") << 2 << QList<int>{0, -1};
        // The fold climbs through the even entries 0, 2, 4, then comes back down through the odd
        // ones 3, 1.
        QTest::newRow("odd length fills every entry") << 5 << QList<int>{0, 2, 4, 3, 1};
        QTest::newRow("even length repeats n-1 and leaves the last 0") << 6 << QList<int>{0, 2, 4, 4, 2, -1};
        QList<int> stored;
        // 13 entries going up, 12 coming down and one left unset make 26. Entry 25, the pure
        // second colour, never appears.
        for (int i = 0; i <= 24; i += 2) {
            stored.append(i);
        }
        for (int i = 24; i >= 2; i -= 2) {
            stored.append(i);
        }
        stored.append(-1);
        QTest::newRow("the stored frame's 26 entries") << 26 << stored;
    }
    void mirrorRamp() {
        QFETCH(int, length);
        QFETCH(QList<int>, expected);
        std::vector<quint32> ramp;
        for (int i = 0; i < length; ++i) {
            ramp.push_back(quint32(i + 1));
        }
        QList<int> folded;
        for (quint32 entry : border::MirrorRamp(ramp)) {
            folded.append(int(entry) - 1);
        }
        QCOMPARE(folded, expected);
    }

    void plan_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("angle");
        QTest::addColumn<bool>("middleOut");
        QTest::addColumn<QList<int>>("expected");  // quadrant, ramp length, sx, sy, colours exchanged
        // At 90 degrees the ramp spans the height alone, so this width and the next give the same
        // 26 entries.
        QTest::newRow("horizontal strip of the stored frame")
            << 779 << 26 << 90.0f << true << QList<int>{0, 26, 0, 1000, 0};
        QTest::newRow("horizontal strip of a 4K target")
            << 3841 << 26 << 90.0f << true << QList<int>{0, 26, 0, 1000, 0};
        QTest::newRow("vertical middle-out: the two exchanges cancel")
            << 26 << 642 << 180.0f << true << QList<int>{3, 26, 1000, 0, 0};
        QTest::newRow("vertical without middle-out is exchanged once")
            << 26 << 642 << 180.0f << false << QList<int>{3, 26, 1000, 0, 1};
        QTest::newRow("one pixel") << 1 << 1 << 90.0f << false << QList<int>{0, 1, 0, 1000, 0};
        // 46340² + 2² = 2147395604, just under the signed 32-bit limit of 2147483647.
        QTest::newRow("widest strip whose diagonal fits 32 bits")
            << 46340 << 2 << 90.0f << false << QList<int>{0, 2, 0, 1000, 0};
        QTest::newRow("0 degrees runs along the width")
            << 10 << 5 << 0.0f << false << QList<int>{1, 10, 1000, 0, 0};
        // The steps equal those of 90 degrees; the quadrant and the exchanged colours are what
        // make the gradient run the other way.
        QTest::newRow("270 degrees exchanges for its quadrant")
            << 4 << 6 << 270.0f << false << QList<int>{2, 6, 0, 1000, 1};
        // The steps are the sine and cosine in thousandths, 0.7071 giving 707. The length is 10 *
        // 0.707 + 10 * 0.707 = 14.14, cut to 14.
        QTest::newRow("45 degrees on a square spans the diagonal")
            << 10 << 10 << 45.0f << false << QList<int>{0, 14, 707, 707, 0};
    }
    void plan() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, angle);
        QFETCH(bool, middleOut);
        QFETCH(QList<int>, expected);
        const border::GradientPlan p = border::PlanGradient(width, height, kBlack, kWhite, angle, middleOut);
        // Black is passed as the first colour, so finding white there proves an exchange.
        const int exchanged = p.first == kWhite ? 1 : 0;
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        QCOMPARE((QList<int>{p.quadrant, p.rampLength, p.stepX, p.stepY, exchanged}), expected);
    }

    void fill_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("angle");
        QTest::addColumn<bool>("middleOut");
        QTest::addColumn<QString>("rows");  // image rows from the top
        QTest::newRow("90, first colour at the bottom")
            << 2 << 5 << 90.0f << false << "255 255 | 191 191 | 127 127 | 63 63 | 0 0";
        // The ramp 0, 63, 127, 191, 255 folds to 0, 127, 255, 191, 63. That order starts at the
        // bottom, so it reads reversed here.
        QTest::newRow("90 middle-out, odd length")
            << 2 << 5 << 90.0f << true << "63 63 | 191 191 | 255 255 | 127 127 | 0 0";
        // The ramp 0, 85, 170, 255 folds to entries 0, 2, 2 and an unset one. The top 0 is that
        // unset entry, not the first colour, and white is never reached.
        QTest::newRow("90 middle-out, even length ends in a black entry")
            << 1 << 4 << 90.0f << true << "0 | 170 | 170 | 0";
        // The colours are exchanged before the ramp is built, which is why the falling levels 192,
        // 128, 64 appear rather than 191, 127, 63.
        QTest::newRow("180, second colour at the left")
            << 5 << 2 << 180.0f << false << "255 192 128 64 0 | 255 192 128 64 0";
        QTest::newRow("180 middle-out") << 5 << 2 << 180.0f << true << "0 127 255 191 63 | 0 127 255 191 63";
        QTest::newRow("one pixel holds the midpoint") << 1 << 1 << 90.0f << false << "127";
    }
    void fill() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, angle);
        QFETCH(bool, middleOut);
        QFETCH(QString, rows);
        GradientStrip strip;
        border::FillGradient(width, height, kBlack, kWhite, angle, middleOut, strip);
        QCOMPARE(imageRows(strip), rows);
    }

    void fillWritesHeader() {
        GradientStrip strip;
        border::FillGradient(7, 3, kBlack, kWhite, 90.0f, true, strip);
        const border::BitmapInfoHeader& h = strip.Header;
        // The list uses qint64 so that header fields of different widths and the pixel count fit
        // one comparison. Pixels of 32 bits need no row padding, so 7 * 3 = 21 entries.
        QCOMPARE((QList<qint64>{h.size, h.width, h.height, h.planes, h.bitCount, h.compression,
                                strip.Pixels.size()}),
                 (QList<qint64>{40, 7, 3, 1, 32, 0, 21}));
    }

    // The colour runs from the first colour to the second in the angle's direction.
    void direction_data() {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QPoint>("firstAt");  // image coordinates, y from the top
        QTest::addColumn<QPoint>("secondAt");
        QTest::newRow("0: left to right") << 0.0f << QPoint(0, 1) << QPoint(4, 1);
        QTest::newRow("90: bottom to top") << 90.0f << QPoint(2, 3) << QPoint(2, 0);
        QTest::newRow("180: right to left") << 180.0f << QPoint(4, 1) << QPoint(0, 1);
        QTest::newRow("270: top to bottom") << 270.0f << QPoint(2, 0) << QPoint(2, 3);
    }
    void direction() {
        QFETCH(float, angle);
        QFETCH(QPoint, firstAt);
        QFETCH(QPoint, secondAt);
        GradientStrip strip;
        border::FillGradient(5, 4, kBlack, kWhite, angle, false, strip);
        // 3 is the height less one: image row 0 is stored row 3, and the point (2, 0) reads index
        // 3 * 5 + 2 = 17.
        auto at = [&](QPoint p) { return strip.Pixels[(3 - p.y()) * 5 + p.x()]; };
        QCOMPARE((QList<quint32>{at(firstAt), at(secondAt)}), (QList<quint32>{grey(0), grey(255)}));
    }

    void nothingBelowOnePixel_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no width") << 0 << 5;
        QTest::newRow("no height") << 5 << 0;
        QTest::newRow("negative width") << -3 << 2;
        QTest::newRow("negative height") << 2 << -3;
    }
    void nothingBelowOnePixel() {
        QFETCH(int, width);
        QFETCH(int, height);
        GradientStrip strip;
        // A valid fill comes first so there is content to preserve. The second call has its
        // colours reversed, so pixels it wrote would differ from the old ones.
        border::FillGradient(3, 2, kBlack, kWhite, 90.0f, false, strip);
        const QString before = imageRows(strip);
        border::FillGradient(width, height, kWhite, kBlack, 90.0f, false, strip);
        QCOMPARE(imageRows(strip), before);
    }

    // Sizes and angles at which the rounding puts the far corner one entry beyond the ramp.
    void indexBeyondRampIsKept_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("angle");
        QTest::newRow("6 degrees on 1 x 1325") << 1 << 1325 << 6.0f;
        QTest::newRow("84 degrees on 1 x 1395") << 1 << 1395 << 84.0f;
        QTest::newRow("186 degrees on 1 x 1325") << 1 << 1325 << 186.0f;
    }
    void indexBeyondRampIsKept() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, angle);
        // The ramp is rebuilt from the plan's own colours, not from black and white directly,
        // because the plan may have exchanged them.
        const border::GradientPlan plan = border::PlanGradient(width, height, kBlack, kWhite, angle, false);
        const std::vector<quint32> ramp = border::ColourRamp(plan.rampLength, plan.first, plan.second);
        const QSet<quint32> allowed(ramp.begin(), ramp.end());
        GradientStrip strip;
        border::FillGradient(width, height, kBlack, kWhite, angle, false, strip);
        QSet<quint32> outside;
        for (quint32 p : strip.Pixels) {
            if (!allowed.contains(p)) {
                outside.insert(p);
            }
        }
        QVERIFY2(outside.isEmpty(), "a pixel holds no ramp entry");
        // The far corner takes the ramp's last entry.
        const qint64 farCorner = plan.quadrant % 2 == 0 ? strip.Pixels.size() - 1 : 0;
        QCOMPARE(strip.Pixels[farCorner], ramp.back());
    }

    void overflow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // 46341² = 2147488281 passes the signed 32-bit limit by itself, while 40000² = 1600000000
        // fits and just the sum, 3200000000, does not. The rows thus cover both multiplications
        // and the addition.
        QTest::newRow("width squared") << 46341 << 1;
        QTest::newRow("height squared") << 1 << 46341;
        QTest::newRow("sum of the squares") << 40000 << 40000;
    }
    void overflow() {
        QFETCH(int, width);
        QFETCH(int, height);
        GradientStrip strip;
        border::FillGradient(2, 2, kBlack, kWhite, 90.0f, false, strip);
        const QString before = imageRows(strip);
        // The size must be rejected before header or pixels are touched, since the comparison
        // after it expects the earlier 2 x 2 picture intact.
        QVERIFY_THROWS_EXCEPTION(border::OverflowError,
                                 border::FillGradient(width, height, kBlack, kWhite, 90.0f, false, strip));
        QCOMPARE(imageRows(strip), before);
    }
};

// No application object is created, which suffices because these tests handle numbers and pixel
// arrays, not widgets or palettes.
QTEST_APPLESS_MAIN(TestGradientStrip)
#include "tst_border_gradient_strip.moc"
