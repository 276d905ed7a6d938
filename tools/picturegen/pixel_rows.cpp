// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Pictures typed in as rows of characters, one character a pixel.
#include "pixel_rows.h"

#include <stdexcept>

#include "colours.h"

namespace picturegen {

namespace {

// Throwing in the default case makes a mistyped character stop the picture instead of turning into
// some colour.
QRgb colourOf(char key) {
    switch (key) {
        case '.':
            return kClear;
        case 'K':
            return kBlack;
        case 'W':
            return kWhite;
        case 'Y':
            return kYellow;
        case 'O':
            return kOlive;
        case 'R':
            return kRed;
        default:
            throw std::invalid_argument("unknown colour key in a pixel row");
    }
}

}  // namespace

// The first row fixes the width and every later row must match it. The rows "K." and ".K" give a
// 2x2 picture with black on one diagonal and transparent pixels elsewhere.
QImage fromPixelRows(const std::vector<std::string_view>& rows) {
    if (rows.empty() || rows.front().empty()) {
        throw std::invalid_argument("a picture needs at least one pixel");
    }
    const auto width = rows.front().size();
    // QImage does not initialise its pixels. No fill is needed because the loops set every one,
    // and an exception on the way discards the unfinished picture.
    QImage picture(static_cast<int>(width), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != width) {
            throw std::invalid_argument("pixel rows of unequal length");
        }
        for (std::size_t x = 0; x < width; ++x) {
            picture.setPixel(static_cast<int>(x), static_cast<int>(y), colourOf(rows[y][x]));
        }
    }
    return picture;
}

}  // namespace picturegen
