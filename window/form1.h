// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window: built from its description, hosting the border control, wired to the rules.
#pragma once

#include <QWidget>
#include <array>

#include "border/border_host.h"
#include "game/game.h"
#include "window/built_controls.h"
#include "window/persistent_surface.h"
#include "window/picture.h"

class MorphBorder;
class QLabel;
class QPushButton;

namespace window {

class ImageControl;

/// The one window of the game. Constructing it builds every control of its description (MorphBorder1
/// reading its stored settings paints the gradient frame the first time), then paints the frame again and
/// runs the game's start-up, which prepares the board. The window is a drawing surface and
/// the container the border control sees; its controls are listed by name in stored order.
///
/// The cells and Image4 show the very picture objects that Image1(0) and Image3 loaded. A move repaints
/// only the cells it changed and Image4. The move that ends a game shows the result in a modal box.
///
/// Every move, whatever asks for it, goes through `playCell()`, which emits `movePlayed()`.
class Form1 : public QWidget, public border::BorderContainer {
    Q_OBJECT

  public:
    /// Throws border::PropertyConversionError when the border control cannot read its stored settings (it
    /// can with the stored ones); nothing of the game has run then. A paint that fails leaves the frame
    /// unpainted and the game playable.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    border::DrawingSurface* surface() override { return &m_surface; }
    int controlCount() const override { return m_controls.count(); }
    QString controlName(int index) const override;
    border::DrawingSurface* controlSurface(int index) override;

    const BuiltControls& controls() const { return m_controls; }
    /// Cell i of the board, 0 <= i < 144.
    ImageControl* cell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    const game::Game& game() const { return m_game; }
    const PersistentSurface& formSurface() const { return m_surface; }

    /// The accessible name of a cell: its row, its column and what it shows ("row 3, column 5, red spider").
    static QString cellDescription(int index, game::CellContent content);

    /// Where a move comes from.
    enum class MoveOrigin {
        Board,    ///< a person at the board: the mouse, a key on the board, an assistive tool's action
        Program,  ///< the computer player, or a move that redo plays again
    };

    /// The one way a move is made, whatever makes it: a click on a cell, a key on the board, an assistive
    /// tool's action or a computer player. Does exactly what a click on cell i does, the result box of the
    /// move that fills the board included. Returns true when a move was made; false, with nothing changed,
    /// on a filled cell or one that is not playable, for a move from the board while the board is locked,
    /// and while a result box is open.
    bool playCell(game::CellIndex i, MoveOrigin origin = MoveOrigin::Board);
    /// What "Start Game" does: a new game on an empty board, Yellow to move.
    void startNewGame();

    /// While locked (the computer is thinking), moves from the board change nothing.
    void setBoardLocked(bool locked) { m_boardLocked = locked; }
    bool boardLocked() const { return m_boardLocked; }
    /// True while the result box is open.
    bool resultBoxOpen() const { return m_resultOpen; }
    /// True while a move from the board can be made: neither locked nor behind an open result box.
    bool boardTakesMoves() const { return !m_boardLocked && !m_resultOpen; }

    /// The whole game as it stood right before the last move made through playCell (as after start-up
    /// until the first), for whoever keeps a history; read it in a slot of `movePlayed`.
    const game::Game& gameBeforeLastMove() const { return m_before; }

    /// Makes `game` the window's game and shows all of it: every cell, Image4, both scores and every
    /// cell's cursor (take back and redo). Emits `gameRestored()`.
    void showGame(const game::Game& game);

  signals:
    /// After each move made through playCell, once the window shows it and before the result box of the
    /// move that fills the board: `mover` put a spider on `cell`; `changes` are the cells the move changed
    /// (that cell first, then the turned neighbours) and, for the last move, the outcome.
    void movePlayed(game::CellIndex cell, game::Side mover, const game::Changes& changes);
    /// After each new game, once the board shows empty: Yellow is to move.
    void newGameStarted();
    /// After `showGame()` has shown the game it was given.
    void gameRestored();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void paintFrame();
    void onCellClicked(int index);
    void onCellMoved(int index);

    void apply(const game::Changes& changes);
    void display(const game::Changes& changes);
    void showCell(int index);
    void nameScores();
    const PictureRef& pictureOf(game::Side side) const;
    void showResult(game::Outcome outcome);

    PersistentSurface m_surface;
    BuiltControls m_controls;
    game::Game m_game;
    std::array<ImageControl*, 144> m_cells{};
    ImageControl* m_yellow = nullptr;     // Image1(0): owns the yellow spider picture
    ImageControl* m_red = nullptr;        // Image3: owns the red spider picture
    ImageControl* m_indicator = nullptr;  // Image4
    QLabel* m_yellowScore = nullptr;      // Label2
    QLabel* m_redScore = nullptr;         // Label1
    QPushButton* m_start = nullptr;       // Command1
    MorphBorder* m_border = nullptr;      // MorphBorder1
    game::Game m_before;
    bool m_boardLocked = false;
    bool m_resultOpen = false;
};

}  // namespace window
