// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The program's command line: the computer's side and strength for this run, help and version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "play/play_options.h"

namespace app {

using play::Opponent;
using play::PlayOptions;

/// What the command line asks for: `--computer red|yellow|none`, `--level easy|medium|hard`, `-h`/`--help`,
/// `-v`/`--version` and a game record's file, beside the toolkit's own options. Names are taken without
/// regard to case; an option given twice takes its last value. The choices hold for this run only: they are
/// not written to the settings.
class CommandLine {
  public:
    /// What the program does next.
    enum class Action {
        Play,       ///< open the window, with the choices below
        Print,      ///< print `text()` on standard output and end with status 0 (help, version)
        Fail,       ///< print `text()`, one line, on standard error and end with status 2
        Undecided,  ///< unknown options that may be the toolkit's own: parse again once it has removed them
    };

    /// Reads `arguments`, the program's name first. Before the toolkit's application object exists
    /// (`toolkitOptionsRemoved` false) the options the toolkit reads (-platform, -display, -style, ...) are
    /// set aside with their values, so that help, the version and every error are decided before any window
    /// system is reached: a toolkit option without its value is an error like a game option without one, and
    /// a line that would play with toolkit options in it is Undecided. It is parsed again once the toolkit
    /// has removed what it reads; what it leaves (an X11 option on another window system) is then an
    /// unknown option, as is any option that is neither the game's nor the toolkit's. Texts name the
    /// program by the application name.
    static CommandLine parse(const QStringList& arguments, bool toolkitOptionsRemoved);

    /// The program's arguments as text, before the application object exists.
    static QStringList argumentsOf(int argc, const char* const* argv);

    Action action() const { return m_action; }
    /// The help or version text (Print), or the one-line message (Fail).
    const QString& text() const { return m_text; }
    /// 0, or 2 for Fail.
    int exitStatus() const { return m_action == Action::Fail ? 2 : 0; }

    /// The choices given, if any.
    std::optional<Opponent> opponent() const { return m_opponent; }
    std::optional<engine::Level> level() const { return m_level; }
    /// `options` with the choices given put in their place.
    PlayOptions appliedTo(PlayOptions options) const;
    /// The game record to open, if one was named (the one argument that is no option).
    const QString& recordPath() const { return m_recordPath; }

    /// The value the toolkit option `name` (without dashes: "display", "platform") was given last, or an
    /// empty string when it was not given; known only from a parse before the toolkit.
    QString toolkitValue(QStringView name) const;

    /// Prints `text()` where `action()` says (nothing for Play and Undecided) and returns `exitStatus()`.
    int report() const;

  private:
    Action m_action = Action::Play;
    QString m_text;
    std::optional<Opponent> m_opponent;
    std::optional<engine::Level> m_level;
    QString m_recordPath;
    QList<std::pair<QString, QString>> m_toolkitValues;  // name and value, in the order given
};

}  // namespace app
