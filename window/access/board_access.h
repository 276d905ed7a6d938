// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The board without a mouse: one focus target with a focus cell, moved and played by keys.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "game/board.h"

class QKeyEvent;
class QWidget;

namespace game {
class Game;
}

namespace window {

class FocusRing;
class ImageControl;

/// Makes the control that holds the cells one focus target, reached by Tab (never by a click, so a mouse
/// player never sees a focus cell), and keeps a focus cell on it: row 1, column 1 until a key moves it, and
/// then wherever it was left, across moves and new games. While the board has the focus, the arrow keys
/// move the focus cell one cell, stopping at the edges; Home and End go to the first and last cell of its
/// row, Ctrl+Home and Ctrl+End to the first and last cell of the board; Space and Return ask for a move on
/// it. No other key is taken, so the window's shortcuts and a screen reader's own keys stay free. The focus
/// cell's ring is drawn only while the board has the focus.
///
/// Assistive tools read the board and ask for moves through it too (see the board's accessible table).
class BoardAccess : public QObject {
    Q_OBJECT

  public:
    /// frame: the control whose children the cells are; it becomes the focus target and this object's
    /// parent. cells: the grid's 144 cells by index. game: the rules whose board the cells show. All three
    /// outlive this object. takesMoves: whether a move from the board can be made now (none while the
    /// computer thinks or a result box is open).
    BoardAccess(QWidget* frame, const std::array<ImageControl*, game::kCellCount>& cells,
                const game::Game& game, std::function<bool()> takesMoves);

    /// The access attached to `frame`, or none (yet).
    static BoardAccess* of(const QWidget* frame);

    QWidget* frame() const { return m_frame; }
    /// Cell i of the grid, 0 <= i < 144.
    ImageControl* cell(game::CellIndex i) const { return m_cells[static_cast<std::size_t>(i)]; }
    const game::Game& game() const { return m_game; }
    /// True when cell i can be played from the board now: it is empty and the board takes moves.
    bool canPlace(game::CellIndex i) const;

    /// The playable cell that the keys act on.
    game::CellIndex focusCell() const { return m_focusCell; }
    /// True while the board has the keyboard focus: the focus cell is then drawn and is the focused object
    /// for assistive tools.
    bool hasFocus() const;

    /// The focus cell that `key` with `modifiers` leads to from the playable cell `from` (`from` itself at an
    /// edge), or none when the key does not move the focus cell. The keypad's keys count as the others.
    static std::optional<game::CellIndex> step(game::CellIndex from, int key,
                                               Qt::KeyboardModifiers modifiers);
    /// True for the keys that ask for a move on the focus cell.
    static bool isPlaceKey(int key, Qt::KeyboardModifiers modifiers);

    /// An assistive tool's "place" on cell i: placeRequested(i) follows from the event loop, so that the
    /// tool's call returns before a result box opens.
    void requestPlaceLater(game::CellIndex i);

  signals:
    /// The side to move should move to cell i: Space or Return on the board, or an assistive tool's
    /// request. Whether the cell is free is for the receiver to decide.
    void placeRequested(game::CellIndex i);
    /// The focus cell moved to cell i.
    void focusCellChanged(game::CellIndex i);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(const QKeyEvent& event);
    void moveFocusCell(game::CellIndex i);
    void tellFocusCell() const;

    QWidget* m_frame;
    std::array<ImageControl*, game::kCellCount> m_cells;
    const game::Game& m_game;
    std::function<bool()> m_takesMoves;
    FocusRing* m_ring;
    game::CellIndex m_focusCell = game::kFirstPlayable;
};

}  // namespace window
