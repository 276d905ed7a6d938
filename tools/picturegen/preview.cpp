// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Enlarged and real-size views of a picture, for whoever redraws the pictures to look at.
#include "preview.h"

#include <QPainter>

namespace picturegen {

// The checkerboard is painted first so that it shows through wherever the picture is transparent.
QImage enlarged(const QImage& picture, int factor) {
    QImage sheet(picture.width() * factor, picture.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            // Squares are 4 pixels wide: (0, 0) and (4, 4) are white, (4, 0) is grey. At factor 8
            // one picture pixel covers two squares each way.
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            sheet.setPixel(x, y, light ? qRgb(255, 255, 255) : qRgb(204, 204, 204));
        }
    }
    QPainter painter(&sheet);
    // Without a smoothing hint the painter repeats pixels, so each stays a sharp block.
    painter.drawImage(QRect(0, 0, sheet.width(), sheet.height()), picture);
    return sheet;
}

QImage onBackgrounds(const QImage& picture, int factor) {
    const int gap = 8;
    const QImage scaled32 = picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage scaled16 = picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Three pictures with a gap before, between and after them: a 48-pixel icon gives 48 + 32 + 16
    // + 4 × 8 = 128, with the pictures starting at x = 8, 64 and 104.
    const int columnWidth = picture.width() + 32 + 16 + 4 * gap;
    const int rowHeight = picture.height() + 2 * gap;
    QImage sheet(columnWidth, 2 * rowHeight, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    const QColor backgrounds[] = {QColor(240, 240, 240), QColor(192, 192, 255)};
    for (int row = 0; row < 2; ++row) {
        const int top = row * rowHeight;
        painter.fillRect(0, top, columnWidth, rowHeight, backgrounds[row]);
        painter.drawImage(gap, top + gap, picture);
        painter.drawImage(2 * gap + picture.width(), top + gap, scaled32);
        painter.drawImage(3 * gap + picture.width() + 32, top + gap, scaled16);
    }
    // Painting has to be finished before the sheet is read for scaling.
    painter.end();
    return sheet.scaled(sheet.width() * factor, sheet.height() * factor);
}

}  // namespace picturegen
