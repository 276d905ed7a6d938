// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Command-line fuzzing: random command lines of the game's options in all their spellings, with good and
// bad values, unknown options, stray arguments, the toolkit's options and a missing last value, each checked
// for its one outcome: play with the last choice given (once the toolkit has removed its options, if any),
// print help or the version, or one line of error and status 2.
#include <QTest>
#include <random>

#include "app/command_line.h"
#include "play/play_options.h"
#include "random_seed.h"

using app::CommandLine;

namespace {

// The order matters: the test uses the value as an index into counts, and its closing message
// names them as play, print and fail.
enum class Outcome { Play, Print, Fail };

struct Case {
    QStringList arguments;
    Outcome outcome = Outcome::Play;
    std::optional<play::Opponent> opponent;
    std::optional<engine::Level> level;
    bool toolkit = false;  // holds options of the toolkit
};

class LineMaker {
  public:
    explicit LineMaker(std::uint32_t seed) : m_random(seed) {}

    // Uniform in 0 to n - 1, so n must be at least 1. Adding, dropping or reordering calls changes
    // the lines that a given seed produces.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    Case line() {
        static const char* const opponents[] = {"red", "yellow", "none", "RED", " Yellow ", "None"};
        static const char* const levels[] = {"easy", "medium", "hard", "Easy", "HARD ", " medium"};
        static const char* const badValues[] = {
            "",        "blue",     "re d", "0", "-red", "--help", "rouge", "high", "\xe2\x80\x8bred",
            "yellow!", "easy,hard"};
        static const char* const unknown[] = {"--colour", "--computers", "--lvl",       "-x",
                                              "--helpme", "--ver",       "---computer", "-display-nothing"};
        static const char* const stray[] = {"red", "play", "hard", "-", "über", "game.conf"};
        Case c;
        bool bad = false;
        bool badOpponent = false;
        bool badLevel = false;
        bool help = false;
        bool version = false;
        int files = 0;
        for (int n = below(6); n > 0; --n) {
            switch (below(10)) {
                case 0:
                case 1:
                case 2:
                case 3: {  // --computer or --level, in one of three spellings, with a good or a bad value
                    const bool computer = below(2) == 0;
                    const QString name = QString::fromLatin1(computer ? "computer" : "level");
                    const bool good = below(5) != 0;
                    const QString value =
                        QString::fromUtf8(good ? (computer ? opponents[below(std::size(opponents))]
                                                           : levels[below(std::size(levels))])
                                               : badValues[below(std::size(badValues))]);
                    switch (below(3)) {
                        case 0:
                            c.arguments << QStringLiteral("--") + name << value;
                            break;
                        case 1:
                            c.arguments << QStringLiteral("--%1=%2").arg(name, value);
                            break;
                        default:
                            c.arguments << QStringLiteral("-") + name << value;
                            break;
                    }
                    // An option given twice takes its last value: only that one must be good.
                    if (computer) {
                        c.opponent = play::opponentNamed(value);
                        badOpponent = !c.opponent;
                    } else {
                        c.level = play::levelNamed(value);
                        badLevel = !c.level;
                    }
                    break;
                }
                case 4: {
                    static const char* const helps[] = {"-h", "--help"};
                    c.arguments << QString::fromLatin1(helps[below(2)]);
                    help = true;
                    break;
                }
                case 5: {
                    static const char* const versions[] = {"-v", "--version"};
                    c.arguments << QString::fromLatin1(versions[below(2)]);
                    version = true;
                    break;
                }
                case 6:
                    c.arguments << QString::fromLatin1(unknown[below(std::size(unknown))]);
                    bad = true;
                    break;
                case 7:
                    // One argument that is no option is a record to open; a second is one too many.
                    c.arguments << QString::fromUtf8(stray[below(std::size(stray))]);
                    bad = bad || files > 0;
                    ++files;
                    break;
                case 8: {  // a toolkit option: one that takes no value, or one with its value or, last,
                           // without
                    static const char* const alone[] = {"-reverse", "--nograb", "-widgetcount",
                                                        "-testability"};
                    static const char* const valued[] = {"-platform", "--display",     "-style",
                                                         "-geometry", "-qwindowtitle", "--session"};
                    // A value is taken whatever it looks like, as the toolkit takes it.
                    static const char* const values[] = {"xcb", ":1", "fusion", "--help", "-v", "--computer"};
                    c.toolkit = true;
                    if (below(3) == 0) {
                        c.arguments << QString::fromLatin1(alone[below(std::size(alone))]);
                    } else if (below(6) == 0) {
                        c.arguments << QString::fromLatin1(valued[below(std::size(valued))]);
                        n = 1;
                        bad = true;
                    } else {
                        c.arguments << QString::fromLatin1(valued[below(std::size(valued))])
                                    << QString::fromLatin1(values[below(std::size(values))]);
                    }
                    break;
                }
                default:  // an option that needs a value, last, without one
                    if (below(3) == 0) {
                        c.arguments << QString::fromLatin1(below(2) == 0 ? "--computer" : "--level");
                        n = 1;
                        bad = true;
                    }
                    break;
            }
        }
        c.arguments.prepend(QStringLiteral("varnokel"));
        bad = bad || badOpponent || badLevel;
        c.outcome = bad ? Outcome::Fail : (help || version) ? Outcome::Print : Outcome::Play;
        return c;
    }

  private:
    std::mt19937 m_random;
};

}  // namespace

class CommandLineFuzzTest : public QObject {
    Q_OBJECT

  public:
    static constexpr long defaultRounds = 20000;
    CommandLineFuzzTest() { allowTimeForRounds(defaultRounds); }

  private slots:
    void randomLinesHaveTheirOneOutcome();
};

void CommandLineFuzzTest::randomLinesHaveTheirOneOutcome() {
    const std::uint32_t seed = seedFromEnvironment("command-line fuzzing", 2718);
    const long rounds = roundsFromEnvironment(defaultRounds);
    LineMaker maker(seed);
    long counts[3] = {0, 0, 0};
    long toolkit = 0;
    for (long round = 0; round < rounds; ++round) {
        const Case c = maker.line();
        // Parsed as before the toolkit, and as after it: a line with toolkit options in it then holds
        // options that nothing removed.
        for (const bool toolkitOptionsRemoved : {false, true}) {
            const CommandLine line = CommandLine::parse(c.arguments, toolkitOptionsRemoved);
            const QString where =
                QStringLiteral("seed %1, round %2, %3 the toolkit: [%4] gave \"%5\"")
                    .arg(seed)
                    .arg(round)
                    .arg(toolkitOptionsRemoved ? QStringLiteral("after") : QStringLiteral("before"),
                         c.arguments.join(QStringLiteral("] [")), line.text());
            const Outcome outcome = c.toolkit && toolkitOptionsRemoved ? Outcome::Fail : c.outcome;
            switch (outcome) {
                case Outcome::Fail:
                    QVERIFY2(line.action() == CommandLine::Action::Fail, qPrintable(where));
                    QCOMPARE(line.exitStatus(), 2);
                    QVERIFY2(!line.text().contains(QLatin1Char('\n')) &&
                                 line.text().endsWith(QLatin1String("--help)")),
                             qPrintable(where));
                    break;
                case Outcome::Print:
                    QVERIFY2(line.action() == CommandLine::Action::Print && !line.text().isEmpty(),
                             qPrintable(where));
                    QCOMPARE(line.exitStatus(), 0);
                    break;
                case Outcome::Play:
                    // With toolkit options, the line plays once the toolkit has removed them.
                    QVERIFY2(line.action() ==
                                 (c.toolkit ? CommandLine::Action::Undecided : CommandLine::Action::Play),
                             qPrintable(where));
                    QCOMPARE(line.exitStatus(), 0);
                    QVERIFY2(line.opponent() == c.opponent && line.level() == c.level, qPrintable(where));
                    break;
            }
        }
        ++counts[int(c.outcome)];
        toolkit += c.toolkit ? 1 : 0;
    }
    qInfo("%ld lines: %ld to play, %ld printing, %ld failing; %ld with toolkit options", rounds, counts[0],
          counts[1], counts[2], toolkit);
    QVERIFY(counts[0] > 0 && counts[1] > 0 && counts[2] > 0 && toolkit > 0);
}

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(CommandLineFuzzTest)
#include "tst_robustness_command_line_fuzz.moc"
