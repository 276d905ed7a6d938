// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Entry point of the game: sets up the application and runs the game window.
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/font_config_preload.h"
#include "app/play_settings.h"
#include "app/program.h"
#include "app/translations.h"
#include "window/main_window.h"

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
    using app::CommandLine;
    const QStringList arguments = CommandLine::argumentsOf(argc, argv);
    CommandLine line = CommandLine::parse(arguments, false);
    const QStringList languages = QLocale().uiLanguages();
    if (line.action() == CommandLine::Action::Print || line.action() == CommandLine::Action::Fail) {
        if (!app::Translations::wanted(languages)) {
            return line.report();
        }
        // In another language than English the text is said once more in it, with the translations held
        // by an application object that needs no window system.
        QCoreApplication core(argc, argv);
        const app::Translations translations(languages);
        return CommandLine::parse(arguments, false).report();
    }
    FontConfigPreload fontConfig;
    // No window system to show the game on, or no thread for Qt to reach it: one clear line and exit
    // status 1 instead of Qt's abort, a black window or a wait for ever.
    std::optional<DisplayCheck> startCheck(std::in_place, line.toolkitValue(u"platform"),
                                           line.toolkitValue(u"display"));
    QApplication application(argc, argv);
    startCheck->applicationBuilt();
    // Before any text is made: the command line's second reading, the window and its menus.
    const app::Translations translations(languages);
    if (line.action() == CommandLine::Action::Undecided) {
        line = CommandLine::parse(QApplication::arguments(), true);
        if (line.action() != CommandLine::Action::Play) {
            startCheck.reset();
            return line.report();
        }
    }
    QApplication::setDesktopFileName(QStringLiteral("org.varnokel.Varnokel"));
    try {
        app::PlaySettings stored(
            [](const QString& warning) { std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData()); });
        fontConfig.wait();
        // The command line's choices hold for this run only; the menu's are stored.
        app::Program program(line.appliedTo(stored.stored()), &stored);
        QApplication::setWindowIcon(program.window().windowIcon());
        program.window().show();
        // Qt has started the threads the window needs (the accessibility bridge's with its first widget).
        startCheck.reset();
        // A record named on the command line opens once the window shows, so that a failure can say why.
        if (!line.recordPath().isEmpty()) {
            QTimer::singleShot(0, &program.window(),
                               [&program, &line] { program.openRecord(line.recordPath()); });
        }
        return QApplication::exec();
    } catch (const std::exception& error) {
        startCheck.reset();
        // The window could not be built; nothing is shown, as with an error in its Load event.
        std::fprintf(stderr, "varnokel: %s\n", error.what());
        return 1;
    }
}
