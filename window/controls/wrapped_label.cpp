// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A word-wrapped label whose lines stand a set distance apart, whatever font stands in for its typeface.
#include "window/controls/wrapped_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "window/controls/text_fit.h"

namespace window {
namespace {

// Breaks the text into lines of `width`, each `pitch` below the one before, its glyphs centred in the line.
void layOut(QTextLayout& layout, qreal width, qreal pitch, Qt::Alignment alignment) {
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top + (pitch - line.height()) / 2));
        top += pitch;
    }
    layout.endLayout();
}

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void WrappedLabel::setLinePitch(qreal pixels) {
    m_linePitch = pixels;
    updateGeometry();
    update();
}

qreal WrappedLabel::linePitch() const {
    return m_linePitch > 0 ? m_linePitch : QFontMetricsF(font(), this).lineSpacing();
}

qreal WrappedLabel::textHeight(qreal width) const {
    QTextLayout layout(text(), font(), const_cast<WrappedLabel*>(this));
    layOut(layout, width, linePitch(), alignment());
    return layout.lineCount() * linePitch();
}

int WrappedLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    return qCeil(textHeight(width - margins.left() - margins.right())) + margins.top() + margins.bottom();
}

QSize WrappedLabel::sizeHint() const {
    const int width = QLabel::sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const {
    return sizeHint();
}

// Whether the text wrapped at `area`'s width in `font` keeps within it, its lines closed up to the font's own
// spacing, or to their own height where glyphs of a font standing in for some characters make them taller.
bool WrappedLabel::fitsAt(const QFont& font, const QRectF& area) const {
    QTextLayout layout(text(), font, const_cast<WrappedLabel*>(this));
    const qreal spacing = QFontMetricsF(font, const_cast<WrappedLabel*>(this)).lineSpacing();
    layOut(layout, area.width(), spacing, alignment());
    qreal height = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.naturalTextWidth() > area.width()) {
            return false;
        }
        height += std::max(spacing, line.height());
    }
    return height <= area.height();
}

QFont WrappedLabel::captionFont() const {
    const QRectF area = contentsRect();
    if (fitsAt(font(), area)) {
        return font();
    }
    return text_fit::largestFitting(font(), [&](const QFont& font) { return fitsAt(font, area); });
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    // A text too long for the label even with its lines closed up (a translation's) is shown smaller, its
    // lines as far apart for their size.
    const QFont shown = captionFont();
    qreal pitch = linePitch();
    if (shown != font()) {
        pitch *= shown.pixelSize() > 0 && font().pixelSize() > 0
                     ? qreal(shown.pixelSize()) / font().pixelSize()
                     : shown.pointSizeF() / font().pointSizeF();
    }
    QTextLayout layout(text(), shown, this);
    layOut(layout, area.width(), pitch, alignment());
    // Lines that would run past the bottom close up, down to the font's own spacing, so that no text is cut.
    const qreal fitting = area.height() / qreal(std::max(1, layout.lineCount()));
    if (fitting < pitch) {
        pitch = std::max(fitting, QFontMetricsF(shown, this).lineSpacing());
        layOut(layout, area.width(), pitch, alignment());
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter) {
        top += (area.height() - layout.lineCount() * pitch) / 2;
    } else if (alignment() & Qt::AlignBottom) {
        top += area.height() - layout.lineCount() * pitch;
    }
    layout.draw(&painter, QPointF(area.left(), top));
}

}  // namespace window
