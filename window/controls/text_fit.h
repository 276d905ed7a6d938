// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A caption that is longer than its control: wrapped where the control has room for more lines, and only
// where nothing else fits, a smaller size of its font.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QPaintDevice;
class QWidget;

namespace window::text_fit {

/// The smallest size a caption is made, in points (8 pixels at 96 logical dots per inch): still legible.
inline constexpr double kSmallestPoints = 6;

/// The font a caption is shown in, and whether its lines wrap at word boundaries.
struct Fit {
    QFont font;
    bool wrap = false;
    bool operator==(const Fit&) const = default;
};

/// The font of the largest size, from `specified` down in steps of one pixel (half a point for a font sized
/// in points) to kSmallestPoints, at which `fits` holds: `specified` itself whenever it fits, the smallest
/// size when none does. Nothing else of the font changes.
QFont largestFitting(const QFont& specified, const std::function<bool(const QFont&)>& fits);

/// Whether `text`, drawn with `font` and `flags` (alignment, Qt::TextShowMnemonic, Qt::TextWordWrap) in
/// `area`, stays inside it, measured on `device`'s font metrics.
bool fitsIn(const QString& text, const QFont& font, const QRectF& area, int flags,
            const QPaintDevice* device);

/// How `text` is shown in `area`: at `specified` on one line when it fits so, as it always does where it
/// fitted before; else at `specified` wrapped, when `mayWrap` and the area has room for its lines; else at
/// the largest smaller size at which it fits on one line or, when `mayWrap`, wrapped.
Fit fit(const QString& text, const QFont& specified, const QRectF& area, int flags, bool mayWrap,
        const QPaintDevice* device);

/// The last fit a control made, made again only when what it was made for changes: the text, the font, the
/// area, the flags or the scale of the screen the control is on.
class FitCache {
  public:
    const Fit& fit(const QString& text, const QFont& specified, const QRect& area, int flags,
                   const QWidget* widget);
    /// The form's own text of the control, which fits it as the form was designed: shown as specified,
    /// without measuring (a translation that reads the same included).
    void setDesignedText(const QString& text) { m_designed = text; }

  private:
    struct Key {
        QString text;
        QFont font;
        QRect area;
        int flags = 0;
        qreal ratio = 1;
        bool operator==(const Key&) const = default;
    };
    std::optional<std::pair<Key, Fit>> m_last;
    QString m_designed;
};

}  // namespace window::text_fit
