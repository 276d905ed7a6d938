// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Every key of the game with what it does, the one list that the help windows show.
#include "window/help/key_list.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <array>

namespace window::help {
namespace {

using enum KeyGroup;

// Constant data: nothing of it is built at start-up, and the texts are translated only when shown.
constexpr std::array kKeys{
    KeyEntry{Board, QKeyCombination(Qt::Key_Up), QT_TRANSLATE_NOOP("Help", "Move the focus cell one row up")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Down),
             QT_TRANSLATE_NOOP("Help", "Move the focus cell one row down")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Left),
             QT_TRANSLATE_NOOP("Help", "Move the focus cell one column to the left")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Right),
             QT_TRANSLATE_NOOP("Help", "Move the focus cell one column to the right")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Home),
             QT_TRANSLATE_NOOP("Help", "Go to the first cell of the row")},
    KeyEntry{Board, QKeyCombination(Qt::Key_End),
             QT_TRANSLATE_NOOP("Help", "Go to the last cell of the row")},
    KeyEntry{Board, Qt::CTRL | Qt::Key_Home,
             QT_TRANSLATE_NOOP("Help", "Go to the first cell of the board, row 1, column 1")},
    KeyEntry{Board, Qt::CTRL | Qt::Key_End,
             QT_TRANSLATE_NOOP("Help", "Go to the last cell of the board, row 10, column 10")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Space),
             QT_TRANSLATE_NOOP("Help", "Place a spider on the focus cell")},
    KeyEntry{Board, QKeyCombination(Qt::Key_Return),
             QT_TRANSLATE_NOOP("Help", "Place a spider on the focus cell")},
    KeyEntry{Board, Qt::KeypadModifier | Qt::Key_Enter,
             QT_TRANSLATE_NOOP("Help", "Place a spider on the focus cell")},
    KeyEntry{
        Board, QKeyCombination(Qt::Key_Tab),
        QT_TRANSLATE_NOOP("Help", "Move the keyboard focus onto the board, or off it to the next control")},
    KeyEntry{Board, Qt::SHIFT | Qt::Key_Tab,
             QT_TRANSLATE_NOOP("Help",
                               "Move the keyboard focus onto the board, or off it to the previous control")},

    KeyEntry{Game, Qt::CTRL | Qt::Key_N,
             QT_TRANSLATE_NOOP("Help", "New Game: clear the board and start again")},
    KeyEntry{Game, Qt::ALT | Qt::Key_S,
             QT_TRANSLATE_NOOP(
                 "Help", "Start Game: the window's button, which also clears the board and starts again"),
             QT_TRANSLATE_NOOP("GameWindow", "&Start Game")},
    KeyEntry{Game, Qt::CTRL | Qt::Key_Z,
             QT_TRANSLATE_NOOP("Help",
                               "Take Back: take back your last move (against the computer, its reply too)")},
    KeyEntry{Game, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
             QT_TRANSLATE_NOOP("Help", "Redo: make a taken-back move again")},
    KeyEntry{
        Game, QKeyCombination(Qt::Key_H),
        QT_TRANSLATE_NOOP("Help", "Suggest a Move: a green ring marks a good move for the side to move")},
    KeyEntry{Game, Qt::CTRL | Qt::Key_S,
             QT_TRANSLATE_NOOP("Help", "Save Game: keep the game in a game record file")},
    KeyEntry{Game, Qt::CTRL | Qt::Key_O, QT_TRANSLATE_NOOP("Help", "Open Game: open a game record file")},
    KeyEntry{Game, Qt::CTRL | Qt::Key_Q, QT_TRANSLATE_NOOP("Help", "Quit: close the game")},

    KeyEntry{View, Qt::CTRL | Qt::Key_M,
             QT_TRANSLATE_NOOP("Help", "Show Menu Bar: show or hide the menu bar")},

    KeyEntry{Help, QKeyCombination(Qt::Key_F1), QT_TRANSLATE_NOOP("Help", "Handbook: how to play, in full")},
    KeyEntry{Help, QKeyCombination(Qt::Key_Escape),
             QT_TRANSLATE_NOOP("Help", "Close the handbook or the list of keyboard shortcuts")},
    KeyEntry{Help, Qt::CTRL | Qt::Key_W,
             QT_TRANSLATE_NOOP("Help", "Close the handbook or the list of keyboard shortcuts")},

    KeyEntry{Menus, QKeyCombination(Qt::Key_F10), QT_TRANSLATE_NOOP("Help", "Go to the menu bar")},
    KeyEntry{Menus, QKeyCombination(Qt::Key_Alt),
             QT_TRANSLATE_NOOP("Help", "Go to the menu bar: press Alt and let go of it")},
    KeyEntry{Menus, Qt::SHIFT | Qt::Key_F10, QT_TRANSLATE_NOOP("Help", "Open the game menu")},
    KeyEntry{Menus, QKeyCombination(Qt::Key_Menu), QT_TRANSLATE_NOOP("Help", "Open the game menu")},
};

}  // namespace

// The span views constant data that lasts as long as the program, so callers may keep it and
// nothing is copied. Its order matters: the shortcuts window starts a new title row wherever an
// entry's group differs from the one before it, so a new entry belongs inside its group's run. Put
// elsewhere, it would give that group a second title.
std::span<const KeyEntry> keyList() {
    return kKeys;
}

// The title is looked up at each call, so it follows the translators installed at that moment. The
// switch has no default, which lets a compiler that warns about unhandled enumerators point out a
// group added without a title.
QString groupTitle(KeyGroup group) {
    switch (group) {
        case Board:
            return QCoreApplication::translate("Help", "On the board");
        case Game:
            return QCoreApplication::translate("Help", "Game");
        case View:
            return QCoreApplication::translate("Help", "View");
        case Help:
            return QCoreApplication::translate("Help", "Help");
        // Leaves the switch for the return below it, so that return serves this group and also
        // ends the function for a value outside the enumeration.
        case Menus:
            break;
    }
    return QCoreApplication::translate("Help", "Menus");
}

// An entry without a caption has the same key in every language, and its stored key is the answer.
// With a caption, the key depends on the translation, since the letter to press is the one marked
// in the button's text as shown.
QKeyCombination keyOf(const KeyEntry& entry) {
    if (entry.caption == nullptr) {
        return entry.key;
    }
    // The caption is both the source text and the lookup key, so it must match the button's own
    // text, "&" included, and the context must be "GameWindow" rather than "Help". The mnemonic is
    // Alt with the letter after the "&": untranslated, "&Start Game" gives Alt+S, while a
    // translation that marks a "b" would give Alt+B.
    const QKeySequence mnemonic =
        QKeySequence::mnemonic(QCoreApplication::translate("GameWindow", entry.caption));
    // A caption with no marked letter gives an empty sequence; the stored English key then stands
    // in, where the sequence's first element would be no key at all. A mnemonic is a single
    // combination, so element 0 is the whole of it.
    return mnemonic.isEmpty() ? entry.key : mnemonic[0];
}

// Goes through keyOf() rather than reading the stored key, so that a button's access key is named
// with the letter of the translated caption. The keypad modifier in an entry is what sets the
// keypad's Enter apart from Return in the name.
QString keyName(const KeyEntry& entry) {
    return QKeySequence(keyOf(entry)).toString(QKeySequence::NativeText);
}

// The context must be the one the table marks its texts with; under another one the lookup would
// miss and the English text would come back. That is also what is shown when a language has no
// translation for the text.
QString actionText(const KeyEntry& entry) {
    return QCoreApplication::translate("Help", entry.action);
}

// A function rather than a constant, as with the other column's title, so that the text is
// translated when a window asks for it and not before the translators are in place.
QString keyColumnTitle() {
    return QCoreApplication::translate("Help", "Key");
}

QString actionColumnTitle() {
    return QCoreApplication::translate("Help", "Action");
}

}  // namespace window::help
