// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the command line: the choices for this run, help and version, and every way to get it wrong.
#include <QCoreApplication>
#include <QtTest>

#include "app/command_line.h"

using app::CommandLine;
using play::Opponent;
using play::PlayOptions;

// Checks how command-line arguments become an action, an exit status, a text, game options and
// toolkit values. Qt Test runs initTestCase() first, then fills each test's table from the
// function with the _data suffix and calls the test once for each row, where QFETCH reads the
// columns by name. The two types declared here travel through those tables as variants, which is
// why they must be known to Qt's meta-type system.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(play::PlayOptions)

class TestAppCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void toolkitOptions_data();
    void toolkitOptions();
};

// The rows for --version and -v expect "varnokel 4.5.6", so the version set here and those rows
// must change together. Both setters are static and work without an application object, which this
// test does not have.
void TestAppCommandLine::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("varnokel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
}

// Each row streams its values in the order of the addColumn() calls and with the same types; Qt
// Test stops on a mismatch. A plain literal such as "" goes into a QString column.
void TestAppCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<bool>("toolkitOptionsRemoved");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<PlayOptions>("options");  // applied to two people at Medium
    QTest::addColumn<QString>("text");         // what the text starts with

    using A = CommandLine::Action;
    // The same choices that parse() hands to appliedTo(), so a row expecting `plain` says that the
    // arguments change nothing. The rows that fail or print expect this as well.
    const PlayOptions plain{Opponent::Person, engine::Level::Medium};
    QTest::newRow("nothing") << QStringList{} << true << A::Play << plain << "";
    QTest::newRow("the computer plays red")
        << QStringList{"--computer", "red"} << false << A::Play
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << "";
    QTest::newRow("side and level, with =")
        << QStringList{"--computer=yellow", "--level=hard"} << false << A::Play
        << PlayOptions{Opponent::ComputerYellow, engine::Level::Hard} << "";
    // Here the toolkit's options count as removed already, and the program's own are still read
    // with a single dash.
    QTest::newRow("one dash, any case")
        << QStringList{"-computer", "RED", "-level", "Easy"} << true << A::Play
        << PlayOptions{Opponent::ComputerRed, engine::Level::Easy} << "";
    // The level is kept even though no computer plays: Person comes with Hard, not with the Medium
    // it started from.
    QTest::newRow("none is two people")
        << QStringList{"--computer", "none", "--level", "hard"} << true << A::Play
        << PlayOptions{Opponent::Person, engine::Level::Hard} << "";
    // Red is given first and yellow second, so the result is ComputerYellow; repeating an option
    // is no error.
    QTest::newRow("the last value holds")
        << QStringList{"--computer", "red", "--computer", "yellow"} << true << A::Play
        << PlayOptions{Opponent::ComputerYellow, engine::Level::Medium} << "";

    QTest::newRow("--help") << QStringList{"--help"} << false << A::Print << plain
                            << "Usage: varnokel [options] [file]\n";
    QTest::newRow("-h") << QStringList{"-h"} << false << A::Print << plain
                        << "Usage: varnokel [options] [file]\n";
    // An error outweighs a request to print: the bad side gives Fail and exit status 2, though
    // --version stands before it.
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
    // The control character and the line break each come out as a question mark, giving "h?a?rd".
    // An untouched line break would also fail the one-line check in parse().
    QTest::newRow("a value that is no text to show")
        << QStringList{"--level", QString::fromUtf16(u"h\u0001a\nrd")} << false << A::Fail << plain
        << "varnokel: --level takes easy, medium or hard, not \"h?a?rd\"";
    // Of the 5000 characters 40 are shown, then the closing quote, then three dots outside it to
    // mark the cut.
    QTest::newRow("a value too long to show")
        << QStringList{"--level", QString(5000, u'x')} << false << A::Fail << plain
        << "varnokel: --level takes easy, medium or hard, not \"" + QString(40, u'x') + "\"...";
    QTest::newRow("a missing value") << QStringList{"--level"} << false << A::Fail << plain
                                     << "varnokel: missing value after '--level'";
    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << false << A::Fail << plain << "varnokel: unknown option \"bogus\"";
    // The toolkit option takes "fusion" along, so the first thing left to complain about is
    // "colour", named without its dashes.
    QTest::newRow("an unknown option beside a toolkit one")
        << QStringList{"-style", "fusion", "--colour", "red"} << false << A::Fail << plain
        << "varnokel: unknown option \"colour\"";
    QTest::newRow("a record to open") << QStringList{"game.txt"} << false << A::Play << plain << "";
    // One record is accepted, as the row above shows; the message names the second one.
    QTest::newRow("two records") << QStringList{"game.txt", "other.txt"} << false << A::Fail << plain
                                 << "varnokel: unexpected argument \"other.txt\"";
    // A toolkit option that is still present leaves the action Undecided, yet the program's own
    // choices are already read: Red is the computer's.
    QTest::newRow("a toolkit option before the toolkit")
        << QStringList{"-platform", "offscreen", "--computer", "red"} << false << A::Undecided
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << "";
    // A bad value of the program's own is reported at once; the toolkit option beside it does not
    // defer the failure to Undecided.
    QTest::newRow("a bad value beside a toolkit option")
        << QStringList{"-platform", "offscreen", "--computer", "blue"} << false << A::Fail << plain
        << "varnokel: --computer takes red, yellow or none, not \"blue\"";
    QTest::newRow("--help beside toolkit options")
        << QStringList{"-display", ":99", "--help", "-platform", "xcb"} << false << A::Print << plain
        << "Usage: varnokel [options] [file]\n";
    QTest::newRow("--version beside a toolkit option with =")
        << QStringList{"-style=fusion", "--version"} << false << A::Print << plain << "varnokel 4.5.6\n";
    // The option takes the next argument whatever it looks like, so "--help" is the window title
    // here and no help is printed.
    QTest::newRow("a toolkit option's value that looks like an option")
        << QStringList{"-qwindowtitle", "--help"} << false << A::Undecided << plain << "";
    // The = form is accepted for style, as in the row above, but not for platform, which is then
    // reported as unknown without its value.
    QTest::newRow("a toolkit option with = where it takes none")
        << QStringList{"-platform=xcb"} << false << A::Fail << plain
        << "varnokel: unknown option \"platform\"";
    // The same two arguments are Undecided while the toolkit has yet to run. With the flag true
    // the toolkit has had its turn, so what remains is an unknown option.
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

    // The rows leave out the program's name, which parse() expects as the first argument.
    arguments.prepend(QStringLiteral("/usr/games/varnokel"));
    const CommandLine line = CommandLine::parse(arguments, toolkitOptionsRemoved);
    QCOMPARE(line.action(), action);
    // Only Fail ends with 2; Play, Print and Undecided all give 0.
    QCOMPARE(line.exitStatus(), action == CommandLine::Action::Fail ? 2 : 0);
    QVERIFY(line.appliedTo({Opponent::Person, engine::Level::Medium}) == options);
    // Any text starts with an empty one, so a row that expects no text needs the separate
    // isEmpty() check to mean anything.
    QVERIFY2(text.isEmpty() ? line.text().isEmpty() : line.text().startsWith(text), qPrintable(line.text()));
    if (action == CommandLine::Action::Fail) {
        // One line, which says where to find the right way.
        QVERIFY(!line.text().contains(u'\n'));
        QVERIFY(line.text().endsWith(QStringLiteral("(see varnokel --help)")));
    }
    // Only the help rows expect a text beginning with "Usage"; for them each option must also be
    // listed with its placeholder or short form.
    if (text.startsWith(QStringLiteral("Usage"))) {
        for (const char* option : {"--computer <side>", "--level <level>", "-h, --help", "-v, --version"}) {
            QVERIFY2(line.text().contains(QLatin1String(option)), option);
        }
    }
}

// Builds most rows from two lists: 17 options with a value, in two spellings and two cases, give
// 68 rows, and 5 without a value give 15. Four rows written out by hand follow, 87 in all.
void TestAppCommandLine::toolkitOptions_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("failure");  // the whole line of a Fail
    QTest::addColumn<QString>("name");     // the toolkit option whose value is read back
    QTest::addColumn<QString>("value");    // what toolkitValue(name) gives

    using A = CommandLine::Action;
    // Gives the complete message, with the option as it was typed: "-plugin" and "--plugin" must
    // each come back with their own dashes.
    const auto missing = [](const QString& spelled) {
        return QStringLiteral("varnokel: missing value after '%1' (see varnokel --help)").arg(spelled);
    };
    const QString stray = QStringLiteral("varnokel: unexpected argument \"stray\" (see varnokel --help)");
    // Qt 6's options that take a value (QGuiApplication's, QApplication's and the X11 platform's), and those
    // that take none.
    const char* const withValue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "session",
                                     "qmljsdebugger",
                                     "style",
                                     "stylesheet",
                                     "display",
                                     "geometry",
                                     "title",
                                     "icon",
                                     "name",
                                     "visual"};
    const char* const withoutValue[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
    for (const char* option : withValue) {
        for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
            const QString spelled = dashes + QLatin1String(option);
            // The level after the value shows that exactly one argument was taken:
            // toolkitOptions() expects Easy to be read as well. addRow() formats the name, which
            // keeps the generated rows apart.
            QTest::addRow("%s with its value", qPrintable(spelled))
                << QStringList{spelled, "some value", "--level", "easy"} << A::Undecided << QString()
                << QString(option) << "some value";
            // The option stands last, so nothing is left for it to take, and the valid level
            // before it does not prevent the failure.
            QTest::addRow("%s without its value", qPrintable(spelled))
                << QStringList{"--level", "easy", spelled} << A::Fail << missing(spelled) << QString(option)
                << "";
        }
    }
    for (const char* option : withoutValue) {
        const QString spelled = QStringLiteral("-") + QLatin1String(option);
        QTest::addRow("%s last", qPrintable(spelled))
            << QStringList{"--level", "easy", spelled} << A::Undecided << QString() << QString(option) << "";
        // "stray" must count as the record to open and not as the option's value, so the value
        // read back is empty.
        QTest::addRow("%s before a record", qPrintable(spelled))
            << QStringList{spelled, "stray"} << A::Undecided << QString() << QString(option) << "";
        // With two strays the second is one argument too many. Were the option to swallow the
        // first, only one would remain and the line would not fail.
        QTest::addRow("%s before two records", qPrintable(spelled))
            << QStringList{spelled, "stray", "stray"} << A::Fail << stray << QString(option) << "";
    }
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << A::Undecided << QString() << "style"
                             << "fusion";
    // Only the first = separates name and value, so "a=b.qss" comes back whole.
    QTest::newRow("--stylesheet=") << QStringList{"--stylesheet=a=b.qss"} << A::Undecided << QString()
                                   << "stylesheet"
                                   << "a=b.qss";
    // One dash and two name the same option, so ":2" replaces ":1" across the spellings.
    QTest::newRow("the last -display holds")
        << QStringList{"-display", ":1", "--display", ":2"} << A::Undecided << QString() << "display"
        << ":2";
    // An option that was not given reads back as an empty string, the same as one that takes no
    // value.
    QTest::newRow("no -display") << QStringList{"-platform", "xcb"} << A::Undecided << QString() << "display"
                                 << "";
}

// Every toolkit option is set aside with its value before the toolkit starts, and one without the value it
// takes is an error, whichever it is.
void TestAppCommandLine::toolkitOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, failure);
    QFETCH(QString, name);
    QFETCH(QString, value);

    arguments.prepend(QStringLiteral("varnokel"));
    // The flag is false in every row here: this is the parse made while the toolkit's options are
    // still among the arguments.
    const CommandLine line = CommandLine::parse(arguments, false);
    // Prints the line's text when the actions differ, which shows the message of an unexpected
    // Fail.
    QVERIFY2(line.action() == action, qPrintable(line.text()));
    if (action == CommandLine::Action::Fail) {
        // The whole line is compared, not just its start as in parse(), so the closing hint and
        // the dashes count too.
        QCOMPARE(line.text(), failure);
        QCOMPARE(line.exitStatus(), 2);
        // The rows that fail leave `value` empty and state no level to expect, so the checks below
        // are for accepted lines only.
        return;
    }
    QCOMPARE(line.toolkitValue(name), value);
    // The expected level comes from the arguments themselves: rows holding "easy" must give Easy,
    // and those without it an empty optional, not the Medium default.
    QCOMPARE(line.level(),
             arguments.contains(QStringLiteral("easy")) ? std::optional(engine::Level::Easy) : std::nullopt);
}

// Runs the tests without creating an application object, so parsing is exercised in the state
// before the toolkit starts. The include below brings in the meta-object code that moc makes for a
// Q_OBJECT class defined in a source file.
QTEST_APPLESS_MAIN(TestAppCommandLine)
#include "tst_app_command_line.moc"
