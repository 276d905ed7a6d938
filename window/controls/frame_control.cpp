// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A frame: a captioned box that contains and clips its controls.
#include "window/controls/frame_control.h"

#include <qdrawutil.h>

#include <QAccessibleWidget>
#include <QPainter>

namespace window {
namespace {

// Where the caption starts, and the gap it keeps from the outline on either side.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

QAccessibleInterface* accessibleFrame(const QString& className, QObject* object) {
    if (className == QLatin1String(FrameControl::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void FrameControl::installAccessibleFactory() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFrame);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

FrameControl::FrameControl(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    setAutoFillBackground(true);
}

void FrameControl::setTitle(const QString& title) {
    if (title != m_title) {
        m_title = title;
        update();
    }
}

void FrameControl::setAppearance(Appearance appearance) {
    if (appearance != m_appearance) {
        m_appearance = appearance;
        update();
    }
}

QRect FrameControl::captionRect() const {
    if (m_title.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(m_title) + 2 * kCaptionGap;
    return {kCaptionLeft, 0, width, metrics.height()};
}

void FrameControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int lineTop = fontMetrics().height() / 2;
    const QRect outline(0, lineTop, width(), height() - lineTop);
    const QColor captionColour = palette().color(QPalette::WindowText);
    if (m_appearance == Appearance::Flat) {
        painter.setPen(captionColour);
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, outline, palette(), true, 1, 0);
    }
    const QRect caption = captionRect();
    if (caption.isEmpty()) {
        return;
    }
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(captionColour);
    painter.drawText(caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_title);
}

}  // namespace window
