// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing surface of a window or picture box: a persistent image the border control paints onto.
#include "window/controls/persistent_surface.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "border/band_surface.h"

namespace window {

PersistentSurface::PersistentSurface(QWidget* owner, QColor background)
    : m_owner(owner), m_background(background) {}

PersistentSurface::~PersistentSurface() = default;

void PersistentSurface::setBackground(QColor background) {
    m_background = background;
    m_owner->update();
}

void PersistentSurface::setPicture(PictureRef picture) {
    m_picture = std::move(picture);
    m_owner->update();
}

void PersistentSurface::paintFace(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, m_background);
    if (m_picture) {
        m_picture->draw(painter, QPoint(0, 0));
    }
}

namespace {

constexpr double kStripPixels = 16383;

}  // namespace

void PersistentSurface::paint(QPainter& painter, const QRect& exposed) const {
    if (!autoRedraw() || (m_image.isNull() && !m_drawing)) {
        paintFace(painter, exposed);
        return;
    }
    // The image holds device pixels: the exposed part of it is taken at the image's own ratio.
    const qreal ratio = heldRatio();
    // In strips of fewer than 16384 device pixels: Qt hands a larger image to a pool of threads, eight of
    // them started for the window's first paint, more than the copy itself costs.
    const int rows = std::max(1, int(kStripPixels / std::max(1.0, exposed.width() * ratio * ratio)));
    QImage composed;
    for (int top = exposed.top(); top <= exposed.bottom(); top += rows) {
        const QRect strip(exposed.left(), top, exposed.width(), std::min(rows, exposed.bottom() + 1 - top));
        const QRectF source(strip.x() * ratio, strip.y() * ratio, strip.width() * ratio,
                            strip.height() * ratio);
        if (!m_drawing) {
            painter.drawImage(QRectF(strip), m_image, source);
            continue;
        }
        // The drawing's rows under the strip, with one more on each side for the painter's sampling, stand in
        // for the full image; the strip is drawn from them exactly as from the image.
        const int first = std::max(0, qFloor(source.top()) - 1);
        const int end = std::min(m_drawing->size.height(), qCeil(source.bottom()) + 1);
        if (end <= first) {
            continue;
        }
        // Exactly those rows, so that the drawing's edges are where the image's would be.
        if (composed.size() != QSize(m_drawing->size.width(), end - first)) {
            composed = QImage(m_drawing->size.width(), end - first, QImage::Format_RGB32);
            composed.setDevicePixelRatio(ratio);
        }
        composeRows(composed, first);
        painter.drawImage(QRectF(strip), composed, source.translated(0, -first));
    }
}

void PersistentSurface::composeRows(QImage& rows, int top) const {
    rows.fill(m_drawing->face);
    const QRect band(0, top, rows.width(), rows.height());
    for (const Piece& piece : m_drawing->pieces) {
        const QRegion inside = piece.region.intersected(band);
        if (!inside.isEmpty()) {
            border::copyPixelsThrough(piece.pixels, inside.translated(0, -top), rows,
                                      QRect(piece.at - QPoint(0, top), piece.pixels.size()));
        }
    }
}

qreal PersistentSurface::devicePixelRatio() const {
    return m_owner->devicePixelRatioF();
}

QSize PersistentSurface::deviceSize(qreal ratio) const {
    return {qCeil(m_owner->width() * ratio), qCeil(m_owner->height() * ratio)};
}

void PersistentSurface::makeSurface() {
    const qreal ratio = devicePixelRatio();
    const QSize size = deviceSize(ratio);
    if (m_drawing) {
        // Grown or shrunk on the same screen, the surface keeps its pieces within the new size and the new
        // area takes the face, as long as the face is still the drawing's.
        const bool sameFace = m_drawing->face == m_background && !m_picture;
        if (m_drawing->ratio == ratio && (m_drawing->size == size || sameFace)) {
            if (m_drawing->size != size) {
                const QRect inside(QPoint(0, 0), size);
                for (Piece& piece : m_drawing->pieces) {
                    piece.region &= inside;
                }
                m_drawing->size = size;
            }
            return;
        }
        makeImageFromDrawing();
    } else if (m_image.isNull() && !m_picture) {
        m_drawing = Drawing{m_background, size, ratio, {}};
        return;
    }
    makeImage();
}

void PersistentSurface::makeImageFromDrawing() {
    QImage image(m_drawing->size, QImage::Format_RGB32);
    image.setDevicePixelRatio(m_drawing->ratio);
    if (!image.isNull()) {
        composeRows(image, 0);
    }
    m_image = std::move(image);
    m_drawing.reset();
}

void PersistentSurface::makeImage() {
    const qreal ratio = devicePixelRatio();
    const QSize size = deviceSize(ratio);
    if (!m_image.isNull() && m_image.size() == size && m_image.devicePixelRatio() == ratio) {
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (!image.isNull()) {
        QPainter painter(&image);
        paintFace(painter, QRect(QPoint(0, 0), m_owner->size()));
        if (!m_image.isNull()) {
            painter.drawImage(0, 0, m_image);
        }
    }
    m_image = std::move(image);
}

void PersistentSurface::resize() {
    if (!m_image.isNull() || m_drawing) {
        makeSurface();
    }
}

void PersistentSurface::autoRedrawChanged() {
    if (autoRedraw()) {
        makeSurface();
    }
    m_owner->update();
}

QImage* PersistentSurface::persistentImage() {
    makeSurface();
    if (m_drawing) {
        makeImageFromDrawing();
    }
    return &m_image;
}

const QImage& PersistentSurface::image() {
    if (m_drawing) {
        makeImageFromDrawing();
    }
    return m_image;
}

qreal PersistentSurface::heldRatio() const {
    return m_drawing ? m_drawing->ratio : m_image.devicePixelRatio();
}

bool PersistentSurface::hasPixels() {
    makeSurface();
    return m_drawing ? !m_drawing->size.isEmpty() : !m_image.isNull();
}

void PersistentSurface::copyThrough(const QImage& pixels, const QRegion& region, const QRect& area) {
    makeSurface();
    if (!m_drawing) {
        border::copyPixelsThrough(pixels, region, m_image, area);
        return;
    }
    const QRect cut = area & QRect(area.topLeft(), pixels.size()) & QRect(QPoint(0, 0), m_drawing->size);
    const QRegion drawn = region.intersected(cut);
    if (pixels.isNull() || drawn.isEmpty()) {
        return;
    }
    // What the new piece covers, no earlier one shows any more; one covered entirely is let go.
    std::vector<Piece>& pieces = m_drawing->pieces;
    for (Piece& piece : pieces) {
        piece.region -= drawn;
    }
    pieces.erase(
        std::remove_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.region.isEmpty(); }),
        pieces.end());
    pieces.push_back({pixels, drawn, area.topLeft()});
}

QSize PersistentSurface::innerSize() const {
    return m_owner->size();
}

}  // namespace window
