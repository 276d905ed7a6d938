// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Conversions of stored property values to the control's field types.
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace border {

/// To a 32-bit signed integer: whole numbers in range, other numbers to the nearest (ties to even), true as
/// -1, false as 0, numeric text likewise. Throws PropertyConversionError naming key otherwise.
qint32 convertToInt32(const QVariant& value, const QString& key);

/// To a boolean: a bool as it is, a number or numeric text true unless zero, "True" and "False" in any case.
/// Throws PropertyConversionError naming key otherwise.
bool convertToBoolean(const QVariant& value, const QString& key);

/// To a string: text as it is, a bool as "True" or "False", a number in its shortest form.
/// Throws PropertyConversionError naming key for anything else.
QString convertToString(const QVariant& value, const QString& key);

}  // namespace border
