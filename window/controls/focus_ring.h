// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The ring that marks where the keyboard's focus is: the board's focus cell, or a button.
#pragma once

#include <QWidget>

class QPainter;

namespace window {

/// A widget laid over one control (a cell of the board, a button) that draws nothing but a ring inside the
/// control's two-pixel border: a black band between two white lines, which reads on an empty cell, on a
/// yellow and on a red spider alike. It is drawn in logical pixels, so it stays sharp at any scale factor.
/// It takes no focus and no mouse input, so the control below keeps its clicks and its cursor; it is hidden
/// until it is shown on a control.
class FocusRing : public QWidget {
    Q_OBJECT

  public:
    /// How far the ring reaches into the control from each edge, the control's own border included, in
    /// logical pixels: what is drawn further in never meets the ring.
    static constexpr int kDepth = 7;

    explicit FocusRing(QWidget* parent);

    /// Puts the ring over `target`, a sibling of the ring, above every sibling, and shows it.
    void showOn(const QWidget* target);

    /// Draws the ring inside `r`, the rectangle of the control it marks, with `painter` in the control's
    /// logical coordinates; for controls that draw it themselves.
    static void draw(QPainter& painter, const QRect& r);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
