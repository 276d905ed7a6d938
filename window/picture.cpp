// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture object that several controls show at once.
#include "window/picture.h"

#include <utility>

#include "window/pictures/picture_reader.h"

namespace window {

Picture::Picture(QPixmap pixmap) : m_pixmap(std::move(pixmap)) {}

std::shared_ptr<const Picture> Picture::load(const QString& path) {
    return std::make_shared<const Picture>(QPixmap::fromImage(pictures::readPicture(path)));
}

QSize Picture::size() const {
    return m_pixmap.deviceIndependentSize().toSize();
}

const QCursor& Picture::cursor() const {
    if (!m_cursor) {
        const QSize s = size();
        m_cursor.emplace(m_pixmap, s.width() / 2, s.height() / 2);
    }
    return *m_cursor;
}

}  // namespace window
