// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A drawing surface over a persistent QImage.
#include "border/image_surface.h"

#include <algorithm>
#include <cstring>

#include "border/gdi.h"

namespace border {
namespace {

// 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

QImage filledImage(QSize size, QRgb background) {
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    image.fill(background);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(QSize pixelSize, QRgb background)
    : m_image(filledImage(pixelSize, background)), m_background(background) {
    m_hdc = gdi::CreateImageDC(&m_image);
}

ImageSurface::~ImageSurface() {
    gdi::DeleteDC(m_hdc);
}

void ImageSurface::resize(QSize pixelSize) {
    QImage image = filledImage(pixelSize, m_background);
    const int rows = std::min(image.height(), m_image.height());
    const size_t bytes = size_t(std::min(image.width(), m_image.width())) * 4;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(image.scanLine(y), m_image.constScanLine(y), bytes);
    }
    // Assigned in place: the context behind hdc() keeps pointing at m_image.
    m_image = std::move(image);
}

void ImageSurface::clear() {
    m_image.fill(m_background);
}

double ImageSurface::twipsPerUnit(bool horizontal) const {
    switch (m_scaleMode) {
        case 2:
            return 20.0;
        case 3:
            return kTwipsPerPixel;
        case 4:
            return horizontal ? 120.0 : 240.0;
        case 5:
            return 1440.0;
        case 6:
            return 1440.0 / 25.4;
        case 7:
            return 1440.0 / 2.54;
        default:
            return 1.0;
    }
}

double ImageSurface::scaleWidth() const {
    return m_image.width() * kTwipsPerPixel / twipsPerUnit(true);
}

double ImageSurface::scaleHeight() const {
    return m_image.height() * kTwipsPerPixel / twipsPerUnit(false);
}

}  // namespace border
