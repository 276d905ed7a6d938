// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The ring that marks where the keyboard's focus is: the board's focus cell, or a button.
#include "window/controls/focus_ring.h"

#include <QPainter>

namespace window {
namespace {

// From the control's edge inwards: its own two-pixel border, then white, black and white again.
constexpr int kCellBorder = 2;
constexpr int kLine = 1;
constexpr int kBand = 3;
static_assert(kCellBorder + 2 * kLine + kBand == FocusRing::kDepth);

// The outline of `r` a band `width` wide, drawn inwards, as four filled strips.
void outline(QPainter& painter, const QRect& r, int width, const QColor& colour) {
    painter.fillRect(r.left(), r.top(), r.width(), width, colour);
    painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
    painter.fillRect(r.left(), r.top() + width, width, r.height() - 2 * width, colour);
    painter.fillRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width, colour);
}

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::showOn(const QWidget* target) {
    setGeometry(target->geometry());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, rect());
}

void FocusRing::draw(QPainter& painter, const QRect& control) {
    QRect r = control.adjusted(kCellBorder, kCellBorder, -kCellBorder, -kCellBorder);
    if (r.width() <= 2 * (2 * kLine + kBand) || r.height() <= 2 * (2 * kLine + kBand)) {
        return;
    }
    outline(painter, r, kLine, Qt::white);
    r.adjust(kLine, kLine, -kLine, -kLine);
    outline(painter, r, kBand, Qt::black);
    r.adjust(kBand, kBand, -kBand, -kBand);
    outline(painter, r, kLine, Qt::white);
}

}  // namespace window
