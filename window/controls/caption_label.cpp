// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A label of plain text that, where its text is longer than the label, wraps it or shows it smaller.
#include "window/controls/caption_label.h"

#include <QPainter>
#include <QStyle>

namespace window {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

const text_fit::Fit& CaptionLabel::captionFit() const {
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    return m_fit.fit(text(), font(), contentsRect(), flags, this);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    const text_fit::Fit& fit = captionFit();
    if (fit.font == font() && (!fit.wrap || wordWrap())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fit.font);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (fit.wrap || wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace window
