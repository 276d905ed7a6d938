// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Conversions of stored property values to the control's field types.
#include "border/property_conversion.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

#include "border/border_error.h"

namespace border {
namespace {

// The value as a number when it is one (or numeric text); bools count as -1 and 0.
std::optional<double> asNumber(const QVariant& value, bool* exact, qint64* whole) {
    *exact = false;
    // When exact is set, whole holds the value and callers must use it: the returned double may be
    // rounded beyond 2^53. Otherwise whole is not written and only the double counts.
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            *exact = true;
            *whole = value.toBool() ? -1 : 0;
            return double(*whole);
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            *exact = true;
            *whole = value.toLongLong();
            return double(*whole);
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong v = value.toULongLong();
            // Too large for whole, so only the double is given; convertToInt32 then rejects it by
            // its range check.
            if (v > qulonglong(std::numeric_limits<qint64>::max())) {
                return double(v);
            }
            *exact = true;
            *whole = qint64(v);
            return double(*whole);
        }
        case QMetaType::Float:
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString: {
            const QString text = value.toString().trimmed();
            bool ok = false;
            // Whole numbers are tried first so that long ones keep every digit: "9007199254740993"
            // would lose its last digit as a double.
            const qint64 asWhole = text.toLongLong(&ok);
            if (ok) {
                *exact = true;
                *whole = asWhole;
                return double(asWhole);
            }
            // The C locale fixes the decimal point as a dot, so "2.5" reads the same under any
            // user locale. Blank text fails both attempts.
            const double asReal = QLocale::c().toDouble(text, &ok);
            if (ok) {
                return asReal;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

qint32 convertToInt32(const QVariant& value, const QString& key) {
    bool exact = false;
    qint64 whole = 0;
    const std::optional<double> number = asNumber(value, &exact, &whole);
    if (!number) {
        throw PropertyConversionError(key, QStringLiteral("not a number"));
    }
    if (!exact) {
        // Must come before the range test: NaN compares false with both bounds and would reach the
        // cast.
        if (!std::isfinite(*number)) {
            throw PropertyConversionError(key, QStringLiteral("not a finite number"));
        }
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
        // rounding, so 2147483647.4 is accepted and 2147483647.5, which rounds up, is not.
        const double rounded = std::nearbyint(*number);
        if (rounded < -2147483648.0 || rounded > 2147483647.0) {
            throw PropertyConversionError(key, QStringLiteral("outside the 32-bit range"));
        }
        return qint32(rounded);
    }
    // Compared in 64 bits, before narrowing could wrap the value.
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max()) {
        throw PropertyConversionError(key, QStringLiteral("outside the 32-bit range"));
    }
    return qint32(whole);
}

bool convertToBoolean(const QVariant& value, const QString& key) {
    if (value.metaType().id() == QMetaType::Bool) {
        return value.toBool();
    }
    // The two words are tested here because asNumber takes them for non-numeric; any other text
    // goes on to be read as a number.
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    bool exact = false;
    qint64 whole = 0;
    const std::optional<double> number = asNumber(value, &exact, &whole);
    // NaN differs from 0.0 and would otherwise count as true.
    if (!number || std::isnan(*number)) {
        throw PropertyConversionError(key, QStringLiteral("not a boolean"));
    }
    // Nothing is rounded here: 0.4 is true, although convertToInt32 makes it 0.
    return exact ? whole != 0 : *number != 0.0;
}

QString convertToString(const QVariant& value, const QString& key) {
    // Text is returned untrimmed, and bools are caught before asNumber would turn true into "-1".
    switch (value.metaType().id()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            break;
    }
    bool exact = false;
    qint64 whole = 0;
    const std::optional<double> number = asNumber(value, &exact, &whole);
    if (!number) {
        throw PropertyConversionError(key, QStringLiteral("not text"));
    }
    // Whole numbers print every digit; others get at most 15 significant digits, so 0.1 + 0.2
    // gives "0.3".
    return exact ? QString::number(whole) : QString::number(*number, 'g', 15);
}

}  // namespace border
