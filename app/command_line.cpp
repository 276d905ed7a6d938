// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The program's command line: the computer's side and strength for this run, help and version.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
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

// The options QApplication reads and removes (its own, its GUI base's and the X11 platform's); any other
// unknown option is an error even before the application object exists.
bool mayBeToolkitOption(const QString& name) {
    static const QStringList kNames{
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("testability"),
        QStringLiteral("display"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("qmljsdebugger"),
    };
    return kNames.contains(name);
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
        line.m_text = QStringLiteral("%1: %2 (see %1 --help)").arg(program, what);
        return line;
    };

    QCommandLineParser parser;
    // "-platform" is one option, as the toolkit reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "The nearest-neighbour spider game: two people at one window, or one person against the computer.\n"
        "The choices given here hold for this run only; the window's menu (right mouse button) changes\n"
        "them for the next games and remembers them."));
    const QCommandLineOption computer(QStringLiteral("computer"),
                                      QStringLiteral("The side the computer plays: red, yellow, or none for "
                                                     "two people."),
                                      QStringLiteral("side"));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("The computer's strength: easy, medium or hard."),
                                   QStringLiteral("level"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOptions({computer, level, help, version});

    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const auto notToolkit = std::find_if_not(unknown.begin(), unknown.end(), mayBeToolkitOption);
            if (!toolkitOptionsRemoved && notToolkit == unknown.end()) {
                line.m_action = Action::Undecided;
                return line;
            }
            return fail(QStringLiteral("unknown option %1")
                            .arg(quoted(notToolkit != unknown.end() ? *notToolkit : unknown.first())));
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
    if (!parser.positionalArguments().isEmpty()) {
        return fail(
            QStringLiteral("unexpected argument %1").arg(quoted(parser.positionalArguments().first())));
    }
    if (parser.isSet(computer)) {
        const QString value = parser.values(computer).constLast();
        line.m_opponent = opponentNamed(value);
        if (!line.m_opponent) {
            return fail(QStringLiteral("--computer takes red, yellow or none, not %1").arg(quoted(value)));
        }
    }
    if (parser.isSet(level)) {
        const QString value = parser.values(level).constLast();
        line.m_level = levelNamed(value);
        if (!line.m_level) {
            return fail(QStringLiteral("--level takes easy, medium or hard, not %1").arg(quoted(value)));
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
        line.m_text = QStringLiteral("Usage: %1 [options]\n").arg(program) + text;
        return line;
    }
    if (parser.isSet(version)) {
        line.m_action = Action::Print;
        line.m_text = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        return line;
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
