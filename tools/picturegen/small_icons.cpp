// The window icon redrawn by hand for the desktop's smallest sizes.
#include "small_icons.h"

#include <stdexcept>

#include "pixel_rows.h"

namespace picturegen {

namespace {

// At this size the cut-out spider shrinks to a dark mark with a hole for its abdomen, and the red spider to a
// chequered body with four red legs a side.
const std::vector<std::string_view> kIcon16{
    "................", "....KKKKKKK.....", "...KYYYYYYYK....", "..KYYYYYYYWYK...",
    ".KYYKYKYYYYWOK..", ".KYYYKKYYYYWOK..", ".KYYKKKKYYYYOK..", ".KYKYKKYKKKRKK..",
    ".KYYKYYKR..RK...", ".KYKYYYKKR.R....", ".KYYYYYK.RRK.RR.", "..KYYYOKRRRRR...",
    "...KOOOK.KRKRR..", "....KKKKR.R.R...", "........R..R.R..", "................",
};

const std::vector<std::string_view> kIcon32{
    "................................", "................................",
    "..........KKKKKKKKKK............", "........KKYYYYYYYYYYKK..........",
    ".......KYYYYYYYYYYYYYYK.........", "......KYYYYYYYYYYYYYYYYK........",
    ".....KYKKKYKKKKYYYYWWYYYK.......", "....KYYK.KKK..KKKYYYYWWYYK......",
    "...KYYYK.K..K...KOYYYYWYYYK.....", "...KYYYK..KK....KOYYYYYWYYK.....",
    "..KKKKKK..KKK...KKKYYYYWWYOK....", "..KK....K.KK.K.KK.KYYYYYWYOK....",
    "..KKKKKK....KKK..KKYYKKKWYOK....", "..KYYKK........K..KYYKRKWWOK....",
    "..KYKK.KK....K..KKKKKKRKKKKK....", "..KKK.KKKKK...K..RK..KRK...RK...",
    "..KK.KKYYYK.K.K..RK.KRRK.RRK....", "..KKKKYYYKK.K.K..KRKKRRKRKK.....",
    "..KYYYYYKK.KK.KRRKKRKKKRK.......", "..KYYYYKK.KKK.KKKRRKKRKRRRRRRK..",
    "...KYYYK.KKYK.K..KKKRKKKKKKKK...", "...KYYYKKKYYKKK..RRKKRKRRK......",
    "....KYYYYYYYYYK.RKKKKKRKKRK.....", ".....KYYYYYYYYK.RK.RK.KRKKRK....",
    "......KYYYYYYYKRK.RK...RK.RK....", ".......KYYYYYYKK..RK..RK..KRK...",
    "........KKOOOOK..RK...RK...K....", "..........KKKKK..RK...RK........",
    ".................K....K.........", "................................",
    "................................", "................................",
};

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
