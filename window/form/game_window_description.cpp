// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window's description as data, read like the window's stored form.
#include "window/form/game_window_description.h"

#include <QCoreApplication>
#include <array>

#include "game/board.h"

namespace window {
namespace {

// Describes the whole game window as compile-time data. The controls come in three runs: those
// stored before the board, the 144 cells computed by cell, and those stored after it; makeControls
// joins them into one array, which kForm1 views through a span and gameWindowDescription hands
// out. Their order matters, because a container must precede its contents and a later sibling is
// stacked above an earlier one. The tables have static storage, so the views, spans and the
// returned reference stay valid for the whole run.
constexpr FontDescription kTahoma = kCaptionFont;

// The host keeps the extent in hundredths of a millimetre next to the control's own two settings.
constexpr std::array<StoredProperty, 4> kMorphBorder1Settings{{
    {u"_extentx", 1323},
    {u"_extenty", 1058},
    {u"borderwidth", 25},
    {u"color2", 16744576},
}};

// A cell of the board: a ring of hidden cells surrounds the 10 x 10 that are played.
constexpr ControlDescription cell(int index) {
    // Row and column set the position in steps of 720 twips, or 48 pixels. Column 1 starts at -360
    // + 720 = 360 twips, 24 pixels inside the frame, while column 0 starts at -360, partly outside
    // it.
    const int row = game::rowOf(static_cast<game::CellIndex>(index));
    const int column = game::columnOf(static_cast<game::CellIndex>(index));
    const bool ring = !game::isPlayable(static_cast<game::CellIndex>(index));
    // All cells share one name, so the index is what tells them apart when a control is looked up.
    ControlDescription c{
        .name = kBoardCellsName,
        .index = index,
        .kind = ControlKind::Image,
        .container = kBoardFrameName,
        .left = -360 + 720 * column,
        .top = -360 + 720 * row,
    };
    // Both sizes exceed the step of 720, so neighbours overlap: playable cells by 60 twips, which
    // is 4 pixels, and ring cells by 15, which is 1 pixel.
    c.width = ring ? 735 : 780;
    c.height = c.width;
    // Ring cells are hidden but still built, so each index from 0 to 143 has a widget behind it.
    c.visible = !ring;
    c.borderStyle = ring ? BorderStyle::None : BorderStyle::FixedSingle;
    c.customPointer = !ring;
    return c;
}

// Frame3 and Frame2 stand ahead of the controls inside them, and the board's frame comes last,
// just before the cells that need it. Stored order is not tab order: Frame1 is stored last here
// yet has tab index 0. The font sizes come out as whole pixels at 96 dots per inch: 8.25 points
// are 11 pixels, 15.75 are 21 and 17.25 are 23. The array's size must grow with a new entry, or
// the initialiser does not compile.
constexpr std::array<ControlDescription, 11> kBeforeBoard{{
    {.name = u"MorphBorder1",
     .kind = ControlKind::BorderControl,
     .container = kWindowName,
     .left = 8280,
     .top = 9000,
     .width = 750,
     .height = 600,
     .tabIndex = 8,
     .visible = false,
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "gradient border"),
     .storedProperties = kMorphBorder1Settings},
    {.name = u"Frame3",
     .kind = ControlKind::Frame,
     .container = kWindowName,
     .left = 8880,
     .top = 3960,
     .width = 2055,
     .height = 1575,
     .tabIndex = 5,
     .text = QT_TRANSLATE_NOOP("GameWindow", "Next To Move Spider"),
     .font = FontDescription{u"Arial Narrow", 8.25, 400}},
    {.name = u"Image4",
     .kind = ControlKind::Image,
     .container = u"Frame3",
     .left = 600,
     .top = 480,
     .width = 615,
     .height = 615,
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "next to move")},
    {.name = u"Frame2",
     .kind = ControlKind::Frame,
     .container = kWindowName,
     .left = 8880,
     .top = 1320,
     .width = 2055,
     .height = 2535,
     .tabIndex = 1,
     .text = QT_TRANSLATE_NOOP("GameWindow", "Game Scores"),
     .font = kTahoma},
    {.name = u"Command1",
     .kind = ControlKind::PushButton,
     .container = u"Frame2",
     .left = 120,
     .top = 1800,
     .width = 1815,
     .height = 615,
     .tabIndex = 4,
     //: The form's button; its access key (Alt+key) must differ from the menu bar's titles' keys.
     .text = QT_TRANSLATE_NOOP("GameWindow", "&Start Game"),
     .font = FontDescription{u"Tahoma", 15.75, 400}},
    {.name = u"Label1",
     .kind = ControlKind::Label,
     .container = u"Frame2",
     .left = 1200,
     .top = 1200,
     .width = 615,
     .height = 495,
     .tabIndex = 3,
     .text = "0",
     .font = FontDescription{u"Times New Roman", 17.25, 700},
     .alignment = Alignment::Center,
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "red score")},
    {.name = u"Label2",
     .kind = ControlKind::Label,
     .container = u"Frame2",
     .left = 1200,
     .top = 480,
     .width = 615,
     .height = 495,
     .tabIndex = 2,
     .text = "0",
     .font = FontDescription{u"Times New Roman", 17.25, 700},
     .alignment = Alignment::Center,
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "yellow score")},
    {.name = u"Image3",
     .kind = ControlKind::Image,
     .container = u"Frame2",
     .left = 480,
     .top = 1080,
     .width = 720,
     .height = 720,
     .picture = u":/pictures/red_spider.ico",
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "red spider")},
    {.name = u"Image1",
     .index = 0,
     .kind = ControlKind::Image,
     .container = u"Frame2",
     .left = 480,
     .top = 360,
     .width = 720,
     .height = 720,
     .picture = u":/pictures/yellow_spider.ico",
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "yellow spider")},
    {.name = u"Timer1", .kind = ControlKind::Timer, .container = kWindowName},
    {.name = kBoardFrameName,
     .kind = ControlKind::Frame,
     .container = kWindowName,
     .left = 720,
     .top = 1320,
     .width = 7815,
     .height = 7815,
     .tabIndex = 0,
     //: The board's caption; its leading spaces place it on the frame, keep as many.
     .text = QT_TRANSLATE_NOOP("GameWindow", "       100 Moves Game Board"),
     .font = kTahoma},
}};

// Frame4 precedes the picture and the instructions it holds. The heading reaches down to 600 + 735
// = 1335 twips, 15 below the top of the frames that start at 1320; being stored last it lies above
// them, and being transparent it lets them show through.
constexpr std::array<ControlDescription, 4> kAfterBoard{{
    {.name = u"Frame4",
     .kind = ControlKind::Frame,
     .container = kWindowName,
     .left = 8880,
     .top = 5760,
     .width = 2055,
     .height = 3255,
     .tabIndex = 6,
     .text = QT_TRANSLATE_NOOP("GameWindow", "How To Play Instructions"),
     .font = kTahoma,
     .foreColor = 0x80000008u,
     .appearance = Appearance::Flat},
    {.name = u"picture1",
     .kind = ControlKind::PictureBox,
     .container = u"Frame4",
     .left = 120,
     .top = 360,
     .width = 1755,
     .height = 1020,
     .tabIndex = 9,
     .backColor = 0x00FFFFFFu,
     .picture = u":/pictures/instructions.gif",
     .accessibleName = QT_TRANSLATE_NOOP("GameWindow", "instructions picture")},
    {.name = u"lblInstruct",
     .kind = ControlKind::Label,
     .container = u"Frame4",
     .left = 120,
     .top = 1560,
     .width = 1815,
     .height = 1575,
     .tabIndex = 7,
     .text = QT_TRANSLATE_NOOP(
         "GameWindow",
         "The nearest neighbour spiders change colour when placed diagonally or next to the opposing "
         "coloured spider. The spider that wins is the one that is most prevailent at the end."),
     .font = kTahoma,
     .wordWrap = true},
    {.name = u"Label_HEADING",
     .kind = ControlKind::Label,
     .container = kWindowName,
     .left = 840,
     .top = 600,
     .width = 10095,
     .height = 735,
     .tabIndex = 10,
     //: The window's heading, in capitals with two spaces between words.
     .text = QT_TRANSLATE_NOOP("GameWindow", "A  GAME  FOR  TOLVERANE MEMBERS"),
     .font = FontDescription{u"Comic Sans MS", 21.75, 400},
     .foreColor = 0x00C00000u,
     .transparent = true},
}};

// The length is derived from the parts, 11 + 144 + 4 = 159, so an entry added to either table
// changes it here without further edits.
constexpr std::array<ControlDescription, kBeforeBoard.size() + game::kCellCount + kAfterBoard.size()>
makeControls() {
    std::array<ControlDescription, kBeforeBoard.size() + game::kCellCount + kAfterBoard.size()> all{};
    // One running position across the three loops keeps the runs adjacent and fills the array
    // exactly.
    std::size_t next = 0;
    for (const ControlDescription& c : kBeforeBoard) {
        all[next++] = c;
    }
    // Cells are added in index order, after Frame1 from the first table, so build finds their
    // container.
    for (int i = 0; i < game::kCellCount; ++i) {
        all[next++] = cell(i);
    }
    for (const ControlDescription& c : kAfterBoard) {
        all[next++] = c;
    }
    return all;
}

// Evaluated by the compiler, so nothing is assembled at start-up; the functions cell calls must
// therefore stay constexpr.
constexpr auto kControls = makeControls();

// A named array because the description keeps only a span, which needs storage that outlives it.
constexpr QStringView kIconRenderings[] = {u":/icons/window_icon_16.png", u":/icons/window_icon_32.png"};

// The client area is 778 by 642 pixels at 15 twips to the pixel. The controls that are shown must
// fit inside it, since a child is clipped at its parent's edge: the right-hand frames end at 8880
// + 2055 = 10935 of 11670 twips, and the border control at 9000 + 600 = 9600 of 9630.
constexpr FormDescription kForm1{
    .name = kWindowName,
    //: The window's title, its leading space included.
    .caption = QT_TRANSLATE_NOOP("GameWindow", " Nearest Neighbour Varnokel Game"),
    .textContext = "GameWindow",
    .clientWidth = 11670,
    .clientHeight = 9630,
    .backColor = 0x00FFC0C0u,
    .icon = u":/pictures/window_icon.ico",
    .iconRenderings = kIconRenderings,
    .minButton = true,
    .maxButton = false,
    .centreOnScreen = true,
    .controls = kControls,
};

}  // namespace

// The reference leads to a constant that is initialised at compile time, so it can be used even
// while other static objects are being set up.
const FormDescription& gameWindowDescription() {
    return kForm1;
}

}  // namespace window
