// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the command line: the choices for this run, help and version, and every way to get it wrong.
#include <QCoreApplication>
#include <QtTest>

#include "app/command_line.h"

using app::CommandLine;
using play::Opponent;
using play::PlayOptions;

Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(play::PlayOptions)

class TestAppCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void parse_data();
    void parse();
};

void TestAppCommandLine::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("varnokel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
}

void TestAppCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<bool>("toolkitOptionsRemoved");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<PlayOptions>("options");  // applied to two people at Medium
    QTest::addColumn<QString>("text");         // what the text starts with

    using A = CommandLine::Action;
    const PlayOptions plain{Opponent::Person, engine::Level::Medium};
    QTest::newRow("nothing") << QStringList{} << true << A::Play << plain << "";
    QTest::newRow("the computer plays red")
        << QStringList{"--computer", "red"} << false << A::Play
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << "";
    QTest::newRow("side and level, with =")
        << QStringList{"--computer=yellow", "--level=hard"} << false << A::Play
        << PlayOptions{Opponent::ComputerYellow, engine::Level::Hard} << "";
    QTest::newRow("one dash, any case")
        << QStringList{"-computer", "RED", "-level", "Easy"} << true << A::Play
        << PlayOptions{Opponent::ComputerRed, engine::Level::Easy} << "";
    QTest::newRow("none is two people")
        << QStringList{"--computer", "none", "--level", "hard"} << true << A::Play
        << PlayOptions{Opponent::Person, engine::Level::Hard} << "";
    QTest::newRow("the last value holds")
        << QStringList{"--computer", "red", "--computer", "yellow"} << true << A::Play
        << PlayOptions{Opponent::ComputerYellow, engine::Level::Medium} << "";

    QTest::newRow("--help") << QStringList{"--help"} << false << A::Print << plain
                            << "Usage: varnokel [options]\n";
    QTest::newRow("-h") << QStringList{"-h"} << false << A::Print << plain << "Usage: varnokel [options]\n";
    QTest::newRow("a bad value beside --version")
        << QStringList{"--version", "--computer", "blue"} << true << A::Fail << plain
        << "varnokel: --computer takes red, yellow or none, not \"blue\"";
    QTest::newRow("--version") << QStringList{"--version"} << false << A::Print << plain
                               << "varnokel 4.5.6\n";
    QTest::newRow("-v") << QStringList{"-v"} << true << A::Print << plain << "varnokel 4.5.6\n";

    QTest::newRow("a side that is none") << QStringList{"--computer", "blue"} << false << A::Fail << plain
                                         << "varnokel: --computer takes red, yellow or none, not \"blue\"";
    QTest::newRow("a level that is none") << QStringList{"--level", "expert"} << true << A::Fail << plain
                                          << "varnokel: --level takes easy, medium or hard, not \"expert\"";
    QTest::newRow("an empty side") << QStringList{"--computer", ""} << true << A::Fail << plain
                                   << "varnokel: --computer takes red, yellow or none, not \"\"";
    QTest::newRow("a value that is no text to show")
        << QStringList{"--level", QString::fromUtf16(u"h\u0001a\nrd")} << false << A::Fail << plain
        << "varnokel: --level takes easy, medium or hard, not \"h?a?rd\"";
    QTest::newRow("a value too long to show")
        << QStringList{"--level", QString(5000, u'x')} << false << A::Fail << plain
        << "varnokel: --level takes easy, medium or hard, not \"" + QString(40, u'x') + "\"...";
    QTest::newRow("a missing value") << QStringList{"--level"} << false << A::Fail << plain
                                     << "varnokel: missing value after '--level'";
    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << false << A::Fail << plain << "varnokel: unknown option \"bogus\"";
    QTest::newRow("an unknown option beside a toolkit one")
        << QStringList{"-style", "fusion", "--colour", "red"} << false << A::Fail << plain
        << "varnokel: unknown option \"colour\"";
    QTest::newRow("an argument") << QStringList{"game.txt"} << false << A::Fail << plain
                                 << "varnokel: unexpected argument \"game.txt\"";
    QTest::newRow("a toolkit option before the toolkit")
        << QStringList{"-platform", "offscreen", "--computer", "blue"} << false << A::Undecided << plain
        << "";
    QTest::newRow("a toolkit option the toolkit left")
        << QStringList{"-platform", "offscreen"} << true << A::Fail << plain
        << "varnokel: unknown option \"platform\"";
}

void TestAppCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, toolkitOptionsRemoved);
    QFETCH(CommandLine::Action, action);
    QFETCH(PlayOptions, options);
    QFETCH(QString, text);

    arguments.prepend(QStringLiteral("/usr/games/varnokel"));
    const CommandLine line = CommandLine::parse(arguments, toolkitOptionsRemoved);
    QCOMPARE(line.action(), action);
    QCOMPARE(line.exitStatus(), action == CommandLine::Action::Fail ? 2 : 0);
    QVERIFY(line.appliedTo({Opponent::Person, engine::Level::Medium}) == options);
    QVERIFY2(text.isEmpty() ? line.text().isEmpty() : line.text().startsWith(text), qPrintable(line.text()));
    if (action == CommandLine::Action::Fail) {
        // One line, which says where to find the right way.
        QVERIFY(!line.text().contains(u'\n'));
        QVERIFY(line.text().endsWith(QStringLiteral("(see varnokel --help)")));
    }
    if (text.startsWith(QStringLiteral("Usage"))) {
        for (const char* option : {"--computer <side>", "--level <level>", "-h, --help", "-v, --version"}) {
            QVERIFY2(line.text().contains(QLatin1String(option)), option);
        }
    }
}

QTEST_APPLESS_MAIN(TestAppCommandLine)
#include "tst_app_command_line.moc"
