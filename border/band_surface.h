// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An off-screen band that a gradient strip is stretched into before a side of the frame is copied out of it.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QtGlobal>

#include "border/gradient_strip.h"

namespace border {

/// The source index that destination index i of a nearest-neighbour stretch of sourceLength entries onto
/// destLength entries takes: the source entry under the centre of destination entry i, that is
/// floor((2i + 1) * sourceLength / (2 * destLength)). Growing by one entry repeats one source entry;
/// shrinking skips some. Preconditions: 0 <= i < destLength, both lengths at least 1 and below 2^31.
constexpr qint64 nearestSource(qint64 i, qint64 destLength, qint64 sourceLength) {
    return (2 * i + 1) * sourceLength / (2 * destLength);
}

/// nearestSource(i, destLength, sourceLength) for i = 0, 1, 2, ... in turn, by steps rather than a division
/// for every entry. Same preconditions.
class NearestSourceSteps {
  public:
    constexpr NearestSourceSteps(qint64 destLength, qint64 sourceLength)
        : m_denominator(2 * destLength),
          m_quotient(sourceLength / m_denominator),
          m_remainder(sourceLength % m_denominator),
          m_stepQuotient(2 * sourceLength / m_denominator),
          m_stepRemainder(2 * sourceLength % m_denominator) {}
    /// The source index of the current destination index.
    constexpr qint64 current() const { return m_quotient; }
    /// Moves on to the next destination index.
    constexpr void next() {
        m_quotient += m_stepQuotient;
        m_remainder += m_stepRemainder;
        if (m_remainder >= m_denominator) {
            m_remainder -= m_denominator;
            ++m_quotient;
        }
    }

  private:
    qint64 m_denominator;
    qint64 m_quotient;
    qint64 m_remainder;
    qint64 m_stepQuotient;
    qint64 m_stepRemainder;
};

/// Replaces target's pixels over area, only where region allows (region in the target's coordinates) and both
/// images have pixels, by those of `from` from its top-left corner: area is cut to from's size first. A plain
/// row copy for 32-bit targets, a QPainter in Source mode for any other format.
void copyPixelsThrough(const QImage& from, const QRegion& region, QImage& target, QRect area);

/// Pixels of 32-bit RGB (QImage::Format_RGB32), black when made. A band asked for with a zero width or
/// height is 1 x 1; one too large to allocate (over 1 GiB) has no pixels, and stretching into it or copying
/// from it does nothing.
class BandSurface {
  public:
    /// Precondition: width >= 0 and height >= 0.
    BandSurface(qint32 width, qint32 height);

    QSize size() const { return m_size; }
    /// The size of a band asked for with width x height.
    static QSize sizeFor(qint32 width, qint32 height);
    /// The pixels; a null image when they could not be had.
    const QImage& image() const { return m_image; }

    /// Copies the source rectangle of strip, its y counted from the strip's bottom storage row as the strip
    /// is stored, scaled nearest-neighbour (nearestSource) over the destination rectangle of destSize at the
    /// band's top-left corner: the source's top row lands on the band's top row. Draws nothing when either
    /// rectangle is empty or the source rectangle leaves the strip; the part of the destination outside the
    /// band is left out. A stretch of the same strip, filled from the same inputs, with the same rectangles
    /// as the one before leaves the pixels as they are, since it would write them again.
    void stretch(const GradientStrip& strip, const QRect& source, const QSize& destSize);

  private:
    // What the last stretch drew, to tell a repeated one.
    struct Drawn {
        const GradientStrip* strip = nullptr;
        GradientStrip::Inputs inputs;
        QRect source;
        QSize destSize;
        bool operator==(const Drawn&) const = default;
    };

    QSize m_size;
    QImage m_image;
    Drawn m_drawn;
};

}  // namespace border
