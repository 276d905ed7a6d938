// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// libFuzzer target: any stored settings (keys in any case, values of any type and size) into
// ReadProperties. Only the control's typed errors may come out; a conversion error must name the first key
// whose value does not convert, with the keys before it applied and the rest as they were; and what was
// read must survive WriteProperties and a second ReadProperties unchanged.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "border/border_error.h"
#include "border/border_host.h"
#include "border/image_surface.h"
#include "border/morph_border.h"
#include "border/property_bag.h"

namespace {

const char* const kKeys[5] = {"BorderWidth", "Color1", "Color2", "MiddleOut", "TargetControlName"};

class Host final : public border::BorderContainer {
  public:
    border::ImageSurface own{QSize(16, 12)};
    border::DrawingSurface* surface() override { return &own; }
    int controlCount() const override { return 1; }
    QString controlName(int) const override { return QStringLiteral("Label1"); }
    border::DrawingSurface* controlSurface(int) override { return nullptr; }
};

struct Fields {
    qint32 borderWidth;
    quint32 color1;
    quint32 color2;
    bool middleOut;
    QString targetName;
};

Fields fieldsOf(const MorphBorder& c) {
    return {c.BorderWidth(), c.Color1(), c.Color2(), c.MiddleOut(), c.TargetControlName()};
}

bool sameField(const Fields& x, const Fields& y, int field) {
    switch (field) {
        case 0:
            return x.borderWidth == y.borderWidth;
        case 1:
            return x.color1 == y.color1;
        case 2:
            return x.color2 == y.color2;
        case 3:
            return x.middleOut == y.middleOut;
        default:
            return x.targetName == y.targetName;
    }
}

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "ReadProperties: %s\n", what);
    std::abort();
}

// Reads, catching only the control's own errors; returns the key of a conversion error, if any.
std::optional<QString> read(MorphBorder& control, border::PropertyBag& bag) {
    try {
        control.ReadProperties(bag);
    } catch (const border::PropertyConversionError& error) {
        return error.key();
    } catch (const border::BorderError&) {
        // DisplayBorder's own errors (not a surface, overflow) come after every key was read.
    }
    return std::nullopt;
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T>
    T take() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) {
            b = byte();
        }
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

QVariant value(Input& in) {
    switch (in.byte() % 12) {
        case 0:
            return QVariant(in.take<qint32>());
        case 1:
            return QVariant::fromValue(in.take<qint64>());
        case 2:
            return QVariant::fromValue(in.take<quint32>());
        case 3:
            return QVariant::fromValue(in.take<quint64>());
        case 4:
            return QVariant(in.take<double>());
        case 5:
            return QVariant(in.take<float>());
        case 6:
            return QVariant(in.byte() % 2 == 1);
        case 7:
            return QVariant::fromValue(in.take<qint16>());
        case 8: {
            QByteArray text;
            for (int n = in.byte() % 24; n > 0; --n) {
                text.append(char(in.byte()));
            }
            return QVariant(QString::fromUtf8(text));
        }
        case 9:
            return QVariant();
        case 10:
            return QVariant(QByteArray(1 + in.byte() % 4, '7'));
        default:
            return QVariant(QString::number(in.take<qint32>()));
    }
}

QString key(Input& in) {
    const std::uint8_t which = in.byte() % 8;
    QString name = which < 5    ? QString::fromLatin1(kKeys[which])
                   : which == 5 ? QStringLiteral("_extentx")
                   : which == 6 ? QStringLiteral("_extenty")
                                : QStringLiteral("Other");
    const std::uint8_t mask = in.byte();
    for (qsizetype i = 0; i < name.size(); ++i) {
        name[i] = (mask >> (i % 8)) & 1 ? name[i].toUpper() : name[i].toLower();
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    border::PropertyBag bag;
    for (int entries = 0; entries < 12 && !in.empty(); ++entries) {
        const QString k = key(in);
        bag.set(k, value(in));
    }
    Host host;
    MorphBorder control;
    control.setContainer(&host);
    control.setBorderWidth(3);
    control.setColor1(0x123456);
    control.setColor2(0x80000005u);
    control.setMiddleOut(false);
    control.setTargetControlName(QStringLiteral("nowhere"));
    const Fields old = fieldsOf(control);

    const std::optional<QString> failedKey = read(control, bag);
    const Fields seen = fieldsOf(control);
    int failedField = 5;
    if (failedKey) {
        failedField = -1;
        for (int field = 0; field < 5; ++field) {
            if (*failedKey == QLatin1String(kKeys[field])) {
                failedField = field;
            }
        }
        if (failedField < 0) {
            fault("a conversion error names no key of the control");
        }
    }
    // Each key on its own must convert as it did together: the keys before the failing one converted,
    // the failing one does not, and the fields from it on are left as they were.
    for (int field = 0; field < 5; ++field) {
        if (field >= failedField) {
            if (!sameField(seen, old, field)) {
                fault("a field at or after the failing key changed");
            }
            continue;
        }
        border::PropertyBag alone;
        if (bag.contains(QLatin1String(kKeys[field]))) {
            alone.set(QLatin1String(kKeys[field]), bag.value(QLatin1String(kKeys[field])));
        }
        MorphBorder single;
        if (read(single, alone)) {
            fault("a key converted together with others but not on its own");
        }
        if (!sameField(fieldsOf(single), seen, field)) {
            fault("a key converted to another value together with others");
        }
    }
    if (failedKey) {
        border::PropertyBag alone;
        alone.set(*failedKey, bag.value(*failedKey));
        MorphBorder single;
        if (read(single, alone) != failedKey) {
            fault("the failing key converts on its own");
        }
        return 0;
    }
    // What was read is written and read back unchanged, next to the host's entries.
    const QVariant extent = bag.value(QStringLiteral("_extentx"));
    control.WriteProperties(bag);
    const QVariant extentAfter = bag.value(QStringLiteral("_EXTENTX"));
    // The same stored value: NaN compares unequal to itself, so its text stands in for it.
    if (extentAfter.metaType() != extent.metaType() ||
        (extentAfter != extent && extentAfter.toString() != extent.toString())) {
        fault("WriteProperties touched the host's extent");
    }
    MorphBorder copy;
    if (read(copy, bag)) {
        fault("a written store does not read back");
    }
    for (int field = 0; field < 5; ++field) {
        if (!sameField(fieldsOf(copy), seen, field)) {
            fault("a written store reads back other values");
        }
    }
    return 0;
}
