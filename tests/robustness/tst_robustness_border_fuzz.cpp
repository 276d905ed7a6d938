// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Border control fuzzing: random settings on random targets, each checked for its one sound outcome (the
// frame painted inside the band area in the two colours' range, or nothing painted and, where documented, a
// typed error), and the control's drawing objects gone after Terminate.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "border/border_error.h"
#include "border/border_host.h"
#include "border/drawing_state.h"
#include "border/image_surface.h"
#include "border/morph_border.h"
#include "border/ole_color.h"
#include "random_seed.h"

namespace {

// A container as a host window would be: possibly a surface itself, and named controls in stored order, the
// elements of a control array sharing one name, some of them surfaces and some not.
class FuzzContainer final : public border::BorderContainer {
  public:
    // Holds a unique_ptr, so a Control can be moved but not copied; vectors take it by std::move
    // or from a temporary.
    struct Control {
        QString name;
        std::unique_ptr<border::ImageSurface> surface;  // null: not a surface (a label, an image)
    };

    // Null when the container itself is no surface; an empty target name then expects NotASurface.
    std::unique_ptr<border::ImageSurface> own;
    // The order matters: when several controls share a name, findTarget takes the first of them.
    std::vector<Control> controls;

    // Like controlSurface(), hands out a borrowed pointer. The container keeps ownership and must
    // outlive the control that paints on it.
    border::DrawingSurface* surface() override { return own.get(); }
    int controlCount() const override { return int(controls.size()); }
    // at() throws std::out_of_range for a bad index, also for a negative one, which turns into a
    // huge std::size_t.
    QString controlName(int index) const override { return controls.at(std::size_t(index)).name; }
    border::DrawingSurface* controlSurface(int index) override {
        return controls.at(std::size_t(index)).surface.get();
    }
};

// The drawing objects a control holds.
struct LiveObjects {
    int bands = 0;
    int regions = 0;
    // Copies the counts at this moment; later paints do not change an object already taken, so
    // counts from different times can be compared.
    explicit LiveObjects(const MorphBorder& control)
        : bands(control.drawingState().liveBandSurfaces()),
          regions(control.drawingState().liveSideRegions()) {}
    // Needed for the array in runOne, which is filled pass by pass.
    LiveObjects() = default;
    bool operator==(const LiveObjects&) const = default;
};

QString describe(const LiveObjects& live) {
    return QStringLiteral("%1 band surfaces, %2 regions").arg(live.bands).arg(live.regions);
}

// Filled by position in Fuzzer::settings() and in the extreme-width test, so the order of the
// fields must not change without those two.
struct Settings {
    qint32 borderWidth = 10;
    // Frame colours have red in the lowest byte, the reverse of QRgb, where blue is lowest.
    quint32 color1 = 0;
    quint32 color2 = 0x00C0C0C0;
    // Any non-zero value counts as true; runOne compares the property read back with middleOut !=
    // 0.
    qint16 middleOut = -1;
    QString targetName;
};

// What DisplayBorder must do with the settings on the container, worked out from the settings alone.
enum class Outcome { Paints, PaintsNothing, NotASurface, Overflow };

const char* outcomeName(Outcome outcome) {
    // No default case, so that a compiler can warn when a new outcome is not handled here.
    switch (outcome) {
        case Outcome::Paints:
            return "paints";
        case Outcome::PaintsNothing:
            return "paints nothing";
        case Outcome::NotASurface:
            return "not a surface";
        case Outcome::Overflow:
            return "overflow";
    }
    return "?";
}

// The surface DisplayBorder paints on, or none; notASurface is set when the match is not a surface.
border::ImageSurface* findTarget(FuzzContainer& container, const QString& name, bool& notASurface) {
    notASurface = false;
    // An empty name means the container itself, not a control without a name.
    if (name.isEmpty()) {
        notASurface = container.own == nullptr;
        return container.own.get();
    }
    for (auto& control : container.controls) {
        // The first match decides, even when it is no surface: with two controls named Label1, of
        // which only the second has a surface, the result is null and notASurface is true.
        if (control.name.compare(name, Qt::CaseInsensitive) == 0) {
            notASurface = control.surface == nullptr;
            return control.surface.get();
        }
    }
    // No match is not an error: notASurface stays false, and expectedOutcome turns the null into
    // PaintsNothing.
    return nullptr;
}

// Works in 64 bits so that the sum itself cannot wrap. Example: 46340 squared is 2147395600, which
// leaves 88047 below INT_MAX; a second side of 296 (87616) still fits, one of 297 (88209)
// overflows.
bool squaresOverflow(std::int64_t a, std::int64_t b) {
    return a * a + b * b > INT_MAX;
}

Outcome expectedOutcome(FuzzContainer& container, const Settings& settings) {
    bool notASurface = false;
    border::ImageSurface* target = findTarget(container, settings.targetName, notASurface);
    // Comes before the width check: a target that is no surface is an error even with a negative
    // BorderWidth.
    if (notASurface) {
        return Outcome::NotASurface;
    }
    // A width of 0 is not caught here: it goes on to the strip sizes and counts as Paints.
    if (target == nullptr || target->size().width() < 1 || target->size().height() < 1 ||
        settings.borderWidth < 0) {
        return Outcome::PaintsNothing;
    }
    // The strips are TargetWidth x (BorderWidth + 1) and (BorderWidth + 1) x TargetHeight, and their
    // diagonal's square is formed in 32 bits.
    const std::int64_t thickness = std::int64_t(settings.borderWidth) + 1;
    // One more than the inner width, so a surface 40 pixels wide gives 41; the height below gets
    // no such addition.
    const std::int64_t targetWidth = std::int64_t(target->size().width()) + 1;
    const std::int64_t targetHeight = target->size().height();
    // A BorderWidth of INT_MAX gives a thickness of INT_MAX + 1 and stops at the first test. That
    // also bounds the operands of squaresOverflow, whose squares then stay within 64 bits.
    if (thickness > INT_MAX || squaresOverflow(targetWidth, thickness) ||
        squaresOverflow(thickness, targetHeight)) {
        return Outcome::Overflow;
    }
    return Outcome::Paints;
}

// The RGB colour (red lowest) a frame colour is painted in: RGB values unchanged, system colours as the
// drawing layer resolves them, anything else white.
quint32 paintedColour(quint32 oleColor) {
    if ((oleColor >> 24) == 0) {
        return oleColor;
    }
    // A system colour index that cannot be resolved falls back to white, the same as the other
    // invalid values: 0x02123456, for example, takes the last return.
    if ((oleColor >> 24) == 0x80) {
        return border::translateOleColor(oleColor, QApplication::palette()).value_or(0xFFFFFFu);
    }
    return 0xFFFFFFu;
}

// Per channel, the range between the two colours: every entry of a two-colour ramp lies inside it.
struct ColourBox {
    // Index 0 is red, 1 green and 2 blue, both bounds included.
    int lo[3];
    int hi[3];

    // Takes the colours as paintedColour returns them, red lowest. Example: 0 and 0x00FF8080 give
    // red 0 to 128, green 0 to 128 and blue 0 to 255.
    ColourBox(quint32 a, quint32 b) {
        const int ca[3] = {int(a & 0xFF), int((a >> 8) & 0xFF), int((a >> 16) & 0xFF)};
        const int cb[3] = {int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF)};
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(ca[c], cb[c]);
            hi[c] = std::max(ca[c], cb[c]);
        }
    }
    // Compares the three colour channels and ignores alpha. One channel out of range is enough to
    // reject the pixel.
    bool holds(QRgb pixel) const {
        const int p[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        for (int c = 0; c < 3; ++c) {
            if (p[c] < lo[c] || p[c] > hi[c]) {
                return false;
            }
        }
        return true;
    }
    // A background no ramp entry can take, when there is one.
    std::optional<QRgb> outside() const {
        // Each channel goes to an end of 0 to 255 that the range leaves free, or to 128 if it
        // leaves none. For the range of 0 and 0x00FF8080, red and green become 255 and blue 128.
        // One free channel is enough, since holds() then rejects the colour; black with white
        // leaves none, and the result is empty.
        int p[3];
        bool found = false;
        for (int c = 0; c < 3; ++c) {
            if (lo[c] > 0) {
                p[c] = 0;
                found = true;
            } else if (hi[c] < 255) {
                p[c] = 255;
                found = true;
            } else {
                p[c] = 128;
            }
        }
        return found ? std::optional<QRgb>(qRgb(p[0], p[1], p[2])) : std::nullopt;
    }
};

// Empty when the painted image is sound for the settings, otherwise the first fault.
QString paintFault(const QImage& before, const QImage& after, const Settings& settings) {
    const int w = after.width();
    const int h = after.height();
    // 64 bits, so that 4 * bw + 4 further down cannot overflow for a large width.
    const qint64 bw = settings.borderWidth;
    const ColourBox box(paintedColour(settings.color1), paintedColour(settings.color2));
    for (int y = 0; y < h; ++y) {
        // Both are Format_RGB32, so a line is an array of QRgb.
        const auto* oldLine = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* newLine = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb old = oldLine[x];
            const QRgb now = newLine[x];
            // A pixel painted in the very colour it had before cannot be told from an untouched
            // one. This is why runOne picks a background outside the colours' range where it can.
            if (old == now) {
                continue;
            }
            // The bands lie within BorderWidth of the edges: the right one from TargetWidth - BorderWidth on,
            // where TargetWidth is the inner width + 1.
            const bool inBand = x < bw || y < bw || x >= w + 1 - bw || y >= h - bw;
            // Example for a surface of 40 x 30 and a BorderWidth of 10: the bands cover x 0 to 9
            // and 31 to 39, and y 0 to 9 and 20 to 29. The right band shows one column less than
            // the left.
            if (!inBand) {
                return QStringLiteral("pixel (%1, %2) outside the bands changed").arg(x).arg(y);
            }
            // A band of width 1 shows its surface's fresh black; wider ones only ramp entries.
            if (!box.holds(now) && !(bw == 1 && qRgb(0, 0, 0) == (now | 0xFF000000u))) {
                return QStringLiteral("pixel (%1, %2) is %3, outside the colours' range")
                    .arg(x)
                    .arg(y)
                    .arg(now & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
            }
        }
    }
    // Where the background lies outside the colours' range, the middle of each side must show the frame.
    if (bw >= 2 && w >= 4 * bw + 4 && h >= 4 * bw + 4 && box.outside()) {
        // Half a band in from each edge. A width of at least 2 makes half at least 1, which keeps
        // w - half inside the image. The size condition keeps the middle of a side clear of the
        // neighbouring bands. For 64 x 64 and a width of 10 the points are (32, 5), (5, 32), (59,
        // 32) and (32, 58).
        const int half = int(bw / 2);
        const QPoint middles[4] = {{w / 2, half}, {half, h / 2}, {w - half, h / 2}, {w / 2, h - 1 - half}};
        for (const QPoint& p : middles) {
            // The background lies outside the range here, so a pixel the frame missed fails this
            // test.
            if (!box.holds(after.pixel(p))) {
                return QStringLiteral("no frame at (%1, %2)").arg(p.x()).arg(p.y());
            }
        }
    }
    return {};
}

// Draws the random cases from one generator. The order and number of draws are part of what a seed
// means: one more draw anywhere shifts all cases after it, and a recorded seed no longer replays
// the same failure.
class Fuzzer {
  public:
    explicit Fuzzer(std::uint32_t seed) : random_(seed) {}

    // Uniform from 0 to n - 1. n must be at least 1, as the distribution needs a range that is not
    // empty.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    quint32 any32() { return std::uniform_int_distribution<quint32>()(random_); }

    QSize surfaceSize() {
        const int roll = below(100);
        // The maximum is included and so is 0, so surfaces without any area occur and must expect
        // PaintsNothing.
        auto side = [&](int max) { return below(max + 1); };
        // The thresholds add up: 60 in 100 small, 32 up to 800 a side, 4 wide, 3 tall and 1 large
        // both ways, which keeps the costly images rare.
        if (roll < 60) {
            return {side(40), side(40)};
        }
        if (roll < 92) {
            return {side(800), side(800)};
        }
        if (roll < 96) {
            return {side(4000), side(40)};
        }
        if (roll < 99) {
            return {side(40), side(4000)};
        }
        return {side(4000), side(4000)};
    }

    qint32 borderWidth() {
        // The bound in below(8) must follow the number of entries. INT_MAX - 1 and INT_MAX are the
        // widths that reach the overflow case here: the ranges below end at 4000, and the squares
        // of such strips on surfaces of at most 4000 a side stay far under INT_MAX.
        static constexpr qint32 kExtremes[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, 0, 1, 2, -1};
        const int roll = below(100);
        if (roll < 8) {
            return kExtremes[below(8)];
        }
        if (roll < 70) {
            // From -10 to 30, so negative widths and 0 come up often; the last range runs from -10
            // to 4000.
            return below(41) - 10;
        }
        return below(4011) - 10;
    }

    quint32 colour() {
        switch (below(5)) {
            case 0:
                return any32() & 0xFFFFFFu;  // RGB
            case 1:
                return 0x80000000u | quint32(below(48));  // system colour, valid indices and beyond
            case 2:
                return (below(2) ? 0x01000000u : 0x02000000u) | (any32() & 0xFFFFFFu);  // palette-relative
            case 3:
                return any32();  // anything, mostly invalid
            default: {
                static constexpr quint32 kExtremes[] = {0, 0x00FFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFF};
                return kExtremes[below(5)];
            }
        }
    }

    QString name(const FuzzContainer& container) {
        const int roll = below(10);
        if (roll < 2) {
            return {};
        }
        // Without controls, rolls 2 to 6 fall through to the very long name, and below() is not
        // asked for a choice among none.
        if (roll < 7 && !container.controls.empty()) {
            // An existing name in a random mix of capital and small letters.
            QString name = container.controls[std::size_t(below(int(container.controls.size())))].name;
            for (QChar& c : name) {
                c = below(2) ? c.toUpper() : c.toLower();
            }
            return name;
        }
        if (roll < 8) {
            return QString(2000 + below(8000), QChar(u'a' + below(26)));  // very long
        }
        // Near misses of the names in container(): cut short, with a space before or after, or
        // with an index. The comparison neither trims nor takes prefixes, so they match nothing.
        static const QString kStrangers[] = {QStringLiteral("picture"),       QStringLiteral("picture1 "),
                                             QStringLiteral(" Label1"),       QStringLiteral("Form1"),
                                             QStringLiteral("\u00e9t\u00e9"), QStringLiteral("Image2(0)")};
        return kStrangers[below(6)];
    }

    // A container with its own surface (most of the time) and a few controls, some sharing a name.
    std::unique_ptr<FuzzContainer> container() {
        auto host = std::make_unique<FuzzContainer>();
        // One container in twenty is no surface itself.
        if (below(20) != 0) {
            host->own = std::make_unique<border::ImageSurface>(surfaceSize());
        }
        static const QString kNames[] = {QStringLiteral("picture1"), QStringLiteral("Label1"),
                                         QStringLiteral("Image2"), QStringLiteral("Frame1")};
        const int count = below(5);
        for (int i = 0; i < count; ++i) {
            FuzzContainer::Control control;
            // Drawn with repetition, so two controls can share a name while only one of them has a
            // surface.
            control.name = kNames[below(4)];
            if (below(3) != 0) {
                control.surface = std::make_unique<border::ImageSurface>(surfaceSize());
            }
            host->controls.push_back(std::move(control));
        }
        return host;
    }

    Settings settings(const FuzzContainer& container) {
        // A braced list is evaluated from left to right, so the draws come in a fixed order. The
        // qint16 covers its full range, -32768 to 32767.
        return {borderWidth(), colour(), colour(), qint16(below(65536) - 32768), name(container)};
    }

  private:
    std::mt19937 random_;
};

// The surfaces' images before painting, to compare with afterwards.
std::vector<QImage> snapshot(const FuzzContainer& container) {
    // Index 0 is the container itself and index i + 1 its control i. A null image stands in for
    // what is no surface, to keep the indices aligned. copy() detaches the pixels from the
    // surface, so later painting cannot reach them.
    std::vector<QImage> images;
    images.push_back(container.own ? container.own->image().copy() : QImage());
    for (const auto& control : container.controls) {
        images.push_back(control.surface ? control.surface->image().copy() : QImage());
    }
    return images;
}

// Applies the settings, paints (through the TargetControlName set, then DisplayBorder once more) and checks
// everything; returns the first fault, empty when all is sound.
QString runOne(FuzzContainer& container, const Settings& settings, bool throughProperties) {
    bool notASurface = false;
    border::ImageSurface* target = findTarget(container, settings.targetName, notASurface);
    const Outcome expected = expectedOutcome(container, settings);
    if (target != nullptr) {
        // A background the frame's colours cannot take, so that painting shows.
        const ColourBox box(paintedColour(settings.color1), paintedColour(settings.color2));
        // Two colours that span 0 to 255 in all channels leave no colour outside; the green then
        // stands in, and paintFault skips its check of the middles. This has to precede the
        // snapshots, or the new background would count as a change.
        target->setBackground(box.outside().value_or(qRgb(20, 200, 90)));
        target->clear();
    }
    const std::vector<QImage> before = snapshot(container);
    const QImage targetBefore = target != nullptr ? target->image().copy() : QImage();
    {
        // Lives in an inner block, so it is destroyed before the function returns, while the
        // container it points to still exists.
        MorphBorder control;
        // Taken before anything is painted; the counts after Terminate must come back to these.
        const LiveObjects baseline(control);
        control.setContainer(&container);
        // Sets the same values either by property name through Qt's meta-object system or by
        // direct calls. The target name comes last in both cases, because setting it paints with
        // the values in place by then.
        if (throughProperties) {
            control.setProperty("BorderWidth", settings.borderWidth);
            control.setProperty("Color1", settings.color1);
            control.setProperty("Color2", settings.color2);
            control.setProperty("MiddleOut", QVariant::fromValue(settings.middleOut));
        } else {
            control.setBorderWidth(settings.borderWidth);
            control.setColor1(settings.color1);
            control.setColor2(settings.color2);
            control.setMiddleOut(settings.middleOut != 0);
        }
        // Extreme values must read back unchanged too: a negative width may not be clamped.
        if (control.BorderWidth() != settings.borderWidth || control.Color1() != settings.color1 ||
            control.Color2() != settings.color2 || control.MiddleOut() != (settings.middleOut != 0)) {
            return QStringLiteral("a property did not keep its value");
        }

        // Paints is the assumption until an error, or an unchanged container, shows otherwise.
        Outcome seen[2] = {Outcome::Paints, Outcome::Paints};
        QImage painted[2];
        LiveObjects live[2];
        for (int pass = 0; pass < 2; ++pass) {
            // The set reports what went wrong; the explicit call throws it.
            try {
                if (pass == 0) {
                    control.setTargetControlName(settings.targetName);
                } else {
                    control.DisplayBorder();
                }
            } catch (const border::NotASurfaceError&) {
                seen[pass] = Outcome::NotASurface;
            } catch (const border::OverflowError&) {
                seen[pass] = Outcome::Overflow;
            } catch (const std::exception& error) {
                return QStringLiteral("unexpected error: %1").arg(QString::fromUtf8(error.what()));
            }
            if (pass == 0) {
                // Setting the name records its error instead of throwing, so for pass 0 the
                // outcome is read from lastError().
                switch (control.lastError()) {
                    case MorphBorder::PaintError::NoError:
                        break;
                    case MorphBorder::PaintError::NotASurface:
                        seen[pass] = Outcome::NotASurface;
                        break;
                    case MorphBorder::PaintError::Overflow:
                        seen[pass] = Outcome::Overflow;
                        break;
                    case MorphBorder::PaintError::OtherError:
                        return QStringLiteral("unexpected error: %1").arg(control.lastErrorString());
                }
            } else if (control.lastError() != MorphBorder::PaintError::NoError &&
                       seen[pass] == Outcome::Paints) {
                return QStringLiteral("an error recorded but not thrown");
            }
            live[pass] = LiveObjects(control);
            const std::vector<QImage> after = snapshot(container);
            bool changed = false;
            // Compared with the images from before both passes, so a correct repeat still counts
            // as changed. A target that is controls[2], for example, is found at index 3.
            for (std::size_t i = 0; i < after.size(); ++i) {
                // Only the target may change.
                const bool isTarget =
                    target != nullptr && (i == 0 ? container.own.get() == target
                                                 : container.controls[i - 1].surface.get() == target);
                if (after[i] != before[i]) {
                    if (!isTarget) {
                        return QStringLiteral("a surface other than the target changed");
                    }
                    changed = true;
                }
            }
            // An unchanged picture becomes PaintsNothing only where painting was not expected.
            // Where it was, as with a width of 0, the outcome stays Paints and paintFault judges
            // the pixels.
            if (seen[pass] == Outcome::Paints && !changed && expected != Outcome::Paints) {
                seen[pass] = Outcome::PaintsNothing;
            }
            // An error must come before the first pixel: a frame painted in part and then given up
            // is a fault.
            if (seen[pass] != Outcome::Paints && changed) {
                return QStringLiteral("%1, yet the target changed")
                    .arg(QLatin1String(outcomeName(seen[pass])));
            }
            if (seen[pass] != expected) {
                return QStringLiteral("pass %1 %2, expected %3")
                    .arg(pass)
                    .arg(QLatin1String(outcomeName(seen[pass])), QLatin1String(outcomeName(expected)));
            }
            if (expected == Outcome::Paints) {
                painted[pass] = target->image().copy();
                // Expecting Paints implies a target, so the pointer is not null here. Both passes
                // are measured against the untouched background, not against each other.
                const QString fault = paintFault(targetBefore, painted[pass], settings);
                if (!fault.isEmpty()) {
                    return fault;
                }
            }
        }
        if (expected == Outcome::Paints && painted[0] != painted[1]) {
            return QStringLiteral("a repeated DisplayBorder painted other pixels");
        }
        // Equal counts show that the second paint replaced its drawing objects instead of adding
        // to them.
        if (!(live[0] == live[1])) {
            return QStringLiteral("a repeated DisplayBorder changed the number of live drawing objects");
        }
        // A finished paint keeps two band surfaces and four regions, and they stay until
        // Terminate.
        if (expected == Outcome::Paints && !(live[0].bands == 2 && live[0].regions == 4)) {
            return QStringLiteral("a paint left %1").arg(describe(live[0]));
        }
        // Called explicitly while the control still exists, so that its counts can be read
        // afterwards.
        control.Terminate();
        const LiveObjects terminated(control);
        if (!(terminated == baseline)) {
            return QStringLiteral("after Terminate: %1; with the control new: %2")
                .arg(describe(terminated), describe(baseline));
        }
    }
    return {};
}

}  // namespace

class BorderFuzzTest : public QObject {
    Q_OBJECT

  public:
    static constexpr long defaultRounds = 1500;
    // QTEST_MAIN constructs the test object before it runs the tests, so the longer time limit is
    // in place early enough.
    BorderFuzzTest() { allowTimeForRounds(defaultRounds); }

  private slots:
    // Qt Test finds this slot by its _data suffix and runs it first, to fill the table for the
    // slot of the same name.
    void extremeWidthsOnEveryKindOfTarget_data();
    void extremeWidthsOnEveryKindOfTarget();
    void randomSettingsOnRandomTargets();
};

void BorderFuzzTest::extremeWidthsOnEveryKindOfTarget_data() {
    QTest::addColumn<qint32>("borderWidth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("target");
    struct Width {
        const char* name;
        qint32 value;
    };
    // 46339 gives a thickness of 46340, right at the limit of the 32-bit square: on 40 x 30 the
    // other side adds 41 squared and it still paints, on 701 x 1 it adds 702 squared and
    // overflows.
    const Width widths[] = {
        {"INT_MIN", INT_MIN},       {"-1", -1},          {"0", 0}, {"1", 1}, {"4000", 4000}, {"46339", 46339},
        {"INT_MAX-1", INT_MAX - 1}, {"INT_MAX", INT_MAX}};
    struct Target {
        const char* name;
        QSize size;
        const char* control;
    };
    // The size applies to the container and to picture1 alike. PICTURE1 and label1 differ in case
    // from the stored names, so these rows also rely on the match ignoring case.
    const Target targets[] = {{"container 0x0", {0, 0}, ""},     {"container 1x1", {1, 1}, ""},
                              {"container 0x500", {0, 500}, ""}, {"container 701x1", {701, 1}, ""},
                              {"container 40x30", {40, 30}, ""}, {"picture1 40x30", {40, 30}, "PICTURE1"},
                              {"label", {40, 30}, "label1"},     {"unmatched", {40, 30}, "nothing"}};
    // Eight widths on eight targets make 64 rows.
    for (const Width& width : widths) {
        for (const Target& target : targets) {
            QTest::addRow("%s on %s", width.name, target.name)
                << width.value << target.size << QString::fromLatin1(target.control);
        }
    }
}

void BorderFuzzTest::extremeWidthsOnEveryKindOfTarget() {
    QFETCH(qint32, borderWidth);
    QFETCH(QSize, size);
    QFETCH(QString, target);
    FuzzContainer container;
    container.own = std::make_unique<border::ImageSurface>(size);
    // No surface, so the label rows expect NotASurface whatever the width.
    container.controls.push_back({QStringLiteral("Label1"), nullptr});
    container.controls.push_back({QStringLiteral("picture1"), std::make_unique<border::ImageSurface>(size)});
    const Settings settings{borderWidth, 0, 0x00FF8080, -1, target};
    // An empty string means no fault; comparing with one makes Qt Test print the fault's text on
    // failure.
    QCOMPARE(runOne(container, settings, false), QString());
}

void BorderFuzzTest::randomSettingsOnRandomTargets() {
    const std::uint32_t seed = seedFromEnvironment("border fuzzing", 4242);
    const long rounds = roundsFromEnvironment(defaultRounds);
    // One generator serves all rounds, so a later round can be replayed only by running those
    // before it with the same seed.
    Fuzzer fuzzer(seed);
    for (long round = 0; round < rounds; ++round) {
        std::unique_ptr<FuzzContainer> container = fuzzer.container();
        const Settings settings = fuzzer.settings(*container);
        // The way the values are set is drawn last, after the container and the settings.
        const QString fault = runOne(*container, settings, fuzzer.below(2) == 0);
        if (!fault.isEmpty()) {
            // QFAIL leaves the function at the first fault. The message does not describe the
            // container, so the seed is needed to rebuild it. Names can have up to 9999
            // characters; the text shows the first 20 and gives the length.
            QFAIL(qPrintable(
                QStringLiteral("seed %1, round %2: BorderWidth %3, Color1 %4, Color2 %5, MiddleOut %6, "
                               "TargetControlName of %7 characters \"%8\": %9")
                    .arg(seed)
                    .arg(round)
                    .arg(settings.borderWidth)
                    .arg(settings.color1, 8, 16, QLatin1Char('0'))
                    .arg(settings.color2, 8, 16, QLatin1Char('0'))
                    .arg(settings.middleOut)
                    .arg(settings.targetName.size())
                    .arg(settings.targetName.left(20), fault)));
        }
    }
}

// Creates a QApplication, whose palette paintedColour needs to resolve system colours.
QTEST_MAIN(BorderFuzzTest)
#include "tst_robustness_border_fuzz.moc"
