// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A frame: a captioned box that contains and clips its controls.
#include "window/controls/frame_control.h"

#include <qdrawutil.h>

#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

namespace window {
namespace {

// Where the caption starts, and the gap it keeps from the outline on either side.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

// Returning null leaves an object of a different class to the other factories and Qt's default. Qt
// asks again with each base class name, so subclasses of the frame are matched too.
QAccessibleInterface* accessibleFrame(const QString& className, QObject* object) {
    if (className == QLatin1String(FrameControl::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void FrameControl::installAccessibleFactory() {
    // The initialiser of a static local runs once, so the factory is installed a single time
    // however many frames are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFrame);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

FrameControl::FrameControl(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    // Qt fills the background before `paintEvent`, which draws only the outline and the caption.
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

// The caption may use the height above the topmost child control, so wrapped lines stay clear of
// it. In a frame 200 wide and 100 high whose highest control is at y 20, the area is 184 by 20,
// starting at x 8.
QRect FrameControl::captionArea() const {
    int room = height();
    for (const QObject* child : children()) {
        // `isHidden()` is false for a control merely waiting for its parent to be shown, so the
        // room is the same before and after the frame appears.
        if (const auto* control = qobject_cast<const QWidget*>(child);
            control != nullptr && !control->isHidden() && !control->isWindow()) {
            room = std::min(room, control->y());
        }
    }
    const int margin = kCaptionLeft + kCaptionGap;
    return {margin, 0, std::max(0, width() - 2 * margin), std::max(0, room)};
}

const text_fit::Fit& FrameControl::captionFit() const {
    return m_fit.fit(m_title, font(), captionArea(), Qt::AlignLeft | Qt::AlignTop, this);
}

QRect FrameControl::captionRect() const {
    if (m_title.isEmpty()) {
        return {};
    }
    const text_fit::Fit& fit = captionFit();
    const QFontMetrics metrics(fit.font, const_cast<FrameControl*>(this));
    if (!fit.wrap) {
        // The gap is added on both sides: a caption 50 wide gives a rectangle 54 wide from x 6,
        // with its text at x 8.
        const int width = metrics.horizontalAdvance(m_title) + 2 * kCaptionGap;
        return {kCaptionLeft, 0, width, metrics.height()};
    }
    const QRect text =
        metrics.boundingRect(captionArea(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_title);
    return {kCaptionLeft, 0, text.width() + 2 * kCaptionGap, text.height()};
}

void FrameControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The top line runs through the middle of a text line in the frame's own font, even when the
    // caption is fitted smaller.
    const int lineTop = fontMetrics().height() / 2;
    const QRect outline(0, lineTop, width(), height() - lineTop);
    const QColor captionColour = palette().color(QPalette::WindowText);
    if (m_appearance == Appearance::Flat) {
        painter.setPen(captionColour);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // adjustment.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, outline, palette(), true, 1, 0);
    }
    const QRect caption = captionRect();
    if (caption.isEmpty()) {
        return;
    }
    const text_fit::Fit& fit = captionFit();
    // This breaks the outline behind the caption, so it must follow the outline and precede the
    // text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(captionColour);
    if (fit.font != font()) {
        painter.setFont(fit.font);
    }
    if (fit.wrap) {
        // Broken into lines as measured: in the whole room, from the same left edge.
        painter.drawText(captionArea(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_title);
    } else {
        painter.drawText(caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_title);
    }
}

}  // namespace window
