// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The play choices remembered between runs in the per-user settings, read with care and written clean.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "play/play_options.h"

class QSettings;

namespace app {

using play::Opponent;
using play::PlayOptions;

/// The opponent and the strength as the per-user settings remember them, under the keys "computer"
/// ("none", "red" or "yellow") and "level" ("easy", "medium" or "hard").
///
/// Reading never fails: a missing key is the default, and a stored value that is not one of the names (or
/// not text at all, as a hand-edited or damaged file may hold) is the default too, reported in one line
/// that names the key. Writing stores only the key chosen, and never writes back what was ignored: the
/// first store removes the ignored keys and any key that garbage made (a name with control characters, a
/// serialized value), and replaces a file that could not be read as a whole with the choices read well.
class PlaySettings {
  public:
    /// Receives one line for each value ignored (no line break at its end).
    using Warning = std::function<void(const QString& line)>;

    static constexpr const char* kComputerKey = "computer";
    static constexpr const char* kLevelKey = "level";

    /// Reads the stored choices from the user's settings in the standard place, named by the application's
    /// organization and name. `warn` may be empty.
    explicit PlaySettings(Warning warn);
    /// Reads them from the INI file `fileName` instead (tests, tools).
    PlaySettings(const QString& fileName, Warning warn);
    ~PlaySettings();

    PlaySettings(const PlaySettings&) = delete;
    PlaySettings& operator=(const PlaySettings&) = delete;

    /// The file the choices are stored in.
    QString fileName() const;

    /// The choices as stored, defaults in place of what was missing or ignored.
    const PlayOptions& stored() const { return m_stored; }

    /// Remembers the opponent / the strength for the next runs, at once.
    void storeOpponent(Opponent opponent);
    void storeLevel(engine::Level level);

  private:
    /// What the file held under a key.
    enum class Found { Nothing, Name, Ignored };

    PlaySettings(const std::function<std::unique_ptr<QSettings>()>& open, Warning warn);
    void prepareToWrite();
    void write(const char* key, const QString& value);

    std::unique_ptr<QSettings> m_settings;
    Warning m_warn;
    PlayOptions m_stored;
    Found m_computer = Found::Nothing;
    Found m_level = Found::Nothing;
    bool m_unreadable = false;
    bool m_written = false;
    bool m_writeFailed = false;
};

}  // namespace app
