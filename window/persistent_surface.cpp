// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#include "window/persistent_surface.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <utility>

#include "border/twips.h"

namespace window {

PersistentSurface::PersistentSurface(QWidget* owner, QColor background)
    : m_owner(owner), m_background(background) {}

PersistentSurface::~PersistentSurface() = default;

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
        // The image holds device pixels: the exposed part of it is taken at the image's own ratio.
        const qreal ratio = m_image.devicePixelRatio();
        painter.drawImage(QRectF(exposed), m_image,
                          QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                                 exposed.height() * ratio));
        return;
    }
    paintFace(painter, exposed);
}

qreal PersistentSurface::devicePixelRatio() const {
    return m_owner->devicePixelRatioF();
}

void PersistentSurface::makeImage() {
    const qreal ratio = devicePixelRatio();
    const QSize size(qCeil(m_owner->width() * ratio), qCeil(m_owner->height() * ratio));
    if (!m_image.isNull() && m_image.size() == size && m_image.devicePixelRatio() == ratio) {
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (!image.isNull()) {
        QPainter painter(&image);
        paintFace(painter, QRect(QPoint(0, 0), m_owner->size()));
        if (!m_image.isNull()) {
            painter.drawImage(0, 0, m_image);
        }
    }
    m_image = std::move(image);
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

QImage* PersistentSurface::persistentImage() {
    makeImage();
    return &m_image;
}

double PersistentSurface::scaleWidth() const {
    return border::pixelsInScaleUnits(m_owner->width(), m_scaleMode, true);
}

double PersistentSurface::scaleHeight() const {
    return border::pixelsInScaleUnits(m_owner->height(), m_scaleMode, false);
}

}  // namespace window
