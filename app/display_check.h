// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns Qt's failure to reach a window system at start-up into one clear line and exit status 1.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

/// Watches the construction of the application object. Qt reports a window system it cannot reach (no
/// DISPLAY, an X server that is gone, an unknown QT_QPA_PLATFORM) with several lines, a hint that
/// reinstalling may help, and an abort that dumps core. While a DisplayCheck lives, Qt's messages are held
/// back; a fatal one prints a single line on standard error saying what is missing and how to run the game,
/// and ends the process with status 1. When the check ends (the application object was built), the messages
/// held back are passed on to the message handler that was in place before, in their order.
///
/// Construct it before the QApplication and let it end right after; only one may live at a time.
class DisplayCheck {
  public:
    /// The values of the -platform and -display arguments, empty where none was given: the window system
    /// and the X display asked for, which take the place of QT_QPA_PLATFORM and DISPLAY.
    DisplayCheck(const QString& platformArgument, const QString& displayArgument);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    [[noreturn]] void fail(const QString& fatal) const;

    QtMessageHandler previous_ = nullptr;
    QString platformArgument_;
    QString displayArgument_;
    QList<Held> held_;
};
