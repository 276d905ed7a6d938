// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Entry point of the game: sets up the application and runs the game window.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <optional>

#include "display_check.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    // No window system to show the game on: one clear line and exit status 1 instead of Qt's abort.
    std::optional<DisplayCheck> displayCheck(std::in_place, argc, argv);
    QApplication app(argc, argv);
    displayCheck.reset();
    QApplication::setApplicationName(QStringLiteral("varnokel"));
    // No display name: on X11 Qt appends it to every window title that does not already end with it,
    // and the titles of the window and of the result box are shown exactly as they are.
    QApplication::setApplicationVersion(QStringLiteral(VARNOKEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.varnokel.Varnokel"));
    try {
        window::Form1 form;
        QApplication::setWindowIcon(form.windowIcon());
        form.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // The window could not be built; nothing is shown, as with an error in its Load event.
        std::fprintf(stderr, "varnokel: %s\n", error.what());
        return 1;
    }
}
