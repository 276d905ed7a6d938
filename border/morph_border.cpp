// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// MorphBorder: its properties and host notifications, finding the target and painting the mitred frame.
#include "border/morph_border.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "border/border_error.h"
#include "border/border_host.h"
#include "border/checked_math.h"
#include "border/drawing_state.h"
#include "border/ole_color.h"
#include "border/property_bag.h"
#include "border/property_conversion.h"
#include "border/side_region.h"
#include "border/twips.h"
#include "border/widget_host.h"

using border::BorderSettings;
using border::BorderSide;
using border::GradientStrip;
namespace checked = border::checked;

namespace {

// 755 twips rather than 750: at 15 twips per pixel that still comes to 50 whole pixels.
constexpr qint32 kWidthTwips = 755;
constexpr qint32 kHeightTwips = 600;
constexpr QRgb kFaceBackground = 0xFFC0FFC0;  // light green

constexpr float kHorizontalAngle = 90.0f;
constexpr float kVerticalAngle = 180.0f;
constexpr quint32 kWhite = 0x00FFFFFFu;

}  // namespace

// Dark, bright and dark green bands, 2 pixels each, around grey.
QImage MorphBorder::facePicture() {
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

namespace {

// The RGB colour a frame colour is painted in; one that cannot be translated is white.
quint32 paintedColour(border::OleColor colour) {
    return border::translateOleColor(colour, QGuiApplication::palette()).value_or(kWhite);
}

}  // namespace

MorphBorder::MorphBorder(QWidget* parent)
    : QWidget(parent), m_state(std::make_unique<border::DrawingState>()), m_face(facePicture()) {
    Resize();
    followParent();
}

MorphBorder::~MorphBorder() = default;

border::BorderContainer* MorphBorder::activeContainer() {
    if (m_container != nullptr) {
        return m_container;
    }
    if (parentWidget() == nullptr) {
        return nullptr;
    }
    if (!m_parentHost || m_parentHost->widget() != parentWidget()) {
        m_parentHost = std::make_unique<border::WidgetHost>(parentWidget());
    }
    return m_parentHost.get();
}

// Watches the parent's size, for painting by itself when no host gave a container.
void MorphBorder::followParent() {
    if (m_watchedParent == parentWidget()) {
        return;
    }
    if (m_watchedParent != nullptr) {
        m_watchedParent->removeEventFilter(this);
    }
    m_parentHost.reset();
    m_watchedParent = parentWidget();
    if (m_watchedParent != nullptr) {
        m_watchedParent->installEventFilter(this);
    }
}

bool MorphBorder::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        followParent();
    }
    return QWidget::event(event);
}

bool MorphBorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedParent && event->type() == QEvent::Resize && m_container == nullptr &&
        isVisible()) {
        displayBorderQuietly();
    }
    return QWidget::eventFilter(watched, event);
}

void MorphBorder::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_container == nullptr && parentWidget() != nullptr) {
        displayBorderQuietly();
    }
}

QSize MorphBorder::sizeHint() const {
    return {border::twipsToPixels(kWidthTwips), border::twipsToPixels(kHeightTwips)};
}

// ---- Properties -------------------------------------------------------------------------------------------

void MorphBorder::setBorderWidth(qint32 borderWidth) {
    m_settings.borderWidth = borderWidth;
    emit PropertyChanged(QString::fromLatin1(BorderSettings::kBorderWidthKey));
}

void MorphBorder::resetBorderWidth() {
    setBorderWidth(BorderSettings{}.borderWidth);
}

void MorphBorder::setColor1(quint32 color) {
    m_settings.color1 = color;
    emit PropertyChanged(QString::fromLatin1(BorderSettings::kColor1Key));
}

void MorphBorder::resetColor1() {
    setColor1(BorderSettings{}.color1);
}

void MorphBorder::setColor2(quint32 color) {
    m_settings.color2 = color;
    emit PropertyChanged(QString::fromLatin1(BorderSettings::kColor2Key));
}

void MorphBorder::resetColor2() {
    setColor2(BorderSettings{}.color2);
}

void MorphBorder::setMiddleOut(bool middleOut) {
    m_settings.middleOut = middleOut;
    emit PropertyChanged(QString::fromLatin1(BorderSettings::kMiddleOutKey));
}

void MorphBorder::resetMiddleOut() {
    setMiddleOut(BorderSettings{}.middleOut);
}

void MorphBorder::setTargetControlName(const QString& name) {
    m_settings.targetControlName = name;
    displayBorderQuietly();
    emit PropertyChanged(QString::fromLatin1(BorderSettings::kTargetControlNameKey));
}

void MorphBorder::resetTargetControlName() {
    setTargetControlName(BorderSettings{}.targetControlName);
}

// ---- Host notifications -----------------------------------------------------------------------------------

void MorphBorder::InitProperties() {
    m_settings = BorderSettings{};
}

void MorphBorder::ReadProperties(const border::PropertyBag& store) {
    const BorderSettings defaults;
    auto read = [&store](const char* key, const QVariant& defaultValue) {
        return std::pair{store.read(QString::fromLatin1(key), defaultValue), QString::fromLatin1(key)};
    };
    // Each field takes its value as soon as it is converted, so a failure leaves the earlier ones read.
    {
        const auto [value, key] = read(BorderSettings::kBorderWidthKey, defaults.borderWidth);
        m_settings.borderWidth = border::convertToInt32(value, key);
    }
    {
        const auto [value, key] = read(BorderSettings::kColor1Key, qint32(defaults.color1));
        m_settings.color1 = border::OleColor(border::convertToInt32(value, key));
    }
    {
        const auto [value, key] = read(BorderSettings::kColor2Key, qint32(defaults.color2));
        m_settings.color2 = border::OleColor(border::convertToInt32(value, key));
    }
    {
        const auto [value, key] = read(BorderSettings::kMiddleOutKey, defaults.middleOut);
        m_settings.middleOut = border::convertToBoolean(value, key);
    }
    {
        const auto [value, key] = read(BorderSettings::kTargetControlNameKey, defaults.targetControlName);
        m_settings.targetControlName = border::convertToString(value, key);
    }
    displayBorderQuietly();
}

void MorphBorder::WriteProperties(border::PropertyBag& store) const {
    const BorderSettings defaults;
    store.write(QString::fromLatin1(BorderSettings::kBorderWidthKey), m_settings.borderWidth,
                defaults.borderWidth);
    // Colours are stored as 32-bit signed integers: a system colour comes out negative.
    store.write(QString::fromLatin1(BorderSettings::kColor1Key), qint32(m_settings.color1),
                qint32(defaults.color1));
    store.write(QString::fromLatin1(BorderSettings::kColor2Key), qint32(m_settings.color2),
                qint32(defaults.color2));
    store.write(QString::fromLatin1(BorderSettings::kMiddleOutKey), m_settings.middleOut, defaults.middleOut);
    store.write(QString::fromLatin1(BorderSettings::kTargetControlNameKey), m_settings.targetControlName,
                defaults.targetControlName);
}

void MorphBorder::Resize() {
    m_widthTwips = kWidthTwips;
    m_heightTwips = kHeightTwips;
    resize(border::twipsToPixels(kWidthTwips), border::twipsToPixels(kHeightTwips));
}

void MorphBorder::Terminate() {
    m_state->sideRegions.fill(std::nullopt);
    m_state->horizontalBand.reset();
    m_state->verticalBand.reset();
}

void MorphBorder::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kFaceBackground));
    painter.drawImage(0, 0, m_face);
}

// ---- Painting the frame -----------------------------------------------------------------------------------

void MorphBorder::DisplayBorder() {
    m_lastError = PaintError::NoError;
    m_lastErrorString.clear();
    try {
        paintFrame();
    } catch (const border::NotASurfaceError& error) {
        m_lastError = PaintError::NotASurface;
        m_lastErrorString = error.message();
        throw;
    } catch (const border::OverflowError& error) {
        m_lastError = PaintError::Overflow;
        m_lastErrorString = error.message();
        throw;
    } catch (const std::exception& error) {
        m_lastError = PaintError::OtherError;
        m_lastErrorString = QString::fromUtf8(error.what());
        throw;
    }
}

void MorphBorder::displayBorderQuietly() noexcept {
    try {
        DisplayBorder();
    } catch (...) {
        // DisplayBorder has recorded what went wrong.
        if (m_lastError == PaintError::NoError) {
            m_lastError = PaintError::OtherError;
        }
        emit paintFailed(m_lastError, m_lastErrorString);
    }
}

// Find the target, fill the strips, then for each side: stretch its strip into its band and copy the band
// through the side's region.
void MorphBorder::paintFrame() {
    m_state->lastCopies.clear();
    m_state->targetFound = false;
    border::DrawingSurface* target = findTargetSurface();
    m_state->targetFound = target != nullptr;
    if (target == nullptr || m_state->targetWidth < 1 || m_state->targetHeight < 1 ||
        m_state->bandWidth < 0) {
        return;
    }
    // A target without a pixel either way has no image to paint on.
    if (!target->hasPixels()) {
        return;
    }
    createBandSurfaces();
    buildStrips();
    createSideRegions();
    // Every place is worked out before the first side is painted, so an overflow paints nothing.
    const std::array<QPoint, 4> places = sidePlaces();
    for (const BorderSide side : {BorderSide::Top, BorderSide::Left, BorderSide::Right, BorderSide::Bottom}) {
        paintSide(side, places[size_t(side)], *target);
    }
}

// The container itself when no name is set, else its first control of that name in any letter case.
border::DrawingSurface* MorphBorder::findTargetSurface() {
    border::BorderContainer* container = activeContainer();
    if (container == nullptr) {
        return nullptr;
    }
    if (m_settings.targetControlName.isEmpty()) {
        border::DrawingSurface* own = container->surface();
        if (own == nullptr) {
            throw border::NotASurfaceError(QString());
        }
        takeTargetSize(*own);
        return own;
    }
    for (int i = 0; i < container->controlCount(); ++i) {
        const QString name = container->controlName(i);
        if (name.compare(m_settings.targetControlName, Qt::CaseInsensitive) != 0) {
            continue;
        }
        border::DrawingSurface* match = container->controlSurface(i);
        if (match == nullptr) {
            throw border::NotASurfaceError(name);
        }
        takeTargetSize(*match);
        return match;
    }
    return nullptr;
}

// The target keeps its persistent image and pixel units afterwards. Sizes count device pixels: at a ratio of
// 2 the target is twice as wide and the frame twice as thick, so its ramp has twice the steps.
void MorphBorder::takeTargetSize(border::DrawingSurface& target) {
    target.setAutoRedraw(true);
    target.setScaleMode(border::kScaleModePixels);
    const double ratio = target.devicePixelRatio() > 0 ? target.devicePixelRatio() : 1.0;
    m_state->targetWidth = checked::roundToInt32(target.scaleWidth() * ratio + 1, "the target's width");
    m_state->targetHeight = checked::roundToInt32(target.scaleHeight() * ratio, "the target's height");
    m_state->bandWidth =
        ratio == 1.0 ? m_settings.borderWidth
                     : checked::roundToInt32(double(m_settings.borderWidth) * ratio, "the frame's thickness");
}

// A band whose size changes is replaced, the old one released before the new one is made; one of the same
// size stays, and with it what was stretched into it.
void MorphBorder::createBandSurfaces() {
    const qint32 horizontalWidth = checked::add(m_state->targetWidth, 1, "the horizontal band's width");
    auto renew = [](std::optional<border::BandSurface>& band, qint32 width, qint32 height) {
        if (!band || band->size() != border::BandSurface::sizeFor(width, height)) {
            band.reset();
            band.emplace(width, height);
        }
    };
    renew(m_state->horizontalBand, horizontalWidth, m_state->bandWidth);
    renew(m_state->verticalBand, m_state->bandWidth, m_state->targetHeight);
}

// With MiddleOut the bottom and right sides show the top and left strips, so their own strips stay as an
// earlier paint left them.
void MorphBorder::buildStrips() {
    const quint32 colour1 = paintedColour(m_settings.color1);
    const quint32 colour2 = paintedColour(m_settings.color2);
    const qint32 thickness = checked::add(m_state->bandWidth, 1, "BorderWidth + 1");
    const bool middleOut = m_settings.middleOut;
    border::FillGradient(m_state->targetWidth, thickness, colour1, colour2, kHorizontalAngle, middleOut,
                         m_state->topStrip);
    if (!middleOut) {
        border::FillGradient(m_state->targetWidth, thickness, colour2, colour1, kHorizontalAngle, false,
                             m_state->bottomStrip);
    }
    border::FillGradient(thickness, m_state->targetHeight, colour1, colour2, kVerticalAngle, middleOut,
                         m_state->leftStrip);
    if (!middleOut) {
        border::FillGradient(thickness, m_state->targetHeight, colour2, colour1, kVerticalAngle, false,
                             m_state->rightStrip);
    }
}

void MorphBorder::createSideRegions() {
    const qint32 w = m_state->targetWidth;
    const qint32 h = m_state->targetHeight;
    const qint32 t = m_state->bandWidth;
    // A side whose polygon is the one of the last paint keeps its region: the scan conversion would give
    // the same pixels again.
    auto make = [this](BorderSide side, qint32 cx, qint32 cy, qint16 sign) {
        const border::SidePolygon polygon = border::CreateSidePolygon(cx, cy, sign, sign);
        std::optional<QRegion>& region = m_state->sideRegions[size_t(side)];
        border::SidePolygon& madeFrom = m_state->sidePolygons[size_t(side)];
        if (!region || madeFrom != polygon) {
            region.reset();
            region = border::sideRegion(polygon);
            madeFrom = polygon;
        }
    };
    make(BorderSide::Top, w, t, +1);
    make(BorderSide::Bottom, w, t, -1);
    make(BorderSide::Right, t, h, -1);
    make(BorderSide::Left, t, h, +1);
}

// Where each side's copy goes, by BorderSide. The bottom side starts one pixel left of the target.
std::array<QPoint, 4> MorphBorder::sidePlaces() const {
    const qint32 rightX = checked::sub(m_state->targetWidth, m_state->bandWidth, "the right side's position");
    const qint32 bottomY =
        checked::sub(m_state->targetHeight, m_state->bandWidth, "the bottom side's position");
    std::array<QPoint, 4> places{QPoint(0, 0), QPoint(rightX, 0), QPoint(-1, bottomY), QPoint(0, 0)};
    for (size_t side = 0; side < places.size(); ++side) {
        QRegion placed = *m_state->sideRegions[side];
        border::moveRegionTo(placed, places[side].x(), places[side].y());
    }
    return places;
}

// The first and the last ramp entry never reach the band: the source skips the strip's outer rows.
void MorphBorder::paintSide(BorderSide side, QPoint at, border::DrawingSurface& target) {
    const bool horizontal = side == BorderSide::Top || side == BorderSide::Bottom;
    const bool middleOut = m_settings.middleOut;
    const GradientStrip& strip =
        side == BorderSide::Top      ? m_state->topStrip
        : side == BorderSide::Bottom ? (middleOut ? m_state->topStrip : m_state->bottomStrip)
        : side == BorderSide::Left   ? m_state->leftStrip
                                     : (middleOut ? m_state->leftStrip : m_state->rightStrip);
    const qint32 inner = checked::sub(m_state->bandWidth, 1, "BorderWidth - 1");
    border::BandSurface& band = horizontal ? *m_state->horizontalBand : *m_state->verticalBand;
    const QSize copySize = horizontal ? QSize(m_state->targetWidth, m_state->bandWidth)
                                      : QSize(m_state->bandWidth, m_state->targetHeight);
    if (strip.isFilled()) {
        const QRect source =
            horizontal ? QRect(0, 1, m_state->targetWidth, inner) : QRect(1, 0, inner, m_state->targetHeight);
        band.stretch(strip, source, copySize);
    }
    QRegion placed = *m_state->sideRegions[size_t(side)];
    border::moveRegionTo(placed, at.x(), at.y());
    target.copyThrough(band.image(), placed, QRect(at, copySize));
    m_state->lastCopies.push_back({side, horizontal, QRect(at, copySize)});
    ++m_state->copyCount;
}
