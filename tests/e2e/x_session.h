// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A private X server with a window manager, for end-to-end tests of the real program driven from outside.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

/// A screenshot as 8-bit RGB rows.
struct Shot {
    int width = 0;
    int height = 0;
    QByteArray rgb;

    bool isNull() const { return width == 0; }
    /// Pixels of exactly this colour in r (clipped to the shot).
    int count(const QRect& r, int red, int green, int blue) const;
};

/// How an X tool ended: whether it finished in time, its exit code and what it wrote.
struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;

    bool ok() const { return finished && exitCode == 0; }
    /// One line for a report: the exit code (or that it did not finish) and its standard error.
    QString summary() const;
};

/// An Xvfb server that picks a free display itself, with openbox managing its windows (unless asked for
/// none), and the X tools to look at them and drive them (xdotool, xprop, xwininfo, import). Every process
/// is started here and stopped by its own process id, never by name. A home folder of its own keeps the
/// user's settings out.
/// Writes the game's settings file into the configuration folder `configFolder` (what XDG_CONFIG_HOME names,
/// or ~/.config): lines of its [General] section, such as "menubar=false". False when it could not be
/// written.
bool writeGameSettings(const QString& configFolder, const QStringList& lines);

class XSession {
  public:
    struct Options {
        QSize screen{1280, 1024};
        /// Rows at the top of the screen that the window manager keeps windows out of, as a panel does.
        int panelHeight = 0;
        /// False: no window manager, windows stay where their program puts them, undecorated.
        bool windowManager = true;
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
    /// Writes the game's settings file in the private home (lines of the [General] section, such as
    /// "menubar=false"). Returns false when it could not be written.
    bool writeSettings(const QStringList& lines) const;

    /// Runs an X tool to its end (at most timeoutMs; killed after that) and says how it ended.
    ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;
    /// The same, for its standard output only (empty if it did not finish in time).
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
    /// The whole screen (ImageMagick's import); null on failure.
    Shot screenshot() const;

  private:
    static void stopProcess(std::unique_ptr<QProcess>& process);

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> program_;
};
