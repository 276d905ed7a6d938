// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window "Varnokel Keyboard Shortcuts": every key of the game in one table.
#pragma once

#include "window/help/help_window.h"

class QTableWidget;

namespace window::help {

/// Lists keyList() in a read-only table with the columns Key and Action, which a screen reader reads as a
/// table with those headers. Each group begins with a row of its title across both columns.
class ShortcutsWindow : public HelpWindow {
    Q_OBJECT

  public:
    /// parent: see HelpWindow.
    explicit ShortcutsWindow(QWidget* parent);

    QTableWidget* table() const { return m_table; }

  private:
    QTableWidget* m_table;
};

}  // namespace window::help
