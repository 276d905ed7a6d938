// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The two spider pictures and the window icon that shows them together, drawn at any size from one design.
#include "spiders.h"

#include <array>

#include "canvas.h"
#include "colours.h"
#include "design_grid.h"

namespace picturegen {

namespace {

// A leg bends once, at the knee. Both points are offsets from the centre of the spider's body, in half
// pixels.
struct Leg {
    Point knee;
    Point foot;
};

// A spider seen from above: a round body with eight legs and a round abdomen behind it.
struct SpiderShape {
    int bodyRadius;
    Point abdomen;      // offset of the abdomen's centre from the body's
    int abdomenRadius;  // 0 for a short thick stroke in place of a disc
    std::array<Leg, 8> legs;
};

// Where a spider stands on the design grid, and how much it is shrunk or grown there.
struct Placement {
    Point body;
    int scale = 1;
    int per = 1;
};

struct SpiderMasks {
    PixelMask body;
    PixelMask abdomen;
    PixelMask waist;  // the thin stalk from body to abdomen
    PixelMask legs;
};

// The spider cut out of the yellow disc; it heads down and to the left, its abdomen up and to the right.
constexpr SpiderShape kCutOutSpider{7,
                                    {15, -15},
                                    8,
                                    {{{{2, 14}, {-10, 24}},
                                      {{10, 12}, {8, 26}},
                                      {{14, 8}, {26, 8}},
                                      {{16, 2}, {26, -10}},
                                      {{-14, -2}, {-24, 10}},
                                      {{-12, -10}, {-26, -8}},
                                      {{-8, -14}, {-8, -26}},
                                      {{-2, -16}, {10, -26}}}}};

constexpr Placement kYellowCutOut{at(20, 28)};
constexpr Point kYellowCentre{48, 47};
constexpr int kYellowRadius = 44;

// The red spider heads the same way, with longer legs and a larger abdomen.
constexpr SpiderShape kRedSpider{8,
                                 {14, -14},
                                 11,
                                 {{{{-20, 0}, {-30, 14}},
                                   {{-18, -10}, {-32, -8}},
                                   {{-14, -14}, {-18, -30}},
                                   {{-6, -20}, {6, -36}},
                                   {{0, 20}, {-14, 30}},
                                   {{10, 18}, {8, 32}},
                                   {{14, 14}, {30, 18}},
                                   {{20, 6}, {36, -6}}}}};

constexpr Placement kRedPlacement{at(22, 25)};

// In the window icon the red spider heads down out of the disc's missing quarter, its legs spread in the gap
// and its abdomen, a short stroke, reaching up into the yellow.
constexpr SpiderShape kClimbingSpider{7,
                                      {8, -18},
                                      0,
                                      {{{{10, 10}, {8, 22}},
                                        {{12, 6}, {20, 16}},
                                        {{14, 0}, {24, 4}},
                                        {{12, -6}, {20, -16}},
                                        {{-10, 10}, {-8, 22}},
                                        {{-12, 6}, {-16, 16}},
                                        {{-12, 0}, {-16, -4}},
                                        {{-10, -6}, {-14, -14}}}}};

Point placed(const Placement& placement, Point offset) {
    return {placement.body.x + offset.x * placement.scale / placement.per,
            placement.body.y + offset.y * placement.scale / placement.per};
}

SpiderMasks layOut(const DesignGrid& grid, const SpiderShape& shape, const Placement& placement) {
    const Point body = placement.body;
    const Point abdomen = placed(placement, shape.abdomen);
    PixelMask legs(grid.size());
    for (const Leg& leg : shape.legs) {
        legs = legs | grid.line({body, placed(placement, leg.knee), placed(placement, leg.foot)});
    }
    return {grid.disc(body, shape.bodyRadius * placement.scale / placement.per),
            grid.disc(abdomen, shape.abdomenRadius * placement.scale / placement.per),
            grid.line({body, abdomen}), legs};
}

PixelMask everything(int size) {
    PixelMask mask(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            mask.set(x, y);
        }
    }
    return mask;
}

// Paints the yellow disc with olive shading along its lower-right rim and a white highlight in its right
// half, and cuts the spider out of it, so that whatever lies beneath shows through. `keep` limits the disc.
void paintYellow(QImage& picture, const DesignGrid& grid, Point centre, int radius, const PixelMask& keep,
                 const SpiderShape& cutOutShape, const Placement& cutOut) {
    // Outlines, shading and highlights are one design pixel wide: stroke() pixels at this size.
    const int k = grid.stroke();
    const PixelMask disc = grid.disc(centre, radius) & keep;
    const PixelMask shade = disc - grid.disc({centre.x - 6, centre.y - 6}, radius);
    // The highlight is a crescent: a circle inside the rim less the same circle moved down and left, cut to
    // the upper right.
    const int inner = radius * 8 / 10;
    const PixelMask highlight = (grid.disc(centre, inner) - grid.disc({centre.x - 3, centre.y + 3}, inner)) &
                                grid.arc(centre, 0, radius, {1, -3}, {3, 1});
    paint(picture, disc, kYellow);
    paint(picture, shade, kOlive);
    paint(picture, highlight & disc, kWhite);

    const SpiderMasks spider = layOut(grid, cutOutShape, cutOut);
    const PixelMask hole = (spider.body | spider.abdomen | spider.waist | spider.legs) & disc;
    const PixelMask abdomenShade = spider.abdomen.shifted(k, k).grown(k) - spider.abdomen.grown(k);
    paint(picture, abdomenShade & disc, kOlive);
    const PixelMask outline = hole.grown(k);
    paint(picture, outline & disc, kBlack);
    paint(picture, hole - disc.rim(k), kClear);
    // The outline goes on last, so that a leg cut off by the disc's edge ends in black.
    paint(picture, disc.rim(k), kBlack);
}

// Paints a red spider with black edges; its body is chequered red and black.
void paintRed(QImage& picture, const DesignGrid& grid, const SpiderShape& shape, const Placement& placement) {
    const int k = grid.stroke();
    const SpiderMasks spider = layOut(grid, shape, placement);
    const PixelMask legs = spider.legs | spider.waist;
    paint(picture, (legs.shifted(k, 0) | legs.shifted(0, k)) - legs, kBlack);
    paint(picture, legs, kRed);
    const PixelMask abdomen = shape.abdomenRadius > 0 ? spider.abdomen : spider.waist.grown(2 * k);
    paint(picture, abdomen, kRed);
    paint(picture, abdomen.rim(k), kBlack);
    paint(picture, spider.body, kBlack);
    const PixelMask inner = spider.body - spider.body.rim(k);
    // The chequer's squares are one design pixel.
    for (int y = 0; y < grid.size(); ++y) {
        for (int x = 0; x < grid.size(); ++x) {
            if (inner.contains(x, y) && (x / k + y / k) % 2 == 0) {
                picture.setPixel(x, y, kRed);
            }
        }
    }
}

}  // namespace

QImage drawYellowSpider(int size) {
    const DesignGrid grid(size);
    QImage picture = blankPicture(size);
    paintYellow(picture, grid, kYellowCentre, kYellowRadius, everything(size), kCutOutSpider, kYellowCutOut);
    return picture;
}

QImage drawRedSpider(int size) {
    const DesignGrid grid(size);
    QImage picture = blankPicture(size);
    paintRed(picture, grid, kRedSpider, kRedPlacement);
    return picture;
}

QImage drawWindowIcon(int size) {
    const DesignGrid grid(size);
    QImage picture = blankPicture(size);
    const Point centre{45, 45};
    const int radius = 40;
    // The cut-out spider, shrunk, keeps to the three quarters that are left; the red spider stands in the
    // gap.
    paintYellow(picture, grid, centre, radius, everything(size) - grid.quadrant(centre), kCutOutSpider,
                {at(16, 22), 2, 3});
    paintRed(picture, grid, kClimbingSpider, {at(30, 30)});
    return picture;
}

}  // namespace picturegen
