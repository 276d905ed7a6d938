// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture box: a control that shows a picture on its background colour and is a drawing surface.
#include "window/controls/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace window {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_surface(this, Qt::white) {
    // It paints every pixel itself, so nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    m_surface.resize();
}

}  // namespace window
