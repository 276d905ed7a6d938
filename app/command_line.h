// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The program's command line: the computer's side and strength for this run, help and version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "play/play_options.h"

namespace app {

using play::Opponent;
using play::PlayOptions;

/// What the command line asks for: `--computer red|yellow|none`, `--level easy|medium|hard`, `-h`/`--help`,
/// `-v`/`--version`. Names are taken without regard to case; an option given twice takes its last value.
/// The choices hold for this run only: they are not written to the settings.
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
    /// (`toolkitOptionsRemoved` false) an unknown option that the toolkit reads (-platform, -display,
    /// -style, ...) may still be removed by it, and the answer is then Undecided; any other unknown option,
    /// and any after the toolkit has removed its own, is an error. Texts name the program by the
    /// application name.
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

    /// Prints `text()` where `action()` says (nothing for Play and Undecided) and returns `exitStatus()`.
    int report() const;

  private:
    Action m_action = Action::Play;
    QString m_text;
    std::optional<Opponent> m_opponent;
    std::optional<engine::Level> m_level;
};

}  // namespace app
