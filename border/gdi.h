// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing layer: contexts, bitmaps and regions behind 32-bit handles, over QImage, QPainter and QRegion.
#pragma once

#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "border/bitmap_info_header.h"

class QImage;
class QPaintDevice;

namespace border::gdi {

/// All calls are made from one thread, the user-interface thread. 0 is no object. A failed creation returns
/// 0, and every call given 0 (or a handle already deleted) does nothing and reports failure. A handle's value
/// comes back only after 2^28 further creations, and never while its object lives.
using Handle = quint32;

enum class FillMode { Alternate = 1, Winding = 2 };

/// A rectangle as the region calls report it: right and bottom are exclusive.
struct Rect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

/// A new off-screen context holding the 1 x 1 default bitmap, of the pixel format of dc (32-bit RGB for every
/// context of this layer; dc may be 0).
Handle CreateCompatibleDC(Handle dc);
/// A context that draws onto image, which the caller owns and keeps alive (and at the same address) until it
/// deletes the context with DeleteDC. Used by surfaces for their persistent image.
Handle CreateImageDC(QImage* image);
/// A new black bitmap of width x height in 32-bit RGB; with width or height 0 a 1 x 1 bitmap, with a negative
/// one (or one too large to allocate) 0.
Handle CreateCompatibleBitmap(Handle dc, qint32 width, qint32 height);
/// Selects bitmap into the off-screen context dc and returns the bitmap it held before (0 on failure).
Handle SelectObject(Handle dc, Handle bitmap);
/// Deletes a bitmap or a region. A bitmap still selected into a context is not deleted (false).
bool DeleteObject(Handle object);
/// Deletes a context; its clip region goes with it, a selected bitmap stays alive.
bool DeleteDC(Handle dc);

/// Copies the source rectangle of a 32-bit bottom-up pixel buffer (ySrc counted from its bottom row; from its
/// top row when the header's height is negative), scaled nearest-neighbour (each destination pixel takes the
/// source pixel under its centre), over the destination rectangle of dc, honouring dc's clip region. Nothing
/// is drawn when a rectangle is empty, the source rectangle leaves the buffer, or the header does not
/// describe 32-bit uncompressed pixels. The layer may keep a shared copy of bits and write the pixels when
/// they are first needed; the result is the same as drawing at once, since the caller's later changes to its
/// buffer detach from that copy. Returns the number of destination rows written.
int StretchDIBits(Handle dc, qint32 xDest, qint32 yDest, qint32 destWidth, qint32 destHeight, qint32 xSrc,
                  qint32 ySrc, qint32 srcWidth, qint32 srcHeight, const QList<quint32>& bits,
                  const BitmapInfoHeader& header);

/// A region covering the interior of the closed polygon (the pixels whose top-left corner lies inside, left
/// edges included, right edges not); 0 when there are fewer than two points.
Handle CreatePolygonRgn(const QPoint* points, int count, FillMode mode);
/// The bounding box of the region's pixels; all zero for an empty region or a 0 handle.
Rect GetRgnBox(Handle region);
bool OffsetRgn(Handle region, qint32 dx, qint32 dy);
/// Restricts drawing on dc to a copy of region; region 0 removes the restriction.
bool SelectClipRgn(Handle dc, Handle region);
/// Copies width x height pixels from (xSrc, ySrc) of src to (x, y) of dst, where dst's clip region allows and
/// src has pixels. A context cannot copy onto itself (false).
bool BitBlt(Handle dst, qint32 x, qint32 y, qint32 width, qint32 height, Handle src, qint32 xSrc,
            qint32 ySrc);

/// Translates an OLE colour into an RGB colour (red in bits 0-7): an RGB value (top byte 0) passes
/// unchanged, a system colour (top byte 0x80, index in the low bytes) becomes the current application
/// palette's colour of that element. Returns 0 on success; anything else fails and leaves rgb alone.
qint32 OleTranslateColor(quint32 oleColor, Handle palette, quint32* rgb);

/// Paints a control's face: background everywhere, picture at the top-left corner.
void PaintPicture(QPaintDevice& device, QRgb background, const QImage& picture);

/// Inspection for tests and tools.
int liveContexts();
int liveBitmaps();
int liveRegions();
/// Size of a live bitmap; an empty size otherwise.
QSize bitmapSize(Handle bitmap);
/// A copy of a live bitmap's pixels (Format_RGB32); a null image otherwise.
QImage bitmapImage(Handle bitmap);
/// The bitmap selected into a live off-screen context; 0 otherwise.
Handle selectedBitmap(Handle dc);
/// The pixels of a live region; empty otherwise.
std::vector<QPoint> regionPixels(Handle region);

/// One BitBlt call as it was made, reported to the observer before the copy.
struct BlitCall {
    Handle dst = 0;
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    Handle src = 0;
};
/// Installs (or, with an empty function, removes) an observer of every BitBlt call.
void setBlitObserver(std::function<void(const BlitCall&)> observer);

}  // namespace border::gdi
