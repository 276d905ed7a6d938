// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns Qt's failure to reach a window system at start-up, or to start its threads, into one clear line and
// exit status 1.
#include "display_check.h"

#include <sys/resource.h>

#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

DisplayCheck* active = nullptr;
std::mutex activeMutex;

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

}  // namespace

DisplayCheck::DisplayCheck(const QString& platformArgument, const QString& displayArgument)
    : platformArgument_(platformArgument), displayArgument_(displayArgument) {
    const std::lock_guard lock(activeMutex);
    active = this;
    previous_ = qInstallMessageHandler(&DisplayCheck::handle);
}

DisplayCheck::~DisplayCheck() {
    QList<Held> held;
    {
        const std::lock_guard lock(activeMutex);
        qInstallMessageHandler(previous_);
        active = nullptr;
        held.swap(held_);
    }
    passOn(held);
}

void DisplayCheck::applicationBuilt() {
    QList<Held> held;
    {
        const std::lock_guard lock(activeMutex);
        holding_ = false;
        held.swap(held_);
    }
    passOn(held);
}

void DisplayCheck::passOn(const QList<Held>& held) {
    for (const Held& m : held) {
        const QMessageLogger logger(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                    m.function.isEmpty() ? nullptr : m.function.constData(),
                                    m.category.isEmpty() ? "default" : m.category.constData());
        switch (m.type) {
            case QtDebugMsg:
                logger.debug("%s", qUtf8Printable(m.message));
                break;
            case QtInfoMsg:
                logger.info("%s", qUtf8Printable(m.message));
                break;
            case QtWarningMsg:
                logger.warning("%s", qUtf8Printable(m.message));
                break;
            case QtCriticalMsg:
            case QtFatalMsg:
                logger.critical("%s", qUtf8Printable(m.message));
                break;
        }
    }
}

void DisplayCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::unique_lock lock(activeMutex);
    if (active == nullptr) {
        return;
    }
    // QThread's own words when pthread_create fails; Qt carries on without the thread.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        failForThread(message);
    }
    if (active->holding_) {
        if (type == QtFatalMsg) {
            active->fail(message);
        }
        active->held_.append({type, QByteArray(context.category), QByteArray(context.file),
                              QByteArray(context.function), context.line, message});
        return;
    }
    const QtMessageHandler previous = active->previous_;
    lock.unlock();
    if (previous != nullptr) {
        previous(type, context, message);
    }
}

void DisplayCheck::failForThread(const QString& warning) {
    // The reason comes last, in parentheses: "... Thread creation error (Resource temporarily unavailable)".
    const qsizetype open = warning.lastIndexOf(u'(');
    const QString reason = open < 0 ? QStringLiteral("no reason given") : warning.mid(open + 1).chopped(1);
    // Most often the limit on the user's processes and threads (ulimit -u), counted over all the user's
    // programs; without one, the system's own limits or its memory.
    rlimit limit{};
    const bool limited = getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    const QString cause =
        limited ? QStringLiteral(
                      "the user's processes have likely used up their limit of %1 (ulimit -u); end "
                      "some of them or raise the limit")
                      .arg(static_cast<qulonglong>(limit.rlim_cur))
                : QStringLiteral("the system has likely run out of threads or memory; end some programs");
    fatalLine(QStringLiteral("no thread could be started for the window system (%1): %2, and start the game "
                             "again")
                  .arg(reason, cause));
}

void DisplayCheck::fatalLine(const QString& line) {
    std::fprintf(stderr, "varnokel: cannot start: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
    // Qt is half way through building the application object or the window: nothing of the game has run
    // yet, nothing is to be saved, and running the exit handlers on that half-built state is not safe.
    // Leave at once.
    std::_Exit(1);
}

void DisplayCheck::fail(const QString& fatal) const {
    // What Qt was asked for: the -platform argument, else QT_QPA_PLATFORM, else its default (X11).
    const bool fromArgument = !platformArgument_.isEmpty();
    const QString platform = fromArgument ? platformArgument_ : environment("QT_QPA_PLATFORM");
    const QString named = fromArgument ? QStringLiteral("named by the -platform argument; leave it out")
                                       : QStringLiteral("named by QT_QPA_PLATFORM; unset it");
    bool unknown = false;
    for (const Held& m : held_) {
        unknown = unknown || m.message.contains(QLatin1String("Could not find the Qt platform plugin"));
    }
    const QString session = QStringLiteral("start the game from a graphical desktop session");
    QString line;
    if (unknown) {
        const QRegularExpression availableList(
            QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
            QRegularExpression::MultilineOption);
        const QString available = availableList.match(fatal).captured(1);
        line =
            QStringLiteral("there is no window system \"%1\" (%2 to show the game on the desktop%3)")
                .arg(platform, named,
                     available.isEmpty() ? QString() : QStringLiteral(", or name one of: %1").arg(available));
    } else if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))) {
        // The X11 platform connects to the display of the -display argument, else to DISPLAY's.
        const bool displayFromArgument = !displayArgument_.isEmpty();
        const QString display = displayFromArgument ? displayArgument_ : environment("DISPLAY");
        const QString displayNamed =
            displayFromArgument ? QStringLiteral("the -display argument") : QStringLiteral("DISPLAY");
        line = display.isEmpty()
                   ? QStringLiteral(
                         "no display to show the game on (DISPLAY is not set); %1, or set DISPLAY to "
                         "a running X server")
                         .arg(session)
                   : QStringLiteral(
                         "cannot connect to the X display \"%1\" (named by %2); check that its X server "
                         "is running and that %2 names it, or %3")
                         .arg(display, displayNamed, session);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display = environment("WAYLAND_DISPLAY");
        line = QStringLiteral(
                   "cannot connect to the Wayland display \"%1\"; check that the compositor is "
                   "running and that WAYLAND_DISPLAY names it, or %2")
                   .arg(display.isEmpty() ? QStringLiteral("wayland-0") : display, session);
    } else {
        line = QStringLiteral(
                   "the window system \"%1\" could not be started (%2 to show the game on the desktop)")
                   .arg(platform, named);
    }
    fatalLine(line);
}
