// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Typed errors of the border control.
#include "border/border_error.h"

namespace border {

// Composes each error's text in its constructor and stores it once, as UTF-8 inside
// std::runtime_error, from which message() decodes it again.
BorderError::BorderError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString BorderError::message() const {
    return QString::fromUtf8(what());
}

OverflowError::OverflowError(const QString& operation)
    : BorderError(QStringLiteral("overflow in %1").arg(operation)) {}

// An empty name stands for the container itself, so the text then quotes no control.
NotASurfaceError::NotASurfaceError(const QString& controlName)
    : BorderError(controlName.isEmpty()
                      ? QStringLiteral("the container is not a drawing surface")
                      : QStringLiteral("control \"%1\" is not a drawing surface").arg(controlName)),
      m_controlName(controlName) {}

// The two-argument arg() fills both places in one pass, so a "%2" inside key stays literal text.
PropertyConversionError::PropertyConversionError(const QString& key, const QString& reason)
    : BorderError(QStringLiteral("stored value of \"%1\" cannot be converted: %2").arg(key, reason)),
      m_key(key) {}

}  // namespace border
