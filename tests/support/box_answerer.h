// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Answers the game window's result boxes as a player does, for tests and measurements that play whole games.
#pragma once

#include <QObject>

/// An application-wide event filter: each message box, as soon as it shows, gets its one button pressed (or
/// is rejected when it has none), and is counted.
class BoxAnswerer : public QObject {
  public:
    /// How many boxes have shown so far.
    long answered = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
