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

struct Bitmap {
    QImage image;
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

QImage* drawingImage(Context& context) {
    if (context.external != nullptr) {
        return context.external->isNull() ? nullptr : context.external;
    }
    auto it = registry().bitmaps.find(context.bitmap);
    return it == registry().bitmaps.end() ? nullptr : &it.value().image;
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

QPalette::ColorRole systemColourRole(quint32 index, QPalette::ColorGroup* group) {
    *group = QPalette::Active;
    switch (index) {
        case 0:  // scroll bar
            return QPalette::Button;
        case 1:  // desktop
            return QPalette::Dark;
        case 2:   // active title bar
        case 13:  // selection
        case 27:
        case 29:
            return QPalette::Highlight;
        case 3:  // inactive title bar
        case 28:
            *group = QPalette::Inactive;
            return QPalette::Highlight;
        case 4:  // menu
        case 30:
            return QPalette::Window;
        case 5:  // window background
            return QPalette::Base;
        case 6:  // window frame
            return QPalette::Shadow;
        case 7:  // menu text
            return QPalette::WindowText;
        case 8:  // window text
            return QPalette::Text;
        case 9:   // active title text
        case 14:  // selected text
            return QPalette::HighlightedText;
        case 10:  // active border
        case 11:  // inactive border
        case 15:  // button face
            return QPalette::Button;
        case 12:  // application workspace
            return QPalette::Mid;
        case 16:  // button shadow
            return QPalette::Dark;
        case 17:  // disabled text
            *group = QPalette::Disabled;
            return QPalette::Text;
        case 18:  // button text
            return QPalette::ButtonText;
        case 19:  // inactive title text
            *group = QPalette::Inactive;
            return QPalette::HighlightedText;
        case 20:  // button highlight
            return QPalette::Light;
        case 21:  // dark 3-D shadow
            return QPalette::Shadow;
        case 22:  // 3-D light
            return QPalette::Midlight;
        case 23:  // tool tip text
            return QPalette::ToolTipText;
        case 24:  // tool tip background
            return QPalette::ToolTipBase;
        case 26:  // hot-tracked item
            return QPalette::Link;
        default:
            return QPalette::NColorRoles;
    }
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
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return 0;
    }
    image.fill(QColor(Qt::black));
    const Handle h = registry().newHandle(BitmapKind);
    registry().bitmaps.insert(h, Bitmap{std::move(image), 0});
    return h;
}

Handle SelectObject(Handle dc, Handle bitmap) {
    Context* context = findContext(dc);
    if (context == nullptr || context->external != nullptr) {
        return 0;
    }
    auto& bitmaps = registry().bitmaps;
    auto it = bitmaps.find(bitmap);
    if (bitmap != kStockBitmap && (it == bitmaps.end() || it.value().selectedIn != 0)) {
        return 0;
    }
    const Handle previous = context->bitmap;
    auto old = bitmaps.find(previous);
    if (old != bitmaps.end()) {
        old.value().selectedIn = 0;
    }
    if (it != bitmaps.end()) {
        it.value().selectedIn = dc;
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
    auto bitmap = r.bitmaps.find(it.value().bitmap);
    if (bitmap != r.bitmaps.end()) {
        bitmap.value().selectedIn = 0;
    }
    r.contexts.erase(it);
    return true;
}

int StretchDIBits(Handle dc, qint32 xDest, qint32 yDest, qint32 destWidth, qint32 destHeight, qint32 xSrc,
                  qint32 ySrc, qint32 srcWidth, qint32 srcHeight, const quint32* bits,
                  const BitmapInfoHeader& header) {
    Context* context = findContext(dc);
    QImage* target = context == nullptr ? nullptr : drawingImage(*context);
    if (target == nullptr || bits == nullptr || header.bitCount != 32 || header.compression != 0 ||
        header.width <= 0 || header.height == 0 || header.height == std::numeric_limits<qint32>::min()) {
        return 0;
    }
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        return 0;
    }
    const qint64 sourceWidth = header.width;
    const qint64 sourceHeight = header.height > 0 ? qint64(header.height) : -qint64(header.height);
    if (xSrc < 0 || ySrc < 0 || qint64(xSrc) + srcWidth > sourceWidth ||
        qint64(ySrc) + srcHeight > sourceHeight) {
        return 0;
    }
    const QRect area = clippedRect(xDest, yDest, destWidth, destHeight, target->rect());
    const QRegion drawable = drawableArea(*context, area);
    if (drawable.isEmpty()) {
        return 0;
    }
    const bool bottomUp = header.height > 0;
    // Each destination row and column takes the source row and column under its centre.
    auto sourceRowOf = [&](int y) {
        const qint64 k = ((2 * (qint64(y) - yDest) + 1) * srcHeight) / (2 * qint64(destHeight));
        return bottomUp ? qint64(ySrc) + srcHeight - 1 - k : qint64(ySrc) + k;
    };
    std::vector<qint64> sourceColumn(size_t(area.width()));
    for (int x = area.left(); x <= area.right(); ++x) {
        sourceColumn[size_t(x - area.left())] =
            qint64(xSrc) + ((2 * (qint64(x) - xDest) + 1) * srcWidth) / (2 * qint64(destWidth));
    }
    const bool plain = isPlain32Bit(*target);
    QImage converted;
    if (!plain) {
        converted = target->convertToFormat(QImage::Format_RGB32);
    }
    QImage& canvas = plain ? *target : converted;
    for (const QRect& rect : drawable) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            // Storage row 0 of a bottom-up buffer is the image's bottom row.
            const qint64 storageRow = sourceRowOf(y);
            const quint32* source = bits + storageRow * sourceWidth;
            auto* line = reinterpret_cast<quint32*>(canvas.scanLine(y));
            const qint64* column = sourceColumn.data() + (rect.left() - area.left());
            for (int x = rect.left(); x <= rect.right(); ++x) {
                line[x] = source[*column++] | 0xFF000000u;
            }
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
    QPolygon polygon(count);
    std::copy(points, points + count, polygon.begin());
    const Handle h = registry().newHandle(RegionKind);
    registry().regions.insert(
        h, QRegion(polygon, mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill));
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
    Context* sourceContext = findContext(src);
    QImage* targetImage = target == nullptr ? nullptr : drawingImage(*target);
    QImage* sourceImage = sourceContext == nullptr ? nullptr : drawingImage(*sourceContext);
    if (targetImage == nullptr || sourceImage == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    QRect area = clippedRect(x, y, width, height, targetImage->rect());
    // Only where the source has pixels: the source image moved to the destination's coordinates.
    const qint64 shiftX = qint64(x) - xSrc;
    const qint64 shiftY = qint64(y) - ySrc;
    area = area.intersected(clippedRect(shiftX, shiftY, sourceImage->width(), sourceImage->height(), area));
    const QRegion drawable = drawableArea(*target, area);
    if (drawable.isEmpty()) {
        return true;
    }
    if (isPlain32Bit(*targetImage) && isPlain32Bit(*sourceImage) && targetImage != sourceImage) {
        for (const QRect& rect : drawable) {
            const size_t bytes = size_t(rect.width()) * 4;
            for (int row = rect.top(); row <= rect.bottom(); ++row) {
                const uchar* from =
                    sourceImage->constScanLine(int(row - shiftY)) + (rect.left() - shiftX) * 4;
                std::memcpy(targetImage->scanLine(row) + qsizetype(rect.left()) * 4, from, bytes);
            }
        }
        return true;
    }
    const QImage source = sourceImage->copy();
    QPainter painter(targetImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(drawable);
    painter.drawImage(QPoint(int(shiftX), int(shiftY)), source);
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
            QPalette::ColorGroup group = QPalette::Active;
            const QPalette::ColorRole role = systemColourRole(oleColor & 0x00FFFFFFu, &group);
            if (role == QPalette::NColorRoles) {
                return kInvalidArgument;
            }
            const QColor colour = QGuiApplication::palette().color(group, role);
            *rgb = quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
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
    auto it = registry().bitmaps.constFind(bitmap);
    return it == registry().bitmaps.constEnd() ? QSize() : it.value().image.size();
}

QImage bitmapImage(Handle bitmap) {
    auto it = registry().bitmaps.constFind(bitmap);
    return it == registry().bitmaps.constEnd() ? QImage() : it.value().image.copy();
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
