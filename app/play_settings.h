// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The play choices remembered between runs in the per-user settings, read with care and written clean.
#pragma once

#include <QString>
#include <QtGlobal>
#include <bitset>
#include <functional>
#include <thread>

#include "play/play_options.h"
#include "window/view_options.h"

namespace app {

using play::Opponent;
using play::PlayOptions;

/// The opponent, the strength and the View menu's options as the per-user settings file remembers them: an
/// INI file whose [General] section holds the keys "computer" ("none", "red" or "yellow"), "level" ("easy",
/// "medium" or "hard") and the View options' keys ("true" or "false"), and nothing else.
///
/// Reading never fails and costs what a file of a few dozen bytes does, whatever the file holds: at most
/// its first kReadLimit bytes are read (a larger file is named in one line), and only the game's keys are
/// kept. A missing key is the default, and a stored value that is not one of the names (or not plain text,
/// as a hand-edited or damaged file may hold) is the default too, reported in one line that names the key.
/// A file that exists but cannot be read is reported in one line as well: the defaults hold, and the file
/// is left as it is, nothing written to it in this run.
///
/// Writing puts in place at once (QSaveFile) a file of the game's keys alone: the choices stored in this
/// run, and those the file holds well when it is written (another run of the game may have stored one
/// meanwhile). What was ignored, keys of other programs and garbage are not carried over, so the file stays
/// a few dozen bytes and a store is over within a frame on the window's thread; a huge file that it replaces
/// is removed on a thread of its own.
class PlaySettings {
  public:
    /// Receives one line for each value ignored and for a file that cannot be read (no line break at its
    /// end).
    using Warning = std::function<void(const QString& line)>;

    static constexpr const char* kComputerKey = "computer";
    static constexpr const char* kLevelKey = "level";
    /// The View menu's options, each "true" or "false".
    static constexpr const char* kAnimateKey = "animate";
    static constexpr const char* kMarksKey = "marks";
    static constexpr const char* kScoresKey = "scores";
    static constexpr const char* kMenuBarKey = "menubar";
    static constexpr const char* kMoveListKey = "movelist";
    static constexpr const char* kBestPlayKey = "bestplay";
    /// The most of a settings file that is read.
    static constexpr qint64 kReadLimit = 64 * 1024;

    /// Reads the stored choices from the user's settings in the standard place (the file QSettings would
    /// use: Organization/application.conf in the user's configuration folder), named by the application's
    /// organization and name. `warn` may be empty.
    explicit PlaySettings(Warning warn);
    /// Reads them from the INI file `fileName` instead (tests, tools).
    PlaySettings(const QString& fileName, Warning warn);

    /// Waits for a file that a store replaced to be removed (see write()).
    ~PlaySettings();

    PlaySettings(const PlaySettings&) = delete;
    PlaySettings& operator=(const PlaySettings&) = delete;

    /// The file the choices are stored in.
    const QString& fileName() const { return m_fileName; }

    /// Everything the file remembers.
    struct Choices {
        PlayOptions play;
        window::ViewOptions view;
    };

    /// The choices as stored, defaults in place of what was missing or ignored.
    const PlayOptions& stored() const { return m_stored.play; }
    const window::ViewOptions& storedView() const { return m_stored.view; }

    /// Remembers the opponent / the strength / the View menu's options for the next runs, at once.
    void storeOpponent(Opponent opponent);
    void storeLevel(engine::Level level);
    void storeView(const window::ViewOptions& view);

  private:
    /// How many keys the game stores; a new choice adds one to the table in the source file.
    static constexpr std::size_t kKeyCount = 8;

    /// Writes the file with `key`'s choice, from the stored choices, as this run's.
    void store(const char* key);
    void write();
    void say(const QString& line) const;

    QString m_fileName;
    Warning m_warn;
    Choices m_stored;
    std::bitset<kKeyCount> m_storedHere;  // the keys stored in this run
    bool m_leftAlone = false;             // the file could not be read: nothing is written to it
    bool m_writeFailed = false;
    std::thread m_remover;  // removes a huge file that a store replaced
};

}  // namespace app
