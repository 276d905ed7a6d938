// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#include "window/persistent_surface.h"

#include <QPainter>
#include <QWidget>
#include <utility>

#include "border/gdi.h"
#include "window/twips.h"

namespace window {

PersistentSurface::PersistentSurface(QWidget* owner, QColor background)
    : m_owner(owner), m_background(background) {}

PersistentSurface::~PersistentSurface() {
    releaseContext();
}

void PersistentSurface::setBackground(QColor background) {
    m_background = background;
    m_owner->update();
}

void PersistentSurface::setPicture(PictureRef picture) {
    m_picture = std::move(picture);
    m_owner->update();
}

void PersistentSurface::paintFace(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, m_background);
    if (m_picture) {
        m_picture->draw(painter, QPoint(0, 0));
    }
}

void PersistentSurface::paint(QPainter& painter, const QRect& exposed) const {
    if (m_autoRedraw && !m_image.isNull()) {
        painter.drawImage(exposed.topLeft(), m_image, exposed);
        return;
    }
    paintFace(painter, exposed);
}

void PersistentSurface::makeImage() {
    const QSize size = m_owner->size();
    if (!m_image.isNull() && m_image.size() == size) {
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintFace(painter, image.rect());
        if (!m_image.isNull()) {
            painter.drawImage(0, 0, m_image);
        }
    }
    // The drawing layer keeps a pointer to the image, so its context is renewed with it.
    releaseContext();
    m_image = std::move(image);
    m_hdc = border::gdi::CreateImageDC(&m_image);
}

void PersistentSurface::releaseContext() {
    if (m_hdc != 0) {
        border::gdi::DeleteDC(m_hdc);
        m_hdc = 0;
    }
}

void PersistentSurface::resize() {
    if (!m_image.isNull()) {
        makeImage();
    }
}

void PersistentSurface::setAutoRedraw(bool on) {
    if (on == m_autoRedraw) {
        return;
    }
    m_autoRedraw = on;
    if (on) {
        makeImage();
    }
    m_owner->update();
}

quint32 PersistentSurface::hdc() {
    makeImage();
    return m_hdc;
}

double PersistentSurface::twipsPerUnit(bool horizontal) const {
    switch (m_scaleMode) {
        case 2:  // points
            return 20.0;
        case 3:  // pixels
            return kTwipsPerPixel;
        case 4:  // characters: 120 twips across, 240 down
            return horizontal ? 120.0 : 240.0;
        case 5:  // inches
            return 1440.0;
        case 6:  // millimetres
            return 1440.0 / 25.4;
        case 7:  // centimetres
            return 1440.0 / 2.54;
        default:  // twips
            return 1.0;
    }
}

double PersistentSurface::scaleWidth() const {
    return m_owner->width() * double(kTwipsPerPixel) / twipsPerUnit(true);
}

double PersistentSurface::scaleHeight() const {
    return m_owner->height() * double(kTwipsPerPixel) / twipsPerUnit(false);
}

}  // namespace window
