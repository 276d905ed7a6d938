// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A ready-made drawing surface over a persistent QImage, for a host widget to embed and paint.
#pragma once

#include <QImage>
#include <QSize>

#include "border/border_host.h"

namespace border {

/// The persistent image is Format_RGB32, its size the surface's inner size in pixels. A host widget embeds
/// one and, when autoRedraw() is on, draws image() at its top-left corner in its paintEvent. The drawing
/// context behind hdc() is created through the drawing layer when the surface is built and released by its
/// destructor; it stays valid across resize(). At 96 dots per inch 15 twips make one pixel.
class ImageSurface final : public DrawingSurface {
  public:
    /// A surface of pixelSize filled with background, AutoRedraw off and ScaleMode 1 (twips), as a new
    /// window.
    explicit ImageSurface(QSize pixelSize = QSize(), QRgb background = qRgb(255, 255, 255));
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    /// Changes the inner size; what the image held stays at the top-left, new area takes the background.
    void resize(QSize pixelSize);
    QSize size() const { return m_image.size(); }
    /// Fills the whole image with the background.
    void clear();
    QRgb background() const { return m_background; }
    void setBackground(QRgb background) { m_background = background; }
    /// The persistent image, for the host's paintEvent and for inspection.
    const QImage& image() const { return m_image; }

    void setAutoRedraw(bool on) override { m_autoRedraw = on; }
    bool autoRedraw() const override { return m_autoRedraw; }
    void setScaleMode(int mode) override { m_scaleMode = mode; }
    int scaleMode() const override { return m_scaleMode; }
    double scaleWidth() const override;
    double scaleHeight() const override;
    quint32 hdc() override { return m_hdc; }

  private:
    double twipsPerUnit(bool horizontal) const;

    QImage m_image;
    QRgb m_background;
    bool m_autoRedraw = false;
    int m_scaleMode = 1;
    quint32 m_hdc = 0;
};

}  // namespace border
