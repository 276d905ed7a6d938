// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Answers the game window's result boxes as a player does, for tests and measurements that play whole games.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMessageBox;

/// An application-wide event filter: each message box, as soon as it shows, is counted, handed to shown(),
/// and gets its default button pressed, or else its first (or is rejected when it has none).
class BoxAnswerer : public QObject {
  public:
    /// How many boxes have shown so far.
    long answered = 0;

  protected:
    /// What a test keeps of a box, as it shows and before it is answered; by default nothing.
    virtual void shown(QMessageBox& box);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Installed on the application while it lives: answers each message box with the button of the given text
/// (its access key aside), or rejects a box that has none, and keeps what each box said: `said` its text,
/// `texts` its text and informative text joined by '|'.
class ButtonPresser : public QObject {
  public:
    explicit ButtonPresser(QString button);
    ~ButtonPresser() override;

    QStringList said;
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString m_button;
};
