// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Games kept and brought back: record files, the clipboard's move lists, and what to say when that fails.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "game/board.h"
#include "play/game_record.h"

namespace play {
class GameController;
}

namespace window {

class MainWindow;

/// Save Game, Open Game, Copy Moves and Paste Moves. A record is written whole or not at all (QSaveFile);
/// a record or move list that cannot be read is refused with the place of its fault, and the game on the
/// screen stays as it was. Replacing a game under way that was not saved asks first.
class GameFiles : public QObject {
    Q_OBJECT

  public:
    /// The file name ending of a record.
    static constexpr const char* kSuffix = "varnokel";

    /// window and controller outlive this object, which is the window's child.
    GameFiles(MainWindow& window, play::GameController& controller);

    /// Writes the game to `path`; empty, or what went wrong in a sentence.
    QString saveTo(const QString& path);
    /// Reads the record at `path` and opens it; empty, or what went wrong in a sentence (the game shown is
    /// then unchanged). Asks nothing.
    QString openFrom(const QString& path);
    /// The game's moves as text, and the game whose moves a text holds (a move list or a whole record);
    /// empty, or what went wrong.
    QString movesText() const;
    QString openMoves(const QString& text);

    /// The commands: each asks for what it needs (a file name, leave to replace the game) in a dialog
    /// modal to the window, and says in a box when it fails.
    void save();
    void open();
    void copyMoves();
    void pasteMoves();
    /// Opens the record at `path` as open() would once chosen; a failure is said in a box.
    void openNamed(const QString& path);

  signals:
    /// A box that says why something failed has opened (for tests).
    void failed(const QString& message);

  private:
    /// Runs `replace` at once when nothing unsaved is lost, else once the person agrees.
    void whenReplacing(const std::function<void()>& replace);
    void tell(const QString& message);
    bool unsaved() const;

    MainWindow& m_window;
    play::GameController& m_controller;
    std::vector<game::CellIndex> m_kept;  // the moves last saved or opened
    // The record the game shown was opened from, until a new game: what the game's own record does not
    // hold (names, event, comment, other programs' headers) is written back from it.
    std::optional<play::GameRecord> m_opened;
    QString m_folder;  // where the last file was saved or opened
};

}  // namespace window
