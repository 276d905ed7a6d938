// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The drawing layer over QImage, QPainter and QRegion: the only code of the control that knows Qt's drawing.
#include "border/gdi.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "border/ole_color.h"

namespace border::gdi {
namespace {

// The kind of object sits in the top bits of its handle, so a handle of the wrong kind is simply not found.
enum Kind : quint32 { ContextKind = 1u << 28, BitmapKind = 2u << 28, RegionKind = 3u << 28 };
constexpr quint32 kKindMask = 0xF0000000u;
constexpr quint32 kSerialMask = 0x0FFFFFFFu;
// Every new context holds this stock bitmap until another is selected; it cannot be deleted or drawn into.
constexpr Handle kStockBitmap = BitmapKind | kSerialMask;
// Larger bitmaps count as an allocation failure rather than exhausting memory.
constexpr qint64 kMaxBitmapBytes = qint64(1) << 30;
// Coordinates up to this size keep every product of the scan conversion inside 64 bits.
constexpr qint64 kScanLimit = qint64(1) << 30;
constexpr quint32 kOpaque = 0xFF000000u;
constexpr quint32 kBlack = 0xFF000000u;

// Which source pixel a stretch puts on each destination pixel: every destination row and column takes the
// source row and column under its centre (nearest neighbour).
struct StretchMap {
    struct Run {
        int destination;  // first destination column
        int length;
        qint64 source;  // its source column
    };
    QRect area;                     // the destination pixels written
    std::vector<qint64> rowOffset;  // per row of area: index of its source row's first entry
    std::vector<Run> runs;          // the columns of area, in runs of consecutive source columns

    // Writes the destination pixels left..right of row y (all inside area) to out[0 ...].
    void writeSpan(const quint32* source, int y, int left, int right, quint32* out) const {
        const quint32* row = source + rowOffset[size_t(y - area.top())];
        for (const Run& run : runs) {
            const int from = std::max(left, run.destination);
            const int to = std::min(right, run.destination + run.length - 1);
            if (from > to) {
                continue;
            }
            const quint32* in = row + run.source + (from - run.destination);
            quint32* o = out + (from - left);
            for (int i = 0, n = to - from + 1; i < n; ++i) {
                o[i] = in[i] | kOpaque;
            }
        }
    }
};

// The arguments of a stretch, to tell a repeated one.
struct StretchCall {
    qint32 xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, width, height;
    bool operator==(const StretchCall&) const = default;
};

// A stretch into an off-screen bitmap that has not been written out yet. The source is a shared copy of the
// caller's buffer: the caller's next change to its buffer detaches, so this one stays as it was.
struct PendingStretch {
    QList<quint32> source;
    std::shared_ptr<const StretchMap> map;
    StretchCall call;
};

struct Bitmap {
    QSize size;
    // Allocated when pixels are first needed. Until then, and while blackPending holds, every pixel outside
    // a pending stretch is black: a fresh bitmap is black, and most of it is overwritten before anyone looks.
    QImage image;
    bool blackPending = true;
    std::optional<PendingStretch> stretch;
    Handle selectedIn = 0;
};

struct Context {
    Handle bitmap = 0;
    QImage* external = nullptr;
    bool clipped = false;
    QRegion clip;
};

struct Registry {
    QHash<Handle, Context> contexts;
    QHash<Handle, Bitmap> bitmaps;
    QHash<Handle, QRegion> regions;
    quint32 serial = 0;
    std::function<void(const BlitCall&)> blitObserver;

    bool isAlive(Handle h) const {
        return contexts.contains(h) || bitmaps.contains(h) || regions.contains(h);
    }

    Handle newHandle(Kind kind) {
        // Serials run on, skipping the stock value; after 2^28 - 2 creations they start again from 1, passing
        // over any handle still alive.
        Handle h = 0;
        do {
            serial = serial % (kSerialMask - 1) + 1;
            h = kind | serial;
        } while (isAlive(h));
        return h;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

Context* findContext(Handle dc) {
    auto it = registry().contexts.find(dc);
    return it == registry().contexts.end() ? nullptr : &it.value();
}

Bitmap* findBitmap(Handle bitmap) {
    auto it = registry().bitmaps.find(bitmap);
    return it == registry().bitmaps.end() ? nullptr : &it.value();
}

Bitmap* selectedBitmapOf(const Context& context) {
    return context.external != nullptr ? nullptr : findBitmap(context.bitmap);
}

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

quint32* pixelLine(QImage& image, int y) {
    return reinterpret_cast<quint32*>(image.bits() + qsizetype(y) * image.bytesPerLine());
}

void fillRect(QImage& image, const QRect& rect, quint32 pixel) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        quint32* line = pixelLine(image, y);
        std::fill(line + rect.left(), line + rect.right() + 1, pixel);
    }
}

// The part of the rectangle (x, y, width, height) inside bounds, computed without int overflow.
QRect clippedRect(qint64 x, qint64 y, qint64 width, qint64 height, const QRect& bounds) {
    const qint64 left = std::max<qint64>(x, bounds.left());
    const qint64 top = std::max<qint64>(y, bounds.top());
    const qint64 right = std::min<qint64>(x + width, qint64(bounds.right()) + 1);
    const qint64 bottom = std::min<qint64>(y + height, qint64(bounds.bottom()) + 1);
    if (left >= right || top >= bottom) {
        return {};
    }
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// The rectangles of the destination that drawing may touch: the area itself or its part inside the clip.
QRegion drawableArea(const Context& context, const QRect& area) {
    if (area.isEmpty()) {
        return {};
    }
    return context.clipped ? context.clip.intersected(area) : QRegion(area);
}

// Gives a bitmap real pixels: allocated, black where nothing was drawn, the pending stretch written out.
// False when the pixels cannot be allocated.
bool materialize(Bitmap& bitmap) {
    if (bitmap.image.isNull()) {
        bitmap.image = QImage(bitmap.size, QImage::Format_RGB32);
        if (bitmap.image.isNull()) {
            bitmap.stretch.reset();
            return false;
        }
    }
    QImage& image = bitmap.image;
    if (bitmap.blackPending) {
        bitmap.blackPending = false;
        const QRect all = image.rect();
        const QRect keep = bitmap.stretch ? bitmap.stretch->map->area : QRect();
        if (keep.isEmpty()) {
            fillRect(image, all, kBlack);
        } else {
            fillRect(image, QRect(0, 0, all.width(), keep.top()), kBlack);
            fillRect(image, QRect(0, keep.top(), keep.left(), keep.height()), kBlack);
            fillRect(image,
                     QRect(keep.right() + 1, keep.top(), all.width() - keep.right() - 1, keep.height()),
                     kBlack);
            fillRect(image, QRect(0, keep.bottom() + 1, all.width(), all.height() - keep.bottom() - 1),
                     kBlack);
        }
    }
    if (bitmap.stretch) {
        const StretchMap& map = *bitmap.stretch->map;
        const quint32* source = bitmap.stretch->source.constData();
        for (int y = map.area.top(); y <= map.area.bottom(); ++y) {
            map.writeSpan(source, y, map.area.left(), map.area.right(),
                          pixelLine(image, y) + map.area.left());
        }
        bitmap.stretch.reset();
    }
    return true;
}

// The image a context draws on, with real pixels; nullptr when it has none.
QImage* writableImage(Context& context) {
    if (context.external != nullptr) {
        return context.external->isNull() ? nullptr : context.external;
    }
    Bitmap* bitmap = selectedBitmapOf(context);
    if (bitmap == nullptr || !materialize(*bitmap)) {
        return nullptr;
    }
    return &bitmap->image;
}

// The region of a polygon: pixel (x, y) belongs to it when the point (x, y), its top-left corner, lies
// inside by the fill rule, a point on a left edge counting as inside and one on a right edge as outside; rows
// run from the top vertex down to, not including, the bottom one. This is how QRegion converts polygons, done
// here band by band: QRegion's own conversion costs a few microseconds per region. Rows with the same spans
// become one band.
QRegion scanPolygon(const QPoint* points, int count, bool winding) {
    struct Edge {
        qint64 x0, y0, dx, dy;  // dy > 0: the edge runs downwards from (x0, y0)
        int direction;
    };
    std::vector<Edge> edges;
    qint64 top = std::numeric_limits<qint64>::max();
    qint64 bottom = std::numeric_limits<qint64>::min();
    for (int i = 0; i < count; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % count];
        if (std::abs(qint64(a.x())) > kScanLimit || std::abs(qint64(a.y())) > kScanLimit) {
            return QRegion(QPolygon(QList<QPoint>(points, points + count)),
                           winding ? Qt::WindingFill : Qt::OddEvenFill);
        }
        if (a.y() == b.y()) {
            continue;
        }
        const bool down = a.y() < b.y();
        const QPoint& upper = down ? a : b;
        const QPoint& lower = down ? b : a;
        edges.push_back({upper.x(), upper.y(), qint64(lower.x()) - upper.x(), qint64(lower.y()) - upper.y(),
                         down ? 1 : -1});
        top = std::min<qint64>(top, upper.y());
        bottom = std::max<qint64>(bottom, lower.y());
    }
    if (edges.empty()) {
        return {};
    }
    std::vector<qint64> levels;
    for (const Edge& e : edges) {
        levels.push_back(e.y0);
        levels.push_back(e.y0 + e.dy);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<QRect> rects;
    std::vector<std::pair<qint64, int>> crossings;
    std::vector<std::pair<int, int>> spans;
    std::vector<std::pair<int, int>> bandSpans;
    qint64 bandTop = top;
    auto flush = [&](qint64 end) {
        for (const auto& span : bandSpans) {
            rects.emplace_back(span.first, int(bandTop), span.second - span.first, int(end - bandTop));
        }
    };
    auto spansOfRow = [&](qint64 y) {
        crossings.clear();
        for (const Edge& e : edges) {
            if (y < e.y0 || y >= e.y0 + e.dy) {
                continue;
            }
            // The first pixel column at or right of the edge: the ceiling of its x on this row.
            const qint64 n = (y - e.y0) * e.dx;
            const qint64 q = n / e.dy;
            const qint64 step = (n % e.dy != 0 && n > 0) ? 1 : 0;
            crossings.emplace_back(e.x0 + q + step, e.direction);
        }
        std::sort(crossings.begin(), crossings.end());
        spans.clear();
        int wind = 0;
        qint64 start = 0;
        for (const auto& [x, direction] : crossings) {
            const bool wasInside = winding ? wind != 0 : (wind & 1) != 0;
            wind += direction;
            const bool isInside = winding ? wind != 0 : (wind & 1) != 0;
            if (!wasInside && isInside) {
                start = x;
            } else if (wasInside && !isInside && start < x) {
                if (!spans.empty() && spans.back().second == int(start)) {
                    spans.back().second = int(x);
                } else {
                    spans.emplace_back(int(start), int(x));
                }
            }
        }
    };
    auto nextRow = [&](qint64 y) {
        if (spans != bandSpans) {
            flush(y);
            bandSpans = spans;
            bandTop = y;
        }
    };
    // Between two vertex levels the same edges are active; when all of them are vertical every row of the
    // interval has the spans of its first row.
    for (size_t level = 0; level + 1 < levels.size(); ++level) {
        const qint64 from = levels[level];
        const qint64 to = levels[level + 1];
        bool straight = true;
        for (const Edge& e : edges) {
            if (e.dx != 0 && e.y0 <= from && from < e.y0 + e.dy) {
                straight = false;
                break;
            }
        }
        if (straight) {
            spansOfRow(from);
            nextRow(from);
            continue;
        }
        for (qint64 y = from; y < to; ++y) {
            spansOfRow(y);
            nextRow(y);
        }
    }
    flush(bottom);
    QRegion region;
    if (!rects.empty()) {
        region.setRects(rects.data(), int(rects.size()));
    }
    return region;
}

// Sources up to this many columns wide are checked for rows that repeat the row before.
constexpr qint32 kNarrowSource = 64;

// Works out which source pixel goes where for the stretch call over the destination pixels area (not empty).
// Depends on bits only through which rows of a narrow source repeat the row before.
StretchMap makeStretchMap(const StretchCall& c, const QRect& area, const quint32* bits) {
    const qint32 xDest = c.xDest, yDest = c.yDest, destWidth = c.destWidth, destHeight = c.destHeight;
    const qint32 xSrc = c.xSrc, ySrc = c.ySrc, srcWidth = c.srcWidth, srcHeight = c.srcHeight;
    const qint64 sourceWidth = c.width;
    const bool bottomUp = c.height > 0;
    StretchMap map;
    map.area = area;
    // Stepped rather than divided per row. For a bottom-up buffer the source rectangle is counted from
    // the bottom row, so its top row is storage row ySrc + srcHeight - 1.
    const qint64 denominator = 2 * qint64(destHeight);
    const qint64 stepQuotient = (2 * qint64(srcHeight)) / denominator;
    const qint64 stepRemainder = (2 * qint64(srcHeight)) % denominator;
    const qint64 first = (2 * (qint64(area.top()) - yDest) + 1) * srcHeight;
    qint64 k = first / denominator;
    qint64 remainder = first % denominator;
    map.rowOffset.resize(size_t(area.height()));
    for (auto& offset : map.rowOffset) {
        offset = (bottomUp ? qint64(ySrc) + srcHeight - 1 - k : qint64(ySrc) + k) * sourceWidth;
        k += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++k;
        }
    }
    // Narrow sources (the vertical band's strip) often repeat one row all the way down; such rows share
    // the offset of the first, so that a copy can reuse what it made of that row.
    if (srcWidth <= kNarrowSource) {
        const quint32* data = bits + xSrc;
        for (size_t i = 1; i < map.rowOffset.size(); ++i) {
            const qint64 previous = map.rowOffset[i - 1];
            if (map.rowOffset[i] == previous) {
                continue;
            }
            if (std::memcmp(data + map.rowOffset[i], data + previous, size_t(srcWidth) * 4) == 0) {
                map.rowOffset[i] = previous;
            }
        }
    }
    if (srcWidth == destWidth) {
        map.runs.push_back({area.left(), area.width(), qint64(xSrc) + area.left() - xDest});
    } else {
        const qint64 columns = 2 * qint64(destWidth);
        const qint64 columnQuotient = (2 * qint64(srcWidth)) / columns;
        const qint64 columnRemainder = (2 * qint64(srcWidth)) % columns;
        const qint64 firstColumn = (2 * (qint64(area.left()) - xDest) + 1) * srcWidth;
        qint64 column = xSrc + firstColumn / columns;
        qint64 columnLeft = firstColumn % columns;
        StretchMap::Run run{area.left(), 0, column};
        for (int x = area.left(); x <= area.right(); ++x) {
            if (column != run.source + run.length) {
                map.runs.push_back(run);
                run = {x, 0, column};
            }
            ++run.length;
            column += columnQuotient;
            columnLeft += columnRemainder;
            if (columnLeft >= columns) {
                columnLeft -= columns;
                ++column;
            }
        }
        map.runs.push_back(run);
    }
    return map;
}

// A paint makes the same stretches from the same strips every time, into band bitmaps made for that paint;
// their maps are kept. The map of a narrow source holds a shared copy of that source, so a match by address
// is a match by content: the caller's next change to its buffer detaches from that copy. A wide source's map
// depends on the call alone, and keeping no copy lets its owner refill the buffer in place.
std::shared_ptr<const StretchMap> rememberedStretchMap(const StretchCall& call, const QRect& area,
                                                       const QList<quint32>& bits) {
    struct Remembered {
        StretchCall call;
        QRect area;
        QList<quint32> source;
        std::shared_ptr<const StretchMap> map;
    };
    static std::vector<Remembered> remembered;
    constexpr size_t kRemembered = 4;
    const bool narrow = call.srcWidth <= kNarrowSource;
    auto it = std::find_if(remembered.begin(), remembered.end(), [&](const Remembered& r) {
        return r.call == call && r.area == area &&
               (!narrow || (r.source.constData() == bits.constData() && r.source.size() == bits.size()));
    });
    if (it != remembered.end()) {
        return it->map;
    }
    auto map = std::make_shared<const StretchMap>(makeStretchMap(call, area, bits.constData()));
    if (remembered.size() == kRemembered) {
        remembered.erase(remembered.begin());
    }
    remembered.push_back({call, area, narrow ? bits : QList<quint32>(), map});
    return map;
}

}  // namespace

Handle CreateCompatibleDC(Handle /*dc*/) {
    const Handle h = registry().newHandle(ContextKind);
    registry().contexts.insert(h, Context{kStockBitmap, nullptr, false, {}});
    return h;
}

Handle CreateImageDC(QImage* image) {
    if (image == nullptr) {
        return 0;
    }
    const Handle h = registry().newHandle(ContextKind);
    registry().contexts.insert(h, Context{0, image, false, {}});
    return h;
}

Handle CreateCompatibleBitmap(Handle /*dc*/, qint32 width, qint32 height) {
    if (width < 0 || height < 0) {
        return 0;
    }
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    if (qint64(width) * qint64(height) * 4 > kMaxBitmapBytes) {
        return 0;
    }
    const Handle h = registry().newHandle(BitmapKind);
    Bitmap bitmap;
    bitmap.size = QSize(width, height);
    registry().bitmaps.insert(h, std::move(bitmap));
    return h;
}

Handle SelectObject(Handle dc, Handle bitmap) {
    Context* context = findContext(dc);
    if (context == nullptr || context->external != nullptr) {
        return 0;
    }
    Bitmap* incoming = findBitmap(bitmap);
    if (bitmap != kStockBitmap && (incoming == nullptr || incoming->selectedIn != 0)) {
        return 0;
    }
    const Handle previous = context->bitmap;
    if (Bitmap* outgoing = findBitmap(previous)) {
        outgoing->selectedIn = 0;
    }
    if (incoming != nullptr) {
        incoming->selectedIn = dc;
    }
    context->bitmap = bitmap;
    return previous;
}

bool DeleteObject(Handle object) {
    Registry& r = registry();
    switch (object & kKindMask) {
        case BitmapKind: {
            auto it = r.bitmaps.find(object);
            if (it == r.bitmaps.end() || it.value().selectedIn != 0) {
                return false;
            }
            r.bitmaps.erase(it);
            return true;
        }
        case RegionKind:
            return r.regions.remove(object) > 0;
        default:
            return false;
    }
}

bool DeleteDC(Handle dc) {
    Registry& r = registry();
    auto it = r.contexts.find(dc);
    if (it == r.contexts.end()) {
        return false;
    }
    if (Bitmap* bitmap = findBitmap(it.value().bitmap)) {
        bitmap->selectedIn = 0;
    }
    r.contexts.erase(it);
    return true;
}

int StretchDIBits(Handle dc, qint32 xDest, qint32 yDest, qint32 destWidth, qint32 destHeight, qint32 xSrc,
                  qint32 ySrc, qint32 srcWidth, qint32 srcHeight, const QList<quint32>& bits,
                  const BitmapInfoHeader& header) {
    Context* context = findContext(dc);
    if (context == nullptr || header.bitCount != 32 || header.compression != 0 || header.width <= 0 ||
        header.height == 0 || header.height == std::numeric_limits<qint32>::min()) {
        return 0;
    }
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        return 0;
    }
    const qint64 sourceWidth = header.width;
    const qint64 sourceHeight = header.height > 0 ? qint64(header.height) : -qint64(header.height);
    if (qint64(bits.size()) < sourceWidth * sourceHeight || xSrc < 0 || ySrc < 0 ||
        qint64(xSrc) + srcWidth > sourceWidth || qint64(ySrc) + srcHeight > sourceHeight) {
        return 0;
    }
    Bitmap* bitmap = selectedBitmapOf(*context);
    QRect bounds;
    if (context->external != nullptr) {
        bounds = context->external->rect();
    } else if (bitmap != nullptr) {
        bounds = QRect(QPoint(0, 0), bitmap->size);
    }
    const QRect area = clippedRect(xDest, yDest, destWidth, destHeight, bounds);
    // The very stretch that is pending already (the same shared buffer, so the same pixels): nothing changes.
    const StretchCall call{xDest, yDest,    destWidth, destHeight,   xSrc,
                           ySrc,  srcWidth, srcHeight, header.width, header.height};
    if (bitmap != nullptr && !context->clipped && bitmap->stretch && bitmap->stretch->call == call &&
        bitmap->stretch->source.constData() == bits.constData() &&
        bitmap->stretch->source.size() == bits.size()) {
        return area.height();
    }
    if (area.isEmpty()) {
        return 0;
    }
    const std::shared_ptr<const StretchMap> map = rememberedStretchMap(call, area, bits);
    // Into an off-screen bitmap without clipping: kept as a pending stretch, written out when needed.
    if (bitmap != nullptr && !context->clipped) {
        if (bitmap->stretch && !area.contains(bitmap->stretch->map->area)) {
            materialize(*bitmap);
        }
        bitmap->stretch = PendingStretch{bits, map, call};
        return area.height();
    }

    QImage* target = writableImage(*context);
    if (target == nullptr) {
        return 0;
    }
    const QRegion drawable = drawableArea(*context, area);
    const bool plain = isPlain32Bit(*target);
    QImage converted;
    if (!plain) {
        converted = target->convertToFormat(QImage::Format_RGB32);
    }
    QImage& canvas = plain ? *target : converted;
    for (const QRect& rect : drawable) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            map->writeSpan(bits.constData(), y, rect.left(), rect.right(),
                           pixelLine(canvas, y) + rect.left());
        }
    }
    if (!plain) {
        QPainter painter(target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRegion(drawable);
        painter.drawImage(0, 0, converted);
    }
    return area.height();
}

Handle CreatePolygonRgn(const QPoint* points, int count, FillMode mode) {
    if (points == nullptr || count < 2) {
        return 0;
    }
    // A paint asks for the same few polygons every time; their regions are kept (shared, copy-on-write).
    struct Remembered {
        QList<QPoint> points;
        FillMode mode;
        QRegion region;
    };
    static std::vector<Remembered> remembered;
    constexpr size_t kRemembered = 8;
    const QList<QPoint> key(points, points + count);
    QRegion region;
    auto it = std::find_if(remembered.begin(), remembered.end(),
                           [&](const Remembered& r) { return r.mode == mode && r.points == key; });
    if (it != remembered.end()) {
        region = it->region;
    } else {
        region = scanPolygon(points, count, mode == FillMode::Winding);
        if (remembered.size() == kRemembered) {
            remembered.erase(remembered.begin());
        }
        remembered.push_back({key, mode, region});
    }
    const Handle h = registry().newHandle(RegionKind);
    registry().regions.insert(h, std::move(region));
    return h;
}

Rect GetRgnBox(Handle region) {
    auto it = registry().regions.constFind(region);
    if (it == registry().regions.constEnd() || it.value().isEmpty()) {
        return {};
    }
    const QRect box = it.value().boundingRect();
    return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

bool OffsetRgn(Handle region, qint32 dx, qint32 dy) {
    auto it = registry().regions.find(region);
    if (it == registry().regions.end()) {
        return false;
    }
    QRegion& r = it.value();
    if (!r.isEmpty()) {
        // QRegion keeps int coordinates; a move that would not fit them is refused.
        const QRect box = r.boundingRect();
        const qint64 limit = std::numeric_limits<int>::max();
        const qint64 floor = std::numeric_limits<int>::min();
        if (qint64(box.left()) + dx < floor || qint64(box.top()) + dy < floor ||
            qint64(box.right()) + 1 + dx > limit || qint64(box.bottom()) + 1 + dy > limit) {
            return false;
        }
    }
    r.translate(dx, dy);
    return true;
}

bool SelectClipRgn(Handle dc, Handle region) {
    Context* context = findContext(dc);
    if (context == nullptr) {
        return false;
    }
    if (region == 0) {
        context->clipped = false;
        context->clip = QRegion();
        return true;
    }
    auto it = registry().regions.constFind(region);
    if (it == registry().regions.constEnd()) {
        return false;
    }
    context->clipped = true;
    context->clip = it.value();
    return true;
}

bool BitBlt(Handle dst, qint32 x, qint32 y, qint32 width, qint32 height, Handle src, qint32 xSrc,
            qint32 ySrc) {
    if (registry().blitObserver) {
        registry().blitObserver(BlitCall{dst, x, y, width, height, src});
    }
    Context* target = findContext(dst);
    Context* source = findContext(src);
    if (target == nullptr || source == nullptr || width <= 0 || height <= 0 || dst == src) {
        return false;
    }
    Bitmap* sourceBitmap = selectedBitmapOf(*source);
    QSize sourceSize;
    if (source->external != nullptr) {
        sourceSize = source->external->size();
    } else if (sourceBitmap != nullptr) {
        sourceSize = sourceBitmap->size;
    }
    QImage* targetImage = writableImage(*target);
    if (targetImage == nullptr || sourceSize.isEmpty()) {
        return false;
    }
    // Only where the source has pixels: the source moved into the destination's coordinates.
    const qint64 shiftX = qint64(x) - xSrc;
    const qint64 shiftY = qint64(y) - ySrc;
    QRect area = clippedRect(x, y, width, height, targetImage->rect());
    area = clippedRect(shiftX, shiftY, sourceSize.width(), sourceSize.height(), area);
    const QRegion drawable = drawableArea(*target, area);
    if (drawable.isEmpty()) {
        return true;
    }
    const bool plainTarget = isPlain32Bit(*targetImage);

    // A source whose pixels were never written out is read straight through: black, and where the pending
    // stretch lies, its source buffer. That writes each target pixel once, and the source stays pending, so
    // the same stretch repeated for the next side costs nothing. A row made of the same source row over the
    // same columns as the one before is copied from the target row just written.
    if (plainTarget && sourceBitmap != nullptr && sourceBitmap->blackPending) {
        const StretchMap* map = sourceBitmap->stretch ? sourceBitmap->stretch->map.get() : nullptr;
        const quint32* bits = sourceBitmap->stretch ? sourceBitmap->stretch->source.constData() : nullptr;
        // Kept in locals: the copies below could otherwise alias them and force reloads on every row.
        const QRect stretchArea = map != nullptr ? map->area : QRect();
        const qint64* rowOffsets = map != nullptr ? map->rowOffset.data() : nullptr;
        uchar* const targetBits = targetImage->bits();
        const qsizetype targetStride = targetImage->bytesPerLine();
        const quint32* built = nullptr;
        qint64 builtOffset = -1;
        int builtLeft = 0;
        int builtRight = -1;
        for (const QRect& rect : drawable) {
            const int left = int(rect.left() - shiftX);
            const int right = int(rect.right() - shiftX);
            const size_t bytes = size_t(rect.width()) * 4;
            if (left != builtLeft || right != builtRight) {
                built = nullptr;
                builtLeft = left;
                builtRight = right;
            }
            for (int row = rect.top(); row <= rect.bottom(); ++row) {
                quint32* out = reinterpret_cast<quint32*>(targetBits + row * targetStride) + rect.left();
                const int sourceRow = int(row - shiftY);
                const bool stretched = sourceRow >= stretchArea.top() && sourceRow <= stretchArea.bottom();
                const qint64 offset = stretched ? rowOffsets[sourceRow - stretchArea.top()] : -2;
                if (built != nullptr && offset == builtOffset) {
                    std::memcpy(out, built, bytes);
                    continue;
                }
                int done = left;
                if (stretched) {
                    const int from = std::max(left, stretchArea.left());
                    const int to = std::min(right, stretchArea.right());
                    if (from <= to) {
                        std::fill(out, out + (from - left), kBlack);
                        map->writeSpan(bits, sourceRow, from, to, out + (from - left));
                        done = to + 1;
                    }
                }
                std::fill(out + (done - left), out + rect.width(), kBlack);
                built = out;
                builtOffset = offset;
            }
        }
        return true;
    }

    QImage* sourceImage = writableImage(*source);
    if (sourceImage == nullptr) {
        return false;
    }
    if (plainTarget && isPlain32Bit(*sourceImage)) {
        for (const QRect& rect : drawable) {
            const size_t bytes = size_t(rect.width()) * 4;
            for (int row = rect.top(); row <= rect.bottom(); ++row) {
                std::memcpy(pixelLine(*targetImage, row) + rect.left(),
                            pixelLine(*sourceImage, int(row - shiftY)) + (rect.left() - shiftX), bytes);
            }
        }
        return true;
    }
    const QImage copy = sourceImage->copy();
    QPainter painter(targetImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(drawable);
    painter.drawImage(QPoint(int(shiftX), int(shiftY)), copy);
    return true;
}

qint32 OleTranslateColor(quint32 oleColor, Handle /*palette*/, quint32* rgb) {
    constexpr qint32 kInvalidArgument = qint32(0x80070057u);
    if (rgb == nullptr) {
        return kInvalidArgument;
    }
    switch (oleColor >> 24) {
        case 0x00:
            *rgb = oleColor;
            return 0;
        case 0x80: {
            const std::optional<QColor> colour = systemColour(oleColor, QGuiApplication::palette());
            if (!colour) {
                return kInvalidArgument;
            }
            *rgb = quint32(colour->red()) | quint32(colour->green()) << 8 | quint32(colour->blue()) << 16;
            return 0;
        }
        default:
            return kInvalidArgument;
    }
}

void PaintPicture(QPaintDevice& device, QRgb background, const QImage& picture) {
    QPainter painter(&device);
    painter.fillRect(QRect(0, 0, device.width(), device.height()), QColor::fromRgb(background));
    painter.drawImage(0, 0, picture);
}

int liveContexts() {
    return int(registry().contexts.size());
}
int liveBitmaps() {
    return int(registry().bitmaps.size());
}
int liveRegions() {
    return int(registry().regions.size());
}

QSize bitmapSize(Handle bitmap) {
    const Bitmap* b = findBitmap(bitmap);
    return b == nullptr ? QSize() : b->size;
}

QImage bitmapImage(Handle bitmap) {
    Bitmap* b = findBitmap(bitmap);
    if (b == nullptr || !materialize(*b)) {
        return QImage();
    }
    return b->image.copy();
}

Handle selectedBitmap(Handle dc) {
    const Context* context = findContext(dc);
    return context == nullptr || context->external != nullptr ? 0 : context->bitmap;
}

std::vector<QPoint> regionPixels(Handle region) {
    std::vector<QPoint> pixels;
    auto it = registry().regions.constFind(region);
    if (it == registry().regions.constEnd()) {
        return pixels;
    }
    for (const QRect& rect : it.value()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

void setBlitObserver(std::function<void(const BlitCall&)> observer) {
    registry().blitObserver = std::move(observer);
}

}  // namespace border::gdi
