// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Any QWidget as a drawing surface: a persistent image shown over the widget's background.
#pragma once

#include <QImage>
#include <QObject>

#include "border/sized_surface.h"

class QWidget;

namespace border {

/// Makes an ordinary widget a surface the border control can paint on. Once AutoRedraw is on, the widget
/// shows the persistent image, drawn from an event filter just before the widget paints itself; the image
/// starts as the widget's background colour, follows the widget's size (keeping what it held at the top-left)
/// and has the device pixels of the widget's screen. Asking for the image schedules a repaint of the widget,
/// since whoever asks is about to draw on it.
///
/// Lives as a child of its widget and goes with it; surfaceOf() finds or makes it.
class WidgetSurface final : public QObject, public SizedSurface {
    Q_OBJECT

  public:
    /// The surface of widget, made on first use. Precondition: widget is not nullptr.
    static WidgetSurface* surfaceOf(QWidget* widget);

    QImage* persistentImage() override;
    qreal devicePixelRatio() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize innerSize() const override;
    void autoRedrawChanged() override;

  private:
    explicit WidgetSurface(QWidget* widget);
    void makeImage();

    QWidget* m_widget;
    QImage m_image;
};

}  // namespace border
