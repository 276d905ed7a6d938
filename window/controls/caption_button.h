// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A push button whose caption, where it is longer than the button, wraps or is shown smaller.
#pragma once

#include <QPushButton>

#include "window/controls/text_fit.h"

namespace window {

/// A QPushButton that draws a caption too long for it (a translation's) wrapped onto more lines where the
/// button's height holds them, else smaller (see text_fit::fit). A caption that fits is drawn by the
/// QPushButton itself, untouched.
class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CaptionButton(const QString& text, QWidget* parent = nullptr);

    /// The room the caption's text may take: the style's contents rectangle of the button.
    QRect captionArea() const;
    /// The font the caption is drawn in: the button's own unless the caption does not fit it.
    QFont captionFont() const { return captionFit().font; }
    /// Whether the caption's lines wrap at word boundaries.
    bool captionWraps() const { return captionFit().wrap; }

    /// The form's own caption, which fits as designed: drawn without being measured first.
    void setDesignedText(const QString& text) { m_fit.setDesignedText(text); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const text_fit::Fit& captionFit() const;

    mutable text_fit::FitCache m_fit;
};

}  // namespace window
