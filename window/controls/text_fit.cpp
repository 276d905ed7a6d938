// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A caption that is longer than its control: wrapped where the control has room for more lines, and only
// where nothing else fits, a smaller size of its font.
#include "window/controls/text_fit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QWidget>
#include <QtMath>
#include <algorithm>

namespace window::text_fit {
namespace {

// Makes `font` one step smaller; false, leaving it, at the smallest legible size.
bool stepDown(QFont& font) {
    if (font.pixelSize() > 0) {
        const int smallest = qCeil(kSmallestPoints * 96.0 / 72.0);
        if (font.pixelSize() <= smallest) {
            return false;
        }
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() <= kSmallestPoints) {
        return false;
    }
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
    return true;
}

}  // namespace

QFont largestFitting(const QFont& specified, const std::function<bool(const QFont&)>& fits) {
    QFont font = specified;
    while (!fits(font)) {
        if (!stepDown(font)) {
            break;
        }
    }
    return font;
}

bool fitsIn(const QString& text, const QFont& font, const QRectF& area, int flags,
            const QPaintDevice* device) {
    // QFontMetricsF takes a non-const device, which it only reads.
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device));
    return area.contains(metrics.boundingRect(area, flags, text));
}

Fit fit(const QString& text, const QFont& specified, const QRectF& area, int flags, bool mayWrap,
        const QPaintDevice* device) {
    const int oneLine = flags & ~int(Qt::TextWordWrap);
    if (fitsIn(text, specified, area, oneLine, device)) {
        return {specified, false};
    }
    const int wrapped = oneLine | Qt::TextWordWrap;
    if (mayWrap && fitsIn(text, specified, area, wrapped, device)) {
        return {specified, true};
    }
    Fit result;
    result.font = largestFitting(specified, [&](const QFont& font) {
        return fitsIn(text, font, area, oneLine, device) ||
               (mayWrap && fitsIn(text, font, area, wrapped, device));
    });
    result.wrap = mayWrap && !fitsIn(text, result.font, area, oneLine, device);
    return result;
}

const Fit& FitCache::fit(const QString& text, const QFont& specified, const QRect& area, int flags,
                         const QWidget* widget) {
    Key key{text, specified, area, flags, widget->devicePixelRatioF()};
    if (!m_last || m_last->first != key) {
        Fit made = !m_designed.isNull() && text == m_designed
                       ? Fit{specified, false}
                       : text_fit::fit(text, specified, area, flags, true, widget);
        m_last.emplace(std::move(key), std::move(made));
    }
    return m_last->second;
}

}  // namespace window::text_fit
