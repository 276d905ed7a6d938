// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An off-screen band that a gradient strip is stretched into before a side of the frame is copied out of it.
#include "border/band_surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

namespace border {
namespace {

// Larger bands count as an allocation failure rather than exhausting memory.
constexpr qint64 kMaxBandBytes = qint64(1) << 30;
constexpr quint32 kOpaque = 0xFF000000u;
// Rows of sources up to this many pixels wide are compared with the row before.
constexpr int kNarrow = 64;

bool isPlain32Bit(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

}  // namespace

QSize BandSurface::sizeFor(qint32 width, qint32 height) {
    if (width == 0 || height == 0) {
        return {1, 1};
    }
    return {width, height};
}

BandSurface::BandSurface(qint32 width, qint32 height) : m_size(sizeFor(width, height)) {
    if (qint64(m_size.width()) * m_size.height() * 4 <= kMaxBandBytes) {
        m_image = QImage(m_size, QImage::Format_RGB32);
        m_image.fill(kOpaque);
    }
}

void BandSurface::stretch(const GradientStrip& strip, const QRect& source, const QSize& destSize) {
    const qint64 stripWidth = strip.Header.width;
    const qint64 stripHeight = strip.Header.height;
    if (m_image.isNull() || source.isEmpty() || destSize.isEmpty() || source.left() < 0 || source.top() < 0 ||
        source.left() + qint64(source.width()) > stripWidth ||
        source.top() + qint64(source.height()) > stripHeight ||
        qint64(strip.Pixels.size()) < stripWidth * stripHeight) {
        return;
    }
    const Drawn drawn{&strip, strip.FilledFrom, source, destSize};
    if (drawn == m_drawn) {
        return;
    }
    m_drawn = drawn;
    const int width = std::min(destSize.width(), m_image.width());
    const int height = std::min(destSize.height(), m_image.height());
    const bool oneToOne = destSize.width() == source.width();
    std::vector<qint64> columns;
    if (!oneToOne) {
        columns.resize(size_t(width));
        NearestSourceSteps column(destSize.width(), source.width());
        for (qint64& c : columns) {
            c = source.left() + column.current();
            column.next();
        }
    }
    const quint32* pixels = strip.Pixels.constData();
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const quint32* previousIn = nullptr;
    const quint32* previousOut = nullptr;
    NearestSourceSteps row(destSize.height(), source.height());
    for (int y = 0; y < height; ++y, row.next()) {
        // Counted from the bottom: the top row of the source rectangle is storage row top + height - 1.
        const qint64 storageRow = source.top() + qint64(source.height()) - 1 - row.current();
        const quint32* in = pixels + storageRow * stripWidth;
        auto* out = reinterpret_cast<quint32*>(bits + y * stride);
        // A narrow strip (a vertical one) repeats one row all the way down: such a row is copied from the
        // one made before it.
        const bool sameAsBefore =
            previousIn != nullptr &&
            (in == previousIn ||
             (source.width() <= kNarrow &&
              std::memcmp(in + source.left(), previousIn + source.left(), size_t(source.width()) * 4) == 0));
        if (sameAsBefore) {
            std::memcpy(out, previousOut, size_t(width) * 4);
        } else if (oneToOne) {
            const quint32* from = in + source.left();
            for (int x = 0; x < width; ++x) {
                out[x] = from[x] | kOpaque;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                out[x] = in[columns[size_t(x)]] | kOpaque;
            }
        }
        previousIn = in;
        previousOut = out;
    }
}

// A plain row copy: a QPainter with the region as its clip takes about twice as long (bench_border).
void copyPixelsThrough(const QImage& from, const QRegion& region, QImage& target, QRect area) {
    if (from.isNull() || target.isNull()) {
        return;
    }
    area &= QRect(area.topLeft(), from.size());
    const QRegion drawable = region.intersected(area & target.rect());
    if (drawable.isEmpty()) {
        return;
    }
    if (!isPlain32Bit(target) || !isPlain32Bit(from)) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRegion(drawable);
        painter.drawImage(area.topLeft(), from);
        return;
    }
    uchar* const to = target.bits();
    const qsizetype toStride = target.bytesPerLine();
    const uchar* const source = from.constBits();
    const qsizetype fromStride = from.bytesPerLine();
    for (const QRect& rect : drawable) {
        const size_t bytes = size_t(rect.width()) * 4;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::memcpy(to + y * toStride + qsizetype(rect.left()) * 4,
                        source + (y - area.top()) * fromStride + qsizetype(rect.left() - area.left()) * 4,
                        bytes);
        }
    }
}

}  // namespace border
