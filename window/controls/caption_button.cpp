// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A push button whose caption, where it is longer than the button, wraps or is shown smaller.
#include "window/controls/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace window {
namespace {

// How the style lays a push button's caption out.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

}  // namespace

CaptionButton::CaptionButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QRect CaptionButton::captionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

const text_fit::Fit& CaptionButton::captionFit() const {
    return m_fit.fit(text(), font(), captionArea(), kCaptionFlags, this);
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    const text_fit::Fit& fit = captionFit();
    if (fit.font == font() && !fit.wrap) {
        QPushButton::paintEvent(event);
        return;
    }
    // The button as the style draws it without a caption, then the caption in its fitted font and lines.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    int flags = kCaptionFlags | (fit.wrap ? Qt::TextWordWrap : 0);
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
        flags |= Qt::TextHideMnemonic;
    }
    painter.setFont(fit.font);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace window
