// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's help for a newcomer: the handbook, the list of keyboard shortcuts and About Varnokel.
#include "window/help/help.h"

#include <QApplication>

#include "window/help/about_dialog.h"
#include "window/help/handbook.h"
#include "window/help/shortcuts_window.h"

namespace window::help {
namespace {

// The open window of kind W, made for `parent` unless one is open: a window that has been closed and waits
// for its deletion is not open. Shown out of its minimized state, on top and active.
template <class W>
void bringUp(QWidget* parent) {
    W* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<W*>(widget); w != nullptr && w->isVisible()) {
            window = w;
            break;
        }
    }
    if (window == nullptr) {
        window = new W(parent != nullptr ? parent->window() : nullptr);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void showHandbook(QWidget* parent) {
    bringUp<HandbookWindow>(parent);
}

void showKeyboardShortcuts(QWidget* parent) {
    bringUp<ShortcutsWindow>(parent);
}

void showAbout(QWidget* parent) {
    bringUp<AboutDialog>(parent);
}

}  // namespace window::help
