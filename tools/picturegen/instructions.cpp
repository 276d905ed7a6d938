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

// Drawing in whole pixels on an opaque picture; whatever falls outside it is dropped.
class Sketch {
  public:
    explicit Sketch(QImage& picture) : picture_(picture) {}

    void dot(int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height()) {
            picture_.setPixel(x, y, colour);
        }
    }

    void rect(int x, int y, int width, int height, QRgb colour) {
        for (int j = y; j < y + height; ++j) {
            for (int i = x; i < x + width; ++i) {
                dot(i, j, colour);
            }
        }
    }

    // A line one pixel thin by Bresenham's rule.
    void line(int x0, int y0, int x1, int y1, QRgb colour) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int stepX = x0 < x1 ? 1 : -1;
        const int stepY = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            dot(x0, y0, colour);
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

    // A ball of radius r (half pixels) around (cx, cy) (half pixels), shaded from the ramp, with a black
    // outline one pixel wide.
    void ball(int cx, int cy, int r, const Ramp& ramp, const Ramp& rightHalf) {
        for (int y = (cy - r) / 2 - 1; y <= (cy + r) / 2 + 1; ++y) {
            for (int x = (cx - r) / 2 - 1; x <= (cx + r) / 2 + 1; ++x) {
                const int dx = 2 * x + 1 - cx;
                const int dy = 2 * y + 1 - cy;
                const int d2 = dx * dx + dy * dy;
                if (d2 >= r * r) {
                    continue;
                }
                const int inner = r - 2;
                if (d2 >= inner * inner) {
                    dot(x, y, kInk);
                    continue;
                }
                // Light from the upper left: the tone follows -(dx + dy) across the ball, with a bright spot.
                const int spotX = dx + r * 2 / 5;
                const int spotY = dy + r * 2 / 5;
                if (spotX * spotX + spotY * spotY < r * r / 16) {
                    dot(x, y, ramp[4]);
                    continue;
                }
                const Ramp& tones = dx > 0 ? rightHalf : ramp;
                const int level = std::clamp(2 + (-(dx + dy) * 3) / (2 * r), 0, 3);
                dot(x, y, tones[static_cast<std::size_t>(level)]);
            }
        }
    }

  private:
    QImage& picture_;
};

void drawBackground(Sketch& sketch) {
    for (int y = 0; y < kInstructionsHeight; ++y) {
        for (int x = 0; x < kInstructionsWidth; ++x) {
            sketch.dot(x, y, (x + y) % 8 < 3 ? kBackgroundStripe : kBackground);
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
    for (int side : {-1, 1}) {
        for (const CartoonLeg& leg : kCartoonLegs) {
            const auto at = [&](QPoint p) {
                return QPoint(x + side * p.x() * radius / 6, y + p.y() * radius / 6);
            };
            const QPoint root = at(leg.root);
            const QPoint knee = at(leg.knee);
            const QPoint foot = at(leg.foot);
            sketch.line(root.x(), root.y(), knee.x(), knee.y(), kInk);
            sketch.line(knee.x(), knee.y(), foot.x(), foot.y(), kInk);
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

// The mouse pointer, as it clicks a cell.
// clang-format off
constexpr std::array<const char*, 12> kPointer{
    "K.......",
    "KK......",
    "KWK.....",
    "KWWK....",
    "KWWWK...",
    "KWWWWK..",
    "KWWWWWK.",
    "KWWWKKKK",
    "KWKWK...",
    "KK.KWK..",
    "K...KWK.",
    ".....K..",
};
// clang-format on

void drawPointer(Sketch& sketch, int x, int y) {
    for (std::size_t row = 0; row < kPointer.size(); ++row) {
        for (int column = 0; kPointer[row][column] != '\0'; ++column) {
            const char key = kPointer[row][column];
            if (key != '.') {
                sketch.dot(x + column, y + static_cast<int>(row), key == 'K' ? kInk : kPaper);
            }
        }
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
    const QPoint control((from.x() + to.x()) / 2, std::min(from.y(), to.y()) - bow);
    QPoint previous = from;
    for (int step = 1; step <= kSteps; ++step) {
        // A quadratic Bezier curve in whole numbers: (1 - t)^2 from + 2 t (1 - t) control + t^2 to.
        const int a = (kSteps - step) * (kSteps - step);
        const int b = 2 * step * (kSteps - step);
        const int c = step * step;
        const int total = kSteps * kSteps;
        const QPoint next((a * from.x() + b * control.x() + c * to.x()) / total,
                          (a * from.y() + b * control.y() + c * to.y()) / total);
        sketch.line(previous.x(), previous.y(), next.x(), next.y(), colour);
        sketch.line(previous.x(), previous.y() + 1, next.x(), next.y() + 1, colour);
        previous = next;
    }
    const int dx = to.x() > from.x() ? -1 : 1;
    sketch.line(to.x(), to.y(), to.x() + 3 * dx, to.y() - 1, colour);
    sketch.line(to.x(), to.y(), to.x() + dx, to.y() - 3, colour);
    sketch.line(to.x(), to.y() + 1, to.x() + 3 * dx, to.y(), colour);
}

}  // namespace

QImage drawInstructions() {
    QImage picture(kInstructionsWidth, kInstructionsHeight, QImage::Format_ARGB32);
    Sketch sketch(picture);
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
