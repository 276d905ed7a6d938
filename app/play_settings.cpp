// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The play choices remembered between runs in the per-user settings, read with care and written clean.
#include "app/play_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

namespace app {

using play::levelNamed;
using play::nameOf;
using play::opponentNamed;
namespace {

// One stored choice: its key, the names it takes (for the warning), and how its value is read into the
// choices and written from them: by its two functions, or, for a View option, as "true" or "false" into
// its member. A new choice is one more row here.
using Choices = PlaySettings::Choices;
struct Key {
    const char* name;
    const char* names;
    bool (*read)(QStringView text, Choices& choices);  // false: not one of the names
    QString (*write)(const Choices& choices);
    bool window::ViewOptions::*view;
};

template <typename Value>
bool assign(const std::optional<Value>& value, Value& to) {
    if (value) {
        to = *value;
    }
    return value.has_value();
}

std::optional<bool> booleanNamed(QStringView text) {
    const QStringView name = text.trimmed();
    if (name.compare(u"true", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (name.compare(u"false", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

constexpr Key viewKey(const char* name, bool window::ViewOptions::*member) {
    return {name, "true or false", nullptr, nullptr, member};
}

constexpr Key kKeys[] = {
    {PlaySettings::kComputerKey, "none, red or yellow",
     [](QStringView text, Choices& choices) { return assign(opponentNamed(text), choices.play.opponent); },
     [](const Choices& choices) { return nameOf(choices.play.opponent); }, nullptr},
    {PlaySettings::kLevelKey, "easy, medium or hard",
     [](QStringView text, Choices& choices) { return assign(levelNamed(text), choices.play.level); },
     [](const Choices& choices) { return nameOf(choices.play.level); }, nullptr},
    viewKey(PlaySettings::kAnimateKey, &window::ViewOptions::animateTurns),
    viewKey(PlaySettings::kMarksKey, &window::ViewOptions::markLastMove),
    viewKey(PlaySettings::kScoresKey, &window::ViewOptions::showScores),
    viewKey(PlaySettings::kMenuBarKey, &window::ViewOptions::showMenuBar),
    viewKey(PlaySettings::kMoveListKey, &window::ViewOptions::showMoveList),
    viewKey(PlaySettings::kBestPlayKey, &window::ViewOptions::showBestPlay),
};

bool readKey(const Key& key, QStringView text, Choices& choices) {
    return key.view != nullptr ? assign(booleanNamed(text), choices.view.*key.view) : key.read(text, choices);
}

QString writeKey(const Key& key, const Choices& choices) {
    if (key.view != nullptr) {
        return choices.view.*key.view ? QStringLiteral("true") : QStringLiteral("false");
    }
    return key.write(choices);
}

bool isViewKey(const Key& key) {
    return key.view != nullptr;
}

// What a file holds under one of the game's keys: nothing, a value (its last one), or a line the read limit
// cut, whose value is not all there.
struct Found {
    std::optional<QByteArray> value;
    bool cut = false;

    bool present() const { return value || cut; }
};

// The start of a settings file, as far as the read limit, or why it cannot be read.
struct Contents {
    bool exists = false;
    QString unreadable;  // empty: read
    QByteArray bytes;
    bool cut = false;  // the file goes on beyond the limit
};

Contents readStart(const QString& fileName) {
    Contents contents;
    const QFileInfo info(fileName);
    contents.exists = info.exists();
    if (!contents.exists) {
        return contents;
    }
    // A folder, a pipe or a device is no settings file; opening a pipe would wait for a writer.
    if (!info.isFile()) {
        contents.unreadable = QStringLiteral("it is not a file");
        return contents;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.unreadable = file.errorString();
        return contents;
    }
    // One byte beyond the limit tells a file that goes on; a small file needs no more room than its size.
    contents.bytes = file.read(std::min(file.size(), PlaySettings::kReadLimit) + 1);
    if (file.error() != QFileDevice::NoError) {
        contents.unreadable = file.errorString();
        contents.bytes.clear();
        return contents;
    }
    contents.cut = contents.bytes.size() > PlaySettings::kReadLimit;
    if (contents.cut) {
        contents.bytes.truncate(PlaySettings::kReadLimit);
    }
    return contents;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) {
        text.chop(1);
    }
    return text;
}

// The game's keys in the file's [General] section (or before any section, which an INI file counts in
// it), each with its last value. Lines end at LF, CR or both; a key stands before the first '='. Everything
// else (other sections and keys, comments, lines of garbage) is passed over.
std::array<Found, std::size(kKeys)> findKeys(const Contents& contents) {
    std::array<Found, std::size(kKeys)> found;
    QByteArrayView rest(contents.bytes);
    if (rest.startsWith("\xef\xbb\xbf")) {
        rest = rest.sliced(3);  // a byte order mark
    }
    bool general = true;
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') {
            ++end;
        }
        const QByteArrayView line = trimmed(rest.first(end));
        // The last line of a cut file has no end: it was cut by the limit.
        const bool cut = contents.cut && end == rest.size();
        rest = rest.sliced(end == rest.size() ? end : end + 1);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            general = line.sliced(1, (close < 0 ? line.size() : close) - 1) == "General";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!general || equals < 0) {
            continue;
        }
        const QByteArrayView key = trimmed(line.first(equals));
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            if (key == kKeys[i].name) {
                found[i] =
                    cut ? Found{std::nullopt, true} : Found{line.sliced(equals + 1).toByteArray(), false};
            }
        }
    }
    return found;
}

// Reads a found value into `options` by `key`; false when it is not one of its names. A value is a name in
// UTF-8, possibly in double quotes; anything else (a list, escapes, a serialized value) is none.
bool readValue(const Key& key, const Found& found, Choices& choices) {
    if (!found.value) {
        return false;
    }
    QByteArrayView value = trimmed(*found.value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.sliced(1, value.size() - 2);
    }
    return readKey(key, QString::fromUtf8(value), choices);
}

QString defaultFileName() {
    // Where QSettings keeps an application's settings on this system, so that they stay where they were.
    const QString organization = QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           (organization.isEmpty() ? QStringLiteral("Unknown Organization") : organization) + u'/' +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

}  // namespace

PlaySettings::PlaySettings(Warning warn) : PlaySettings(defaultFileName(), std::move(warn)) {}

PlaySettings::~PlaySettings() {
    if (m_remover.joinable()) {
        m_remover.join();
    }
}

PlaySettings::PlaySettings(const QString& fileName, Warning warn)
    : m_fileName(fileName), m_warn(std::move(warn)) {
    static_assert(std::size(kKeys) == kKeyCount);
    const Contents contents = readStart(m_fileName);
    if (!contents.unreadable.isEmpty()) {
        m_leftAlone = true;
        say(QStringLiteral("varnokel: cannot read the settings file %1 (%2); playing with the defaults, and "
                           "the choices of this run are not stored: the file is left as it is")
                .arg(m_fileName, contents.unreadable));
        return;
    }
    if (contents.cut) {
        say(QStringLiteral("varnokel: the settings file %1 is larger than any of the game's; only its first "
                           "%2 KiB are read, and the next choice stored replaces it with the game's choices")
                .arg(m_fileName)
                .arg(kReadLimit / 1024));
    }
    const std::array<Found, std::size(kKeys)> found = findKeys(contents);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (found[i].present() && !readValue(kKeys[i], found[i], m_stored)) {
            say(QStringLiteral("varnokel: ignoring the stored setting \"%1\": it is not %2; using %3")
                    .arg(QLatin1String(kKeys[i].name), QLatin1String(kKeys[i].names),
                         writeKey(kKeys[i], m_stored)));
        }
    }
}

void PlaySettings::storeOpponent(Opponent opponent) {
    m_stored.play.opponent = opponent;
    store(kComputerKey);
}

void PlaySettings::storeLevel(engine::Level level) {
    m_stored.play.level = level;
    store(kLevelKey);
}

void PlaySettings::storeView(const window::ViewOptions& view) {
    if (view == m_stored.view) {
        return;
    }
    m_stored.view = view;
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (isViewKey(kKeys[i])) {
            m_storedHere.set(i);
        }
    }
    if (!m_leftAlone) {
        write();
    }
}

void PlaySettings::store(const char* key) {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (qstrcmp(kKeys[i].name, key) == 0) {
            m_storedHere.set(i);
        }
    }
    if (!m_leftAlone) {
        write();
    }
}

void PlaySettings::write() {
    const auto failed = [this](const QString& why) {
        if (!m_writeFailed) {
            m_writeFailed = true;
            say(QStringLiteral("varnokel: cannot write the settings file %1 (%2); the choice holds for this "
                               "run only")
                    .arg(m_fileName, why));
        }
    };
    // What the file holds now, read again as at the start (and as cheaply), without a word.
    const Contents contents = readStart(m_fileName);
    if (!contents.unreadable.isEmpty()) {
        failed(contents.unreadable);
        return;
    }
    const std::array<Found, std::size(kKeys)> found = findKeys(contents);
    QByteArray text = "[General]\n";
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        Choices inFile;
        const Choices* value = m_storedHere.test(i)                    ? &m_stored
                               : readValue(kKeys[i], found[i], inFile) ? &inFile
                                                                       : nullptr;
        if (value != nullptr) {
            text += QByteArray(kKeys[i].name) + '=' + writeKey(kKeys[i], *value).toUtf8() + '\n';
        }
    }
    if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath())) {
        failed(QStringLiteral("its folder cannot be made"));
        return;
    }
    // A file beyond the read limit is not the game's, and freeing its blocks takes the file system time in
    // proportion to its size (60 ms for 100 MB): it is moved aside first, at no cost, so that putting the new
    // file in its place frees nothing, and removed afterwards away from the window's thread.
    const QByteArray name = QFile::encodeName(m_fileName);
    const QByteArray aside = name + ".replaced";
    const bool movedAside = contents.cut && std::rename(name.constData(), aside.constData()) == 0;
    QSaveFile file(m_fileName);
    // Where no new file can be made beside it (a folder the user may not write), the file itself is
    // rewritten, as QSettings does.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        failed(file.errorString());
        if (movedAside) {
            std::rename(aside.constData(), name.constData());
        }
        return;
    }
    if (movedAside) {
        if (m_remover.joinable()) {
            m_remover.join();
        }
        try {
            m_remover = std::thread([aside] { std::remove(aside.constData()); });
        } catch (const std::system_error&) {
            std::remove(aside.constData());  // no thread to be had: the window waits this once
        }
    }
}

void PlaySettings::say(const QString& line) const {
    if (m_warn) {
        m_warn(line);
    }
}

}  // namespace app
