// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// MorphBorder, the control that paints a two-colour mitred gradient frame onto its container or a sibling.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "border/border_settings.h"

namespace border {
enum class BorderSide : qint16;
class BorderContainer;
struct DrawingState;
class DrawingSurface;
class PropertyBag;
class WidgetHost;
}  // namespace border

/// Paints a frame BorderWidth pixels thick along the inner edges of a target surface: the container itself
/// (TargetControlName empty) or the container's first control whose Name matches TargetControlName without
/// regard to case. The frame is drawn into the target's persistent image at the target's device pixel ratio
/// (BorderWidth 25 on a doubled screen is a band 50 device pixels wide); the target is not asked to repaint.
///
/// Every property set stores its value unconditionally and then emits PropertyChanged with the property's
/// name, once; the TargetControlName set paints first. Sets and resets never throw: a paint they start that
/// fails emits paintFailed before PropertyChanged, and lastError() tells what went wrong. The other sets show
/// at the next DisplayBorder.
///
/// The control's own window shows a 50 x 40 picture of a frame on a light green background; its size is
/// what its container or its stored extent gives it (sizeHint() is that of the picture).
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
    /// Why the last paint painted nothing.
    enum class PaintError {
        NoError,      ///< it painted, or found nothing to paint on
        NotASurface,  ///< the target (the container, or the control named) is no drawing surface
        Overflow,     ///< the sizes do not fit 32-bit arithmetic
        OtherError,   ///< anything else, such as memory running out
    };
    Q_ENUM(PaintError)

    /// The settings of a new instance (border::BorderSettings): BorderWidth 10, Color1 0 (black), Color2
    /// 0x00C0C0C0, MiddleOut on, no target.
    explicit MorphBorder(QWidget* parent = nullptr);
    ~MorphBorder() override;

    /// The host that holds the control: its surface and its named controls. Not owned. Without one (nullptr)
    /// the control frames its parent widget, its siblings being the named controls (border::WidgetHost),
    /// and paints by itself when it is shown and when the parent's size changes; without a parent it paints
    /// nothing.
    void setContainer(border::BorderContainer* container) { m_container = container; }
    border::BorderContainer* container() const { return m_container; }

    /// Paints the whole frame on the target with the current settings. Paints nothing, and leaves the
    /// target's pixels as they were, when no target is found, when the target is smaller than one pixel
    /// either way or when BorderWidth is negative. Throws border::NotASurfaceError when the target is not a
    /// drawing surface and border::OverflowError when the sizes do not fit 32-bit arithmetic, both before
    /// anything is painted; lastError() then says the same.
    void DisplayBorder();

    qint32 BorderWidth() const { return m_settings.borderWidth; }
    void setBorderWidth(qint32 borderWidth);
    void resetBorderWidth();
    /// OLE colours (border::OleColor).
    quint32 Color1() const { return m_settings.color1; }
    void setColor1(quint32 color);
    void resetColor1();
    quint32 Color2() const { return m_settings.color2; }
    void setColor2(quint32 color);
    void resetColor2();
    bool MiddleOut() const { return m_settings.middleOut; }
    void setMiddleOut(bool middleOut);
    void resetMiddleOut();
    QString TargetControlName() const { return m_settings.targetControlName; }
    /// Also paints, even when the name is unchanged.
    void setTargetControlName(const QString& name);
    void resetTargetControlName();
    const border::BorderSettings& settings() const { return m_settings; }

    /// Host notification: a new instance without stored settings. Sets the defaults; no paint, no signal.
    void InitProperties();
    /// Host notification: reads BorderWidth, Color1, Color2, MiddleOut, TargetControlName in this order
    /// (each key in any letter case, its value a number, a boolean or text), then paints as the
    /// TargetControlName set does. Throws border::PropertyConversionError at the first value that cannot be
    /// converted: the earlier keys keep their new values, the later ones what they held, nothing is painted.
    void ReadProperties(const border::PropertyBag& store);
    /// Host notification: writes the five keys, each only when it differs from its default.
    void WriteProperties(border::PropertyBag& store) const;
    /// Host notification: sets the control's size to 755 x 600 twips (50 x 40 pixels).
    void Resize();
    /// Host notification: releases the side regions and both band surfaces. Safe before any paint.
    void Terminate();

    /// What the last paint, however it was started, ran into; NoError once one succeeds.
    PaintError lastError() const { return m_lastError; }
    /// The last paint's error in words; empty with NoError.
    QString lastErrorString() const { return m_lastErrorString; }

    /// The size last set by Resize, in twips.
    qint32 widthTwips() const { return m_widthTwips; }
    qint32 heightTwips() const { return m_heightTwips; }
    /// The control's drawing objects and sizes, for hosts and tests to inspect.
    const border::DrawingState& drawingState() const { return *m_state; }

    QSize sizeHint() const override;
    /// The 50 x 40 picture the control shows on its own window (also its icon in a form designer).
    static QImage facePicture();

  signals:
    /// The change notification: the name of the property just set ("BorderWidth", ...).
    void PropertyChanged(const QString& propertyName);
    /// A paint started by a property set or by ReadProperties failed (an explicit DisplayBorder throws
    /// instead): error and message are lastError() and lastErrorString(). Nothing was painted.
    void paintFailed(MorphBorder::PaintError error, const QString& message);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    border::BorderContainer* activeContainer();
    void followParent();
    void displayBorderQuietly() noexcept;
    void paintFrame();
    border::DrawingSurface* findTargetSurface();
    void takeTargetSize(border::DrawingSurface& target);
    void createBandSurfaces();
    void buildStrips();
    void createSideRegions();
    std::array<QPoint, 4> sidePlaces() const;
    void paintSide(border::BorderSide side, QPoint at, border::DrawingSurface& target);

    border::BorderSettings m_settings;
    std::unique_ptr<border::DrawingState> m_state;  // the drawing layer's objects, internal to it
    border::BorderContainer* m_container = nullptr;
    std::unique_ptr<border::WidgetHost> m_parentHost;  // the parent as container, when no host gave one
    QWidget* m_watchedParent = nullptr;
    QImage m_face;
    PaintError m_lastError = PaintError::NoError;
    QString m_lastErrorString;
    qint32 m_widthTwips = 0;
    qint32 m_heightTwips = 0;
};
