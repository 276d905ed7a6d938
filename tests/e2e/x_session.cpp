// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A private X server with a window manager, for end-to-end tests of the real program driven from outside.
#include "x_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cctype>

// Drives a program from outside on its own Xvfb server, with openbox as an optional window manager
// and a scratch folder as home, and parses what command-line tools report about it. start() builds
// environment_, which the server, the window manager, the program and the tools all run with, and
// adds DISPLAY once the server has told its number; it therefore has to succeed before
// startProgram(), run() or screenshot() can work. startProgram() returns the window id that
// clientGeometry() and frameExtents() take. Failures come back as values: a text from start(),
// otherwise an empty string, a null shot or empty geometry.
int Shot::count(const QRect& r, int red, int green, int blue) const {
    // Clipped to the image, so only pixels that exist are read; with no overlap, or on a null
    // shot, bottom() lies above top() and the count is 0.
    const QRect inside = r.intersected(QRect(0, 0, width, height));
    int n = 0;
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        // Rows follow each other without padding, three bytes a pixel: in an image 1280 wide, row
        // 2, column 5 starts at byte 3 * (2 * 1280 + 5) = 7695.
        const auto* p =
            reinterpret_cast<const uchar*>(rgb.constData()) + 3 * (qsizetype(row) * width + inside.left());
        for (int column = inside.left(); column <= inside.right(); ++column, p += 3) {
            n += (p[0] == red && p[1] == green && p[2] == blue) ? 1 : 0;
        }
    }
    return n;
}

QString ToolRun::summary() const {
    // A crash also reads as "did not finish", because runTool() sets finished only after a normal
    // exit.
    const QString how =
        finished ? QStringLiteral("exit code %1").arg(exitCode) : QStringLiteral("did not finish");
    // Both values go into one arg() call, so a "%1" inside the tool's error text is not replaced
    // in turn.
    return errors.trimmed().isEmpty() ? how : QStringLiteral("%1: %2").arg(how, errors.trimmed());
}

// Ends the child processes even when a failed check left the test early; home_ is destroyed only
// after this body, so their folder outlives them.
XSession::~XSession() {
    stop();
}

QString XSession::tool(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        qWarning("%s is missing: the set-up script's test mode installs it", qPrintable(name));
    }
    return path;
}

// Asks politely first and kills after five seconds. A null pointer is accepted; afterwards the
// pointer is null, and raw pointers to the process are invalid.
void XSession::stopProcess(std::unique_ptr<QProcess>& process) {
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

bool writeGameSettings(const QString& configFolder, const QStringList& lines) {
    const QString folder = configFolder + QStringLiteral("/Varnokel");
    QFile file(folder + QStringLiteral("/varnokel.conf"));
    // The folder has to exist before the file can be opened, hence the order. Opening truncates,
    // so earlier settings are replaced; "menubar=false" alone gives "[General]" and that line
    // below it.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
           file.write((QStringLiteral("[General]\n") + lines.join(u'\n') + u'\n').toUtf8()) > 0;
}

// Writes below the folder that start() names in XDG_CONFIG_HOME; call it before startProgram() if
// the program is to find the settings at start-up.
bool XSession::writeSettings(const QStringList& lines) const {
    return writeGameSettings(home_.filePath(QStringLiteral("config")), lines);
}

// Returns an empty string on success, otherwise what went wrong. Processes already running at a
// failure are left to stop() or the destructor.
QString XSession::start(const Options& options) {
    if (!home_.isValid()) {
        return QStringLiteral("no scratch folder");
    }
    // Checked before anything starts, so that a missing tool is named instead of showing up later
    // as a timeout. "import" is not in the list: tests that take screenshots look for it
    // themselves.
    for (const char* name : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
        if ((options.windowManager || qstrcmp(name, "openbox") != 0) &&
            tool(QString::fromLatin1(name)).isEmpty()) {
            return QStringLiteral("%1 is missing").arg(QLatin1String(name));
        }
    }
    environment_ = QProcessEnvironment::systemEnvironment();
    // These would carry the user's own session into the test: another platform plugin or scale, or
    // a connection to the real desktop.
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "WAYLAND_DISPLAY", "SESSION_MANAGER", "DISPLAY"}) {
        environment_.remove(QString::fromLatin1(name));
    }
    environment_.insert(QStringLiteral("HOME"), home_.path());
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    environment_.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // No session bus, and none started: without an address libdbus would fork to launch one.
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("no-session-bus")));

    // The server picks a free display itself and tells its number on the descriptor given.
    server_ = std::make_unique<QProcess>();
    server_->setProcessEnvironment(environment_);
    // -noreset matters because tools such as xprop connect and leave one by one; without it the
    // server would reset itself whenever its last client disconnects.
    server_->start(
        tool(QStringLiteral("Xvfb")),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_->waitForStarted()) {
        return QStringLiteral("Xvfb does not start");
    }
    QByteArray display;
    const QDeadlineTimer serverDeadline(10000);
    // The number may arrive in pieces, so reading goes on to the newline; otherwise "12" could be
    // taken for 1.
    while (!display.contains('\n') && !serverDeadline.hasExpired() && server_->state() == QProcess::Running) {
        server_->waitForReadyRead(100);
        display += server_->readAllStandardOutput();
    }
    bool isNumber = false;
    const int number = display.trimmed().toInt(&isNumber);
    // The newline is tested again because the loop also ends at the deadline or when the server
    // exits, with the digits perhaps incomplete.
    if (!display.contains('\n') || !isNumber) {
        return QStringLiteral("Xvfb does not report its display");
    }
    environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    if (!options.windowManager) {
        return {};
    }

    // A window manager whose only key binding closes the active window; its top margin stands for a panel.
    QFile config(home_.filePath(QStringLiteral("rc.xml")));
    if (!config.open(QIODevice::WriteOnly)) {
        return QStringLiteral("cannot write the window manager's configuration");
    }
    config.write(QStringLiteral(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <margins><top>%1</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
)")
                     .arg(options.panelHeight)
                     .toUtf8());
    // Closing flushes the text to disk, which has to happen before openbox starts and reads it.
    config.close();
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment_);
    windowManager_->start(
        tool(QStringLiteral("openbox")),
        {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config.fileName()});
    if (!windowManager_->waitForStarted()) {
        return QStringLiteral("openbox does not start");
    }
    const QDeadlineTimer managerDeadline(10000);
    // Ready once it has said that it manages the screen and which area it leaves to windows.
    const auto managing = [this] {
        // Until the property is set, xprop prints no window id, and without a work area
        // cardinals() finds no numbers, so both tests fail until openbox has done its part.
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QLatin1String("window id")) &&
               !workArea().isEmpty();
    };
    while (!managing()) {
        if (managerDeadline.hasExpired()) {
            return QStringLiteral("openbox does not take over the screen");
        }
        QThread::msleep(50);
    }
    return {};
}

void XSession::stop() {
    // The server goes last, so that the program and the window manager can shut down with their
    // connection intact.
    stopProcess(program_);
    stopProcess(windowManager_);
    stopProcess(server_);
}

// Kills at once, so that clients see their connection break. The program is left running for the
// caller to watch, and a later stop() copes with the dead server.
void XSession::killServer() {
    if (server_ && server_->state() != QProcess::NotRunning) {
        server_->kill();
        server_->waitForFinished(5000);
    }
}

ToolRun XSession::runTool(const QString& program, const QStringList& arguments, int timeoutMs) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(tool(program), arguments);
    ToolRun result;
    // False on a timeout, a crash or a failed start; a non-zero exit code still counts as
    // finished.
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    // The -1 keeps an unfinished run from passing for success with code 0.
    result.exitCode = result.finished ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.error() == QProcess::FailedToStart) {
        result.errors = QStringLiteral("%1 does not start").arg(program);
    }
    return result;
}

QString XSession::run(const QString& program, const QStringList& arguments, int timeoutMs) const {
    const ToolRun result = runTool(program, arguments, timeoutMs);
    // Output of a tool that ended with an error code is still returned; callers that need the code
    // use runTool().
    return result.finished ? result.output : QString();
}

// Replaces a program started earlier. Returns the id of its first visible window, or an empty
// string if it does not start or shows none in time.
QString XSession::startProgram(const QString& path, const QStringList& arguments, const QStringList& extra,
                               const QString& errorFile, int timeoutMs) {
    stopProcess(program_);
    QProcessEnvironment environment = environment_;
    for (const QString& entry : extra) {
        // Split at the first equals sign only: "A=b=c" sets A to "b=c". The entries go into a
        // copy, so the tools do not see them.
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(environment);
    if (errorFile.isEmpty()) {
        program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        program_->setStandardErrorFile(errorFile);
    }
    program_->setStandardOutputFile(QProcess::nullDevice());
    program_->start(path, arguments);
    if (!program_->waitForStarted()) {
        return {};
    }
    const QString pid = QString::number(program_->processId());
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && program_->state() == QProcess::Running) {
        // xdotool prints one id a line, and the first is taken. No match gives an empty string,
        // which means another try.
        const QString id =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
                .section(QLatin1Char('\n'), 0, 0);
        if (!id.isEmpty()) {
            return id;
        }
        QThread::msleep(50);
    }
    return {};
}

namespace {

// A binary portable pixmap (P6, maximum value 255) as RGB rows; null if it is not one.
Shot parsePpm(const QByteArray& data) {
    // The header has four fields: magic, width, height and maximum value. For "P6", "4 2" and
    // "255" on three lines, the scan stops at byte 10, the last newline; the pixels start at byte
    // 11 and must be 4 * 2 * 3 = 24 bytes.
    QList<QByteArray> fields;
    qsizetype at = 0;
    while (fields.size() < 4 && at < data.size()) {
        while (at < data.size() && (std::isspace(uchar(data[at])) || data[at] == '#')) {
            if (data[at] == '#') {
                // Jumps to the end of the comment, and the increment below passes the newline. A
                // comment without an end means a cut-off header.
                at = data.indexOf('\n', at);
                if (at < 0) {
                    return {};
                }
            }
            ++at;
        }
        const qsizetype start = at;
        while (at < data.size() && !std::isspace(uchar(data[at]))) {
            ++at;
        }
        fields.append(data.mid(start, at - start));
    }
    // Exactly one byte and no further whitespace, since a pixel byte may itself have the value of
    // a space or newline.
    ++at;  // the one whitespace byte before the pixels
    if (fields.size() != 4 || fields[0] != "P6" || fields[3] != "255") {
        return {};
    }
    Shot shot{fields[1].toInt(), fields[2].toInt(), data.mid(at)};
    // toInt() gives 0 for text that is no number, which the width test catches. The exact size is
    // what lets count() index rows without checking the buffer.
    if (shot.width <= 0 || shot.rgb.size() != qsizetype(shot.width) * shot.height * 3) {
        return {};
    }
    return shot;
}

}  // namespace

// Does not go through run(), whose UTF-8 decoding would garble the pixel bytes. Depth 8 yields the
// maximum value 255 that parsePpm() insists on.
Shot XSession::screenshot() const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(tool(QStringLiteral("import")),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                   QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return parsePpm(process.readAllStandardOutput());
}

QRect XSession::clientGeometry(const QString& id) const {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto field = [&info](const char* label) {
        // The sign is allowed for windows partly off the screen. A label that is not found
        // captures nothing and becomes 0, so a failed xwininfo gives an empty rectangle.
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

namespace {

// The numbers of an xprop line "NAME(CARDINAL) = a, b, c, d".
QList<int> cardinals(const QString& line) {
    // A missing property leaves no equals sign in the line and so an empty list. Parts that are
    // not numbers are dropped, which is why callers check the size.
    QList<int> numbers;
    const QString values = line.section(QLatin1Char('='), 1);
    for (const QString& value : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (ok) {
            numbers.append(number);
        }
    }
    return numbers;
}

}  // namespace

QMargins XSession::frameExtents(const QString& id) const {
    const QList<int> e = cardinals(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
    // The property's order differs from that of QMargins (left, top, right, bottom): 1, 1, 20, 5
    // becomes QMargins(1, 20, 1, 5).
    return e.size() == 4 ? QMargins(e[0], e[2], e[1], e[3]) : QMargins();  // left, right, top, bottom
}

QRect XSession::workArea() const {
    const QList<int> a =
        cardinals(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    // The property holds four numbers for each desktop, and the first desktop's are used. With a
    // 30-pixel panel on a 1280 x 1024 screen they are 0, 30, 1280, 994.
    return a.size() >= 4 ? QRect(a[0], a[1], a[2], a[3]) : QRect();
}
