// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A frame: a captioned box that contains and clips its controls.
#pragma once

#include <QString>
#include <QWidget>

#include "window/form/control_description.h"

namespace window {

/// Draws its caption in its own font, in the top-left corner, interrupting the outline: the toolkit's
/// etched line, or with Appearance::Flat one flat line in the caption's colour. Its background fills the
/// whole frame; its controls are its children, positioned from its top-left corner and clipped to it.
/// Assistive tools see it as a grouping named by its caption.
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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_title;
    Appearance m_appearance = Appearance::ThreeD;
};

}  // namespace window
