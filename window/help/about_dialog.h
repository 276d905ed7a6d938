// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The dialog "About Varnokel": what the game is, its version, copyright and licence, and the Qt it uses.
#pragma once

#include <QDialog>

namespace window::help {

/// About Varnokel, a small dialog that stays open beside the game until closed and is then deleted. Its
/// lines are labels that a screen reader reads as the dialog opens; Tab reaches the licence's link and the
/// Close button, which has the focus. The version is QCoreApplication::applicationVersion().
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent);
};

}  // namespace window::help
