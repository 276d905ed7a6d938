// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the border control needs from whoever hosts it: a container of named controls and drawing surfaces.
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

class QImage;
class QRegion;

namespace border {

/// A surface the control can paint on: a window or a picture-box-like control with a persistent image.
class DrawingSurface {
  public:
    virtual ~DrawingSurface();

    /// On: the surface keeps a persistent image and shows it whenever it is painted on screen.
    virtual void setAutoRedraw(bool on) = 0;
    virtual bool autoRedraw() const = 0;
    /// The unit of scaleWidth and scaleHeight: 1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
    /// 6 millimetres, 7 centimetres (border::twipsPerScaleUnit).
    virtual void setScaleMode(int mode) = 0;
    virtual int scaleMode() const = 0;
    /// The inner size in scaleMode units.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    /// The persistent image drawing goes to, of QImage::Format_RGB32: devicePixelRatio() of its pixels make
    /// one pixel of the inner size each way. nullptr when the surface has none. The surface owns it; the
    /// pointer is good until the surface next changes its size or its ratio, and callers take it anew for
    /// every paint.
    virtual QImage* persistentImage() = 0;
    /// Device pixels per pixel of the inner size: 1 on an ordinary screen, 2 on one that doubles every
    /// length. The control paints its frame at that resolution.
    virtual qreal devicePixelRatio() const { return 1.0; }

    /// Whether the persistent image has pixels to draw on (one of no pixel either way has none). The control
    /// asks this before it draws. The default looks at persistentImage(); a surface that keeps its pixels in
    /// another form answers without making the image.
    virtual bool hasPixels();
    /// Replaces the persistent image's pixels over area, only where region allows (both in the image's device
    /// pixels), by those of `pixels` from its top-left corner; area is cut to the size of `pixels` and to the
    /// image. This is how the control draws its frame. The default copies into persistentImage(). A surface
    /// may keep what is drawn in another form instead, for example only the drawn parts over a face of one
    /// colour, as long as it shows, and gives from persistentImage() when asked, the very pixels the default
    /// would have made.
    virtual void copyThrough(const QImage& pixels, const QRegion& region, const QRect& area);

  protected:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = default;
    DrawingSurface& operator=(const DrawingSurface&) = default;
};

/// The window that holds the control: possibly a surface itself, and its controls in stored order.
class BorderContainer {
  public:
    virtual ~BorderContainer();

    /// The container's own surface; nullptr when the container is not one.
    virtual DrawingSurface* surface() = 0;
    /// Number of controls; 0 <= index < controlCount() below.
    virtual int controlCount() const = 0;
    /// The Name of control index (the elements of a control array share one).
    virtual QString controlName(int index) const = 0;
    /// The surface of control index; nullptr when the control is not a surface (a label, an image).
    virtual DrawingSurface* controlSurface(int index) = 0;

  protected:
    BorderContainer() = default;
    BorderContainer(const BorderContainer&) = default;
    BorderContainer& operator=(const BorderContainer&) = default;
};

}  // namespace border
