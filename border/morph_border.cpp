// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// MorphBorder: its properties and host notifications, finding the target and painting the mitred frame.
#include "border/morph_border.h"

#include <QResizeEvent>
#include <algorithm>
#include <array>

#include "border/border_error.h"
#include "border/border_host.h"
#include "border/checked_math.h"
#include "border/gdi.h"
#include "border/property_bag.h"
#include "border/property_conversion.h"
#include "border/side_region.h"

using border::BorderSide;
using border::DrawingHandle;
using border::GradientStrip;
namespace checked = border::checked;
namespace gdi = border::gdi;

namespace {

constexpr qint32 kDefaultBorderWidth = 10;
constexpr border::OleColor kDefaultColor1 = 0;
constexpr border::OleColor kDefaultColor2 = 12632256;  // 0x00C0C0C0, light grey
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

// 755 twips rather than 750: at 15 twips per pixel that still comes to 50 whole pixels.
constexpr qint32 kWidthTwips = 755;
constexpr qint32 kHeightTwips = 600;
constexpr QRgb kFaceBackground = 0xFFC0FFC0;  // light green

constexpr int kPixelMode = 3;  // ScaleMode in pixels
constexpr float kHorizontalAngle = 90.0f;
constexpr float kVerticalAngle = 180.0f;

qint16 HandleIsSet(DrawingHandle handle) {
    return handle != 0 ? kTrue : kFalse;
}

// The 50 x 40 picture of the control's face: dark, bright and dark green bands, 2 pixels each, around grey.
QImage FacePicture() {
    constexpr int width = 50;
    constexpr int height = 40;
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int fromEdge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            int red = 192, green = 192, blue = 192;
            if (fromEdge < 6) {
                red = 0;
                green = (fromEdge == 2 || fromEdge == 3) ? 255 : 128;
                blue = 0;
            }
            line[3 * x] = uchar(red);
            line[3 * x + 1] = uchar(green);
            line[3 * x + 2] = uchar(blue);
        }
    }
    return picture;
}

// The RGB colour of an OLE colour; a failed translation gives -1, whose three channels are white.
quint32 TranslateOleColor(border::OleColor colour) {
    quint32 rgb = 0;
    if (gdi::OleTranslateColor(colour, 0, &rgb) != 0) {
        return 0xFFFFFFFFu;
    }
    return rgb;
}

}  // namespace

MorphBorder::MorphBorder(QWidget* parent) : QWidget(parent), m_face(FacePicture()) {
    m.BorderWidth = kDefaultBorderWidth;
    m.Color1 = kDefaultColor1;
    m.Color2 = kDefaultColor2;
    m.MiddleOut = kTrue;
    m_hDC = gdi::CreateImageDC(&m_face);
    Resize();
}

MorphBorder::~MorphBorder() {
    if (!m_released) {
        Terminate();
    }
    gdi::DeleteDC(m_hDC);
}

// ---- Properties -------------------------------------------------------------------------------------------

void MorphBorder::setBorderWidth(qint32 New_BorderWidth) {
    m.BorderWidth = New_BorderWidth;
    emit PropertyChanged(QStringLiteral("BorderWidth"));
}

void MorphBorder::resetBorderWidth() {
    setBorderWidth(kDefaultBorderWidth);
}

void MorphBorder::setColor1(quint32 New_Color1) {
    m.Color1 = New_Color1;
    emit PropertyChanged(QStringLiteral("Color1"));
}

void MorphBorder::resetColor1() {
    setColor1(kDefaultColor1);
}

void MorphBorder::setColor2(quint32 New_Color2) {
    m.Color2 = New_Color2;
    emit PropertyChanged(QStringLiteral("Color2"));
}

void MorphBorder::resetColor2() {
    setColor2(kDefaultColor2);
}

void MorphBorder::setMiddleOut(bool New_MiddleOut) {
    m.MiddleOut = New_MiddleOut ? kTrue : kFalse;
    emit PropertyChanged(QStringLiteral("MiddleOut"));
}

void MorphBorder::resetMiddleOut() {
    setMiddleOut(true);
}

void MorphBorder::setTargetControlName(QString New_TargetControlName) {
    m.TargetControlName = std::move(New_TargetControlName);
    DisplayBorder();
    emit PropertyChanged(QStringLiteral("TargetControlName"));
}

void MorphBorder::resetTargetControlName() {
    setTargetControlName(QString());
}

// ---- Host notifications -----------------------------------------------------------------------------------

void MorphBorder::InitProperties() {
    m.BorderWidth = kDefaultBorderWidth;
    m.Color1 = kDefaultColor1;
    m.Color2 = kDefaultColor2;
    m.MiddleOut = kTrue;
    m.TargetControlName.clear();
}

void MorphBorder::ReadProperties(border::PropertyBag& PropBag) {
    const QString borderWidth = QStringLiteral("BorderWidth");
    m.BorderWidth = border::convertToInt32(PropBag.read(borderWidth, kDefaultBorderWidth), borderWidth);
    const QString color1 = QStringLiteral("Color1");
    m.Color1 = border::OleColor(border::convertToInt32(PropBag.read(color1, qint32(kDefaultColor1)), color1));
    const QString color2 = QStringLiteral("Color2");
    m.Color2 = border::OleColor(border::convertToInt32(PropBag.read(color2, qint32(kDefaultColor2)), color2));
    const QString middleOut = QStringLiteral("MiddleOut");
    m.MiddleOut = border::convertToBoolean(PropBag.read(middleOut, true), middleOut) ? kTrue : kFalse;
    const QString targetControlName = QStringLiteral("TargetControlName");
    m.TargetControlName =
        border::convertToString(PropBag.read(targetControlName, QString()), targetControlName);
    DisplayBorder();
}

void MorphBorder::WriteProperties(border::PropertyBag& PropBag) const {
    PropBag.write(QStringLiteral("BorderWidth"), m.BorderWidth, kDefaultBorderWidth);
    // Colours are stored as 32-bit signed integers: a system colour comes out negative.
    PropBag.write(QStringLiteral("Color1"), qint32(m.Color1), qint32(kDefaultColor1));
    PropBag.write(QStringLiteral("Color2"), qint32(m.Color2), qint32(kDefaultColor2));
    PropBag.write(QStringLiteral("MiddleOut"), m.MiddleOut != 0, true);
    PropBag.write(QStringLiteral("TargetControlName"), m.TargetControlName, QString());
}

void MorphBorder::Resize() {
    m_widthTwips = kWidthTwips;
    resize(kWidthTwips * logicalDpiX() / 1440, height());
    m_heightTwips = kHeightTwips;
    resize(width(), kHeightTwips * logicalDpiY() / 1440);
}

void MorphBorder::Terminate() {
    DeleteSideRegions();
    ReleaseBandSurface(m.HorizontalDC, m.HorizontalBitmap, m.HorizontalOldBitmap);
    ReleaseBandSurface(m.VerticalDC, m.VerticalBitmap, m.VerticalOldBitmap);
    m_released = true;
}

void MorphBorder::paintEvent(QPaintEvent* /*event*/) {
    gdi::PaintPicture(*this, kFaceBackground, m_face);
}

void MorphBorder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The size setting from Resize raises this event once more with the same size, which ends the chain.
    if (event->size() != QSize(kWidthTwips * logicalDpiX() / 1440, kHeightTwips * logicalDpiY() / 1440)) {
        Resize();
    }
}

// ---- Target and band surfaces -----------------------------------------------------------------------------

DrawingHandle MorphBorder::FindTargetSurface() {
    DrawingHandle result = 0;
    if (m_container == nullptr) {
        return result;
    }
    if (m.TargetControlName.isEmpty()) {
        border::DrawingSurface* container = m_container->surface();
        if (container == nullptr) {
            throw border::NotASurfaceError(QString());
        }
        container->setAutoRedraw(true);
        container->setScaleMode(kPixelMode);
        result = container->hdc();
        m.TargetWidth = checked::roundToInt32(container->scaleWidth() + 1, "the target's width");
        m.TargetHeight = checked::roundToInt32(container->scaleHeight(), "the target's height");
        return result;
    }
    const QString wanted = m.TargetControlName.toUpper();
    for (int i = 0; i < m_container->controlCount(); ++i) {
        const QString name = m_container->controlName(i);
        if (name.toUpper() != wanted) {
            continue;
        }
        border::DrawingSurface* match = m_container->controlSurface(i);
        if (match == nullptr) {
            throw border::NotASurfaceError(name);
        }
        match->setAutoRedraw(true);
        match->setScaleMode(kPixelMode);
        m.TargetWidth = checked::roundToInt32(match->scaleWidth() + 1, "the target's width");
        m.TargetHeight = checked::roundToInt32(match->scaleHeight(), "the target's height");
        result = match->hdc();
        break;
    }
    return result;
}

void MorphBorder::CreateBandSurfaces() {
    const qint32 horizontalWidth = checked::add(m.TargetWidth, 1, "the horizontal band's width");
    m_released = false;
    CreateBandSurface(m.HorizontalDC, m.HorizontalBitmap, m.HorizontalOldBitmap, horizontalWidth,
                      m.BorderWidth);
    CreateBandSurface(m.VerticalDC, m.VerticalBitmap, m.VerticalOldBitmap, m.BorderWidth, m.TargetHeight);
}

void MorphBorder::CreateBandSurface(DrawingHandle& dc, DrawingHandle& bitmap, DrawingHandle& oldBitmap,
                                    qint32 width, qint32 height) {
    if (HandleIsSet(dc)) {
        ReleaseBandSurface(dc, bitmap, oldBitmap);
    }
    dc = gdi::CreateCompatibleDC(m_hDC);
    bitmap = gdi::CreateCompatibleBitmap(m_hDC, width, height);
    oldBitmap = gdi::SelectObject(dc, bitmap);
}

void MorphBorder::ReleaseBandSurface(DrawingHandle& dc, DrawingHandle bitmap, DrawingHandle oldBitmap) {
    if (dc == 0) {
        return;
    }
    gdi::SelectObject(dc, oldBitmap);
    gdi::DeleteObject(bitmap);
    gdi::DeleteDC(dc);
    dc = 0;
}

// ---- Gradient strips --------------------------------------------------------------------------------------

void MorphBorder::BuildStrips() {
    BuildHorizontalStrips();
    BuildVerticalStrips();
}

void MorphBorder::BuildHorizontalStrips() {
    const quint32 colour1 = TranslateOleColor(m.Color1);
    const quint32 colour2 = TranslateOleColor(m.Color2);
    const qint32 thickness = checked::add(m.BorderWidth, 1, "BorderWidth + 1");
    border::FillGradient(m.TargetWidth, thickness, colour1, colour2, kHorizontalAngle, m.MiddleOut != 0,
                         m.TopStrip);
    if (m.MiddleOut == 0) {
        border::FillGradient(m.TargetWidth, thickness, colour2, colour1, kHorizontalAngle, false,
                             m.BottomStrip);
    }
}

void MorphBorder::BuildVerticalStrips() {
    const quint32 colour1 = TranslateOleColor(m.Color1);
    const quint32 colour2 = TranslateOleColor(m.Color2);
    const qint32 thickness = checked::add(m.BorderWidth, 1, "BorderWidth + 1");
    border::FillGradient(thickness, m.TargetHeight, colour1, colour2, kVerticalAngle, m.MiddleOut != 0,
                         m.LeftStrip);
    if (m.MiddleOut == 0) {
        border::FillGradient(thickness, m.TargetHeight, colour2, colour1, kVerticalAngle, false,
                             m.RightStrip);
    }
}

// The first and the last ramp entry never reach the band: the source skips the strip's outer rows.
void MorphBorder::StretchHorizontalStrip(const GradientStrip& strip) {
    const qint32 sourceRows = checked::sub(m.BorderWidth, 1, "BorderWidth - 1");
    if (!strip.isFilled()) {
        return;
    }
    gdi::StretchDIBits(m.HorizontalDC, 0, 0, m.TargetWidth, m.BorderWidth, 0, 1, m.TargetWidth, sourceRows,
                       strip.Pixels, strip.Header);
}

void MorphBorder::StretchVerticalStrip(const GradientStrip& strip) {
    const qint32 sourceColumns = checked::sub(m.BorderWidth, 1, "BorderWidth - 1");
    if (!strip.isFilled()) {
        return;
    }
    gdi::StretchDIBits(m.VerticalDC, 0, 0, m.BorderWidth, m.TargetHeight, 1, 0, sourceColumns, m.TargetHeight,
                       strip.Pixels, strip.Header);
}

// ---- Side regions and compositing -------------------------------------------------------------------------

void MorphBorder::DisplayBorder() {
    PrepareBorder();
    if (!m_readyToPaint) {
        return;
    }
    const qint32 rightX = checked::sub(m.TargetWidth, m.BorderWidth, "the right side's position");
    const qint32 bottomY = checked::sub(m.TargetHeight, m.BorderWidth, "the bottom side's position");
    // Every region move is worked out before the first side is painted, so an overflow paints nothing.
    const std::array<QPoint, 4> places{QPoint(0, 0), QPoint(rightX, 0), QPoint(-1, bottomY), QPoint(0, 0)};
    for (size_t side = 0; side < places.size(); ++side) {
        const gdi::Rect box = gdi::GetRgnBox(m.SideRegions[side]);
        const qint32 dx = checked::sub(places[side].x(), box.left, "a region's move");
        const qint32 dy = checked::sub(places[side].y(), box.top, "a region's move");
        checked::add(box.right, dx, "a region's move");
        checked::add(box.bottom, dy, "a region's move");
    }
    PaintSide(BorderSide::Top, 0, 0);
    PaintSide(BorderSide::Left, 0, 0);
    PaintSide(BorderSide::Right, rightX, 0);
    PaintSide(BorderSide::Bottom, -1, bottomY);
}

void MorphBorder::PrepareBorder() {
    m_readyToPaint = false;
    m.TargetDC = FindTargetSurface();
    // Without a target of at least one pixel each way, or with a negative width, there is nothing to paint
    // and the strips could not be built.
    if (m.TargetDC == 0 || m.TargetWidth < 1 || m.TargetHeight < 1 || m.BorderWidth < 0) {
        return;
    }
    CreateBandSurfaces();
    BuildStrips();
    CreateSideRegions();
    m_readyToPaint = true;
}

void MorphBorder::CreateSideRegions() {
    DeleteSideRegions();
    m.SideRegions[size_t(BorderSide::Top)] = CreateSideRegion(m.TargetWidth, m.BorderWidth, +1, +1);
    m.SideRegions[size_t(BorderSide::Bottom)] = CreateSideRegion(m.TargetWidth, m.BorderWidth, -1, -1);
    m.SideRegions[size_t(BorderSide::Right)] = CreateSideRegion(m.BorderWidth, m.TargetHeight, -1, -1);
    m.SideRegions[size_t(BorderSide::Left)] = CreateSideRegion(m.BorderWidth, m.TargetHeight, +1, +1);
}

void MorphBorder::DeleteSideRegions() {
    for (const DrawingHandle region : m.SideRegions) {
        if (region != 0) {
            gdi::DeleteObject(region);
        }
    }
}

DrawingHandle MorphBorder::CreateSideRegion(qint32 cx, qint32 cy, qint16 start, qint16 end) {
    const border::SidePolygon points = border::CreateSidePolygon(cx, cy, start, end);
    return gdi::CreatePolygonRgn(points.data(), int(points.size()), gdi::FillMode::Winding);
}

void MorphBorder::MoveRegionTo(DrawingHandle region, qint32 x, qint32 y) {
    const gdi::Rect box = gdi::GetRgnBox(region);
    gdi::OffsetRgn(region, checked::sub(x, box.left, "a region's move"),
                   checked::sub(y, box.top, "a region's move"));
}

void MorphBorder::BlitThroughRegion(DrawingHandle source, DrawingHandle target, qint32 width, qint32 height,
                                    DrawingHandle region, qint32 x, qint32 y) {
    MoveRegionTo(region, x, y);
    gdi::SelectClipRgn(target, region);
    gdi::BitBlt(target, x, y, width, height, source, 0, 0);
    gdi::SelectClipRgn(target, 0);
    MoveRegionTo(region, 0, 0);
}

void MorphBorder::PaintSide(BorderSide side, qint32 x, qint32 y) {
    const DrawingHandle region = m.SideRegions[size_t(side)];
    const bool middleOut = m.MiddleOut != 0;
    switch (side) {
        case BorderSide::Top:
            StretchHorizontalStrip(m.TopStrip);
            BlitThroughRegion(m.HorizontalDC, m.TargetDC, m.TargetWidth, m.BorderWidth, region, x, y);
            break;
        case BorderSide::Right:
            StretchVerticalStrip(middleOut ? m.LeftStrip : m.RightStrip);
            BlitThroughRegion(m.VerticalDC, m.TargetDC, m.BorderWidth, m.TargetHeight, region, x, y);
            break;
        case BorderSide::Bottom:
            StretchHorizontalStrip(middleOut ? m.TopStrip : m.BottomStrip);
            BlitThroughRegion(m.HorizontalDC, m.TargetDC, m.TargetWidth, m.BorderWidth, region, x, y);
            break;
        case BorderSide::Left:
            StretchVerticalStrip(m.LeftStrip);
            BlitThroughRegion(m.VerticalDC, m.TargetDC, m.BorderWidth, m.TargetHeight, region, x, y);
            break;
    }
}
