// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window "Varnokel Keyboard Shortcuts": every key of the game in one table.
#include "window/help/shortcuts_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>

#include "window/help/key_list.h"

namespace window::help {

// The base class is built first, so contentLayout() and the Close button below it already exist
// here. The rows are filled once, in the language of that moment.
ShortcutsWindow::ShortcutsWindow(QWidget* parent) : HelpWindow(parent), m_table(new QTableWidget(this)) {
    setObjectName(QStringLiteral("keyboardShortcuts"));
    setWindowTitle(QCoreApplication::translate("Help", "Varnokel Keyboard Shortcuts"));
    m_table->setAccessibleName(QCoreApplication::translate("Help", "Keyboard shortcuts"));
    // The columns must exist before their labels are set, because labels beyond the column count
    // are dropped.
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({keyColumnTitle(), actionColumnTitle()});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);
    // The arrow keys move through the table; Tab leaves it for the Close button, as in the other windows.
    m_table->setTabKeyNavigation(false);

    const std::span<const KeyEntry> keys = keyList();
    // Stays -1 until the first key is added, so an empty list can be told apart from row 0.
    int firstKeyRow = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyEntry& entry = keys[i];
        // The row count is the index of the next row to append; a title row takes it first and
        // moves the key down by one. The 13 board keys thus fill rows 1 to 13 under the title in
        // row 0, and the next title lands in row 14.
        int row = m_table->rowCount();
        // The test for 0 comes first, since i - 1 would wrap round on an unsigned index.
        if (i == 0 || keys[i - 1].group != entry.group) {
            m_table->insertRow(row);
            auto* title = new QTableWidgetItem(groupTitle(entry.group));
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            // Enabled keeps the title from being greyed; without the selectable flag it cannot be
            // selected like a key.
            title->setFlags(Qt::ItemIsEnabled);
            m_table->setItem(row, 0, title);
            m_table->setSpan(row, 0, 1, 2);
            ++row;
        }
        m_table->insertRow(row);
        auto* key = new QTableWidgetItem(keyName(entry));
        key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* action = new QTableWidgetItem(actionText(entry));
        action->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_table->setItem(row, 0, key);
        m_table->setItem(row, 1, action);
        if (firstKeyRow < 0) {
            firstKeyRow = row;
        }
    }
    // The key column fits its longest name and the action column takes the rest, wrapping its
    // text. The vertical header, though hidden, still sets the row heights, so wrapped lines are
    // not cut off.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (firstKeyRow >= 0) {
        m_table->setCurrentCell(firstKeyRow, 0);
    }
    contentLayout()->addWidget(m_table);
    // Focus given to the window goes on to the table, so the arrow keys work at once.
    setFocusProxy(m_table);
    m_table->setFocus();
    resize(640, 620);
}

}  // namespace window::help
