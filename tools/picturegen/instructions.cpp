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
    void ball(int cx, int cy, int r, const Ramp& ramp) {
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
                const int level = std::clamp(2 + (-(dx + dy) * 3) / (2 * r), 0, 3);
                dot(x, y, ramp[static_cast<std::size_t>(level)]);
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

// A cartoon spider: a shaded round body, eight bent legs, two eyes and a smile. (x, y) is its centre.
void drawCartoonSpider(Sketch& sketch, int x, int y, int radius, const Ramp& ramp) {
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 4; ++leg) {
            const int rootY = y - 3 + 2 * leg;
            const int kneeX = x + side * (radius + 2);
            const int kneeY = rootY - 3 + leg;
            const int footX = x + side * (radius + 5 - (leg == 0 || leg == 3 ? 1 : 0));
            const int footY = rootY + 3 + leg;
            sketch.line(x, rootY, kneeX, kneeY, kInk);
            sketch.line(kneeX, kneeY, footX, footY, kInk);
        }
    }
    sketch.ball(2 * x + 1, 2 * y + 1, 2 * radius + 1, ramp);
    // Eyes: white with black pupils looking to the right.
    for (int eye : {-1, 1}) {
        const int ex = x + eye * (radius / 3) - 1;
        const int ey = y - radius / 3 - 1;
        sketch.rect(ex, ey, 3, 3, kPaper);
        sketch.dot(ex + 1, ey + 1, kInk);
        sketch.dot(ex + 2, ey + 1, kInk);
    }
    // Smile.
    const int mouthY = y + radius / 3;
    sketch.line(x - 2, mouthY, x - 1, mouthY + 1, kInk);
    sketch.line(x - 1, mouthY + 1, x + 1, mouthY + 1, kInk);
    sketch.line(x + 1, mouthY + 1, x + 2, mouthY, kInk);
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

}  // namespace

QImage drawInstructions() {
    QImage picture(kInstructionsWidth, kInstructionsHeight, QImage::Format_ARGB32);
    Sketch sketch(picture);
    drawBackground(sketch);

    const int cell = 22;
    const int left = 8;
    const int top = 10;
    drawFrame(sketch, left - 4, top - 4, 3 * cell + 8, 2 * cell + 8);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            drawCell(sketch, left + column * cell, top + row * cell, cell);
        }
    }
    drawCartoonSpider(sketch, left + cell / 2, top + cell / 2, 6, kRedRamp);
    drawCartoonSpider(sketch, left + cell + cell / 2, top + cell + cell / 2, 6, kYellowRamp);
    drawCartoonSpider(sketch, left + 2 * cell + cell / 2, top + cell / 2, 6, kRedRamp);
    drawCartoonSpider(sketch, 96, 34, 12, kYellowRamp);
    return picture;
}

}  // namespace picturegen
