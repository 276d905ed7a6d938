// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A picture box: a control that shows a picture on its background colour and is a drawing surface.
#pragma once

#include <QWidget>

#include "window/controls/persistent_surface.h"

namespace window {

/// Shows its picture unscaled at the top-left over its background colour, without a border. The border
/// control can paint on it through surface().
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);

    PersistentSurface& surface() { return m_surface; }
    const PersistentSurface& surface() const { return m_surface; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    PersistentSurface m_surface;
};

}  // namespace window
