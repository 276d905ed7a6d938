// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An image control: a shared picture drawn unscaled from its top-left, with an optional thin border.
#pragma once

#include <QWidget>

#include "window/controls/picture.h"
#include "window/form/control_description.h"

namespace window {

/// Shows its picture at the picture's own size from the control's top-left corner and is transparent
/// where there is no picture. With BorderStyle::FixedSingle a sunken border two pixels wide is drawn over
/// the outermost pixels, so a 48-pixel picture with a transparent margin of two pixels shows whole in a
/// 48-pixel cell. With a custom pointer the mouse cursor over it is its mouse icon. Picture and cursor come
/// from the rendering that suits the screen's device pixel ratio.
class ImageControl : public QWidget {
    Q_OBJECT

  public:
    /// index: the control's index within its control array (-1 for a control of its own).
    explicit ImageControl(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }

    /// Shows picture (null: none). The control takes the size of a picture it is given, keeping its
    /// top-left corner; clearing the picture keeps the size. Repaints only when the picture changes.
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return m_picture; }

    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return m_borderStyle; }
    /// Where the picture shows, in the control's coordinates: the whole control, or inside its border.
    QRect pictureArea() const;

    /// On: the cursor over the control is its mouse icon (the arrow while it has none).
    void setCustomPointer(bool on);
    bool customPointer() const { return m_customPointer; }
    /// The picture used as cursor when the pointer is custom.
    void setMouseIcon(PictureRef icon);
    const PictureRef& mouseIcon() const { return m_mouseIcon; }

  signals:
    /// The left button was pressed and released over the control.
    void clicked(int index);
    /// The mouse moved over the control, with or without a button held.
    void mouseMoved(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    void applyCursor();
    void drawSunkenBorder(QPainter& painter) const;

    int m_index;
    PictureRef m_picture;
    PictureRef m_mouseIcon;
    BorderStyle m_borderStyle = BorderStyle::None;
    bool m_customPointer = false;
    bool m_pressed = false;
    qreal m_cursorRatio = 1;  ///< the device pixel ratio the cursor was made for
};

}  // namespace window
