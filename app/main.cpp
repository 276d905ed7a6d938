// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Entry point of the game: sets up the application and runs the game window.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <optional>

#include "display_check.h"
#include "font_config_preload.h"
#include "window/command_line.h"
#include "window/form1.h"
#include "window/game_session.h"
#include "window/play_settings.h"

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("varnokel"));
    // No display name: on X11 Qt appends it to every window title that does not already end with it,
    // and the titles of the window and of the result box are shown exactly as they are.
    QApplication::setApplicationVersion(QStringLiteral(VARNOKEL_VERSION));
    // The settings file is then the user's Varnokel/varnokel.conf in the standard place (~/.config).
    QApplication::setOrganizationName(QStringLiteral("Varnokel"));
    QApplication::setOrganizationDomain(QStringLiteral("varnokel.org"));

    // Help, the version and every error of the command line need no display; a line with toolkit options
    // in it is judged once more after QApplication has removed those it reads.
    using window::CommandLine;
    CommandLine line = CommandLine::parse(CommandLine::argumentsOf(argc, argv), false);
    if (line.action() == CommandLine::Action::Print || line.action() == CommandLine::Action::Fail) {
        return line.report();
    }
    FontConfigPreload fontConfig;
    // No window system to show the game on, or no thread for Qt to reach it: one clear line and exit
    // status 1 instead of Qt's abort, a black window or a wait for ever.
    std::optional<DisplayCheck> startCheck(std::in_place, line.toolkitValue(u"platform"),
                                           line.toolkitValue(u"display"));
    QApplication app(argc, argv);
    startCheck->applicationBuilt();
    if (line.action() == CommandLine::Action::Undecided) {
        line = CommandLine::parse(QApplication::arguments(), true);
        if (line.action() != CommandLine::Action::Play) {
            startCheck.reset();
            return line.report();
        }
    }
    QApplication::setDesktopFileName(QStringLiteral("org.varnokel.Varnokel"));
    try {
        window::PlaySettings stored(
            [](const QString& warning) { std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData()); });
        fontConfig.wait();
        window::Form1 form;
        // The command line's choices hold for this run only; the menu's are stored.
        window::GameSession session(form, line.appliedTo(stored.stored()), &stored);
        QApplication::setWindowIcon(form.windowIcon());
        form.show();
        // Qt has started the threads the window needs (the accessibility bridge's with its first widget).
        startCheck.reset();
        return QApplication::exec();
    } catch (const std::exception& error) {
        startCheck.reset();
        // The window could not be built; nothing is shown, as with an error in its Load event.
        std::fprintf(stderr, "varnokel: %s\n", error.what());
        return 1;
    }
}
