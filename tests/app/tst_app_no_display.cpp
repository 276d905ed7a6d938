// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the program started with no window system to show it on: one clear line, exit status 1, no crash;
// and of the command lines that need none.
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QtTest>

class NoDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhatIsMissingAndExits_data();
    void saysWhatIsMissingAndExits();
    void needsNoDisplay_data();
    void needsNoDisplay();
    void helpInTheDesktopsLanguage();
};

namespace {

// A display number from `first` on that no X server on this machine answers.
QString deadDisplay(int first = 917) {
    for (int n = first; n < 1000; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    return {};
}

// How the program ended.
struct Ended {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments`, DISPLAY set to `display` (not set when empty), QT_QPA_PLATFORM to
// `platform` (likewise) and no other way to a window system, in the locale `locale`.
Ended run(const QString& display, const QString& platform, const QStringList& arguments,
          const QString& locale = QStringLiteral("C")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_DEBUG_PLUGINS",
                             "QT_LOGGING_RULES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(VARNOKEL_EXECUTABLE), arguments);
    Ended ended;
    ended.finished = game.waitForStarted() && game.waitForFinished(30000);
    if (!ended.finished) {
        game.kill();
        game.waitForFinished();
    }
    ended.status = game.exitStatus();
    ended.code = game.exitCode();
    ended.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    ended.err = QString::fromLocal8Bit(game.readAllStandardError());
    return ended;
}

}  // namespace

void NoDisplayTest::saysWhatIsMissingAndExits_data() {
    QTest::addColumn<QString>("display");   // empty: not set
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");  // what the line must name
    const QString dead = deadDisplay();
    QVERIFY(!dead.isEmpty());
    QTest::newRow("no DISPLAY") << QString() << QString() << QStringList()
                                << QStringLiteral("DISPLAY is not set");
    QTest::newRow("a DISPLAY with no server")
        << dead << QString() << QStringList() << QStringLiteral("X display \"%1\"").arg(dead);
    QTest::newRow("an unknown QT_QPA_PLATFORM") << dead << QStringLiteral("bogus") << QStringList()
                                                << QStringLiteral("\"bogus\" (named by QT_QPA_PLATFORM");
    QTest::newRow("an unknown -platform")
        << QString() << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
        << QStringLiteral("\"bogus\" (named by the -platform argument");
    // The display asked for on the command line is the one named, whatever DISPLAY says.
    const QString otherDead = deadDisplay(dead.mid(1).toInt() + 1);
    QVERIFY(!otherDead.isEmpty());
    QTest::newRow("a -display with no server, DISPLAY another")
        << otherDead << QString() << QStringList{QStringLiteral("-display"), dead}
        << QStringLiteral("X display \"%1\" (named by the -display argument").arg(dead);
    QTest::newRow("a -display with no server, no DISPLAY")
        << QString() << QString() << QStringList{QStringLiteral("--display"), dead}
        << QStringLiteral("X display \"%1\" (named by the -display argument").arg(dead);
}

void NoDisplayTest::saysWhatIsMissingAndExits() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Ended game = run(display, platform, arguments);
    QVERIFY(game.finished);
    // A signal (Qt's abort, which dumps core) is a crash exit.
    QCOMPARE(game.status, QProcess::NormalExit);
    QCOMPARE(game.code, 1);
    QCOMPARE(game.out, QString());
    const QString& err = game.err;
    QVERIFY2(err.count(QLatin1Char('\n')) == 1 && err.endsWith(QLatin1Char('\n')), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("varnokel: cannot start: ")), qPrintable(err));
    QVERIFY2(err.contains(said), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("desktop")), qPrintable(err));
    QVERIFY2(!err.contains(QLatin1String("einstall")), qPrintable(err));
    if (!display.isEmpty() && arguments.contains(QStringLiteral("-display"))) {
        QVERIFY2(!err.contains(display), qPrintable(err));
    }
}

void NoDisplayTest::needsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");  // what standard output starts with
    QTest::addColumn<QString>("err");  // the whole of standard error

    const QString dead = deadDisplay();
    QVERIFY(!dead.isEmpty());
    const QString usage = QStringLiteral("Usage: varnokel [options] [file]\n");
    QTest::newRow("--help beside -platform xcb")
        << QStringList{"--help", "-platform", "xcb"} << 0 << usage << QString();
    QTest::newRow("--help beside -display")
        << QStringList{"-display", dead, "--help"} << 0 << usage << QString();
    QTest::newRow("--version beside -style=")
        << QStringList{"-style=fusion", "--version"} << 0 << QStringLiteral("varnokel ") << QString();
    // A toolkit option without its value: one rule for all, whatever the toolkit would do with it.
    for (const char* option : {"-platform", "-geometry", "-style", "-display", "--session"}) {
        QTest::addRow("%s without its value", option)
            << QStringList{"--computer", "red", option} << 2 << QString()
            << QStringLiteral("varnokel: missing value after '%1' (see varnokel --help)\n").arg(option);
    }
}

// Help, the version and a wrong command line are answered without any display, whatever toolkit options
// stand beside them.
void NoDisplayTest::needsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Ended game = run(QString(), QString(), arguments);
    QVERIFY(game.finished);
    QCOMPARE(game.status, QProcess::NormalExit);
    QVERIFY2(game.code == code, qPrintable(game.err));
    QVERIFY2(out.isEmpty() ? game.out.isEmpty() : game.out.startsWith(out), qPrintable(game.out));
    QCOMPARE(game.err, err);
}

// Help and errors that come before any window are said in the desktop's language too: Qt's own part of the
// help (the headings of the lists) in German, and in English exactly as written.
void NoDisplayTest::helpInTheDesktopsLanguage() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    }
    const Ended german = run(QString(), QString(), {QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"));
    QVERIFY(german.finished);
    QCOMPARE(german.code, 0);
    QVERIFY2(german.out.contains(QStringLiteral("\nOptionen:\n")), qPrintable(german.out));
    const Ended english =
        run(QString(), QString(), {QStringLiteral("--help")}, QStringLiteral("en_GB.UTF-8"));
    QCOMPARE(english.code, 0);
    QVERIFY2(english.out.contains(QStringLiteral("\nOptions:\n")), qPrintable(english.out));
    QCOMPARE(english.out, run(QString(), QString(), {QStringLiteral("--help")}).out);
}

// The test itself runs on a QCoreApplication, so it needs no display either.
QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_app_no_display.moc"
