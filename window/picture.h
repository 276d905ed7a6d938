// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture object that several controls show at once: cells hold the very object, never a copy.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace window {

/// One loaded picture. Controls share it through PictureRef, so that what a cell shows can be told by
/// identity: a cell shows the yellow spider exactly when it holds the object that Image1(0) loaded.
class Picture {
  public:
    explicit Picture(QPixmap pixmap);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// The picture in a file or resource, read by Qt's image readers with an icon's mask applied; an
    /// unreadable one gives an empty picture object.
    static std::shared_ptr<const Picture> load(const QString& path);

    const QPixmap& pixmap() const { return m_pixmap; }
    /// The size in device-independent pixels.
    QSize size() const;
    bool isNull() const { return m_pixmap.isNull(); }

    /// The mouse cursor showing this picture with its transparency, the hot spot at its centre. Made on
    /// first use and kept, so that every control using it as cursor shares one cursor too.
    const QCursor& cursor() const;

  private:
    QPixmap m_pixmap;
    mutable std::optional<QCursor> m_cursor;
};

/// A shared reference to a picture; null is the empty picture.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace window
