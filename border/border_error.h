// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Typed errors raised by the border control and its drawing layer to whoever called the operation.
#pragma once

#include <QString>
#include <stdexcept>

namespace border {

/// Base of every error the border control raises. The control never catches its own errors: they reach the
/// caller of the public operation (DisplayBorder, a property set, ReadProperties); the control's own Qt event
/// handlers (resizeEvent, paintEvent) never let one escape.
class BorderError : public std::runtime_error {
  public:
    explicit BorderError(const QString& message);
    /// The message as a QString (what() holds the same text in UTF-8).
    QString message() const;
};

/// 32-bit integer arithmetic that does not fit: the sum of the target width and 1, BorderWidth + 1 or - 1,
/// w * w + h * h and w * h of a gradient strip, the placement of the right and bottom sides, a region offset,
/// a floating-point size that does not fit a 32-bit integer. Raised before anything is painted.
/// Thrown by MorphBorder::DisplayBorder (and so by the TargetControlName set and ReadProperties),
/// FillGradient, CreateSideRegion and the checked arithmetic helpers.
class OverflowError : public BorderError {
  public:
    explicit OverflowError(const QString& operation);
};

/// The control that DisplayBorder should paint on (the container itself, or the control whose Name matches
/// TargetControlName) is not a drawing surface, e.g. a label. Thrown by MorphBorder::DisplayBorder, before
/// anything is painted.
class NotASurfaceError : public BorderError {
  public:
    /// controlName is the matched control's Name, or empty when the container itself is no surface.
    explicit NotASurfaceError(const QString& controlName);
    QString controlName() const { return m_controlName; }

  private:
    QString m_controlName;
};

/// A stored value that cannot be converted to its property's type (for instance a number outside the 32-bit
/// range for BorderWidth). Thrown by MorphBorder::ReadProperties, which stops at that key: the properties
/// read before it keep their new values, the later ones keep what they held, and nothing is painted.
class PropertyConversionError : public BorderError {
  public:
    PropertyConversionError(const QString& key, const QString& reason);
    /// The key as the control reads it ("BorderWidth", ...).
    QString key() const { return m_key; }

  private:
    QString m_key;
};

}  // namespace border
