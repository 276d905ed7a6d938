// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the border control as its users and host see it: properties, their stored form, notifications.
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "border/border_error.h"
#include "border/drawing_state.h"
#include "border/morph_border.h"
#include "border/property_bag.h"
#include "test_host.h"

using border::PropertyBag;
using Entries = QList<QPair<QString, QVariant>>;

// Test columns of type Entries are stored in QVariant, which needs the type registered. The macro
// takes a single argument, so it is given the alias: the comma inside QPair<QString, QVariant>
// would split the type in two.
Q_DECLARE_METATYPE(Entries)

namespace {

// BorderWidth, Color1, Color2, MiddleOut, TargetControlName.
QVariantList settings(const MorphBorder& control) {
    // The order is the contract here: defaults(), the literal rows below and the indexes values[0]
    // to values[4] in writeProperties all rely on it.
    return {control.BorderWidth(), control.Color1(), control.Color2(), control.MiddleOut(),
            control.TargetControlName()};
}

// Expected values of an untouched control, in the order of settings(). A changed default must be
// changed here and also in the literal rows, which spell out the defaults for keys they leave out.
QVariantList defaults() {
    return {qint32(10), quint32(0), quint32(0xC0C0C0), true, QString()};
}

// Goes through set, which takes no default to compare with, so every entry of a row reaches the
// bag, also one that write would leave out.
PropertyBag bagOf(const Entries& entries) {
    PropertyBag bag;
    for (const auto& entry : entries) {
        bag.set(entry.first, entry.second);
    }
    return bag;
}

// Flattens the bag in the order of keys(), so that comparing two lists checks the order and the
// spelling of the keys as well as the values.
Entries entriesOf(const PropertyBag& bag) {
    Entries entries;
    for (const QString& key : bag.keys()) {
        entries.append({key, bag.value(key)});
    }
    return entries;
}

// A window with a surface of its own, a picture box "picture1" and a label "Label1".
struct Host {
    // Declaration order matters: the container is built with the address of window, and control
    // comes last so that it is destroyed first, while the container and surfaces it was given
    // still exist.
    border::ImageSurface window{QSize(40, 30)};
    border::ImageSurface picture{QSize(20, 10)};
    testhost::Container container{&window};
    MorphBorder control;
    Host() {
        container.add(QStringLiteral("picture1"), &picture);
        // The null surface makes this a control that can be found by name but not painted on. The
        // tests of failed paints depend on it.
        container.add(QStringLiteral("Label1"), nullptr);
        control.setContainer(&container);
    }
};

}  // namespace

// Qt Test runs each private slot as a test and calls it once for each row that the slot of the
// same name with _data supplies. Every test builds its own bag, host or control, so no state
// passes from one row to the next.
class TestBorderProperties : public QObject {
    Q_OBJECT

  private slots:
    // The test stores 25 and reads with a default of 10, so an expected 25 means that the key was
    // found and 10 that it was not.
    void bagReadsKeysInAnyCase_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("stored small, read mixed") << "borderwidth"
                                                  << "BorderWidth" << QVariant(25);
        QTest::newRow("stored in capitals") << "BORDERWIDTH"
                                            << "BorderWidth" << QVariant(25);
        QTest::newRow("read in capitals") << "borderwidth"
                                          << "BORDERWIDTH" << QVariant(25);
        QTest::newRow("another key gives the default") << "color2"
                                                       << "BorderWidth" << QVariant(10);
    }
    void bagReadsKeysInAnyCase() {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QFETCH(QVariant, expected);
        PropertyBag bag;
        bag.set(stored, 25);
        QCOMPARE(bag.read(read, 10), expected);
    }

    void bagWritesOnlyWhatDiffers_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("stored");  // invalid: nothing stored
        QTest::newRow("a number equal to its default") << QVariant(10) << QVariant(10) << QVariant();
        QTest::newRow("a number that differs") << QVariant(25) << QVariant(10) << QVariant(25);
        QTest::newRow("a boolean equal to its default") << QVariant(true) << QVariant(true) << QVariant();
        QTest::newRow("a boolean that differs") << QVariant(false) << QVariant(true) << QVariant(false);
        // Guards against an empty text being taken for a difference: an unset name must leave no
        // key behind.
        QTest::newRow("the empty string") << QVariant(QString()) << QVariant(QString()) << QVariant();
    }
    void bagWritesOnlyWhatDiffers() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, stored);
        PropertyBag bag;
        bag.write(QStringLiteral("Key"), value, defaultValue);
        // Written as "Key" but looked up as "key", the form the bag stores. For a missing key
        // value gives an invalid QVariant, which is what the default-constructed column stands
        // for.
        QCOMPARE(bag.value(QStringLiteral("key")), stored);
    }

    void bagKeepsLowerCaseKeysInOrder() {
        // The constructor has to lower the case of its keys too: "_ExtentX" is expected back as
        // "_extentx".
        PropertyBag bag{{"_ExtentX", 1323}, {"_extenty", 1058}};
        bag.write(QStringLiteral("BorderWidth"), 30, 10);
        bag.write(QStringLiteral("Color2"), 5, 0);
        // A second write under another spelling replaces the value in place: 30 becomes 25, and
        // the key stays in third position without a duplicate.
        bag.write(QStringLiteral("BORDERWIDTH"), 25, 10);
        // Writing the default removes what was stored earlier. The 5 from above must go, because a
        // leftover entry would bring back an outdated value at the next read.
        bag.write(QStringLiteral("color2"), 0, 0);
        QCOMPARE(entriesOf(bag), (Entries{{"_extentx", 1323}, {"_extenty", 1058}, {"borderwidth", 25}}));
    }

    void newInstanceDefaults() {
        Host host;
        QCOMPARE(settings(host.control), defaults());
    }

    void initPropertiesRestoresDefaultsQuietly() {
        Host host;
        host.control.setBorderWidth(3);
        host.control.setColor1(0x123456);
        host.control.setColor2(0x654321);
        host.control.setMiddleOut(false);
        host.control.setTargetControlName(QStringLiteral("picture1"));
        // Created after the setters, which notify as well, so that it hears only what
        // InitProperties sends.
        QSignalSpy spy(&host.control, &MorphBorder::PropertyChanged);
        // copyCount is a running total and the name set above has already painted, so only the
        // difference tells whether InitProperties painted.
        const quint64 copies = host.control.drawingState().copyCount;
        host.control.InitProperties();
        QCOMPARE(settings(host.control), defaults());
        QCOMPARE((QList<qsizetype>{spy.size(), qsizetype(host.control.drawingState().copyCount - copies)}),
                 (QList<qsizetype>{0, 0}));
    }

    void readProperties_data() {
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("an empty store gives a new instance") << Entries{} << defaults();
        // 16744576 is 0xFF8080 in decimal. The two extent keys belong to the host; the control
        // must pass over them, and the keys that are absent give the defaults.
        QTest::newRow("the game's stored settings")
            << Entries{{"_extentx", 1323}, {"_extenty", 1058}, {"borderwidth", 25}, {"color2", 16744576}}
            << QVariantList{25, 0u, 0xFF8080u, true, QString()};
        QTest::newRow("keys in capitals") << Entries{{"BORDERWIDTH", 4}, {"MIDDLEOUT", false}}
                                          << QVariantList{4, 0u, 0xC0C0C0u, false, QString()};
        QTest::newRow("every key") << Entries{{"borderwidth", 3},
                                              {"color1", 255},
                                              {"color2", 0},
                                              {"middleout", false},
                                              {"targetcontrolname", "picture1"}}
                                   << QVariantList{3, 255u, 0u, false, QString("picture1")};
        // Halves go to the even neighbour: 24.5 gives 24 and 2.5 gives 2, while 3.5 gives 4. Plain
        // rounding up of halves would give 25 and 3 for the first two.
        QTest::newRow("numbers round to the nearest, ties to even")
            << Entries{{"borderwidth", 24.5}, {"color1", 2.5}, {"color2", 3.5}}
            << QVariantList{24, 2u, 4u, true, QString()};
        // Text is converted like a number, and blanks around it are allowed.
        QTest::newRow("numbers in text") << Entries{{"borderwidth", " 40 "}, {"color2", "16744576"}}
                                         << QVariantList{40, 0u, 0xFF8080u, true, QString()};
        // The colour is unsigned 32-bit but stored as a signed number with the same bits:
        // -2147483633 + 4294967296 = 2147483663, which is 0x8000000F.
        QTest::newRow("a system colour is stored negative")
            << Entries{{"color1", -2147483633}} << QVariantList{10, 0x8000000Fu, 0xC0C0C0u, true, QString()};
        // True converts to -1 rather than 1, and the control takes the negative width as it is; no
        // range check applies when reading.
        QTest::newRow("true as a width is -1")
            << Entries{{"borderwidth", true}} << QVariantList{-1, 0u, 0xC0C0C0u, true, QString()};
        QTest::newRow("MiddleOut from a number other than 0")
            << Entries{{"middleout", 7}} << QVariantList{10, 0u, 0xC0C0C0u, true, QString()};
        QTest::newRow("MiddleOut from 0")
            << Entries{{"middleout", 0}} << QVariantList{10, 0u, 0xC0C0C0u, false, QString()};
        // The word itself is converted. Treating any non-empty text as true would turn this stored
        // False into true.
        QTest::newRow("MiddleOut from text")
            << Entries{{"middleout", "False"}} << QVariantList{10, 0u, 0xC0C0C0u, false, QString()};
        QTest::newRow("a name from a number")
            << Entries{{"targetcontrolname", 12}} << QVariantList{10, 0u, 0xC0C0C0u, true, QString("12")};
    }
    void readProperties() {
        QFETCH(Entries, stored);
        QFETCH(QVariantList, expected);
        Host host;
        PropertyBag bag = bagOf(stored);
        host.control.ReadProperties(bag);
        QCOMPARE(settings(host.control), expected);
    }

    void readPropertiesPaintsOnce() {
        Host host;
        PropertyBag bag;
        host.control.ReadProperties(bag);
        // One paint makes four copies and a new control starts at zero. A paint for each of the
        // five settings would show up here as a larger count.
        QCOMPARE(host.control.drawingState().copyCount, quint64(4));
    }

    // Settings are read in property order and each is assigned as soon as it is converted. On a
    // failure the earlier ones therefore keep their new values, while the failing one and those
    // after it keep their old ones.
    void readPropertiesStopsAtBadValue_data() {
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<QString>("key");
        // 2147483648 is one more than the largest signed 32-bit number. The valid color1 after it
        // must not be applied, as reading ends at the width.
        QTest::addColumn<QVariantList>("expected");
        // The control starts as BorderWidth 7, Color1 0x111111, Color2 0x222222, MiddleOut off, name "start".
        QTest::newRow("a width beyond 32 bits")
            << Entries{{"borderwidth", 2147483648LL}, {"color1", 5}} << "BorderWidth"
            << QVariantList{7, 0x111111u, 0x222222u, false, QString("start")};
        QTest::newRow("a width that is no number")
            << Entries{{"borderwidth", std::nan("")}} << "BorderWidth"
            << QVariantList{7, 0x111111u, 0x222222u, false, QString("start")};
        // Width and Color1 come before the failure and are taken: 7 becomes 30 and 0x111111
        // becomes 255. Color2 stays 0x222222.
        QTest::newRow("a colour in words")
            << Entries{{"borderwidth", 30}, {"color1", 255}, {"color2", "blue"}} << "Color2"
            << QVariantList{30, 255u, 0x222222u, false, QString("start")};
        // The three settings before MiddleOut have no stored key, so they have already gone back
        // to their defaults when the conversion fails. MiddleOut itself stays off.
        QTest::newRow("a MiddleOut that is no number")
            << Entries{{"middleout", QPoint(1, 2)}} << "MiddleOut"
            << QVariantList{10, 0u, 0xC0C0C0u, false, QString("start")};
        QTest::newRow("a name with no text form")
            << Entries{{"targetcontrolname", QPoint(1, 2)}} << "TargetControlName"
            << QVariantList{10, 0u, 0xC0C0C0u, true, QString("start")};
    }
    void readPropertiesStopsAtBadValue() {
        QFETCH(Entries, stored);
        QFETCH(QString, key);
        QFETCH(QVariantList, expected);
        Host host;
        // None of the starting values is a default, so a setting that was kept can be told from
        // one that was reset.
        host.control.setBorderWidth(7);
        host.control.setColor1(0x111111);
        host.control.setColor2(0x222222);
        host.control.setMiddleOut(false);
        host.control.setTargetControlName(QStringLiteral("start"));
        PropertyBag bag = bagOf(stored);
        const quint64 copies = host.control.drawingState().copyCount;
        // Stays empty if nothing is thrown, which makes the comparison with the expected key fail.
        // The error names the property as "BorderWidth", not in the lower case of the stored key.
        QString failedKey;
        try {
            host.control.ReadProperties(bag);
        } catch (const border::PropertyConversionError& error) {
            failedKey = error.key();
        }
        QCOMPARE(failedKey, key);
        QCOMPARE(settings(host.control), expected);
        // A read that fails must not paint, since the control holds a mixture of old and new
        // settings at that point.
        QCOMPARE(host.control.drawingState().copyCount, copies);
    }

    void writeProperties_data() {
        QTest::addColumn<QVariantList>("values");  // set in property order; empty: a new instance
        QTest::addColumn<Entries>("expected");
        // The host's own entries, in the bag before the control writes. They must survive and stay
        // in front; the test body builds the same two, so both places change together.
        const Entries extents{{"_extentx", 1323}, {"_extenty", 1058}};
        QTest::newRow("a new instance stores none of its keys") << QVariantList{} << extents;
        QTest::newRow("the game's instance") << QVariantList{25, 0u, 0xFF8080u, true, QString()}
                                             << extents + Entries{{"borderwidth", 25}, {"color2", 16744576}};
        // Color2 is 0 and still stored, because what counts is the difference from its default
        // 0xC0C0C0. Color1 is written in signed form, the reverse of what reading does.
        QTest::newRow("every setting changed") << QVariantList{3, 0x8000000Fu, 0u, false, QString("picture1")}
                                               << extents + Entries{{"borderwidth", 3},
                                                                    {"color1", -2147483633},
                                                                    {"color2", 0},
                                                                    {"middleout", false},
                                                                    {"targetcontrolname", "picture1"}};
    }
    void writeProperties() {
        QFETCH(QVariantList, values);
        QFETCH(Entries, expected);
        Host host;
        if (!values.isEmpty()) {
            host.control.setBorderWidth(values[0].toInt());
            host.control.setColor1(values[1].toUInt());
            host.control.setColor2(values[2].toUInt());
            host.control.setMiddleOut(values[3].toBool());
            host.control.setTargetControlName(values[4].toString());
        }
        PropertyBag bag{{"_extentx", 1323}, {"_extenty", 1058}};
        host.control.WriteProperties(bag);
        QCOMPARE(entriesOf(bag), expected);

        // The round trip shows that leaving out defaults loses nothing: a fresh control reading
        // the same bag must end with equal settings. Both hosts have a "picture1", so the name is
        // found in the second one too.
        Host restored;
        restored.control.ReadProperties(bag);
        QCOMPARE(settings(restored.control), settings(host.control));
    }

    void oneNotificationPerSet_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(qint32(3));
        // Setting an unchanged value notifies as well; an early return for equal values in a
        // setter would break this row.
        QTest::newRow("BorderWidth set to the value it has") << "BorderWidth" << QVariant(qint32(10));
        QTest::newRow("Color1") << "Color1" << QVariant(quint32(0x123456));
        QTest::newRow("Color2") << "Color2" << QVariant(quint32(0x654321));
        QTest::newRow("MiddleOut") << "MiddleOut" << QVariant(false);
        QTest::newRow("TargetControlName") << "TargetControlName" << QVariant(QString("picture1"));
    }
    void oneNotificationPerSet() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        Host host;
        QStringList heard;
        connect(&host.control, &MorphBorder::PropertyChanged, this, [&](const QString& name) {
            // What the notification finds: the property's value and what has been painted so far.
            heard.append(QStringLiteral("%1=%2 after %3 copies")
                             .arg(name, host.control.property(name.toUtf8()).toString())
                             .arg(host.control.drawingState().copyCount));
        });
        // Goes through the meta-object as a form designer does. setProperty returns false for an
        // undeclared name or a value that cannot be converted, so a misspelt row fails here.
        QVERIFY(host.control.setProperty(property.toUtf8(), value));
        // The count is taken inside the slot, so 4 proves that the paint is finished before the
        // change is announced. The other setters do not paint and leave it at 0.
        const size_t copies = property == QLatin1String("TargetControlName") ? 4 : 0;
        QCOMPARE(
            heard,
            QStringList(QStringLiteral("%1=%2 after %3 copies").arg(property, value.toString()).arg(copies)));
    }

    // Only a TargetControlName set paints at once: it looks for the target again, also with the same name.
    void onlyTheTargetNameRepaints_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("targetFound");
        QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(qint32(3)) << 0 << true;
        QTest::newRow("Color1") << "Color1" << QVariant(quint32(0xFF)) << 0 << true;
        QTest::newRow("Color2") << "Color2" << QVariant(quint32(0xFF)) << 0 << true;
        QTest::newRow("MiddleOut") << "MiddleOut" << QVariant(false) << 0 << true;
        QTest::newRow("the same, empty name again")
            << "TargetControlName" << QVariant(QString()) << 4 << true;
        // The failed search is seen only in targetFound, which turns false; nothing is copied and
        // the old picture stays.
        QTest::newRow("a name that matches no control")
            << "TargetControlName" << QVariant(QString("nothing")) << 0 << false;
    }
    void onlyTheTargetNameRepaints() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, copies);
        QFETCH(bool, targetFound);
        Host host;
        // Paints once first, so that targetFound starts as true and the window holds a border
        // against which a change would show.
        host.control.DisplayBorder();
        const QImage before = host.window.image();
        const quint64 made = host.control.drawingState().copyCount;
        host.control.setProperty(property.toUtf8(), value);
        QCOMPARE((QList<int>{int(host.control.drawingState().copyCount - made),
                             host.control.drawingState().targetFound}),
                 (QList<int>{copies, targetFound}));
        // Holds for the repainting row as well: painting again with the same settings must give
        // the same pixels, not add to the earlier border.
        QCOMPARE(host.window.image(), before);
    }

    // A set never throws: a paint it starts that fails is reported, then the property's change as always.
    void failedPaintOfASetIsReported_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<MorphBorder::PaintError>("error");
        QTest::newRow("a label is no surface") << "TargetControlName" << QVariant(QString("label1")) << 10
                                               << MorphBorder::PaintError::NotASurface;
        // An empty property name selects the reset path in the test. The width is the largest
        // signed 32-bit number, so the size arithmetic of the paint cannot hold its result.
        QTest::newRow("reset to the window with a width that overflows")
            << "" << QVariant() << 2147483647 << MorphBorder::PaintError::Overflow;
    }
    void failedPaintOfASetIsReported() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, borderWidth);
        QFETCH(MorphBorder::PaintError, error);
        Host host;
        // Setting the width does not paint, so even the overflowing one raises no error until the
        // name is set or reset.
        host.control.setBorderWidth(borderWidth);
        QStringList heard;
        connect(&host.control, &MorphBorder::paintFailed, this,
                [&](MorphBorder::PaintError e, const QString& message) {
                    heard.append(QStringLiteral("failed %1 %2").arg(int(e)).arg(!message.isEmpty()));
                });
        connect(&host.control, &MorphBorder::PropertyChanged, this,
                [&](const QString& name) { heard.append(name); });
        const QImage before = host.window.image();
        if (property.isEmpty()) {
            host.control.resetTargetControlName();
        } else {
            QVERIFY(host.control.setProperty(property.toUtf8(), value));
        }
        // The order counts: the failure is heard first, then the change. The final 1 in the text
        // says that the message was not empty.
        QCOMPARE(heard, (QStringList{QStringLiteral("failed %1 1").arg(int(error)), "TargetControlName"}));
        QCOMPARE(host.control.lastError(), error);
        QVERIFY(!host.control.lastErrorString().isEmpty());
        // The failure must come before any drawing on the window; a half-painted border would show
        // up here.
        QCOMPARE(host.window.image(), before);
        // The explicit call keeps its typed error; a later paint that succeeds clears lastError.
        QVERIFY_THROWS_EXCEPTION(border::BorderError, host.control.DisplayBorder());
        // Takes away the cause of the overflow row; the next line takes away that of the label row
        // by naming a control with a surface. Only that name set paints, and so clears the error.
        host.control.setBorderWidth(3);
        host.control.setTargetControlName(QStringLiteral("picture1"));
        QCOMPARE(host.control.lastError(), MorphBorder::PaintError::NoError);
        QCOMPARE(host.control.lastErrorString(), QString());
    }

    // ReadProperties paints as a set does: a failure is reported, not thrown.
    void readPropertiesReportsAFailedPaint() {
        Host host;
        QSignalSpy failed(&host.control, &MorphBorder::paintFailed);
        const PropertyBag bag{{"targetcontrolname", "Label1"}};
        host.control.ReadProperties(bag);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(host.control.lastError(), MorphBorder::PaintError::NotASurface);
        // The name is kept although its paint failed, so writing the settings again would not lose
        // it.
        QCOMPARE(host.control.TargetControlName(), QStringLiteral("Label1"));
    }

    // What a form designer relies on: every setting is a full Qt property with a reset to its default.
    void qtProperties_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(qint32(-4)) << QVariant(qint32(10));
        QTest::newRow("Color1") << "Color1" << QVariant(quint32(0x8000000F)) << QVariant(quint32(0));
        QTest::newRow("Color2") << "Color2" << QVariant(quint32(0)) << QVariant(quint32(0xC0C0C0));
        QTest::newRow("MiddleOut") << "MiddleOut" << QVariant(false) << QVariant(true);
        QTest::newRow("TargetControlName")
            << "TargetControlName" << QVariant(QString("picture1")) << QVariant(QString());
    }
    void qtProperties() {
        QFETCH(QString, property);
        QFETCH(QVariant, other);
        QFETCH(QVariant, defaultValue);
        Host host;
        const QMetaObject* meta = host.control.metaObject();
        // An unknown name gives index -1 and with it an invalid QMetaProperty, whose isReadable is
        // false, so the next check catches it.
        const QMetaProperty p = meta->property(meta->indexOfProperty(property.toUtf8()));
        QVERIFY(p.isReadable() && p.isWritable() && p.isResettable());
        // All five properties share this one signal; listeners tell them apart by the name it
        // carries.
        QCOMPARE(p.notifySignal().name(), QByteArray("PropertyChanged"));
        QVERIFY(p.write(&host.control, other));
        // Read before the reset, so the final comparison covers both steps: the written value
        // arrived, and the reset then replaced it with the default.
        const QVariant changed = p.read(&host.control);
        QVERIFY(p.reset(&host.control));
        QCOMPARE((QVariantList{changed, p.read(&host.control)}), (QVariantList{other, defaultValue}));
    }

    void sizeFromContainerOrResize_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("shown");
        QTest::newRow("larger, hidden") << QSize(300, 200) << false;
        QTest::newRow("smaller, hidden") << QSize(10, 10) << false;
        QTest::newRow("larger, shown") << QSize(300, 200) << true;
        // Smaller in width only; the height of 90 is above 40, so both directions are corrected in
        // one call.
        QTest::newRow("smaller, shown") << QSize(3, 90) << true;
    }
    void sizeFromContainerOrResize() {
        QFETCH(QSize, requested);
        QFETCH(bool, shown);
        MorphBorder control;
        if (shown) {
            control.show();
            // Waits until the window system has shown the control, so that the resize acts on a
            // visible window.
            QVERIFY(QTest::qWaitForWindowExposed(&control));
        }
        control.resize(requested);
        // Its container decides its size; only the host notification sets it back.
        QCOMPARE(control.size(), requested);
        control.Resize();
        // The twips are checked on their own because they do not follow from the pixels by one
        // factor: 600 is 40 times 15, but 755 is 5 more than 50 times 15.
        QCOMPARE((QList<int>{control.width(), control.height(), control.widthTwips(), control.heightTwips()}),
                 (QList<int>{50, 40, 755, 600}));
    }

    void face_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        // The expected picture is nested frames on 50 by 40 pixels. Counted from the nearest edge,
        // 0 and 1 are dark, 2 and 3 bright, 5 dark again, and grey starts at 6. The last grey
        // pixel is therefore 49 - 6 = 43 across and 39 - 6 = 33 down.
        const QColor dark(0, 128, 0);
        const QColor bright(0, 255, 0);
        const QColor grey(192, 192, 192);
        QTest::newRow("corner") << QPoint(0, 0) << dark;
        QTest::newRow("edge band, inner row") << QPoint(20, 1) << dark;
        QTest::newRow("bright band") << QPoint(2, 2) << bright;
        QTest::newRow("bright band, right") << QPoint(46, 20) << bright;
        QTest::newRow("inner dark band") << QPoint(25, 5) << dark;
        QTest::newRow("inner dark band, bottom") << QPoint(25, 34) << dark;
        QTest::newRow("grey field, first pixel") << QPoint(6, 6) << grey;
        QTest::newRow("grey field, last pixel") << QPoint(43, 33) << grey;
        QTest::newRow("bottom-right corner") << QPoint(49, 39) << dark;
    }
    void face() {
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        MorphBorder control;
        // grab renders the widget without showing it. The image is in device pixels, so the size
        // and positions hold for a device pixel ratio of 1.
        const QImage face = control.grab().toImage();
        QCOMPARE(face.size(), QSize(50, 40));
        QCOMPARE(face.pixelColor(at), expected);
    }
};

// The control is a widget and needs the application object that this main creates. The moc include
// after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestBorderProperties)
#include "tst_border_properties.moc"
