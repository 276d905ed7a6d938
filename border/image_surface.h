// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A ready-made drawing surface over a persistent QImage, for a host widget to embed and paint.
#pragma once

#include <QImage>
#include <QSize>

#include "border/sized_surface.h"

namespace border {

/// The persistent image is Format_RGB32, of the surface's inner size in pixels times its device pixel
/// ratio each way. A host widget embeds one and, when autoRedraw() is on, draws image() at its top-left
/// corner in its paintEvent (the image carries the ratio, so QPainter::drawImage shows it at the inner
/// size).
class ImageSurface final : public SizedSurface {
  public:
    /// A surface of pixelSize filled with background, AutoRedraw off and ScaleMode 1 (twips), as a new
    /// window. devicePixelRatio > 0.
    explicit ImageSurface(QSize pixelSize = QSize(), QRgb background = qRgb(255, 255, 255),
                          qreal devicePixelRatio = 1.0);

    /// Changes the inner size; what the image held stays at the top-left, new area takes the background.
    void resize(QSize pixelSize);
    /// The inner size in pixels.
    QSize size() const { return m_size; }
    /// Fills the whole image with the background.
    void clear();
    QRgb background() const { return m_background; }
    void setBackground(QRgb background) { m_background = background; }
    /// The persistent image, for the host's paintEvent and for inspection.
    const QImage& image() const { return m_image; }

    QImage* persistentImage() override { return &m_image; }
    qreal devicePixelRatio() const override { return m_ratio; }

  protected:
    QSize innerSize() const override { return m_size; }

  private:
    QImage filledImage(QSize pixelSize) const;

    QSize m_size;
    QRgb m_background;
    qreal m_ratio;
    QImage m_image;
};

}  // namespace border
