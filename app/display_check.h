// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns Qt's failure to reach a window system at start-up, or to start its threads, into one clear line and
// exit status 1.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

/// Watches the start-up, from before the application object until the window is shown. Qt reports a window
/// system it cannot reach (no DISPLAY, an X server that is gone, an unknown QT_QPA_PLATFORM) with several
/// lines, a hint that reinstalling may help, and an abort that dumps core; and a thread of its own that it
/// cannot start (the X11 connection's event reader, the accessibility bridge's D-Bus connection, when the
/// user's processes have used up their limit) with one warning, after which it shows no window, a black one,
/// or waits for ever. Either prints a single line on standard error here, saying what is missing, and ends
/// the process with status 1.
///
/// While the application object is being built, Qt's messages are held back; applicationBuilt() passes
/// them on, in their order, to the message handler that was in place before, as every later message goes.
///
/// Construct it before the QApplication, call applicationBuilt() right after, and let it end once the
/// window is shown; only one may live at a time.
class DisplayCheck {
  public:
    /// The values of the -platform and -display arguments, empty where none was given: the window system
    /// and the X display asked for, which take the place of QT_QPA_PLATFORM and DISPLAY.
    DisplayCheck(const QString& platformArgument, const QString& displayArgument);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    /// Passes on the messages held back; from now on only a thread that cannot be started is fatal here.
    void applicationBuilt();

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
    [[noreturn]] static void failForThread(const QString& warning);
    [[noreturn]] static void fatalLine(const QString& line);
    static void passOn(const QList<Held>& held);

    QtMessageHandler previous_ = nullptr;
    QString platformArgument_;
    QString displayArgument_;
    QList<Held> held_;
    bool holding_ = true;
};
