// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A private X server with a window manager, for end-to-end tests of the real program driven from outside.
#pragma once

#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

/// An Xvfb server that picks a free display itself, with openbox managing its windows, and the X tools to
/// look at them and drive them (xdotool, xprop, xwininfo). Every process is started here and stopped by
/// its own process id, never by name. A home folder of its own keeps the user's settings out.
class XSession {
  public:
    struct Options {
        QSize screen{1280, 1024};
        /// Rows at the top of the screen that the window manager keeps windows out of, as a panel does.
        int panelHeight = 0;
    };

    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    /// Starts the server and the window manager and waits until the manager runs. Returns an empty string,
    /// or what went wrong.
    QString start(const Options& options);
    /// Stops the program, the window manager and the server, in that order.
    void stop();

    /// The environment for programs on this server: its DISPLAY, the private home, no other platform.
    QProcessEnvironment environment() const { return environment_; }
    QString homePath() const { return home_.path(); }

    /// Runs an X tool to its end (at most timeoutMs) and returns its standard output; empty on failure.
    QString run(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;
    /// The path of a program on PATH, or empty (with a warning naming the package list that installs it).
    static QString tool(const QString& name);

    /// Starts a program on this server with the environment above plus extra (NAME=value entries), its
    /// standard error written to errorFile (passed through when empty). Waits until it shows a window, whose
    /// X id it returns (empty if none appeared within timeoutMs).
    QString startProgram(const QString& path, const QStringList& arguments, const QStringList& extra,
                         const QString& errorFile = {}, int timeoutMs = 30000);
    QProcess* program() const { return program_.get(); }
    /// Kills the X server at once (SIGKILL, by its pid), as when a display goes away under its programs.
    void killServer();

    /// The client area of window id in root coordinates, and the frame around it that the window manager
    /// reports (_NET_FRAME_EXTENTS; null before the manager has framed the window).
    QRect clientGeometry(const QString& id) const;
    QMargins frameExtents(const QString& id) const;
    /// The area the window manager leaves to windows (_NET_WORKAREA of the first desktop).
    QRect workArea() const;

  private:
    static void stopProcess(std::unique_ptr<QProcess>& process);

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> program_;
};
