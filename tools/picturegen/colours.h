// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The colours of the pictures: the icons keep to the standard 16-colour palette.
#pragma once

#include <QRgb>

namespace picturegen {

inline constexpr QRgb kClear = 0x00000000;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kYellow = 0xffffff00;
inline constexpr QRgb kOlive = 0xff808000;
inline constexpr QRgb kRed = 0xffff0000;

}  // namespace picturegen
