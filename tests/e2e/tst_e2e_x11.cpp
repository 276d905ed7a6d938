// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test: the real program on a private X server with a window manager, driven from outside.
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// A screenshot as 8-bit RGB rows.
struct Shot {
    int width = 0;
    int height = 0;
    QByteArray rgb;

    bool isNull() const { return width == 0; }
    /// Pixels of exactly this colour in the rectangle (x, y, w, h).
    int count(int x, int y, int w, int h, int red, int green, int blue) const {
        int n = 0;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                const auto* p = reinterpret_cast<const uchar*>(rgb.constData()) + 3 * (row * width + column);
                n += (p[0] == red && p[1] == green && p[2] == blue) ? 1 : 0;
            }
        }
        return n;
    }
};

// Reads a binary portable pixmap (P6, maximum value 255).
Shot parsePpm(const QByteArray& data) {
    QList<QByteArray> fields;
    qsizetype at = 0;
    while (fields.size() < 4 && at < data.size()) {
        while (at < data.size() && (std::isspace(uchar(data[at])) || data[at] == '#')) {
            if (data[at] == '#') {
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
    ++at;  // the one whitespace byte before the pixels
    if (fields.size() != 4 || fields[0] != "P6" || fields[3] != "255") {
        return {};
    }
    Shot shot{fields[1].toInt(), fields[2].toInt(), data.mid(at)};
    if (shot.rgb.size() != qsizetype(shot.width) * shot.height * 3) {
        return {};
    }
    return shot;
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsItsWindow();
    void keepsNoThreadOfItsStartUp();
    void refusesResizing();
    void asksForTitleMinimizeAndCloseOnly();
    void clicksPutSpidersIntoCells();
    void closesCleanly();

  private:
    QString tool(const QString& name);
    QString run(const QString& program, const QStringList& arguments);
    QString property(const QString& name);
    QRect clientGeometry();
    Shot screenshot();
    QPoint cellCentre(int row, int column) {
        // Cells of the board stand edge to edge at 48 pixels, their frame at (48, 88) in the client area.
        return clientGeometry().topLeft() + QPoint(48 + 48 * column, 88 + 48 * row);
    }
    static void stop(std::unique_ptr<QProcess>& process);

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_game;
    QString m_window;
};

QString TestEndToEnd::tool(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        qWarning("%s is missing: the set-up script's test mode installs it", qPrintable(name));
    }
    return path;
}

QString TestEndToEnd::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(tool(program), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestEndToEnd::stop(std::unique_ptr<QProcess>& process) {
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

void TestEndToEnd::initTestCase() {
    QVERIFY(m_home.isValid());
    for (const char* name : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"}) {
        QVERIFY2(!tool(QString::fromLatin1(name)).isEmpty(), name);
    }
    m_environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "SESSION_MANAGER"}) {
        m_environment.remove(QString::fromLatin1(name));
    }
    m_environment.insert("HOME", m_home.path());
    m_environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    m_environment.insert("XDG_RUNTIME_DIR", m_home.path());
    m_environment.insert("NO_AT_BRIDGE", "1");
    // A Wayland session whose compositor is gone: the program falls back to the X server.
    m_environment.insert("XDG_SESSION_TYPE", "wayland");
    m_environment.insert("WAYLAND_DISPLAY", "varnokel-no-compositor");

    // The server picks a free display itself and tells its number on the descriptor given.
    m_server = std::make_unique<QProcess>();
    m_server->setProcessEnvironment(m_environment);
    m_server->start(tool("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                   QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                                   "-nolisten", "tcp", "-noreset"});
    QVERIFY(m_server->waitForStarted());
    QByteArray display;
    QDeadlineTimer serverDeadline(10000);
    while (!display.contains('\n') && !serverDeadline.hasExpired() &&
           m_server->state() == QProcess::Running) {
        m_server->waitForReadyRead(100);
        display += m_server->readAllStandardOutput();
    }
    QVERIFY2(display.trimmed().toInt() >= 0 && display.contains('\n'), "the X server reports its display");
    m_environment.insert("DISPLAY", QStringLiteral(":%1").arg(display.trimmed().toInt()));

    // A window manager whose only key binding is the one the test uses to close the window.
    QFile config(m_home.filePath("rc.xml"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
)");
    config.close();
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(m_environment);
    m_windowManager->start(tool("openbox"), {"--sm-disable", "--config-file", config.fileName()});
    QVERIFY(m_windowManager->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"),
                             10000);

    m_game = std::make_unique<QProcess>();
    m_game->setProcessEnvironment(m_environment);
    m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_game->start(QStringLiteral(VARNOKEL_EXECUTABLE), {});
    QVERIFY(m_game->waitForStarted());
    const QString pid = QString::number(m_game->processId());
    QTRY_VERIFY_WITH_TIMEOUT(
        !(m_window = run("xdotool", {"search", "--onlyvisible", "--pid", pid}).section('\n', 0, 0)).isEmpty(),
        10000);
}

void TestEndToEnd::cleanupTestCase() {
    stop(m_game);
    stop(m_windowManager);
    stop(m_server);
}

QString TestEndToEnd::property(const QString& name) {
    return run("xprop", {"-id", m_window, name});
}

QRect TestEndToEnd::clientGeometry() {
    const QString info = run("xwininfo", {"-id", m_window});
    const auto field = [&info](const char* label) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

Shot TestEndToEnd::screenshot() {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(tool("import"), {"-window", "root", "-depth", "8", "ppm:-"});
    if (!process.waitForFinished(10000)) {
        return {};
    }
    return parsePpm(process.readAllStandardOutput());
}

void TestEndToEnd::showsItsWindow() {
    QCOMPARE(property("_NET_WM_NAME").trimmed(),
             QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \" Nearest Neighbour Varnokel Game\""));
    QCOMPARE(property("WM_NAME").trimmed(),
             QStringLiteral("WM_NAME(STRING) = \" Nearest Neighbour Varnokel Game\""));
    const QRect client = clientGeometry();
    QCOMPARE(client.size(), QSize(778, 642));
    // Centred across; down, the title bar may or may not be counted in.
    QVERIFY2(qAbs(client.center().x() - kScreenWidth / 2) <= 1, qPrintable(QString::number(client.x())));
    QVERIFY2(qAbs(client.center().y() - kScreenHeight / 2) <= 40, qPrintable(QString::number(client.y())));
}

// Once the window is up, the threads besides the window's own are Qt's (its X event reader, its D-Bus
// connection): the one that read the font configuration at start-up has ended, and no computer player thinks.
void TestEndToEnd::keepsNoThreadOfItsStartUp() {
    QDir tasks(QStringLiteral("/proc/%1/task").arg(m_game->processId()));
    QStringList names;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) {
            names << QString::fromUtf8(comm.readAll()).trimmed();
        }
    }
    QVERIFY2(!names.isEmpty(), qPrintable(tasks.path()));
    QCOMPARE(names.count(QStringLiteral("varnokel")), 1);
    for (const QString& name : names) {
        QVERIFY2(name == QStringLiteral("varnokel") || name.startsWith(QLatin1Char('Q')), qPrintable(name));
    }
}

void TestEndToEnd::refusesResizing() {
    const QString hints = property("WM_NORMAL_HINTS");
    QVERIFY2(hints.contains("minimum size: 778 by 642") && hints.contains("maximum size: 778 by 642"),
             qPrintable(hints));
    const QString actions = property("_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE") && actions.contains("_NET_WM_ACTION_MINIMIZE"),
             qPrintable(actions));
    QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE") && !actions.contains("MAXIMIZE"),
             qPrintable(actions));

    // The window manager answers requests in order: once the move that follows the resize has been carried
    // out, the resize has had its answer too.
    const QRect before = clientGeometry();
    run("xdotool", {"windowsize", m_window, "900", "760"});
    run("xdotool", {"windowmove", m_window, QString::number(before.x() + 16), QString::number(before.y())});
    QTRY_VERIFY_WITH_TIMEOUT(clientGeometry().topLeft() != before.topLeft(), 5000);
    QCOMPARE(clientGeometry().size(), QSize(778, 642));
}

// What the window asks of the window manager in the Motif hints that window managers read: a title bar with
// its menu, a minimize and a close box, and no maximize box or function.
void TestEndToEnd::asksForTitleMinimizeAndCloseOnly() {
    const QString hints = property("_MOTIF_WM_HINTS");
    const QStringList fields = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
    QVERIFY2(fields.size() == 5, qPrintable(hints));
    bool ok[3] = {};
    const uint flags = fields[0].trimmed().toUInt(&ok[0], 0);
    const uint functions = fields[1].trimmed().toUInt(&ok[1], 0);
    const uint decorations = fields[2].trimmed().toUInt(&ok[2], 0);
    QVERIFY2(ok[0] && ok[1] && ok[2], qPrintable(hints));
    // Flags say which fields count; functions and decorations are bit sets, "all" meaning every one.
    constexpr uint kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr uint kAll = 0x01, kMove = 0x04, kMinimizeFunction = 0x08, kMaximizeFunction = 0x10,
                   kClose = 0x20;
    constexpr uint kTitle = 0x08, kMenu = 0x10, kMinimizeBox = 0x20, kMaximizeBox = 0x40;
    QCOMPARE(flags & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven);
    QCOMPARE(functions & (kAll | kMove | kMinimizeFunction | kMaximizeFunction | kClose),
             kMove | kMinimizeFunction | kClose);
    QCOMPARE(decorations & (kAll | kTitle | kMenu | kMinimizeBox | kMaximizeBox),
             kTitle | kMenu | kMinimizeBox);
}

void TestEndToEnd::clicksPutSpidersIntoCells() {
    const QPoint first = cellCentre(5, 5);
    const QPoint second = cellCentre(2, 8);
    const auto cellRect = [](QPoint centre) { return QRect(centre - QPoint(24, 24), QSize(48, 48)); };
    const auto yellowIn = [](const Shot& shot, QRect r) {
        return shot.count(r.x(), r.y(), r.width(), r.height(), 255, 255, 0);
    };
    const auto redIn = [](const Shot& shot, QRect r) {
        return shot.count(r.x(), r.y(), r.width(), r.height(), 255, 0, 0);
    };

    const Shot before = screenshot();
    QVERIFY(!before.isNull());
    QCOMPARE(yellowIn(before, cellRect(first)), 0);
    QCOMPARE(redIn(before, cellRect(second)), 0);

    for (QPoint p : {first, second}) {
        run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    run("xdotool", {"mousemove", "1", "1"});
    // The next-to-move picture shows Yellow again after two moves.
    const QRect indicator(clientGeometry().topLeft() + QPoint(592 + 40, 264 + 32), QSize(48, 48));
    Shot after;
    QTRY_VERIFY_WITH_TIMEOUT((after = screenshot(), redIn(after, cellRect(second)) > 100), 5000);
    QVERIFY2(yellowIn(after, cellRect(first)) > 400,
             qPrintable(QString::number(yellowIn(after, cellRect(first)))));
    QCOMPARE(yellowIn(after, cellRect(second)), 0);
    QVERIFY(yellowIn(after, indicator) > 400);
}

void TestEndToEnd::closesCleanly() {
    run("xdotool", {"windowactivate", "--sync", m_window});
    run("xdotool", {"key", "alt+F4"});
    QVERIFY(m_game->waitForFinished(10000));
    QCOMPARE(m_game->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_x11.moc"
