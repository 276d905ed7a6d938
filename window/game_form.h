// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's form: built from its description, hosting the border control, showing the game it is given.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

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
class TurnAnimation;
class TurnedMarks;

/// The game's form, object name Form1: the window's client area with every control of its description,
/// the container and drawing surface of the border control. Building it builds the controls (MorphBorder1
/// reading its stored settings paints the frame the first time); its Load then paints the frame again and
/// has the game start up. From then on it shows what the owner of the game says and passes on what the
/// person does (a click or the mouse over a cell, Start Game); the result of a finished game shows in a box
/// modal to the window, and the game goes on once it is closed.
class GameForm : public QWidget, public border::BorderContainer {
    Q_OBJECT

  public:
    /// controller: the owner of the game shown; it outlives the window. Throws
    /// border::PropertyConversionError when the border control cannot read its stored settings (it can with
    /// the stored ones); nothing of the game has run then. A paint that fails leaves the frame unpainted and
    /// the game playable.
    explicit GameForm(play::GameController& controller, QWidget* parent = nullptr);
    ~GameForm() override;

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

    // How the window shows moves. Each choice takes effect at once and changes nothing of the game.

    /// On (unless set otherwise): the spiders a move turns are seen turning over; off, they change at once.
    /// Turning it off ends the turns being shown. Qt 6.4 makes no wish of the desktop for less motion known,
    /// so this choice alone decides.
    void setAnimatesTurns(bool on);
    bool animatesTurns() const { return m_animatesTurns; }
    /// On (unless set otherwise): the last move, whoever made it, and the spiders it turned are marked until
    /// the next move. Off: only a move of the computer is marked, as its last move.
    void setMarksMoves(bool on);
    bool marksMoves() const { return m_marksMoves; }
    /// On: the score labels count each side's spiders after every move. Off (unless set otherwise): they
    /// read 0 until the game is decided, and then its scores.
    void setShowsScores(bool on);
    bool showsScores() const { return m_showsScores; }

    /// The cell marked as the last move, the ones marked as turned by it, and the one marked as suggested;
    /// none while unmarked.
    std::optional<game::CellIndex> lastMoveMark() const { return m_lastMoveCell; }
    const std::vector<game::CellIndex>& turnedMarks() const { return m_turnedCells; }
    std::optional<game::CellIndex> suggestionMark() const { return m_suggestionCell; }
    /// The turns of the spiders the last move turned; null until a move first turns spiders while turns are
    /// shown.
    TurnAnimation* turnAnimation() const { return m_turnAnimation; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void paintFrame();

    void showStart(const game::Changes& changes);
    void showMove(game::CellIndex cell, game::Side mover, const game::Changes& changes);
    void showPosition();
    void showResult(game::Outcome outcome);
    void display(const game::Changes& changes);
    void showCell(int index);
    void showScores();
    void nameScores();
    const PictureRef& pictureOf(game::Side side) const;
    void finishTurns();

    void markLastMove();
    void markSuggestion();
    void markCell(CellMark* mark, std::optional<game::CellIndex> cell);
    void describeMarks();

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
    QWidget* m_board = nullptr;           // Frame1
    CellMark* m_lastMoveMark = nullptr;
    CellMark* m_suggestionMark = nullptr;
    TurnedMarks* m_turnedMarks = nullptr;      // made when first needed
    TurnAnimation* m_turnAnimation = nullptr;  // made when first needed
    std::optional<game::CellIndex> m_lastMoveCell;
    std::vector<game::CellIndex> m_turnedCells;
    std::optional<game::CellIndex> m_suggestionCell;
    std::vector<game::CellIndex> m_describedCells;  // the cells whose description names a mark
    bool m_animatesTurns = true;
    bool m_marksMoves = true;
    bool m_showsScores = false;
    QPointer<QMessageBox> m_resultBox;
};

}  // namespace window
