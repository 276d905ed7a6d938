// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The plot of Yellow's expected final margin after each move of an analysed game.
#include "window/analysis/margin_plot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "window/analysis/analysis_texts.h"

namespace window::analysis {
namespace {

// The steps between labelled values and moves, the smallest that leaves room for its labels.
constexpr std::array<int, 8> kSteps{1, 2, 5, 10, 20, 25, 50, 100};

// A horizontal or vertical line `widthPixels` device pixels wide, at `at` (logical), placed so that it
// covers whole device pixels at the ratio `ratio`.
double onPixels(double at, int widthPixels, double ratio) {
    // A line of odd width has to be centred in the middle of a device pixel, one of even width on
    // the border between two. At ratio 2, 10.3 rounds to device pixel 21: one pixel wide gives
    // 10.75, two pixels wide 10.5.
    const double device = std::round(at * ratio);
    return (widthPixels % 2 == 1 ? device + 0.5 : device) / ratio;
}

// A width in logical pixels, as a whole number of device pixels (at least one).
int devicePixels(double logical, double ratio) {
    // Rounding alone could give 0 for a thin line, which QPen would take for a cosmetic pen.
    return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

}  // namespace

// The background is filled with the Base colour before paintEvent() runs. Hollow dots are filled
// with the same colour, so they look open while they cover the curve beneath them.
MarginPlot::MarginPlot(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The points must be in ascending order of number, as geometry() takes their range from the first
// and the last. No currentChanged is emitted for the current point dropped here; the caller resets
// what it shows of it.
void MarginPlot::setPoints(std::vector<PlotPoint> points) {
    m_points = std::move(points);
    m_current = -1;
    update();
}

void MarginPlot::setCurrent(int index) {
    // -1 is allowed and means no current point. Setting the same index again emits nothing, so
    // slots hear of real changes.
    if (index < -1 || index >= static_cast<int>(m_points.size()) || index == m_current) {
        return;
    }
    m_current = index;
    update();
    emit currentChanged(index);
}

QSize MarginPlot::sizeHint() const {
    const int h = fontMetrics().height();
    return {h * 36, h * 18};
}

QSize MarginPlot::minimumSizeHint() const {
    const int h = fontMetrics().height();
    return {h * 18, h * 10};
}

// Works out the layout from the present size, font and points whenever it is called, so nothing
// has to be invalidated. Painting and finding the point under the mouse both use it and therefore
// agree. The name hides QWidget::geometry(); the widget's own size comes from rect().
MarginPlot::Geometry MarginPlot::geometry() const {
    const QFontMetricsF metrics(font(), const_cast<MarginPlot*>(this));
    const double h = metrics.height();
    Geometry g;
    g.radius = std::max(2.5, h / 4.5);
    g.line = std::max(1.0, h / 14.0);
    // Room for a fixed three digits and a sign, so that the plot's left edge does not shift with
    // the values.
    const double labelWidth =
        std::max(metrics.horizontalAdvance(signedNumber(100)), metrics.horizontalAdvance(signedNumber(-100)));
    const QRectF all(rect());
    // The two heights above the area hold the legend; the space below holds the tick, a quarter of
    // a height, and the move's number.
    g.area = all.adjusted(labelWidth + h * 0.75, h * 2.0, -h, -h * 1.75);
    // Too small to draw in: the steps and the range are not worked out, and the empty area tells
    // paintEvent() and pointCentre() to stop.
    if (g.area.width() < h || g.area.height() < h) {
        g.area = QRectF();
        return g;
    }

    // Starting from 0 keeps the zero line in the range: values from 3 to 8 give 0 to 8.
    int low = 0;
    int high = 0;
    for (const PlotPoint& p : m_points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    // A flat game still gets some height: 0 to 1 becomes -2 to 3.
    if (high - low < 4) {
        high += 2;
        low -= 2;
    }
    // The largest step stands if none fits. With values from -6 to 8, a font height of 16 and an
    // area 200 high, step 1 needs 15 lines of 22.4, which is 336; step 2 needs 8, about 179, and
    // is taken.
    g.valueStep = kSteps.back();
    for (const int step : kSteps) {
        const double lines = std::ceil(double(high - low) / step) + 1;
        if (lines * h * 1.4 <= g.area.height()) {
            g.valueStep = step;
            break;
        }
    }
    // Both ends move outwards to a multiple of the step: with step 5, -7 becomes -10 and 8 becomes
    // 10. The division is done in double because integer division would round -7 / 5 to -1 and cut
    // the lowest point off.
    g.low = int(std::floor(double(low) / g.valueStep)) * g.valueStep;
    g.high = int(std::ceil(double(high) / g.valueStep)) * g.valueStep;

    const double moveLabel = metrics.horizontalAdvance(QStringLiteral("000")) + h;
    // The span of the numbers with both ends counted, moves without a point included: 3 to 61
    // gives 59.
    const int moves =
        std::max(1, m_points.empty() ? 1 : m_points.back().number - m_points.front().number + 1);
    g.moveStep = kSteps.back();
    for (const int step : kSteps) {
        if (std::ceil(double(moves) / step) * moveLabel <= g.area.width()) {
            g.moveStep = step;
            break;
        }
    }
    return g;
}

double MarginPlot::xOf(const Geometry& g, int index) const {
    // The points stand inside the area by a ring's width, the first on the left, the last on the right.
    const double inset = g.radius * 3;
    // Points are spaced evenly by index, not by move number, so a skipped move leaves no gap. One
    // point stands in the middle, which also avoids dividing by 0. With the area from 50 to 450
    // and an inset of 12, three points stand at 62, 250 and 438.
    const int count = static_cast<int>(m_points.size());
    if (count <= 1) {
        return g.area.center().x();
    }
    return g.area.left() + inset + (g.area.width() - 2 * inset) * index / (count - 1);
}

double MarginPlot::yOf(const Geometry& g, int value) const {
    const double inset = g.radius * 3;
    const double span = std::max(1, g.high - g.low);
    // y grows downwards, so higher values are subtracted from the bottom. With a bottom of 220, a
    // height of 200, an inset of 12 and a range of -10 to 10, the value 0 lies at 120.
    return g.area.bottom() - inset - (g.area.height() - 2 * inset) * (value - g.low) / span;
}

QPointF MarginPlot::pointCentre(int index) const {
    const Geometry g = geometry();
    if (index < 0 || index >= static_cast<int>(m_points.size()) || g.area.isEmpty()) {
        return {};
    }
    return {xOf(g, index), yOf(g, m_points[std::size_t(index)].value)};
}

// Height plays no part, so a press far above or below the curve still finds a point. Between two
// equally near, the left one wins; without points the result is -1.
int MarginPlot::nearestPoint(double x) const {
    const Geometry g = geometry();
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        const double d = std::abs(xOf(g, i) - x);
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

// Paints from back to front: grid, frame, line of the current point, curve, dots and rings,
// legend, focus frame. The order matters, since the dots have to cover the curve.
void MarginPlot::paintEvent(QPaintEvent*) {
    const Geometry g = geometry();
    if (g.area.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    const QPalette& colours = palette();
    const QFontMetricsF metrics(font(), this);
    const double h = metrics.height();
    const QColor text = colours.color(QPalette::Text);
    const QColor base = colours.color(QPalette::Base);
    const QColor grid = colours.color(QPalette::Mid);
    const QColor mark = colours.color(QPalette::Highlight);
    const int hairline = 1;
    // The width is rounded to device pixels and turned back into logical ones, so that the pen
    // matches what onPixels() assumes. A width of 1.14 at ratio 1.5 becomes 2 device pixels, or
    // 1.33 logical.
    const int linePixels = devicePixels(g.line, ratio);
    const double line = linePixels / ratio;

    // The value lines and their labels, the zero line stronger than the rest.
    painter.setFont(font());
    // g.low is a multiple of the step and not above 0, so the loop meets 0 exactly and the zero
    // line is drawn.
    for (int value = g.low; value <= g.high; value += g.valueStep) {
        const bool zero = value == 0;
        const int pixels = zero ? linePixels : hairline;
        const double y = onPixels(yOf(g, value), pixels, ratio);
        painter.setPen(QPen(zero ? text : grid, pixels / ratio));
        painter.drawLine(QPointF(g.area.left(), y), QPointF(g.area.right(), y));
        painter.setPen(colours.color(QPalette::Text));
        const QRectF label(0, y - h / 2, g.area.left() - h * 0.4, h);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, signedNumber(value));
    }
    if (!m_points.empty()) {
        // The move numbers under the area, at each multiple of the step.
        for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
            const int number = m_points[std::size_t(i)].number;
            // With a step above 1 the first point is labelled too, although its number may not be
            // a multiple: moves 1 to 61 at step 10 show 1, 10, 20 and so on.
            if (number % g.moveStep != 0 && !(g.moveStep > 1 && i == 0)) {
                continue;
            }
            const double x = onPixels(xOf(g, i), hairline, ratio);
            painter.setPen(QPen(grid, hairline / ratio));
            painter.drawLine(QPointF(x, g.area.bottom()), QPointF(x, g.area.bottom() + h * 0.25));
            painter.setPen(text);
            const QRectF label(x - h * 2, g.area.bottom() + h * 0.25, h * 4, h);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
        }
    }
    painter.setPen(QPen(grid, hairline / ratio));
    painter.setBrush(Qt::NoBrush);
    const double frame = 0.5 / ratio;
    painter.drawRect(g.area.adjusted(frame, frame, -frame, -frame));

    // Set after the grid and the frame, whose straight lines are drawn without smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_current >= 0) {
        const double x = onPixels(xOf(g, m_current), linePixels, ratio);
        painter.setPen(QPen(mark, line, Qt::DashLine));
        painter.drawLine(QPointF(x, g.area.top()), QPointF(x, g.area.bottom()));
    }
    if (m_points.size() > 1) {
        QPainterPath path;
        for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
            const QPointF at(xOf(g, i), yOf(g, m_points[std::size_t(i)].value));
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        painter.setPen(QPen(text, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    std::vector<QRectF> labels;  // where the costly moves' numbers stand
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        const PlotPoint& p = m_points[std::size_t(i)];
        const QPointF at(xOf(g, i), yOf(g, p.value));
        painter.setPen(QPen(text, line));
        painter.setBrush(p.exact ? text : base);
        painter.drawEllipse(at, g.radius, g.radius);
        if (!p.costly) {
            continue;
        }
        painter.setPen(QPen(mark, line * 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, g.radius * 2.2, g.radius * 2.2);
        // The move's number above its ring, or below where that is taken or outside the area; none where
        // both are (the list names every costly move).
        const QString number = QString::number(p.number);
        const double width = metrics.horizontalAdvance(number);
        for (const double top : {at.y() - g.radius * 2.4 - h, at.y() + g.radius * 2.4}) {
            const QRectF label(at.x() - width / 2, top, width, h);
            // Labels placed earlier keep their place, so the lower move number wins where two
            // would overlap.
            const bool free = g.area.contains(label) &&
                              std::none_of(labels.begin(), labels.end(),
                                           [&](const QRectF& taken) { return taken.intersects(label); });
            if (free) {
                painter.setPen(text);
                // The test above uses the exact box of the number; drawing gets a wider one with
                // the same centre, so that the text is not clipped.
                painter.drawText(label.adjusted(-h, 0, h, 0), Qt::AlignCenter, number);
                labels.push_back(label);
                break;
            }
        }
    }

    // The legend above the area: a filled dot, a hollow one and a ring.
    double x = g.area.left();
    const double y = h * 0.9;
    // Draws one entry at x and moves x past it, so the order of the calls is the order from left
    // to right. Dots get the room of a ring too, which keeps the gap before each text the same.
    const auto entry = [&](const QString& label, int kind) {
        const QPointF at(x + g.radius * 2.2, y);
        if (kind == 2) {
            painter.setPen(QPen(mark, line * 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, g.radius * 2.2, g.radius * 2.2);
        } else {
            painter.setPen(QPen(text, line));
            painter.setBrush(kind == 0 ? text : base);
            painter.drawEllipse(at, g.radius, g.radius);
        }
        x += g.radius * 4.4 + h * 0.4;
        painter.setPen(colours.color(QPalette::Text));
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x, y - h / 2, width + 1, h), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += width + h * 1.2;
    };
    entry(exactLegend(), 0);
    entry(estimateLegend(), 1);
    entry(costlyLegend(), 2);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = g.area.toAlignedRect().adjusted(-2, -2, 2, 2);
        option.backgroundColor = base;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void MarginPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_points.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = nearestPoint(event->position().x());
    // Made current before chosen is emitted, so a slot finds the plot already on that point.
    // Pressing the current point again still emits chosen.
    setCurrent(index);
    emit chosen(index);
    event->accept();
}

void MarginPlot::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(m_points.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // -1 when no point is current: an arrow key then goes to the first point, and Page Down to
    // index 9, or to the last point if there are fewer than ten.
    const int at = m_current;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            setCurrent(at < 0 ? 0 : std::max(0, at - 1));
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            setCurrent(at < 0 ? 0 : std::min(count - 1, at + 1));
            break;
        case Qt::Key_PageUp:
            setCurrent(std::max(0, at - 10));
            break;
        case Qt::Key_PageDown:
            setCurrent(std::min(count - 1, std::max(0, at + 10)));
            break;
        case Qt::Key_Home:
            setCurrent(0);
            break;
        case Qt::Key_End:
            setCurrent(count - 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Without a current point nothing is chosen, but the key still counts as handled.
            if (at >= 0) {
                emit chosen(at);
            }
            break;
        default:
            // Returns before accept() below, so that keys the plot does not use can travel on to
            // the window.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace window::analysis
