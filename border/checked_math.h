// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// 32-bit and 16-bit integer arithmetic that raises OverflowError instead of wrapping.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <limits>

#include "border/border_error.h"

namespace border::checked {

inline qint32 add(qint32 a, qint32 b, const char* what) {
    qint32 r = 0;
    if (qAddOverflow(a, b, &r)) {
        throw OverflowError(QString::fromLatin1(what));
    }
    return r;
}

inline qint32 sub(qint32 a, qint32 b, const char* what) {
    qint32 r = 0;
    if (qSubOverflow(a, b, &r)) {
        throw OverflowError(QString::fromLatin1(what));
    }
    return r;
}

inline qint32 mul(qint32 a, qint32 b, const char* what) {
    qint32 r = 0;
    if (qMulOverflow(a, b, &r)) {
        throw OverflowError(QString::fromLatin1(what));
    }
    return r;
}

inline qint16 add16(qint16 a, qint16 b, const char* what) {
    const int r = int(a) + int(b);
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max()) {
        throw OverflowError(QString::fromLatin1(what));
    }
    return qint16(r);
}

/// The nearest 32-bit integer, ties to even (the default rounding mode), as every float-to-integer
/// conversion of the control is done.
inline qint32 roundToInt32(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw OverflowError(QString::fromLatin1(what));
    }
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0) {
        throw OverflowError(QString::fromLatin1(what));
    }
    return qint32(r);
}

}  // namespace border::checked
