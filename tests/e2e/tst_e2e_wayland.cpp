// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test: the real program on a private headless Wayland compositor, read from its protocol log and
// a screenshot.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "x_session.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

void stop(std::unique_ptr<QProcess>& process) {
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void runsNatively();
    void asksForItsFixedSize();
    void showsItsFrame();

  private:
    QString tool(const QString& name);
    /// The game's protocol log so far, as the client library writes it with WAYLAND_DEBUG.
    QString protocol();
    /// The one request of the top-level window with this name, as "name(arguments)"; empty if there is none.
    QString request(const QString& name);
    /// What the compositor shows, taken by its screenshot client; null if that fails.
    QImage screenshot();

    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment;
    std::unique_ptr<QProcess> m_compositor;
    std::unique_ptr<QProcess> m_game;
    QString m_log;
};

QString TestWayland::tool(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        qWarning("%s is missing: the set-up script's test mode installs it", qPrintable(name));
    }
    return path;
}

QString TestWayland::protocol() {
    if (m_game) {
        m_log += QString::fromUtf8(m_game->readAllStandardError());
    }
    return m_log;
}

QString TestWayland::request(const QString& name) {
    const QRegularExpression pattern(QStringLiteral(R"(-> xdg_toplevel@\d+\.(%1\([^\n]*\)))").arg(name));
    const QRegularExpressionMatch match = pattern.match(protocol());
    return match.hasMatch() ? match.captured(1) : QString();
}

void TestWayland::initTestCase() {
    QVERIFY(m_runtime.isValid());
    for (const char* name : {"weston", "weston-screenshooter"}) {
        QVERIFY2(!tool(QString::fromLatin1(name)).isEmpty(), name);
    }
    // The compositor's socket goes into a runtime folder of the test's own, readable by it alone.
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER"}) {
        m_environment.remove(QString::fromLatin1(name));
    }
    const QString socket = QStringLiteral("varnokel-test-%1").arg(QCoreApplication::applicationPid());
    m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    m_environment.insert("HOME", m_runtime.path());
    m_environment.insert("NO_AT_BRIDGE", "1");
    // The window exactly as its description has it: no menu bar above the form.
    QVERIFY(writeGameSettings(m_runtime.filePath(QStringLiteral(".config")),
                              QStringList{QStringLiteral("menubar=false")}));

    // Weston's headless back end drawing with its software renderer; --debug lets the screenshot client in.
    m_compositor = std::make_unique<QProcess>();
    m_compositor->setProcessEnvironment(m_environment);
    m_compositor->setProcessChannelMode(QProcess::MergedChannels);
    m_compositor->start(tool("weston"), {"--backend=headless-backend.so", "--use-pixman",
                                         QStringLiteral("--width=%1").arg(kScreenWidth),
                                         QStringLiteral("--height=%1").arg(kScreenHeight),
                                         "--socket=" + socket, "--no-config", "--idle-time=0", "--debug"});
    QVERIFY(m_compositor->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(QDir(m_runtime.path()).filePath(socket)) || m_compositor->state() != QProcess::Running,
        10000);
    QVERIFY2(m_compositor->state() == QProcess::Running, m_compositor->readAll().constData());
    m_environment.insert("WAYLAND_DISPLAY", socket);

    // As a Wayland session starts it: no X display, nothing that names the platform.
    QProcessEnvironment game = m_environment;
    game.insert("XDG_SESSION_TYPE", "wayland");
    game.insert("WAYLAND_DEBUG", "client");
    m_game = std::make_unique<QProcess>();
    m_game->setProcessEnvironment(game);
    m_game->start(QStringLiteral(VARNOKEL_EXECUTABLE), {});
    QVERIFY(m_game->waitForStarted());
    // Shown once a buffer has been attached to a surface and committed after the window was set up.
    QTRY_VERIFY_WITH_TIMEOUT(
        !request("set_app_id").isEmpty() &&
            protocol().indexOf(QStringLiteral(".attach(")) > protocol().indexOf("set_app_id"),
        15000);
}

void TestWayland::cleanupTestCase() {
    stop(m_game);
    stop(m_compositor);
}

void TestWayland::runsNatively() {
    QVERIFY(m_game->state() == QProcess::Running);
    QCOMPARE(request("set_title"), QStringLiteral(R"(set_title(" Nearest Neighbour Varnokel Game"))"));
    QCOMPARE(request("set_app_id"), QStringLiteral(R"(set_app_id("org.varnokel.Varnokel"))"));
}

// A minimum size equal to the maximum tells the compositor the window cannot be resized or maximized.
void TestWayland::asksForItsFixedSize() {
    QCOMPARE(request("set_min_size"), QStringLiteral("set_min_size(778, 642)"));
    QCOMPARE(request("set_max_size"), QStringLiteral("set_max_size(778, 642)"));
}

// The compositor's own screenshot shows the gradient frame: its light blue middle rows and columns enclose
// the window's client area of 778 x 642, 12 pixels in from each edge (the right band's outermost column lies
// outside), with the window's colour inside.
QImage TestWayland::screenshot() {
    QTemporaryDir shots;
    QProcess shooter;
    shooter.setProcessEnvironment(m_environment);
    shooter.setWorkingDirectory(shots.path());
    shooter.start(tool("weston-screenshooter"), {});
    if (!shots.isValid() || !shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        return {};
    }
    const QStringList files = QDir(shots.path()).entryList({"*.png"}, QDir::Files);
    return files.size() == 1
               ? QImage(QDir(shots.path()).filePath(files.first())).convertToFormat(QImage::Format_RGB32)
               : QImage();
}

void TestWayland::showsItsFrame() {
    // The middle of the frame's bands, and the pixels of the window's own colour.
    QRect middle;
    int window = 0;
    QImage shot;
    const auto look = [&] {
        shot = screenshot();
        middle = QRect();
        window = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                if (pixel == qRgb(122, 122, 244)) {
                    middle |= QRect(x, y, 1, 1);
                }
                window += pixel == qRgb(192, 192, 255) ? 1 : 0;
            }
        }
        return qAbs(middle.width() - (778 - 24)) <= 4 && qAbs(middle.height() - (642 - 24)) <= 4;
    };
    // The first frames the compositor shows may come before the window has painted all of it: screenshots
    // until the whole frame shows, for 15 seconds at most.
    const QDeadlineTimer deadline(15000);
    while (!look() && !deadline.hasExpired()) {
        QTest::qWait(100);
    }
    QVERIFY2(!middle.isEmpty(), shot.isNull() ? "no screenshot" : "no frame on the screen");
    QCOMPARE(shot.size(), QSize(kScreenWidth, kScreenHeight));
    // The light blue middle of the 25-pixel bands runs 12 pixels in from the client area's edges, a row or
    // two wide; it encloses a client area of 778 x 642.
    QVERIFY2(qAbs(middle.width() - (778 - 24)) <= 4 && qAbs(middle.height() - (642 - 24)) <= 4,
             qPrintable(QStringLiteral("%1 x %2").arg(middle.width()).arg(middle.height())));
    const int x = middle.center().x();
    const auto dark = [&](int y) { return qBlue(shot.pixel(x, y)) < 40; };
    // Out towards the edge the ramp turns black; in towards the client area the window's colour follows.
    int edge = middle.top();
    while (edge > middle.top() - 16 && !dark(edge)) {
        --edge;
    }
    QVERIFY2(dark(edge), "black at the outer edge of the frame");
    int inside = middle.top();
    while (inside < middle.top() + 20 && shot.pixel(x, inside) != qRgb(192, 192, 255)) {
        ++inside;
    }
    QCOMPARE(shot.pixel(x, inside), qRgb(192, 192, 255));
    QVERIFY2(inside - edge >= 20 && inside - edge <= 26, qPrintable(QString::number(inside - edge)));
    // The window's colour fills the gaps between the controls.
    QVERIFY2(window > 20000, qPrintable(QString::number(window)));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_e2e_wayland.moc"
