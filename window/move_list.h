// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The list of a game's moves beside the form, to read the game by and to go back to any of its positions.
#pragma once

#include <QListWidget>

namespace play {
class GameController;
}

namespace window {

/// One line for the start and one for each move of the game's line, as "12. Red e5 (turned 3)"; the line of
/// the position shown is the current one, and the moves taken back are shown as such. Choosing a line, by
/// the mouse or by the keys, shows that position, as take back and redo would. A list to assistive tools.
class MoveList : public QListWidget {
    Q_OBJECT

  public:
    /// controller: the owner of the game listed; it outlives the list.
    explicit MoveList(play::GameController& controller, QWidget* parent = nullptr);

    /// The text of move `index` (0 for the first) of the line, as the list shows it.
    QString lineOf(std::size_t index) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void follow();
    void choose(int row);

    play::GameController& m_controller;
    bool m_following = false;  // the list is being made to follow the game, not chosen in
};

}  // namespace window
