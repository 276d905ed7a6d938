// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture object that several controls show at once.
#include "window/controls/picture.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <utility>

#include "window/pictures/built_in_pictures.h"
#include "window/pictures/picture_reader.h"

namespace window {

Picture::Picture(QPixmap pixmap) : Picture(std::move(pixmap), QString()) {}

Picture::Picture(QPixmap pixmap, QString path) : m_path(std::move(path)) {
    m_renderings[0] = std::move(pixmap);
}

std::shared_ptr<const Picture> Picture::load(const QString& path) {
    // The pictures the window shows at scale 1 were decoded when the program was built.
    QImage image = pictures::builtInPicture(path);
    if (image.isNull()) {
        image = pictures::readPicture(path);
    }
    // Not make_shared: the constructor that keeps the path is private.
    return std::shared_ptr<const Picture>(new Picture(QPixmap::fromImage(std::move(image)), path));
}

bool Picture::hasRendering(std::size_t i) const {
    if (!m_renderings[i]) {
        QPixmap rendering;
        if (!m_path.isEmpty() && !pixmap().isNull()) {
            const int scale = kScales[i];
            const QImage image = pictures::readPicture(pictures::renderingPath(m_path, scale));
            // A rendering that does not cover the picture exactly would draw it at another size.
            if (image.size() == pixmap().size() * scale) {
                rendering = QPixmap::fromImage(image);
                rendering.setDevicePixelRatio(scale);
            }
        }
        m_renderings[i] = std::move(rendering);
    }
    return !m_renderings[i]->isNull();
}

std::size_t Picture::renderingFor(qreal devicePixelRatio) const {
    std::size_t largest = 0;
    for (std::size_t i = 0; i < kScales.size(); ++i) {
        if (i > 0 && !hasRendering(i)) {
            continue;
        }
        largest = i;
        // A ratio within rounding of a scale is that scale.
        if (kScales[i] + 1e-3 >= devicePixelRatio) {
            return i;
        }
    }
    return largest;
}

const QPixmap& Picture::pixmap(qreal devicePixelRatio) const {
    return *m_renderings[renderingFor(devicePixelRatio)];
}

QSize Picture::size() const {
    return pixmap().deviceIndependentSize().toSize();
}

void Picture::draw(QPainter& painter, QPoint at) const {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    const QPixmap& rendering = pixmap(ratio);
    if (qFuzzyCompare(rendering.devicePixelRatio(), ratio)) {
        painter.drawPixmap(at, rendering);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, rendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

const QCursor& Picture::cursor(qreal devicePixelRatio) const {
    const int key = qRound(devicePixelRatio * 100);
    for (const auto& [ratio, made] : m_cursors) {
        if (ratio == key) {
            return made;
        }
    }
    const QPixmap& rendering = pixmap(devicePixelRatio);
    QPixmap shown = rendering;
    const QSize logical = size();
    const QSize device = (QSizeF(logical) * devicePixelRatio).toSize();
    if (rendering.size() != device && !device.isEmpty()) {
        // A cursor is shown pixel for pixel: at 1.25 the 48-pixel spider takes 60 device pixels, not the 96
        // of the next larger rendering.
        shown = rendering.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(devicePixelRatio);
    }
    // Qt takes the hot spot in device-independent pixels, but its X11 platform hands it to the server as it
    // is, in the pixmap's own pixels; there it is given in those.
    const qreal hotSpotScale =
        QGuiApplication::platformName() == QLatin1String("xcb") ? shown.devicePixelRatio() : 1;
    m_cursors.emplace_back(key, QCursor(shown, qRound(logical.width() / 2 * hotSpotScale),
                                        qRound(logical.height() / 2 * hotSpotScale)));
    return m_cursors.back().second;
}

}  // namespace window
