// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Property-store fuzzing: random stored settings (keys in any case, values of any type, numbers beyond 32
// bits) into ReadProperties, each ending either with every setting applied and the frame painted, or with
// the documented conversion error and its partial state: earlier keys applied, that key and later ones as
// they were, nothing painted.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "border/border_error.h"
#include "border/border_host.h"
#include "border/drawing_state.h"
#include "border/image_surface.h"
#include "border/morph_border.h"
#include "border/property_bag.h"
#include "random_seed.h"

namespace {

// A window with its own small surface, a picture box and a label, as the control's container.
class StoreHost final : public border::BorderContainer {
  public:
    // The 30 by 20 size is repeated in expectedPaint, and so is the picture box's 12 by 9; change
    // them together or the overflow limits predicted there no longer fit.
    border::ImageSurface own{QSize(30, 20)};
    border::ImageSurface picture{QSize(12, 9)};

    border::DrawingSurface* surface() override { return &own; }
    int controlCount() const override { return 2; }
    QString controlName(int index) const override {
        return index == 0 ? QStringLiteral("Label1") : QStringLiteral("picture1");
    }
    // Label1 has no surface to draw on, so a target naming it has to end in a paint error. The
    // picture box's surface stays owned by the host.
    border::DrawingSurface* controlSurface(int index) override { return index == 0 ? nullptr : &picture; }
};

// The five fields as plain values.
struct Fields {
    // These initial values also stand for the control's defaults: the first test expects them for
    // absent keys, the second uses them to count which settings get stored.
    qint32 borderWidth = 10;
    quint32 color1 = 0;
    quint32 color2 = 0x00C0C0C0;
    bool middleOut = true;
    QString targetName;

    bool operator==(const Fields&) const = default;
};

// The values are listed in the order in which Fields declares its members; both have to change
// together.
Fields fieldsOf(const MorphBorder& control) {
    return {control.BorderWidth(), control.Color1(), control.Color2(), control.MiddleOut(),
            control.TargetControlName()};
}

// Colours appear as eight hex digits with leading zeros, and the name is cut to 30 characters to
// keep failure messages short.
QString describe(const Fields& f) {
    return QStringLiteral("BorderWidth %1, Color1 %2, Color2 %3, MiddleOut %4, TargetControlName \"%5\"")
        .arg(f.borderWidth)
        .arg(f.color1, 8, 16, QLatin1Char('0'))
        .arg(f.color2, 8, 16, QLatin1Char('0'))
        .arg(f.middleOut)
        .arg(f.targetName.left(30));
}

// The position here is the field number used throughout, and it is also the order in which
// ReadProperties is expected to convert the settings. Conversion errors are compared with these
// exact spellings, whatever case the key had in the bag.
const QString kKeys[5] = {QStringLiteral("BorderWidth"), QStringLiteral("Color1"), QStringLiteral("Color2"),
                          QStringLiteral("MiddleOut"), QStringLiteral("TargetControlName")};

// What reading one stored value must give: the converted value, the conversion error, or (for forms the
// documentation leaves open, such as text with spaces around a number) either of them.
struct Expectation {
    enum Kind { Value, Error, Either } kind = Value;
    // The types match what applyValue reads back, so colours are held as qint32 with the same
    // bits, not as quint32.
    QVariant value;  // qint32, bool or QString as the field takes it; for Either the value if it converts
    bool valueKnown = true;  // false: Either accepts any converted value
};

// A random stored value for a key, with what converting it must give. field is the key's position 0..4.
class ValueMaker {
  public:
    explicit ValueMaker(std::uint32_t seed) : random_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // A default-made distribution runs from 0 to the largest qint64. Negative 32-bit numbers still
    // occur, because callers cast the result and so keep its low 32 bits.
    qint64 any64() { return std::uniform_int_distribution<qint64>()(random_); }

    std::pair<QVariant, Expectation> make(int field) {
        // Full-range and small 32-bit integers get two of the twelve outcomes each; the other
        // kinds of value get one each.
        switch (below(12)) {
            case 0:
            case 1: {
                const qint32 v = qint32(any64());
                return {QVariant(v), number(field, v)};
            }
            case 2: {
                // 64-bit: mostly outside the 32-bit range.
                const qint64 v = below(4) == 0 ? qint64(below(2000) - 1000) : any64();
                // One value in four lies between -1000 and 999 and converts for every field; the
                // rest nearly always exceed 32 bits and must be refused by the numeric fields.
                return {QVariant::fromValue(v), wide(field, v)};
            }
            case 3: {
                const quint32 v = quint32(any64());
                // The value is judged as a number, not as a bit pattern: 4294967295 must be
                // refused even for a colour, and must not turn into -1.
                return {QVariant::fromValue(v), wide(field, qint64(v))};
            }
            case 4: {
                const qint16 v = qint16(below(65536) - 32768);
                return {QVariant::fromValue(v), number(field, v)};
            }
            case 5: {
                const bool v = below(2) == 1;
                return {QVariant(v), boolean(field, v)};
            }
            case 6:
                return real(field);
            case 7:
                return text(field);
            case 8: {
                static const QVariant kOdd[] = {QVariant(), QVariant(QByteArray("12")),
                                                QVariant(QStringList{QStringLiteral("1")}),
                                                QVariant(QSize(1, 2)), QVariant(QPoint(3, 4))};
                // The bound has to equal the number of entries in kOdd.
                const QVariant v = kOdd[below(5)];
                return {v, unconvertible(field, v)};
            }
            case 9: {
                // Lands on a 32-bit limit or up to two steps past it: 2147483647 must convert
                // while 2147483648 must fail, and likewise -2147483648 against -2147483649.
                const qint64 v = below(2) ? qint64(INT_MAX) + below(3) : qint64(INT_MIN) - below(3);
                return {QVariant::fromValue(v), wide(field, v)};
            }
            default: {
                // Gives -10 to 3990, so that a BorderWidth is often small enough to paint and now
                // and then negative, which paints nothing.
                const qint32 v = below(4001) - 10;
                return {QVariant(v), number(field, v)};
            }
        }
    }

  private:
    // For the numeric fields v must already fit 32 bits, since it is cast without a check; wide
    // tests the range before it calls this. For MiddleOut anything but 0 is true, and the name
    // takes the decimal text, so -7 becomes "-7".
    static Expectation number(int field, qint64 v) {
        if (field <= 2) {
            return {Expectation::Value, QVariant(qint32(v))};
        }
        if (field == 3) {
            return {Expectation::Value, QVariant(v != 0)};
        }
        return {Expectation::Value, QVariant(QString::number(v))};
    }
    static Expectation wide(int field, qint64 v) {
        // The range matters to the three numeric fields alone. 2147483648 is an error for
        // BorderWidth, but true for MiddleOut and the text "2147483648" for the name.
        if (field <= 2 && (v < INT_MIN || v > INT_MAX)) {
            return {Expectation::Error, {}};
        }
        return number(field, v);
    }
    static Expectation boolean(int field, bool v) {
        if (field <= 2) {
            // True counts as -1, not 1, so a stored true gives a BorderWidth of -1 and a colour of
            // FFFFFFFF.
            return {Expectation::Value, QVariant(qint32(v ? -1 : 0))};
        }
        if (field == 3) {
            return {Expectation::Value, QVariant(v)};
        }
        return {Expectation::Value, QVariant(v ? QStringLiteral("True") : QStringLiteral("False"))};
    }
    static Expectation unconvertible(int field, const QVariant& v) {
        // Byte arrays may pass as text; lists, sizes, points and nothing at all are no setting.
        if (v.metaType().id() == QMetaType::QByteArray) {
            // With valueKnown false the test accepts whatever the control made of the bytes and
            // does not compare this field.
            return {Expectation::Either, {}, false};
        }
        (void)field;
        // This holds for the name as well: a list or a size must not be turned into some text.
        return {Expectation::Error, {}};
    }

    std::pair<QVariant, Expectation> real(int field) {
        // The halves test rounding to even, and the values near the 32-bit limits test that the
        // range is checked after rounding: 2147483647.4 rounds to 2147483647 and fits, while
        // 2147483647.6 rounds to 2147483648 and does not.
        static const double kReals[] = {2.5,
                                        3.5,
                                        -2.5,
                                        0.0,
                                        -0.0,
                                        1e10,
                                        -1e10,
                                        1e300,
                                        2147483647.4,
                                        2147483647.6,
                                        -2147483648.4,
                                        -2147483648.6,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity()};
        // One time in three this is a multiple of 0.125 between -12500 and 12500, which float and
        // double both hold exactly; 20 / 8.0 gives the tie 2.5.
        const double v = below(3) == 0 ? double(below(200001) - 100000) / 8.0 : kReals[below(15)];
        const QVariant stored = below(4) == 0 ? QVariant(float(v)) : QVariant(v);
        // Read back from the stored variant, because float may have changed the number:
        // 2147483647.4 becomes 2147483648 as a float, which must then be an error.
        const double d = stored.toDouble();
        if (field <= 2) {
            if (!std::isfinite(d)) {
                return {stored, {Expectation::Error, {}}};
            }
            // So 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
            const double rounded = std::nearbyint(d);  // ties to even in the default rounding mode
            // Compared as doubles before the cast, since casting a double outside the range of
            // qint32 is undefined. Both limits are exact in a double.
            if (rounded < -2147483648.0 || rounded > 2147483647.0) {
                return {stored, {Expectation::Error, {}}};
            }
            return {stored, {Expectation::Value, QVariant(qint32(rounded))}};
        }
        if (field == 3) {
            if (std::isnan(d)) {
                // NaN may be refused, but if it converts the result has to be true, because
                // valueKnown keeps its default.
                return {stored, {Expectation::Either, QVariant(true)}};
            }
            // No rounding comes first, so 0.125 is true. Negative zero equals zero and is false;
            // the infinities are true.
            return {stored, {Expectation::Value, QVariant(d != 0.0)}};
        }
        // The text form of a real is the control's choice.
        return {stored, {Expectation::Either, {}, false}};
    }

    std::pair<QVariant, Expectation> text(int field) {
        struct Text {
            const char* text;
            // Empty for text that names no number, and also where the number does not fit 64 bits,
            // as with the twenty nines.
            std::optional<qint64> whole;  // the number it names, if it is plain numeric text
            // Decides how strict the test is when the text does not convert cleanly: plain text
            // without a number, such as "abc", must fail, while forms that are not plain, such as
            // "1e3", may either fail or convert.
            bool plain;                   // no surrounding spaces or exotic form
        };
        static const Text kTexts[] = {{"25", 25, true},
                                      {"-7", -7, true},
                                      {"0", 0, true},
                                      {"16744576", 16744576, true},
                                      {"2147483648", 2147483648LL, true},
                                      {"-2147483649", -2147483649LL, true},
                                      {"99999999999999999999", std::nullopt, false},
                                      {" 12 ", 12, false},
                                      {"1e3", std::nullopt, false},
                                      {"0x10", std::nullopt, false},
                                      {"abc", std::nullopt, true},
                                      {"", std::nullopt, true},
                                      {"True", std::nullopt, false},
                                      {"fAlSe", std::nullopt, false},
                                      {"picture1", std::nullopt, true},
                                      {"LABEL1", std::nullopt, true}};
        const Text& t = kTexts[below(16)];
        const QString stored = QString::fromLatin1(t.text);
        // A name is taken exactly as stored, with its case and any spaces, so " 12 " stays as it
        // is.
        if (field == 4) {
            return {QVariant(stored), {Expectation::Value, QVariant(stored)}};
        }
        const bool isTrue = stored.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        const bool isFalse = stored.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
        if (field == 3) {
            if (isTrue || isFalse) {
                return {QVariant(stored), {Expectation::Value, QVariant(isTrue)}};
            }
            // The 32-bit range does not matter for a Boolean: "2147483648" is simply not zero,
            // hence true.
            if (t.whole && t.plain) {
                return {QVariant(stored), {Expectation::Value, QVariant(*t.whole != 0)}};
            }
            // "abc" has to fail here, whereas "0x10" and " 12 " are left to the control.
            return {QVariant(stored), {t.plain ? Expectation::Error : Expectation::Either, {}, false}};
        }
        if (t.whole && t.plain) {
            // "2147483648" is a proper number yet one too large, so it must raise the error and
            // not wrap round.
            if (*t.whole < INT_MIN || *t.whole > INT_MAX) {
                return {QVariant(stored), {Expectation::Error, {}}};
            }
            return {QVariant(stored), {Expectation::Value, QVariant(qint32(*t.whole))}};
        }
        if (t.plain) {
            return {QVariant(stored), {Expectation::Error, {}}};
        }
        // This also covers "True" and "fAlSe" stored for a number.
        return {QVariant(stored), {Expectation::Either, {}, false}};
    }

    // The one source of chance for a whole test. An extra draw anywhere shifts the values that
    // follow, so a known seed then gives different rounds.
    std::mt19937 random_;
};

// The value must already have the field's own type, as Expectation and fieldValue supply it. The
// colours pass through qint32 and keep their bits: -1 becomes FFFFFFFF.
void applyValue(Fields& fields, int field, const QVariant& value) {
    switch (field) {
        case 0:
            fields.borderWidth = value.value<qint32>();
            break;
        case 1:
            fields.color1 = quint32(value.value<qint32>());
            break;
        case 2:
            fields.color2 = quint32(value.value<qint32>());
            break;
        case 3:
            fields.middleOut = value.toBool();
            break;
        default:
            fields.targetName = value.toString();
            break;
    }
}

// The inverse of applyValue, so a field can be copied from one Fields to another through the pair
// without loss.
QVariant fieldValue(const Fields& fields, int field) {
    switch (field) {
        case 0:
            return QVariant(fields.borderWidth);
        case 1:
            return QVariant(qint32(fields.color1));
        case 2:
            return QVariant(qint32(fields.color2));
        case 3:
            return QVariant(fields.middleOut);
        default:
            return QVariant(fields.targetName);
    }
}

// Whether DisplayBorder paints (four block copies) on the host with these fields, or raises an error.
enum class Paint { Sides, Nothing, Error };

// Predicts the outcome from the fields alone. The target is settled before the width, so Label1
// gives an error even with a negative BorderWidth, while an unknown name gives nothing even with a
// huge one.
Paint expectedPaint(const Fields& f) {
    QSize size;
    if (f.targetName.isEmpty()) {
        size = QSize(30, 20);
    } else if (f.targetName.compare(QLatin1String("label1"), Qt::CaseInsensitive) == 0) {
        return Paint::Error;
    } else if (f.targetName.compare(QLatin1String("picture1"), Qt::CaseInsensitive) == 0) {
        size = QSize(12, 9);
    } else {
        return Paint::Nothing;
    }
    if (f.borderWidth < 0) {
        return Paint::Nothing;
    }
    // 64-bit, because a BorderWidth of INT_MAX plus one would overflow an int.
    const qint64 thickness = qint64(f.borderWidth) + 1;
    const qint64 w = size.width() + 1;
    // The sums of squares must fit 32 bits. On the host's own surface w is 31: a BorderWidth of
    // 46339 gives 961 + 46340 * 46340 = 2147396561, which fits, but 46340 gives a square of
    // 2147488281 and so an error.
    if (thickness > INT_MAX || w * w + thickness * thickness > INT_MAX ||
        thickness * thickness + qint64(size.height()) * size.height() > INT_MAX) {
        return Paint::Error;
    }
    return Paint::Sides;
}

// Draws from the test's own maker so that the spelling, too, follows from the seed. Digits keep
// their form but still use up a draw.
QString randomCase(const QString& key, ValueMaker& maker) {
    QString spelled = key;
    for (QChar& c : spelled) {
        c = maker.below(2) ? c.toUpper() : c.toLower();
    }
    return spelled;
}

}  // namespace

// Two directions of the same property store: the first test feeds ReadProperties arbitrary values
// and compares with a prediction, the second feeds it what WriteProperties produced and expects
// the same fields back.
class PropertyStoreFuzzTest : public QObject {
    Q_OBJECT

  public:
    static constexpr long defaultRounds = 3000;
    // Done in the constructor so that the time limit is set before Qt Test starts running the test
    // functions.
    PropertyStoreFuzzTest() { allowTimeForRounds(defaultRounds); }

  private slots:
    void randomStoresIntoReadProperties();
    void writtenStoresReadBackTheSame();
};

void PropertyStoreFuzzTest::randomStoresIntoReadProperties() {
    // The seed and round go into the failure messages. To repeat a round, the run has to start
    // from the same seed and go through the earlier rounds, as the generator is not restarted in
    // between.
    const std::uint32_t seed = seedFromEnvironment("property-store fuzzing", 777);
    const long rounds = roundsFromEnvironment(defaultRounds);
    ValueMaker maker(seed);
    // Declared before the loop so that it outlives each round's control, which works with a
    // pointer to it.
    StoreHost host;
    for (long round = 0; round < rounds; ++round) {
        MorphBorder control;
        control.setContainer(&host);
        // Fields that differ from a new instance's, so that "kept what it held" shows.
        const Fields old{maker.below(30), quint32(maker.any64()), quint32(maker.any64()), maker.below(2) == 0,
                         maker.below(2) ? QStringLiteral("nowhere") : QString()};
        control.setBorderWidth(old.borderWidth);
        control.setColor1(old.color1);
        control.setColor2(old.color2);
        control.setMiddleOut(old.middleOut);
        control.setTargetControlName(old.targetName);

        border::PropertyBag bag;
        if (maker.below(2)) {
            bag.set(QStringLiteral("_extentx"), 1323);
        }
        if (maker.below(2)) {
            bag.set(QStringLiteral("_ExtentY"), QStringLiteral("not ours"));
        }
        // Indexed by field number; an entry left empty means the key is not in the bag.
        std::vector<std::optional<Expectation>> expectations(5);
        // Keys in random order and case, each present with probability 2/3.
        const int first = maker.below(5);
        // The keys are stored in a rotated order, for instance 3, 4, 0, 1, 2 when first is 3. That
        // must not influence which setting is converted first.
        for (int k = 0; k < 5; ++k) {
            const int field = (first + k) % 5;
            if (maker.below(3) == 0) {
                continue;
            }
            auto [value, expectation] = maker.make(field);
            bag.set(randomCase(kKeys[field], maker), value);
            expectations[field] = expectation;
        }
        // No expectation is recorded for this key, so the test fails if its presence changes a
        // field or raises an error.
        if (maker.below(4) == 0) {
            bag.set(QStringLiteral("Unknown") + QString::number(maker.below(9)), maker.below(100));
        }

        // Starts from the old values, so the fields after a conversion error keep them without
        // further work.
        Fields expected = old;
        Fields fromDefaults;  // an absent key reads its default
        std::optional<QString> failure;
        // Taken after the setters, whose own painting must not count as painting by
        // ReadProperties.
        const quint64 copiesBefore = control.drawingState().copyCount;
        // A failed paint is reported, not thrown.
        QString paintFailure;
        // Connected only now, so failures during the setters above are not recorded. The control
        // and this object share a thread, so the lambda runs during the emit and paintFailure is
        // filled before ReadProperties returns.
        connect(&control, &MorphBorder::paintFailed, this,
                [&paintFailure](MorphBorder::PaintError, const QString& message) { paintFailure = message; });
        try {
            control.ReadProperties(bag);
            if (!paintFailure.isEmpty()) {
                // The prefix keeps a paint failure apart from a conversion failure, which is
                // recorded as the bare key name.
                failure = QStringLiteral("DisplayBorder: ") + paintFailure;
            }
        } catch (const border::PropertyConversionError& error) {
            failure = error.key();
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("seed %1, round %2: unexpected error %3")
                                 .arg(seed)
                                 .arg(round)
                                 .arg(QString::fromUtf8(error.what()))));
        }
        const int copies = int(control.drawingState().copyCount - copiesBefore);
        const Fields seen = fieldsOf(control);
        const QString context = QStringLiteral("seed %1, round %2: read %3, had %4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(describe(seen), describe(old));

        // Walk the keys in reading order, as the documented partial state says.
        bool stopped = false;
        // For example, with BorderWidth 25 stored and "abc" for Color1, the walk applies 25, stops
        // at Color1 and leaves the other four fields as they were, even if Color2 held a good
        // value.
        for (int field = 0; field < 5 && !stopped; ++field) {
            const std::optional<Expectation>& e = expectations[field];
            if (!e) {
                // An absent key does not keep the old value; it sets the field to its default.
                applyValue(expected, field, fieldValue(fromDefaults, field));
                continue;
            }
            const bool failedHere = failure && *failure == kKeys[field];
            // Where both outcomes are allowed, the walk follows the one that happened; only a
            // value that has to fail can trip the check below.
            if (e->kind == Expectation::Error || (e->kind == Expectation::Either && failedHere)) {
                QVERIFY2(failedHere,
                         qPrintable(context + QStringLiteral(": %1 should fail").arg(kKeys[field])));
                stopped = true;
                continue;
            }
            QVERIFY2(!failedHere,
                     qPrintable(context + QStringLiteral(": %1 should convert").arg(kKeys[field])));
            if (e->valueKnown) {
                applyValue(expected, field, e->value);
            } else {
                // Takes over what the control made of the value, so this field always compares
                // equal. It still counts further down, where expectedPaint needs the real width
                // and target.
                applyValue(expected, field, fieldValue(seen, field));
            }
        }
        // Checked before the split on stopped, so it covers the complete state as well as the
        // partial one.
        QVERIFY2(seen == expected, qPrintable(context + QStringLiteral(", expected ") + describe(expected)));
        if (stopped) {
            QVERIFY2(copies == 0, qPrintable(context + QStringLiteral(": painted after a conversion error")));
            continue;
        }
        // Every branch also looks at failure, which catches a conversion error reported for a key
        // that was absent or came after the point where reading should have stopped.
        switch (expectedPaint(expected)) {
            case Paint::Sides:
                QVERIFY2(!failure && copies == 4,
                         qPrintable(context + QStringLiteral(": %1 block copies").arg(copies)));
                break;
            case Paint::Nothing:
                QVERIFY2(!failure && copies == 0, qPrintable(context + QStringLiteral(": painted")));
                break;
            case Paint::Error:
                // Requiring zero copies means the error must come before the first side is drawn;
                // a half-painted frame fails the test.
                QVERIFY2(failure && failure->startsWith(QLatin1String("DisplayBorder")) && copies == 0,
                         qPrintable(context + QStringLiteral(": DisplayBorder should raise its error")));
                break;
        }
        // The host's own entries are never touched by reading.
        QVERIFY(!bag.contains(QStringLiteral("_extentx")) ||
                bag.value(QStringLiteral("_EXTENTX")) == QVariant(1323));
    }
}

void PropertyStoreFuzzTest::writtenStoresReadBackTheSame() {
    const std::uint32_t seed = seedFromEnvironment("property-store round trip", 778);
    const long rounds = roundsFromEnvironment(defaultRounds);
    ValueMaker maker(seed);
    StoreHost host;
    for (long round = 0; round < rounds; ++round) {
        // Any field values at all, the 32-bit extremes included; no target, so nothing is painted.
        const Fields written{qint32(maker.any64()), quint32(maker.any64()), quint32(maker.any64()),
                             maker.below(2) == 0,
                             maker.below(3) ? QString() : QStringLiteral("N%1").arg(maker.below(1000))};
        MorphBorder source;
        source.setContainer(&host);
        // The name first: its set paints, which the other settings could make overflow.
        source.setTargetControlName(written.targetName);
        source.setBorderWidth(written.borderWidth);
        source.setColor1(written.color1);
        source.setColor2(written.color2);
        source.setMiddleOut(written.middleOut);
        // Two entries of the container are there beforehand; writing must neither remove nor
        // change them.
        border::PropertyBag bag{{QStringLiteral("_extentx"), 1323}, {QStringLiteral("_extenty"), 1058}};
        source.WriteProperties(bag);

        const Fields defaults;
        // Only settings that differ from their defaults may be stored. A BorderWidth of 10 adds no
        // key, and if the other four are defaults too, the bag keeps just its two first entries.
        const int stored = int(written.borderWidth != defaults.borderWidth) +
                           int(written.color1 != defaults.color1) + int(written.color2 != defaults.color2) +
                           int(written.middleOut != defaults.middleOut) +
                           int(written.targetName != defaults.targetName);
        const QString context =
            QStringLiteral("seed %1, round %2: wrote %3").arg(seed).arg(round).arg(describe(written));
        QVERIFY2(bag.count() == 2 + stored,
                 qPrintable(context + QStringLiteral(": %1 keys").arg(bag.count())));
        QVERIFY2(bag.value(QStringLiteral("_extentx")) == QVariant(1323) &&
                     bag.value(QStringLiteral("_extenty")) == QVariant(1058),
                 qPrintable(context));

        MorphBorder copy;
        copy.setContainer(&host);
        // The copy starts with other values so that a setting left out of the bag is tested as
        // well: if 10 was not stored and the copy holds 37, reading has to bring it back to 10.
        copy.setBorderWidth(maker.below(50));
        copy.setColor1(quint32(maker.any64()));
        try {
            copy.ReadProperties(bag);
        } catch (const border::PropertyConversionError& error) {
            QFAIL(qPrintable(context + QStringLiteral(": reading back raised ") + error.message()));
        }
        // Only the paint at the end of reading may fail, and only as it fails for these settings.
        QVERIFY2(
            copy.lastError() == MorphBorder::PaintError::NoError || expectedPaint(written) == Paint::Error,
            qPrintable(context + QStringLiteral(": DisplayBorder failed: ") + copy.lastErrorString()));
        // Compared even when the final paint failed, since such a failure must not undo the
        // settings already read.
        QVERIFY2(fieldsOf(copy) == written,
                 qPrintable(context + QStringLiteral(", read ") + describe(fieldsOf(copy))));
    }
}

// Creates the application object before the test object and then runs the private slots.
QTEST_MAIN(PropertyStoreFuzzTest)
#include "tst_robustness_property_store_fuzz.moc"
