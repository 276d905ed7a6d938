// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A frame: a captioned box that contains and clips its controls.
#pragma once

#include <QString>
#include <QWidget>

#include "window/controls/text_fit.h"
#include "window/form/control_description.h"

namespace window {

/// Draws its caption in its own font, in the top-left corner, interrupting the outline: the toolkit's
/// etched line, or with Appearance::Flat one flat line in the caption's colour. Its background fills the
/// whole frame; its controls are its children, positioned from its top-left corner and clipped to it.
/// Assistive tools see it as a grouping named by its caption.
///
/// A caption longer than the frame's width (a translation's) wraps when the room above the frame's
/// controls holds its lines, else it is shown smaller (see text_fit::fit); the outline stays where the
/// frame's font puts it.
///
/// It is no QGroupBox on purpose: that one measures a bold caption through the style whenever its font or
/// title changes, which loads font faces the window never shows and costs start-up time.
class FrameControl : public QWidget {
    Q_OBJECT

  public:
    explicit FrameControl(QWidget* parent = nullptr);

    /// Installs the accessible factory that makes frames groupings (once per process; the first frame does
    /// it too). A factory installed after it is asked before it.
    static void installAccessibleFactory();

    void setTitle(const QString& title);
    const QString& title() const { return m_title; }

    void setAppearance(Appearance appearance);
    Appearance appearance() const { return m_appearance; }

    /// The rectangle the caption takes, background included, in the frame's coordinates.
    QRect captionRect() const;

    /// The room the caption's text may take: the frame's width less the caption's margin on either side,
    /// from the top down to the highest of the frame's shown controls (the whole height without any).
    QRect captionArea() const;
    /// The font the caption is drawn in: the frame's own unless the caption does not fit it.
    QFont captionFont() const { return captionFit().font; }
    /// Whether the caption's lines wrap at word boundaries.
    bool captionWraps() const { return captionFit().wrap; }

    /// The form's own caption, which fits as designed: drawn without being measured first.
    void setDesignedText(const QString& text) { m_fit.setDesignedText(text); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const text_fit::Fit& captionFit() const;

    QString m_title;
    Appearance m_appearance = Appearance::ThreeD;
    mutable text_fit::FitCache m_fit;
};

}  // namespace window
