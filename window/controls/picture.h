// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture object that several controls show at once: cells hold the very object, never a copy.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

class QPainter;

namespace window {

/// One loaded picture. Controls share it through PictureRef, so that what a cell shows can be told by
/// identity: a cell shows the yellow spider exactly when it holds the object that Image1(0) loaded.
///
/// A picture has its own rendering (scale 1) and may have renderings drawn at 2 and 3 device pixels to a
/// pixel for screens that scale; those are read when a screen first needs them, so a picture shown at scale 1
/// costs no more than one rendering.
class Picture {
  public:
    /// The renderings a picture can have, by scale.
    static constexpr std::array<int, 3> kScales{1, 2, 3};

    /// A picture with one rendering.
    explicit Picture(QPixmap pixmap);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// The picture in a file or resource, read by Qt's image readers with an icon's mask applied, or, for one
    /// of the pictures built into the program (pictures::builtInPicture), taken from there; an unreadable one
    /// gives an empty picture object. Its larger renderings are the files that
    /// pictures::renderingPath names, read on first use; a missing one is left out.
    static std::shared_ptr<const Picture> load(const QString& path);

    /// The picture's own rendering, at scale 1.
    const QPixmap& pixmap() const { return m_renderings[0].value(); }
    /// The rendering to draw on a device with this device pixel ratio: the one of that scale, else the next
    /// larger one, else the largest. Its devicePixelRatio() is its scale, so it covers size() either way.
    const QPixmap& pixmap(qreal devicePixelRatio) const;
    /// The size in device-independent pixels.
    QSize size() const;
    bool isNull() const { return pixmap().isNull(); }

    /// Draws the picture with its top-left corner at `at` (logical coordinates) from the rendering that
    /// suits the painter's device; one of another scale than the device's is scaled smoothly.
    void draw(QPainter& painter, QPoint at) const;

    /// The mouse cursor showing this picture with its transparency at a screen's device pixel ratio, size()
    /// logical pixels large with the hot spot at its centre: the rendering that pixmap(devicePixelRatio)
    /// gives, smoothly scaled down where the ratio lies between two scales. Made on first use and kept, so
    /// that every control using it as cursor shares one cursor too.
    const QCursor& cursor(qreal devicePixelRatio = 1) const;

  private:
    Picture(QPixmap pixmap, QString path);
    /// The index into kScales of the rendering pixmap(devicePixelRatio) gives.
    std::size_t renderingFor(qreal devicePixelRatio) const;
    /// Whether the rendering at kScales[i] exists, reading it on first ask.
    bool hasRendering(std::size_t i) const;

    QString m_path;  ///< where the picture was read from; empty for a picture made from a pixmap
    mutable std::array<std::optional<QPixmap>, kScales.size()> m_renderings;
    /// Cursors by device pixel ratio in hundredths; a window meets one or two ratios in its life.
    mutable std::deque<std::pair<int, QCursor>> m_cursors;  // a deque keeps references valid as it grows
};

/// A shared reference to a picture; null is the empty picture.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace window
