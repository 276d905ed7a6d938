// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The picture beside the how-to-play text: a cartoon of the two spiders on a few board cells.
#include "instructions.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace picturegen {

namespace {

// Five tones of one colour, darkest first, for shading round things lit from the upper left.
using Ramp = std::array<QRgb, 5>;

constexpr Ramp kYellowRamp{qRgb(128, 128, 0), qRgb(206, 198, 0), qRgb(255, 247, 0), qRgb(255, 255, 128),
                           qRgb(255, 255, 222)};
constexpr Ramp kRedRamp{qRgb(120, 0, 0), qRgb(190, 16, 16), qRgb(239, 32, 32), qRgb(255, 112, 104),
                        qRgb(255, 198, 190)};

constexpr QRgb kBackground = qRgb(206, 206, 197);
constexpr QRgb kBackgroundStripe = qRgb(215, 215, 188);
constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kArrow = qRgb(255, 128, 0);
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kCellFace = qRgb(240, 240, 240);
constexpr QRgb kCellLight = qRgb(255, 255, 255);
constexpr QRgb kCellShadow = qRgb(160, 160, 160);
constexpr QRgb kCellDark = qRgb(105, 105, 105);
constexpr std::array<QRgb, 4> kFrameRamp{qRgb(0, 0, 0), qRgb(43, 43, 85), qRgb(85, 85, 170),
                                         qRgb(128, 128, 255)};

// Drawing on an opaque picture laid out in pixels of the 1x picture ("picture pixels"), rendered at `scale`
// device pixels each: every shape is rasterised anew at the finer grid, so a 2x picture has smooth lines and
// balls rather than doubled pixels. At scale 1 a picture pixel is a device pixel. Whatever falls outside the
// picture is dropped.
class Sketch {
  public:
    Sketch(QImage& picture, int scale) : picture_(picture), scale_(scale) {}

    int scale() const { return scale_; }

    // One device pixel.
    void pixel(int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height()) {
            picture_.setPixel(x, y, colour);
        }
    }

    void dot(int x, int y, QRgb colour) { rect(x, y, 1, 1, colour); }

    void rect(int x, int y, int width, int height, QRgb colour) {
        for (int j = scale_ * y; j < scale_ * (y + height); ++j) {
            for (int i = scale_ * x; i < scale_ * (x + width); ++i) {
                pixel(i, j, colour);
            }
        }
    }

    // A line one picture pixel wide from picture pixel (x0, y0) to (x1, y1).
    void line(int x0, int y0, int x1, int y1, QRgb colour) {
        fineLine(scale_ * x0, scale_ * y0, scale_ * x1, scale_ * y1, colour);
    }

    // A line one picture pixel wide between two device positions, each the top-left device pixel of a
    // square brush one picture pixel wide: Bresenham's rule on the device grid, stamping the brush.
    void fineLine(int x0, int y0, int x1, int y1, QRgb colour) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int stepX = x0 < x1 ? 1 : -1;
        const int stepY = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            for (int j = 0; j < scale_; ++j) {
                for (int i = 0; i < scale_; ++i) {
                    pixel(x0 + i, y0 + j, colour);
                }
            }
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y0 += stepY;
            }
        }
    }

    // A ball of radius r (half picture pixels) around (cx, cy) (half picture pixels), shaded from the ramp,
    // with a black outline one picture pixel wide.
    void ball(int cx, int cy, int r, const Ramp& ramp, const Ramp& rightHalf) {
        // In half device pixels.
        const int centreX = scale_ * cx;
        const int centreY = scale_ * cy;
        const int radius = scale_ * r;
        const int inner = scale_ * (r - 2);
        const int spotOffset = scale_ * (r * 2 / 5);
        const int spotRadius2 = scale_ * scale_ * (r * r / 16);
        for (int y = (centreY - radius) / 2 - 1; y <= (centreY + radius) / 2 + 1; ++y) {
            for (int x = (centreX - radius) / 2 - 1; x <= (centreX + radius) / 2 + 1; ++x) {
                const int dx = 2 * x + 1 - centreX;
                const int dy = 2 * y + 1 - centreY;
                const int d2 = dx * dx + dy * dy;
                if (d2 >= radius * radius) {
                    continue;
                }
                if (d2 >= inner * inner) {
                    pixel(x, y, kInk);
                    continue;
                }
                // Light from the upper left: the tone follows -(dx + dy) across the ball, with a bright spot.
                const int spotX = dx + spotOffset;
                const int spotY = dy + spotOffset;
                if (spotX * spotX + spotY * spotY < spotRadius2) {
                    pixel(x, y, ramp[4]);
                    continue;
                }
                const Ramp& tones = dx > 0 ? rightHalf : ramp;
                const int level = std::clamp(2 + (-(dx + dy) * 3) / (2 * radius), 0, 3);
                pixel(x, y, tones[static_cast<std::size_t>(level)]);
            }
        }
    }

    // Fills the polygon whose corners are the centres of the given picture pixels: every device pixel whose
    // centre it holds (even-odd rule, each edge taken with its upper end and without its lower one).
    template <std::size_t N>
    void polygon(const std::array<QPoint, N>& corners, QPoint offset, QRgb colour) {
        // In half device pixels, where device pixel centres are odd numbers.
        const auto half = [this](int picturePixel) { return scale_ * (2 * picturePixel + 1); };
        for (int y = 0; y < picture_.height(); ++y) {
            for (int x = 0; x < picture_.width(); ++x) {
                const long long px = 2 * x + 1;
                const long long py = 2 * y + 1;
                bool inside = false;
                for (std::size_t i = 0; i < N; ++i) {
                    const QPoint a = corners[i] + offset;
                    const QPoint b = corners[(i + 1) % N] + offset;
                    const long long ax = half(a.x());
                    const long long ay = half(a.y());
                    const long long bx = half(b.x());
                    const long long by = half(b.y());
                    if ((ay <= py) == (by <= py)) {
                        continue;
                    }
                    // The edge crosses the row: is the crossing right of the centre?
                    const long long cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
                    if ((by > ay) ? cross > 0 : cross < 0) {
                        inside = !inside;
                    }
                }
                if (inside) {
                    pixel(x, y, colour);
                }
            }
        }
    }

  private:
    QImage& picture_;
    int scale_;
};

// Diagonal stripes three picture pixels wide every eight, their edges stepping by device pixels.
void drawBackground(Sketch& sketch) {
    const int scale = sketch.scale();
    for (int y = 0; y < scale * kInstructionsHeight; ++y) {
        for (int x = 0; x < scale * kInstructionsWidth; ++x) {
            sketch.pixel(x, y, ((x + y) / scale) % 8 < 3 ? kBackgroundStripe : kBackground);
        }
    }
}

// A board cell as the game shows it: a grey face with a sunken edge.
void drawCell(Sketch& sketch, int x, int y, int size) {
    sketch.rect(x, y, size, size, kCellFace);
    sketch.rect(x, y, size, 1, kCellShadow);
    sketch.rect(x, y, 1, size, kCellShadow);
    sketch.rect(x + 1, y + 1, size - 2, 1, kCellDark);
    sketch.rect(x + 1, y + 1, 1, size - 2, kCellDark);
    sketch.rect(x, y + size - 1, size, 1, kCellLight);
    sketch.rect(x + size - 1, y, 1, size, kCellLight);
}

// One leg of a cartoon spider seen from the front, on its right side, in pixels from the centre of a body of
// radius 6: it rises from the body to the knee and drops to the foot.
struct CartoonLeg {
    QPoint root;
    QPoint knee;
    QPoint foot;
};

constexpr std::array<CartoonLeg, 4> kCartoonLegs{{
    {{3, -2}, {7, -6}, {9, -2}},
    {{4, 0}, {8, -3}, {10, 2}},
    {{4, 2}, {8, 0}, {9, 5}},
    {{3, 4}, {6, 2}, {7, 7}},
}};

// A cartoon spider: a shaded round body, eight bent legs, two eyes and a smile. (x, y) is its centre; the
// legs grow with the radius, and a body larger than 6 pixels gets eyes and smile twice as large. `second`
// shades the body's right half from another ramp, a spider caught changing colour.
void drawCartoonSpider(Sketch& sketch, int x, int y, int radius, const Ramp& ramp, const Ramp& second) {
    const int scale = radius > 6 ? 2 : 1;
    const int device = sketch.scale();
    for (int side : {-1, 1}) {
        for (const CartoonLeg& leg : kCartoonLegs) {
            // In device pixels, so that a finer grid places the joints more finely.
            const auto at = [&](QPoint p) {
                return QPoint(device * x + side * p.x() * radius * device / 6,
                              device * y + p.y() * radius * device / 6);
            };
            const QPoint root = at(leg.root);
            const QPoint knee = at(leg.knee);
            const QPoint foot = at(leg.foot);
            sketch.fineLine(root.x(), root.y(), knee.x(), knee.y(), kInk);
            sketch.fineLine(knee.x(), knee.y(), foot.x(), foot.y(), kInk);
        }
    }
    sketch.ball(2 * x + 1, 2 * y + 1, 2 * radius + 1, ramp, second);
    // Eyes: white, with black pupils looking down and inwards.
    const int eyeW = 2 * scale + 1;
    const int eyeH = 3 * scale;
    for (int side : {-1, 1}) {
        const int left = side < 0 ? x - eyeW : x + 1;
        const int top = y - radius / 2 - scale;
        sketch.rect(left, top, eyeW, eyeH, kPaper);
        const int pupilX = side < 0 ? left + eyeW - scale - 1 : left;
        sketch.rect(pupilX + (side < 0 ? 0 : 1), top + eyeH - 2 * scale, scale,
                    2 * scale - (scale > 1 ? 1 : 0), kInk);
    }
    // Smile.
    const int mouthY = y + radius / 3 + scale;
    const int half = 2 * scale;
    sketch.line(x - half, mouthY - scale, x - half + scale, mouthY, kInk);
    sketch.line(x - half + scale, mouthY, x + half - scale, mouthY, kInk);
    sketch.line(x + half - scale, mouthY, x + half, mouthY - scale, kInk);
}

void drawFrame(Sketch& sketch, int x, int y, int width, int height) {
    for (std::size_t i = 0; i < kFrameRamp.size(); ++i) {
        const int d = static_cast<int>(i);
        const QRgb colour = kFrameRamp[i];
        sketch.rect(x + d, y + d, width - 2 * d, 1, colour);
        sketch.rect(x + d, y + height - 1 - d, width - 2 * d, 1, colour);
        sketch.rect(x + d, y + d, 1, height - 2 * d, colour);
        sketch.rect(x + width - 1 - d, y + d, 1, height - 2 * d, colour);
    }
}

// The mouse pointer, as it clicks a cell: an arrow with a stem, its outline through the centres of these
// pixels, filled white and edged black.
constexpr std::array<QPoint, 8> kPointer{{{0, 0}, {0, 10}, {2, 8}, {5, 11}, {6, 10}, {4, 8}, {4, 7}, {7, 7}}};

void drawPointer(Sketch& sketch, int x, int y) {
    const QPoint at(x, y);
    sketch.polygon(kPointer, at, kPaper);
    for (std::size_t i = 0; i < kPointer.size(); ++i) {
        const QPoint from = kPointer[i] + at;
        const QPoint to = kPointer[(i + 1) % kPointer.size()] + at;
        sketch.line(from.x(), from.y(), to.x(), to.y(), kInk);
    }
}

// A four-pointed sparkle of the given arm length.
void drawSparkle(Sketch& sketch, int x, int y, int arm, QRgb colour) {
    sketch.line(x - arm, y, x + arm, y, colour);
    sketch.line(x, y - arm, x, y + arm, colour);
    sketch.dot(x, y, kPaper);
}

// A curved arrow from one point to another, bowing up by `bow` pixels, with its head at the end.
void drawArrow(Sketch& sketch, QPoint from, QPoint to, int bow, QRgb colour) {
    constexpr int kSteps = 12;
    const int device = sketch.scale();
    const QPoint control((from.x() + to.x()) / 2, std::min(from.y(), to.y()) - bow);
    // The curve's points in device pixels, so that a finer grid follows the curve more closely.
    QPoint previous = from * device;
    for (int step = 1; step <= kSteps; ++step) {
        // A quadratic Bezier curve in whole numbers: (1 - t)^2 from + 2 t (1 - t) control + t^2 to.
        const int a = (kSteps - step) * (kSteps - step);
        const int b = 2 * step * (kSteps - step);
        const int c = step * step;
        const int total = kSteps * kSteps;
        const QPoint next(device * (a * from.x() + b * control.x() + c * to.x()) / total,
                          device * (a * from.y() + b * control.y() + c * to.y()) / total);
        sketch.fineLine(previous.x(), previous.y(), next.x(), next.y(), colour);
        sketch.fineLine(previous.x(), previous.y() + device, next.x(), next.y() + device, colour);
        previous = next;
    }
    const int dx = to.x() > from.x() ? -1 : 1;
    sketch.line(to.x(), to.y(), to.x() + 3 * dx, to.y() - 1, colour);
    sketch.line(to.x(), to.y(), to.x() + dx, to.y() - 3, colour);
    sketch.line(to.x(), to.y() + 1, to.x() + 3 * dx, to.y(), colour);
}

}  // namespace

QImage drawInstructions(int scale) {
    QImage picture(scale * kInstructionsWidth, scale * kInstructionsHeight, QImage::Format_ARGB32);
    Sketch sketch(picture, scale);
    drawBackground(sketch);

    const int cell = 21;
    const int left = 7;
    const int top = 13;
    drawFrame(sketch, left - 4, top - 4, 3 * cell + 8, 2 * cell + 8);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            drawCell(sketch, left + column * cell, top + row * cell, cell);
        }
    }
    const int middle = cell / 2;
    // The yellow spider has just been put down; the red spiders around it are turning yellow.
    drawCartoonSpider(sketch, left + middle, top + middle + 1, 6, kRedRamp, kYellowRamp);
    drawCartoonSpider(sketch, left + 2 * cell + middle, top + middle + 1, 6, kYellowRamp, kRedRamp);
    drawCartoonSpider(sketch, left + cell + middle, top + cell + middle + 1, 6, kYellowRamp, kYellowRamp);
    drawArrow(sketch, QPoint(left + cell + middle + 3, top + cell + 3),
              QPoint(left + 2 * cell + 4, top + middle + 6), 6, kArrow);
    drawArrow(sketch, QPoint(left + cell + middle - 3, top + cell + 3),
              QPoint(left + cell - 4, top + middle + 6), 6, kArrow);
    drawPointer(sketch, left + cell + middle + 4, top + cell + middle + 4);

    drawCartoonSpider(sketch, 95, 36, 10, kYellowRamp, kYellowRamp);
    drawSparkle(sketch, 80, 14, 2, kYellowRamp[3]);
    drawSparkle(sketch, 110, 12, 3, kPaper);
    drawSparkle(sketch, 112, 56, 2, kYellowRamp[3]);
    return picture;
}

}  // namespace picturegen
