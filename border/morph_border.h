// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// MorphBorder, the control that paints a two-colour mitred gradient frame onto its container or a sibling.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "border/drawing_state.h"

namespace border {
class BorderContainer;
class PropertyBag;
}  // namespace border

/// Paints a frame BorderWidth pixels thick along the inner edges of a target surface: the container itself
/// (TargetControlName empty) or the container's first control whose Name matches TargetControlName without
/// regard to case. The frame is drawn into the target's persistent image; the target is not asked to repaint.
///
/// Every property set stores its value unconditionally and then emits PropertyChanged with the property's
/// name, once; the TargetControlName set first calls DisplayBorder (so it can throw what DisplayBorder
/// throws, and then emits nothing). The other sets show at the next DisplayBorder.
///
/// The control's own window shows a 50 x 40 picture of a frame on a light green background and keeps itself
/// at 755 x 600 twips.
class MorphBorder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 BorderWidth READ BorderWidth WRITE setBorderWidth RESET resetBorderWidth NOTIFY
                   PropertyChanged)
    Q_PROPERTY(quint32 Color1 READ Color1 WRITE setColor1 RESET resetColor1 NOTIFY PropertyChanged)
    Q_PROPERTY(quint32 Color2 READ Color2 WRITE setColor2 RESET resetColor2 NOTIFY PropertyChanged)
    Q_PROPERTY(bool MiddleOut READ MiddleOut WRITE setMiddleOut RESET resetMiddleOut NOTIFY PropertyChanged)
    Q_PROPERTY(QString TargetControlName READ TargetControlName WRITE setTargetControlName RESET
                   resetTargetControlName NOTIFY PropertyChanged)

  public:
    /// Defaults of a new instance: BorderWidth 10, Color1 0 (black), Color2 0x00C0C0C0, MiddleOut on, no
    /// target.
    explicit MorphBorder(QWidget* parent = nullptr);
    /// Runs Terminate unless it ran after the last paint.
    ~MorphBorder() override;

    /// The host that holds the control: its surface and its named controls. Not owned; nullptr means none,
    /// and DisplayBorder then paints nothing.
    void setContainer(border::BorderContainer* container) { m_container = container; }
    border::BorderContainer* container() const { return m_container; }

    /// Paints the whole frame on the target with the current settings. Paints nothing, and leaves the
    /// target's pixels as they were, when no target is found, when the target is smaller than one pixel
    /// either way or when BorderWidth is negative. Throws border::NotASurfaceError when the target is not a
    /// drawing surface and border::OverflowError when the sizes do not fit 32-bit arithmetic; both before
    /// anything is painted.
    void DisplayBorder();

    qint32 BorderWidth() const { return m.BorderWidth; }
    void setBorderWidth(qint32 New_BorderWidth);
    void resetBorderWidth();
    /// OLE colours (border::OleColor).
    quint32 Color1() const { return m.Color1; }
    void setColor1(quint32 New_Color1);
    void resetColor1();
    quint32 Color2() const { return m.Color2; }
    void setColor2(quint32 New_Color2);
    void resetColor2();
    /// Stored as a 16-bit boolean (true is -1).
    bool MiddleOut() const { return m.MiddleOut != 0; }
    void setMiddleOut(bool New_MiddleOut);
    void resetMiddleOut();
    QString TargetControlName() const { return m.TargetControlName; }
    /// Also calls DisplayBorder, even when the name is unchanged.
    void setTargetControlName(QString New_TargetControlName);
    void resetTargetControlName();

    /// Host notification: a new instance without stored settings. Sets the defaults; no paint, no signal.
    void InitProperties();
    /// Host notification: reads BorderWidth, Color1, Color2, MiddleOut, TargetControlName in this order, then
    /// calls DisplayBorder. Throws border::PropertyConversionError at the first value that cannot be
    /// converted (the earlier keys keep their new values, nothing is painted), and what DisplayBorder throws.
    void ReadProperties(border::PropertyBag& PropBag);
    /// Host notification: writes the five keys, each only when it differs from its default.
    void WriteProperties(border::PropertyBag& PropBag) const;
    /// Host notification, also run from resizeEvent: sets the size back to 755 x 600 twips.
    void Resize();
    /// Host notification: releases the side regions and both band surfaces. Safe before any paint.
    void Terminate();

    /// The size last set by Resize, in twips.
    qint32 widthTwips() const { return m_widthTwips; }
    qint32 heightTwips() const { return m_heightTwips; }
    /// The control's fields, for hosts and tests to inspect.
    const border::DrawingState& drawingState() const { return m; }
    /// The control's own drawing-layer context (the band surfaces are made compatible with it).
    quint32 hDC() const { return m_hDC; }

  signals:
    /// The change notification: the name of the property just set ("BorderWidth", ...).
    void PropertyChanged(const QString& propertyName);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PrepareBorder();
    border::DrawingHandle FindTargetSurface();
    void CreateBandSurfaces();
    void CreateBandSurface(border::DrawingHandle& dc, border::DrawingHandle& bitmap,
                           border::DrawingHandle& oldBitmap, qint32 width, qint32 height);
    void ReleaseBandSurface(border::DrawingHandle& dc, border::DrawingHandle bitmap,
                            border::DrawingHandle oldBitmap);
    void BuildStrips();
    void BuildHorizontalStrips();
    void BuildVerticalStrips();
    void StretchHorizontalStrip(const border::GradientStrip& strip);
    void StretchVerticalStrip(const border::GradientStrip& strip);
    void CreateSideRegions();
    void DeleteSideRegions();
    border::DrawingHandle CreateSideRegion(qint32 cx, qint32 cy, qint16 start, qint16 end);
    void MoveRegionTo(border::DrawingHandle region, qint32 x, qint32 y);
    void BlitThroughRegion(border::DrawingHandle source, border::DrawingHandle target, qint32 width,
                           qint32 height, border::DrawingHandle region, qint32 x, qint32 y);
    void PaintSide(border::BorderSide side, qint32 x, qint32 y);

    border::DrawingState m;
    border::BorderContainer* m_container = nullptr;
    QImage m_face;
    quint32 m_hDC = 0;
    qint32 m_widthTwips = 0;
    qint32 m_heightTwips = 0;
    // Terminate ran after the last paint: nothing of ours is alive.
    bool m_released = true;
    // PrepareBorder found a target worth painting on.
    bool m_readyToPaint = false;
};
