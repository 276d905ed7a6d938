// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A small host for the border control: surfaces with a persistent image and a container of named controls.
#include "test_host.h"

#include <QPainter>
#include <QResizeEvent>

#include "border/band_surface.h"

namespace testhost {

SurfaceWidget::SurfaceWidget(QSize size, QRgb background, QWidget* parent)
    : QWidget(parent), m_surface(size, background) {
    resize(size);
}

void SurfaceWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(m_surface.background()));
    if (m_surface.autoRedraw()) {
        painter.drawImage(0, 0, m_surface.image());
    }
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_surface.resize(event->size());
}

ReportedSizeSurface::ReportedSizeSurface(double scaleWidth, double scaleHeight, QSize realSize)
    : m_image(realSize), m_scaleWidth(scaleWidth), m_scaleHeight(scaleHeight) {}

void PieceSurface::copyThrough(const QImage& pixels, const QRegion& region, const QRect& area) {
    m_pieces.push_back({pixels, region, area});
}

QImage PieceSurface::composed() const {
    QImage image(m_size, QImage::Format_RGB32);
    image.fill(m_background);
    for (const Piece& piece : m_pieces) {
        border::copyPixelsThrough(piece.pixels, piece.region, image, piece.area);
    }
    return image;
}

}  // namespace testhost
