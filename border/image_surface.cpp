// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A ready-made drawing surface over a persistent QImage, for a host widget to embed and paint.
#include "border/image_surface.h"

#include <QPainter>
#include <QtMath>

namespace border {

ImageSurface::ImageSurface(QSize pixelSize, QRgb background, qreal devicePixelRatio)
    : m_size(pixelSize.expandedTo(QSize(0, 0))),
      m_background(background),
      m_ratio(devicePixelRatio),
      m_image(filledImage(m_size)) {}

QImage ImageSurface::filledImage(QSize pixelSize) const {
    QImage image(qCeil(pixelSize.width() * m_ratio), qCeil(pixelSize.height() * m_ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    image.fill(m_background);
    return image;
}

void ImageSurface::resize(QSize pixelSize) {
    m_size = pixelSize.expandedTo(QSize(0, 0));
    QImage image = filledImage(m_size);
    if (!image.isNull() && !m_image.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(image);
}

void ImageSurface::clear() {
    m_image.fill(m_background);
}

}  // namespace border
