// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "border/border_host.h"
#include "window/picture.h"

class QPainter;
class QWidget;

namespace window {

/// Belongs to one widget, whose inner size is the surface's. While AutoRedraw is off the widget shows its
/// background colour and picture; turning AutoRedraw on makes a persistent image of them, which the border
/// control draws on and which the widget then shows instead. The image has the device pixels of the
/// widget's screen (twice as many each way at a ratio of 2) and is made when first needed, so a surface
/// nothing draws on costs nothing.
class PersistentSurface final : public border::DrawingSurface {
  public:
    PersistentSurface(QWidget* owner, QColor background);
    ~PersistentSurface() override;
    PersistentSurface(const PersistentSurface&) = delete;
    PersistentSurface& operator=(const PersistentSurface&) = delete;

    void setBackground(QColor background);
    QColor background() const { return m_background; }
    /// The picture shown at the top-left corner over the background.
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return m_picture; }

    /// Paints what the widget shows in the exposed rectangle.
    void paint(QPainter& painter, const QRect& exposed) const;
    /// Follows the widget's new size or device pixel ratio: what the image held stays at the top-left.
    void resize();
    /// The persistent image; null until AutoRedraw is first turned on or the image first asked for.
    const QImage& image() const { return m_image; }

    void setAutoRedraw(bool on) override;
    bool autoRedraw() const override { return m_autoRedraw; }
    void setScaleMode(int mode) override { m_scaleMode = mode; }
    int scaleMode() const override { return m_scaleMode; }
    double scaleWidth() const override;
    double scaleHeight() const override;
    QImage* persistentImage() override;
    qreal devicePixelRatio() const override;

  private:
    void makeImage();
    void paintFace(QPainter& painter, const QRect& area) const;

    QWidget* m_owner;
    QColor m_background;
    PictureRef m_picture;
    QImage m_image;
    bool m_autoRedraw = false;
    int m_scaleMode = 1;
};

}  // namespace window
