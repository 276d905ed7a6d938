// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window: built from its description, hosting the border control, showing the game it is given.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

#include "border/border_host.h"
#include "game/board.h"
#include "window/controls/persistent_surface.h"
#include "window/controls/picture.h"
#include "window/form/built_controls.h"

class MorphBorder;
class QLabel;
class QMessageBox;
class QPushButton;

namespace game {
struct Changes;
class Game;
enum class Outcome;
}  // namespace game

namespace play {
class GameController;
}

namespace window {

class CellMark;
class ImageControl;

/// The one window of the game, object name Form1. Constructing it builds every control of its description
/// (MorphBorder1 reading its stored settings paints the gradient frame the first time); its Load then
/// paints the frame again and has the game start up. From then on it shows what the owner of the game says,
/// repainting only the cells a move changed, and passes what the person does to the owner: a click on a
/// cell, the mouse over a cell, Start Game. The result of a finished game shows in a box modal to the
/// window; the game goes on once it is closed.
///
/// The cells and Image4 show the very picture objects that Image1(0) and Image3 loaded.
class GameWindow : public QWidget, public border::BorderContainer {
    Q_OBJECT

  public:
    /// controller: the owner of the game shown; it outlives the window. Throws
    /// border::PropertyConversionError when the border control cannot read its stored settings (it can with
    /// the stored ones); nothing of the game has run then. A paint that fails leaves the frame unpainted and
    /// the game playable.
    explicit GameWindow(play::GameController& controller, QWidget* parent = nullptr);
    ~GameWindow() override;

    border::DrawingSurface* surface() override { return &m_surface; }
    int controlCount() const override { return m_controls.count(); }
    QString controlName(int index) const override;
    border::DrawingSurface* controlSurface(int index) override;

    play::GameController& controller() const { return m_controller; }
    const BuiltControls& controls() const { return m_controls; }
    /// Cell i of the board, 0 <= i < 144.
    ImageControl* cell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    /// The game shown.
    const game::Game& game() const;
    const PersistentSurface& formSurface() const { return m_surface; }

    /// True while a move from the board would be taken: the person is to move and no result box is open.
    bool boardTakesMoves() const;
    /// True while the result box is open.
    bool resultBoxOpen() const;

    /// The cell marked as the computer's last move, and the one marked as suggested; none while unmarked.
    std::optional<game::CellIndex> lastMoveMark() const { return m_lastMoveCell; }
    std::optional<game::CellIndex> suggestionMark() const { return m_suggestionCell; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void paintFrame();

    void showStart(const game::Changes& changes);
    void showMove(game::CellIndex cell, game::Side mover, const game::Changes& changes);
    void showPosition();
    void showResult(game::Outcome outcome);
    void display(const game::Changes& changes);
    void showCell(int index);
    void nameScores();
    const PictureRef& pictureOf(game::Side side) const;

    void markLastMove();
    void markSuggestion();
    void markCell(CellMark* mark, std::optional<game::CellIndex> cell);

    play::GameController& m_controller;
    PersistentSurface m_surface;
    BuiltControls m_controls;
    std::array<ImageControl*, game::kCellCount> m_cells{};
    ImageControl* m_yellow = nullptr;     // Image1(0): owns the yellow spider picture
    ImageControl* m_red = nullptr;        // Image3: owns the red spider picture
    ImageControl* m_indicator = nullptr;  // Image4
    QLabel* m_yellowScore = nullptr;      // Label2
    QLabel* m_redScore = nullptr;         // Label1
    QPushButton* m_start = nullptr;       // Command1
    MorphBorder* m_border = nullptr;      // MorphBorder1
    CellMark* m_lastMoveMark = nullptr;
    CellMark* m_suggestionMark = nullptr;
    std::optional<game::CellIndex> m_lastMoveCell;
    std::optional<game::CellIndex> m_suggestionCell;
    QPointer<QMessageBox> m_resultBox;
};

}  // namespace window
