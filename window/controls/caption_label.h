// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A label of plain text that, where its text is longer than the label, wraps it or shows it smaller.
#pragma once

#include <QLabel>

#include "window/controls/text_fit.h"

namespace window {

/// A QLabel for plain text that draws a text too long for it (a translation's) wrapped onto more lines where
/// the label's height holds them, else smaller (see text_fit::fit). A text that fits is drawn by the QLabel
/// itself, untouched.
class CaptionLabel : public QLabel {
    Q_OBJECT

  public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    /// The font the text is drawn in: the label's own unless the text does not fit it.
    QFont captionFont() const { return captionFit().font; }
    /// Whether the text's lines wrap at word boundaries: the label's own word wrap, or the fit's.
    bool captionWraps() const { return wordWrap() || captionFit().wrap; }

    /// The form's own caption, which fits as designed: drawn without being measured first.
    void setDesignedText(const QString& text) { m_fit.setDesignedText(text); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const text_fit::Fit& captionFit() const;

    mutable text_fit::FitCache m_fit;
};

}  // namespace window
