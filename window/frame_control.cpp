// A frame: a captioned group box that contains and clips its controls.
#include "window/frame_control.h"

#include <qdrawutil.h>

#include <QPainter>

namespace window {
namespace {

// Where the caption starts, and the gap it keeps from the outline on either side.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionGap = 2;

}  // namespace

FrameControl::FrameControl(QWidget* parent) : QGroupBox(parent) {
    // QGroupBox's own painting is replaced below, so this fill is what covers the strip above the
    // outline on either side of the caption.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void FrameControl::setAppearance(Appearance appearance) {
    if (appearance != m_appearance) {
        m_appearance = appearance;
        update();
    }
}

// Empty for a frame without a title, which paintEvent() takes as the sign to leave the outline
// whole.
QRect FrameControl::captionRect() const {
    if (title().isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(title()) + 2 * kCaptionGap;
    return {kCaptionLeft, 0, width, metrics.height()};
}

void FrameControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The outline's top edge runs through the middle of the caption's height: with a font 16
    // pixels high it lies at y = 8.
    const int lineTop = metrics.height() / 2;
    const QRect outline(0, lineTop, width(), height() - lineTop);
    const QColor captionColour = palette().color(QPalette::WindowText);
    if (m_appearance == Appearance::Flat) {
        painter.setPen(captionColour);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height; without the -1
        // the right and bottom lines would fall outside the widget.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, outline, palette(), true, 1, 0);
    }
    const QRect caption = captionRect();
    if (caption.isEmpty()) {
        return;
    }
    // Painted after the outline and before the text: this is what breaks the line behind the
    // caption.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setFont(font());
    painter.setPen(captionColour);
    painter.drawText(caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace window
