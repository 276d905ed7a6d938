// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A small host for the border control: surfaces with a persistent image and a container of named controls.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <vector>

#include "border/border_host.h"
#include "border/image_surface.h"
#include "border/sized_surface.h"

namespace testhost {

/// A widget that shows its persistent image whenever it paints with AutoRedraw on, as a window or a picture
/// box does; its surface follows the widget's size.
class SurfaceWidget : public QWidget {
  public:
    explicit SurfaceWidget(QSize size, QRgb background = qRgb(255, 255, 255), QWidget* parent = nullptr);
    border::ImageSurface& surface() { return m_surface; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    border::ImageSurface m_surface;
};

/// A surface that reports a size of its choosing while drawing onto a small real image: for sizes no image
/// can have.
class ReportedSizeSurface final : public border::DrawingSurface {
  public:
    ReportedSizeSurface(double scaleWidth, double scaleHeight, QSize realSize);
    const QImage& image() const { return m_image.image(); }
    void setAutoRedraw(bool on) override { m_image.setAutoRedraw(on); }
    bool autoRedraw() const override { return m_image.autoRedraw(); }
    void setScaleMode(int mode) override { m_image.setScaleMode(mode); }
    int scaleMode() const override { return m_image.scaleMode(); }
    double scaleWidth() const override { return m_scaleWidth; }
    double scaleHeight() const override { return m_scaleHeight; }
    QImage* persistentImage() override { return m_image.persistentImage(); }

  private:
    border::ImageSurface m_image;
    double m_scaleWidth;
    double m_scaleHeight;
};

/// A surface that keeps only what is drawn on it over its background, as pieces, and never makes a persistent
/// image: the control must draw through copyThrough alone.
class PieceSurface final : public border::SizedSurface {
  public:
    PieceSurface(QSize size, QRgb background) : m_size(size), m_background(background) {}
    /// What the pieces make over the background.
    QImage composed() const;
    int pieceCount() const { return int(m_pieces.size()); }
    /// How often the persistent image was asked for.
    int imageRequests() const { return m_imageRequests; }

    QImage* persistentImage() override {
        ++m_imageRequests;
        return nullptr;
    }
    bool hasPixels() override { return !m_size.isEmpty(); }
    void copyThrough(const QImage& pixels, const QRegion& region, const QRect& area) override;

  protected:
    QSize innerSize() const override { return m_size; }

  private:
    struct Piece {
        QImage pixels;
        QRegion region;
        QRect area;
    };
    QSize m_size;
    QRgb m_background;
    std::vector<Piece> m_pieces;
    int m_imageRequests = 0;
};

/// The window holding the control: a surface of its own (or none) and named controls in order, each a
/// surface or, with nullptr, a control that is none (a label).
class Container final : public border::BorderContainer {
  public:
    explicit Container(border::DrawingSurface* own = nullptr) : m_own(own) {}
    void add(const QString& name, border::DrawingSurface* surface) { m_controls.push_back({name, surface}); }

    border::DrawingSurface* surface() override { return m_own; }
    int controlCount() const override { return int(m_controls.size()); }
    QString controlName(int index) const override { return m_controls[size_t(index)].name; }
    border::DrawingSurface* controlSurface(int index) override { return m_controls[size_t(index)].surface; }

  private:
    struct Control {
        QString name;
        border::DrawingSurface* surface;
    };
    border::DrawingSurface* m_own;
    std::vector<Control> m_controls;
};

/// The image's pixels as 0xRRGGBB.
inline quint32 rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0x00FFFFFFu;
}

}  // namespace testhost
