// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window icon redrawn by hand for the desktop's smallest sizes.
#include "small_icons.h"

#include <stdexcept>

#include "pixel_rows.h"

namespace picturegen {

namespace {

// One string a row, so the table reads as the picture.
// clang-format off

// At 16 pixels the cut-out spider is a small dark mark with a hole, and the red spider a chequered body with
// short legs.
const std::vector<std::string_view> kIcon16{
    "................",
    ".....KKKKK......",
    "...KKYYYYYKK....",
    "..K.K.KYYYWYK...",
    "...KKK.YYYYWK...",
    ".KKK.KKYYYYWOK..",
    ".K.KKK.YYYYYOK..",
    ".KK.K.KKKKKKKK..",
    ".KYYYYYKR..KK..R",
    ".KYYYYYK.R.RRKR.",
    "..KYYYYKK.KRRK.K",
    "..KYYYOKRRKRKRRR",
    "...KKOOK.KRKRK..",
    ".....KKKR.KKKKR.",
    ".........R.R.R.R",
    "..........R...R.",
};

// At 32 pixels the cut-out spider keeps its see-through body and abdomen but has plain black legs; the red
// spider keeps its chequered body, its stroke of an abdomen and its legs with their black shadow.
const std::vector<std::string_view> kIcon32{
    "................................",
    "................................",
    "..........KKKKKKKKKK............",
    "........KKYYYYYYYYYYKK..........",
    ".......KYYYYYYYYYYYYYYK.........",
    "......KYYYYYYYYYYYWWYYYK........",
    ".....KYYYYYYYYYYYYYWWYYYK.......",
    "....KYYYKYYYYYYYYYYYWWWYYK......",
    "...KYYYYKYYYKKKKYYYYYYWYYYK.....",
    "...KYYYYYKYKK..KKYYYYYWWYYK.....",
    "..KYYKYYYKYK....KYYYYYYWWYOK....",
    "..KYYKYYYKYK....KYYYYYYYWYOK....",
    "..KYYYKKYKYKK..KKYYYYYYYWYOKKKK.",
    "..KYYYYYKKKKKKKKYYYYYYYYWWOKKRK.",
    "..KYYYYYK..KYYYKKKKKKKKKKKKKRRK.",
    "..KYYYKKK..KYYK..........KKRRKK.",
    "..KYKKYYKKKKYYK..RK.....KKRRKK..",
    "..KYYYKKYKKYKYK..KRK...KKRRKKRRK",
    "..KYYYKYYKYKKYK.RKRK...KRRKKRKK.",
    "..KYYKYYYKYYKYK.RKKKKKKKKKKKK...",
    "...KYKYYKYYYKYK.RRKKRKRKKK......",
    "...KYYYYKYYYKYK.KKRKKRKRKRRRRK..",
    "....KYYKYYYYKYK...KKRKRKKKKKKRK.",
    ".....KYYYYYYYYK...RKKRKRKRK..KRK",
    "......KYYYYYYYK..RKKKKKKKKRK..K.",
    ".......KYYYYYYK.RK..RK.RK.KRK...",
    "........KKOOOOK.RK.RK..RK..RK...",
    "..........KKKKK.RKRK...KRK.KRK..",
    "................RKRK....RK..RK..",
    "................K.RK...RK...K...",
    "..................RK...RK.......",
    "..................K....K........",
};

// clang-format on

}  // namespace

QImage drawSmallWindowIcon(int size) {
    switch (size) {
        case 16:
            return fromPixelRows(kIcon16);
        case 32:
            return fromPixelRows(kIcon32);
        default:
            throw std::invalid_argument("the window icon is drawn by hand at 16 and 32 pixels only");
    }
}

}  // namespace picturegen
