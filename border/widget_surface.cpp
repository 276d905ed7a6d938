// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Any QWidget as a drawing surface: a persistent image shown over the widget's background.
#include "border/widget_surface.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QtMath>

namespace border {

WidgetSurface::WidgetSurface(QWidget* widget) : QObject(widget), m_widget(widget) {
    // The filter sees the widget's events before the widget does, which lets the image be painted
    // underneath the widget's own drawing.
    widget->installEventFilter(this);
}

WidgetSurface* WidgetSurface::surfaceOf(QWidget* widget) {
    // Direct children only, or the surface of a nested child widget could be returned for this
    // one.
    if (auto* surface = widget->findChild<WidgetSurface*>(QString(), Qt::FindDirectChildrenOnly)) {
        return surface;
    }
    return new WidgetSurface(widget);
}

void WidgetSurface::autoRedrawChanged() {
    // The filter never makes an image itself, so one must exist before the repaint. Turning
    // AutoRedraw off keeps the image but stops it being shown.
    if (autoRedraw()) {
        makeImage();
    }
    m_widget->update();
}

QSize WidgetSurface::innerSize() const {
    return m_widget->size();
}

qreal WidgetSurface::devicePixelRatio() const {
    return m_widget->devicePixelRatioF();
}

QImage* WidgetSurface::persistentImage() {
    makeImage();
    m_widget->update();
    return &m_image;
}

void WidgetSurface::makeImage() {
    const qreal ratio = devicePixelRatio();
    // Rounded up so the image covers the last partial pixel: 101 wide at ratio 1.5 gives 152.
    const QSize size(qCeil(m_widget->width() * ratio), qCeil(m_widget->height() * ratio));
    if (!m_image.isNull() && m_image.size() == size && m_image.devicePixelRatio() == ratio) {
        return;
    }
    QImage image(size, QImage::Format_RGB32);
    // Set before painting, so that the old image is copied in device-independent coordinates.
    image.setDevicePixelRatio(ratio);
    if (!image.isNull()) {
        image.fill(m_widget->palette().color(m_widget->backgroundRole()));
        if (!m_image.isNull()) {
            QPainter painter(&image);
            painter.drawImage(0, 0, m_image);
        }
    }
    m_image = std::move(image);
}

bool WidgetSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint && autoRedraw() && !m_image.isNull()) {
        QPainter painter(m_widget);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_image.deviceIndependentSize())), m_image);
    }
    // The paint event is passed on, so the widget still draws itself over the image.
    return QObject::eventFilter(watched, event);
}

}  // namespace border
