// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#include "window/persistent_surface.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>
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

namespace {

constexpr double kStripPixels = 16383;

}  // namespace

void PersistentSurface::paint(QPainter& painter, const QRect& exposed) const {
    if (m_autoRedraw && !m_image.isNull()) {
        // The image holds device pixels: the exposed part of it is taken at the image's own ratio.
        const qreal ratio = m_image.devicePixelRatio();
        // In strips of fewer than 16384 device pixels: Qt hands a larger image to a pool of threads, eight of
        // them started for the window's first paint, more than the copy itself costs.
        const int rows = std::max(1, int(kStripPixels / std::max(1.0, exposed.width() * ratio * ratio)));
        for (int top = exposed.top(); top <= exposed.bottom(); top += rows) {
            const QRect strip(exposed.left(), top, exposed.width(),
                              std::min(rows, exposed.bottom() + 1 - top));
            painter.drawImage(
                QRectF(strip), m_image,
                QRectF(strip.x() * ratio, strip.y() * ratio, strip.width() * ratio, strip.height() * ratio));
        }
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
