// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <optional>
#include <vector>

#include "border/sized_surface.h"
#include "window/controls/picture.h"

class QPainter;
class QWidget;

namespace window {

/// Belongs to one widget, whose inner size is the surface's. While AutoRedraw is off the widget shows its
/// background colour and picture; turning AutoRedraw on makes a persistent image of them, which the border
/// control draws on and which the widget then shows instead. The image has the device pixels of the
/// widget's screen (twice as many each way at a ratio of 2).
///
/// A face of one colour (no picture) is kept as that colour plus what was drawn on it, not as a full image:
/// a window-sized image would hold megabytes of the one colour behind a frame a few pixels wide. The full
/// image is made only when someone asks for it (persistentImage(), image()) or when the face changes and
/// the surface must keep the old one; from then on it is kept. Either way the widget shows the same pixels.
class PersistentSurface final : public border::SizedSurface {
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
    /// Follows the widget's new size or device pixel ratio: what the surface held stays at the top-left.
    void resize();
    /// The persistent image, made now from what was drawn if it is not kept as a full image; null until
    /// AutoRedraw is first turned on or the image first asked for.
    const QImage& image();
    /// Whether the surface keeps a full image (rather than its face's colour and what was drawn on it).
    bool holdsFullImage() const { return !m_image.isNull(); }
    /// How many drawn pieces the surface keeps over its face; none while it keeps a full image.
    int drawnPieces() const { return m_drawing ? int(m_drawing->pieces.size()) : 0; }
    /// Device pixels per pixel of what the surface holds; 1 while it holds nothing.
    qreal heldRatio() const;

    QImage* persistentImage() override;
    qreal devicePixelRatio() const override;
    bool hasPixels() override;
    void copyThrough(const QImage& pixels, const QRegion& region, const QRect& area) override;

  protected:
    QSize innerSize() const override;
    void autoRedrawChanged() override;

  private:
    /// Pixels drawn on the face: `pixels` from its top-left corner at `at`, where `region` allows.
    struct Piece {
        QImage pixels;
        QRegion region;
        QPoint at;
    };
    /// A persistent image of one colour with pieces drawn on it, later pieces over earlier ones; sizes and
    /// places in the image's device pixels.
    struct Drawing {
        QColor face;
        QSize size;
        qreal ratio = 1;
        std::vector<Piece> pieces;
    };

    QSize deviceSize(qreal ratio) const;
    /// Makes the persistent pixels if there are none yet and follows the widget's size and ratio.
    void makeSurface();
    void makeImage();
    /// Turns the drawing into the full image it stands for.
    void makeImageFromDrawing();
    /// The drawing's device rows [top, top + height) into `rows`, a full-width image of that height.
    void composeRows(QImage& rows, int top) const;
    void paintFace(QPainter& painter, const QRect& area) const;

    QWidget* m_owner;
    QColor m_background;
    PictureRef m_picture;
    QImage m_image;
    std::optional<Drawing> m_drawing;
};

}  // namespace window
