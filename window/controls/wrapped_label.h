// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A word-wrapped label whose lines stand a set distance apart, whatever font stands in for its typeface.
#pragma once

#include <QLabel>

namespace window {

/// A QLabel for plain, word-wrapped text that lays its lines out itself, one line pitch apart, the glyphs of
/// each line centred in it; where the lines would run past the label's bottom they close up, down to the
/// font's own spacing. Its text, font, colours, alignment and accessibility are the label's own.
class WrappedLabel : public QLabel {
    Q_OBJECT

  public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    /// The distance from one line to the next in logical pixels; 0 (the default) takes the font's own.
    void setLinePitch(qreal pixels);
    qreal linePitch() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// The font the text is drawn in: the label's own, or where the text does not fit the label even with
    /// its lines closed up to the font's own spacing (a translation's), the largest smaller size at which it
    /// does (see text_fit::largestFitting).
    QFont captionFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    /// The height the text takes when wrapped at `width`.
    qreal textHeight(qreal width) const;
    bool fitsAt(const QFont& font, const QRectF& area) const;

    qreal m_linePitch = 0;
};

}  // namespace window
