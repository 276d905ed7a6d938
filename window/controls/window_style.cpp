// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The desktop's style for the game's widgets, without the picture files of icons the window never shows.
#include "window/controls/window_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>

namespace window {
namespace {

// Two chevrons pointing the way the hidden titles lie, drawn at any size.
class ExtensionArrow : public QIconEngine {
  public:
    explicit ExtensionArrow(bool down) : m_down(down) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QApplication::palette();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                           QPalette::ButtonText),
                             1.5));
        const QRectF r = QRectF(rect).adjusted(rect.width() / 4.0, rect.height() / 4.0, -rect.width() / 4.0,
                                               -rect.height() / 4.0);
        QPainterPath path;
        for (const double at : {0.0, 0.5}) {
            if (m_down) {
                const double y = r.top() + at * r.height();
                path.moveTo(r.left(), y);
                path.lineTo(r.center().x(), y + r.height() / 2);
                path.lineTo(r.right(), y);
            } else {
                const double x = r.left() + at * r.width();
                path.moveTo(x, r.top());
                path.lineTo(x + r.width() / 2, r.center().y());
                path.lineTo(x, r.bottom());
            }
        }
        painter->drawPath(path);
        painter->restore();
    }

    QIconEngine* clone() const override { return new ExtensionArrow(m_down); }

  private:
    bool m_down;
};

class WindowStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new ExtensionArrow(icon == SP_ToolBarVerticalExtensionButton));
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void installWindowStyle() {
    if (dynamic_cast<WindowStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // A style of the desktop's own kind of its own, for the proxy to own: the application's is deleted when
    // another takes its place.
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    if (desktop != nullptr) {
        QApplication::setStyle(new WindowStyle(desktop));
    }
}

}  // namespace window
