// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The program's command line: the computer's side and strength for this run, help and version.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace app {

using play::levelNamed;
using play::nameOf;
using play::opponentNamed;
namespace {

QString programName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("varnokel") : name;
}

// A value the user typed, shown in a message: on one line and of a readable length.
QString quoted(const QString& value) {
    QString shown = value.left(40);
    for (QChar& c : shown) {
        if (!c.isPrint()) {
            c = u'?';
        }
    }
    return QStringLiteral("\"%1\"%2").arg(shown, value.size() > 40 ? QStringLiteral("...") : QString());
}

// The options the toolkit reads from the command line and removes from it (Qt 6's QGuiApplication and
// QApplication, and its X11 platform), with whether each takes a value: the next argument, and for some also
// one joined by '=' ("-style=fusion"). One dash or two name the same option. The toolkit itself takes a
// missing last value in silence for some of them and leaves the option in place for others; here a
// missing value is an error for every one.
struct ToolkitOption {
    const char* name;
    bool takesValue;
    bool joinedValue;
};

constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"testability", false, false},
    {"qmljsdebugger", true, true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    // The X11 platform's own; -geometry, -title and -icon stand for the -qwindow options there.
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The toolkit option that `argument` spells ("-display", "--display", "-style=fusion"), if any, and the
// value joined to it.
struct ToolkitArgument {
    const ToolkitOption* option = nullptr;
    std::optional<QString> joined;
};

ToolkitArgument toolkitArgument(const QString& argument) {
    if (!argument.startsWith(u'-')) {
        return {};
    }
    const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const ToolkitOption& option : kToolkitOptions) {
        const QLatin1String known(option.name);
        if (name == known) {
            return {&option, std::nullopt};
        }
        if (option.joinedValue && name.startsWith(known) && name.size() > known.size() &&
            name[known.size()] == u'=') {
            return {&option, name.mid(known.size() + 1).toString()};
        }
    }
    return {};
}

}  // namespace

QStringList CommandLine::argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

CommandLine CommandLine::parse(const QStringList& arguments, bool toolkitOptionsRemoved) {
    CommandLine line;
    const QString program = programName();
    const auto fail = [&line, &program](const QString& what) {
        line.m_action = Action::Fail;
        line.m_text = QCoreApplication::translate("CommandLine", "%1: %2 (see %1 --help)").arg(program, what);
        return line;
    };

    QCommandLineParser parser;
    // "-platform" is one option, as the toolkit reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "The nearest-neighbour spider game: two people at one window, or one person against the computer.\n"
        "The choices given here hold for this run only; the Play menu changes them for the next games\n"
        "and remembers them. A file named opens the game record it holds."));
    const QCommandLineOption computer(
        QStringLiteral("computer"),
        //: red, yellow and none stay as they are: the option takes them.
        QCoreApplication::translate("CommandLine",
                                    "The side the computer plays: red, yellow, or none for "
                                    "two people."),
        //: The value of --computer, as the help shows it: --computer <side>.
        QCoreApplication::translate("CommandLine", "side"));
    const QCommandLineOption level(
        QStringLiteral("level"),
        //: easy, medium and hard stay as they are: the option takes them.
        QCoreApplication::translate("CommandLine", "The computer's strength: easy, medium or hard."),
        //: The value of --level, as the help shows it: --level <level>.
        QCoreApplication::translate("CommandLine", "level"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        QStringList{QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOptions({computer, level, help, version});
    parser.addPositionalArgument(
        //: The argument's name in the help's list of arguments.
        QCoreApplication::translate("CommandLine", "file"),
        QCoreApplication::translate("CommandLine",
                                    "A game record to open, as the Game menu's Save Game writes."),
        //: The argument as the help's usage line shows it.
        QCoreApplication::translate("CommandLine", "[file]"));

    // The toolkit's options and their values are set aside; the rest is the game's to judge.
    QStringList own{arguments.value(0, program)};
    bool toolkitOptions = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const ToolkitArgument toolkit =
            toolkitOptionsRemoved ? ToolkitArgument{} : toolkitArgument(arguments[i]);
        if (toolkit.option == nullptr) {
            own << arguments[i];
            continue;
        }
        toolkitOptions = true;
        if (!toolkit.option->takesValue) {
            continue;
        }
        if (!toolkit.joined && i + 1 == arguments.size()) {
            return fail(
                QCoreApplication::translate("CommandLine", "missing value after '%1'").arg(arguments[i]));
        }
        line.m_toolkitValues.append(
            {QString::fromLatin1(toolkit.option->name), toolkit.joined ? *toolkit.joined : arguments[++i]});
    }

    if (!parser.parse(own)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return fail(
                QCoreApplication::translate("CommandLine", "unknown option %1").arg(quoted(unknown.first())));
        }
        QString error = parser.errorText();
        if (!error.isEmpty()) {
            error[0] = error[0].toLower();
        }
        if (error.endsWith(u'.')) {
            error.chop(1);
        }
        return fail(error);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return fail(
            QCoreApplication::translate("CommandLine", "unexpected argument %1").arg(quoted(files.at(1))));
    }
    if (!files.isEmpty()) {
        line.m_recordPath = files.first();
    }
    if (parser.isSet(computer)) {
        const QString value = parser.values(computer).constLast();
        line.m_opponent = opponentNamed(value);
        if (!line.m_opponent) {
            //: red, yellow and none stay as they are: the option takes them.
            return fail(
                QCoreApplication::translate("CommandLine", "--computer takes red, yellow or none, not %1")
                    .arg(quoted(value)));
        }
    }
    if (parser.isSet(level)) {
        const QString value = parser.values(level).constLast();
        line.m_level = levelNamed(value);
        if (!line.m_level) {
            //: easy, medium and hard stay as they are: the option takes them.
            return fail(
                QCoreApplication::translate("CommandLine", "--level takes easy, medium or hard, not %1")
                    .arg(quoted(value)));
        }
    }
    // A wrong value is an error even beside --help or --version, so that any command line that runs is
    // one the game would play with.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The parser's own usage line names the program from the application object, which need not
        // exist yet.
        text = text.mid(text.indexOf(u'\n') + 1);
        line.m_action = Action::Print;
        line.m_text =  //: The help's first line; "[file]" as given for the argument above.
            QCoreApplication::translate("CommandLine", "Usage: %1 [options] [file]\n").arg(program) + text;
        return line;
    }
    if (parser.isSet(version)) {
        line.m_action = Action::Print;
        line.m_text = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        return line;
    }
    if (toolkitOptions) {
        line.m_action = Action::Undecided;
    }
    return line;
}

PlayOptions CommandLine::appliedTo(PlayOptions options) const {
    if (m_opponent) {
        options.opponent = *m_opponent;
    }
    if (m_level) {
        options.level = *m_level;
    }
    return options;
}

QString CommandLine::toolkitValue(QStringView name) const {
    for (auto given = m_toolkitValues.crbegin(); given != m_toolkitValues.crend(); ++given) {
        if (given->first == name) {
            return given->second;
        }
    }
    return {};
}

int CommandLine::report() const {
    switch (m_action) {
        case Action::Print:
            std::fputs(m_text.toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
            break;
        case Action::Fail:
            std::fprintf(stderr, "%s\n", m_text.toLocal8Bit().constData());
            break;
        case Action::Play:
        case Action::Undecided:
            break;
    }
    return exitStatus();
}

}  // namespace app
