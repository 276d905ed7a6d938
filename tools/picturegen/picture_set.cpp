// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Every file the generator writes, as names and bytes.
#include "picture_set.h"

#include "gif_writer.h"
#include "ico_writer.h"
#include "instructions.h"
#include "png_writer.h"
#include "small_icons.h"
#include "spiders.h"

namespace picturegen {

namespace {

// Side of an icon at scale 1, in pixels. It is also the threshold in desktopIcons below which the
// hand-drawn design is used, so changing it affects both.
constexpr int kIconSize = 48;
// Shared by the base and the scaled instructions, so that all of them are encoded with the same
// setting.
constexpr int kInstructionsColours = 128;

}  // namespace

std::vector<PictureFile> gamePictures() {
    return {
        {QStringLiteral("window_icon.ico"), encodeIco(drawWindowIcon(kIconSize))},
        {QStringLiteral("yellow_spider.ico"), encodeIco(drawYellowSpider(kIconSize))},
        {QStringLiteral("red_spider.ico"), encodeIco(drawRedSpider(kIconSize))},
        {QStringLiteral("instructions.gif"), encodeGif(drawInstructions(), kInstructionsColours)},
    };
}

// Adds four files for scale 2 and then four for scale 3, all under scaled/.
std::vector<PictureFile> scaledPictures() {
    std::vector<PictureFile> files;
    for (int scale : {2, 3}) {
        const QString suffix = QStringLiteral("@%1x").arg(scale);
        // Icons are asked for by pixel size, 2 × 48 = 96 or 3 × 48 = 144, whereas drawInstructions
        // takes the scale itself and turns 117 x 68 into 234 x 136 at scale 2.
        const int size = scale * kIconSize;
        files.push_back(
            {QStringLiteral("scaled/window_icon%1.ico").arg(suffix), encodeIco(drawWindowIcon(size))});
        files.push_back(
            {QStringLiteral("scaled/yellow_spider%1.ico").arg(suffix), encodeIco(drawYellowSpider(size))});
        files.push_back(
            {QStringLiteral("scaled/red_spider%1.ico").arg(suffix), encodeIco(drawRedSpider(size))});
        files.push_back({QStringLiteral("scaled/instructions%1.gif").arg(suffix),
                         encodeGif(drawInstructions(scale), kInstructionsColours)});
    }
    return files;
}

std::vector<PictureFile> desktopIcons() {
    std::vector<PictureFile> files;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // At 16 and 32 pixels the design is redrawn by hand; laid onto so few pixels it would blur.
        const QImage icon = size < kIconSize ? drawSmallWindowIcon(size) : drawWindowIcon(size);
        // One arg call replaces both places of %1, so 64 gives 64x64/varnokel.png.
        files.push_back({QStringLiteral("%1x%1/varnokel.png").arg(size), encodePng(icon)});
    }
    return files;
}

}  // namespace picturegen
