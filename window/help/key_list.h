// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Every key of the game with what it does, the one list that the help windows show.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <span>

namespace window::help {

/// Where a key works, in the order the list shows the groups.
enum class KeyGroup { Board, Game, View, Help, Menus };

/// One key and what it does. `action` is the English text, marked for translation in the "Help" context.
struct KeyEntry {
    KeyGroup group;
    /// The key in English.
    QKeyCombination key;
    const char* action;
    /// For a button's access key: the button's caption (in the form's "GameWindow" context), whose marked
    /// letter, with Alt, is the key in the language shown; null for every other key.
    const char* caption = nullptr;
};

/// Every key of the game, grouped, each group in one run; no key appears twice.
std::span<const KeyEntry> keyList();

/// The group's title, translated: "On the board", "Game", ...
QString groupTitle(KeyGroup group);
/// The key in the language shown: `key`, or for a button's access key Alt with its caption's marked letter.
QKeyCombination keyOf(const KeyEntry& entry);
/// The key as the desktop writes it ("Ctrl+Shift+Z"; "Num+Enter" for the keypad's Enter).
QString keyName(const KeyEntry& entry);
/// What the key does, translated.
QString actionText(const KeyEntry& entry);
/// The titles of the list's two columns: "Key" and "Action".
QString keyColumnTitle();
QString actionColumnTitle();

}  // namespace window::help
