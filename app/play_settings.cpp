// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The play choices remembered between runs in the per-user settings, read with care and written clean.
#include "app/play_settings.h"

#include <QSettings>
#include <QVariant>
#include <utility>

namespace app {

using play::levelNamed;
using play::nameOf;
using play::opponentNamed;
namespace {

// The name stored under `key`: none when the key is missing or holds anything but one piece of text (a
// list, a serialized value of another kind), which `ignored` then tells apart.
std::optional<QString> storedText(const QSettings& settings, const char* key, bool& ignored) {
    const QString name = QString::fromLatin1(key);
    ignored = false;
    if (!settings.contains(name)) {
        return std::nullopt;
    }
    const QVariant value = settings.value(name);
    if (value.metaType().id() != QMetaType::QString) {
        ignored = true;
        return std::nullopt;
    }
    return value.toString();
}

// Reads one key into `value` by `parse`; true when the key holds something that is ignored.
template <typename Value, typename Parse>
bool readKey(const QSettings& settings, const char* key, Parse parse, Value& value) {
    bool ignored = false;
    const std::optional<QString> text = storedText(settings, key, ignored);
    if (!text) {
        return ignored;
    }
    if (const std::optional<Value> parsed = parse(*text)) {
        value = *parsed;
        return false;
    }
    return true;
}

// A key that reads back as it is written: a name of printable characters in non-empty parts, holding text.
bool isSound(const QSettings& settings, const QString& key) {
    for (const QStringView part : QStringView(key).split(u'/')) {
        if (part.isEmpty()) {
            return false;
        }
        for (const QChar c : part) {
            if (!c.isPrint() || c == QChar::ReplacementCharacter) {
                return false;
            }
        }
    }
    const int type = settings.value(key).metaType().id();
    return type == QMetaType::QString || type == QMetaType::QStringList;
}

// While it lives, the toolkit's own messages are dropped: decoding a damaged serialized value makes Qt
// print its own warning, and the one line that names the key says it better.
class QuietToolkit {
  public:
    QuietToolkit()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietToolkit() { qInstallMessageHandler(m_previous); }
    QuietToolkit(const QuietToolkit&) = delete;
    QuietToolkit& operator=(const QuietToolkit&) = delete;

  private:
    QtMessageHandler m_previous;
};

}  // namespace

PlaySettings::PlaySettings(Warning warn)
    : PlaySettings([] { return std::make_unique<QSettings>(); }, std::move(warn)) {}

PlaySettings::PlaySettings(const QString& fileName, Warning warn)
    : PlaySettings([&fileName] { return std::make_unique<QSettings>(fileName, QSettings::IniFormat); },
                   std::move(warn)) {}

PlaySettings::~PlaySettings() = default;

QString PlaySettings::fileName() const {
    return m_settings->fileName();
}

PlaySettings::PlaySettings(const std::function<std::unique_ptr<QSettings>()>& open, Warning warn)
    : m_warn(std::move(warn)) {
    // The file is read, and its serialized values decoded, as it is opened.
    const QuietToolkit quiet;
    m_settings = open();
    const auto say = [this](const QString& line) {
        if (m_warn) {
            m_warn(line);
        }
    };
    if (m_settings->status() == QSettings::FormatError) {
        m_unreadable = true;
        say(QStringLiteral("varnokel: the settings file %1 cannot be read as a whole; what cannot be read "
                           "is ignored and will be replaced")
                .arg(m_settings->fileName()));
    }
    const auto found = [this](const char* key, bool ignored) {
        return ignored                                          ? Found::Ignored
               : m_settings->contains(QString::fromLatin1(key)) ? Found::Name
                                                                : Found::Nothing;
    };
    m_computer = found(kComputerKey, readKey(*m_settings, kComputerKey, opponentNamed, m_stored.opponent));
    if (m_computer == Found::Ignored) {
        say(QStringLiteral("varnokel: ignoring the stored setting \"%1\": it is not none, red or yellow; "
                           "using %2")
                .arg(QLatin1String(kComputerKey), nameOf(m_stored.opponent)));
    }
    m_level = found(kLevelKey, readKey(*m_settings, kLevelKey, levelNamed, m_stored.level));
    if (m_level == Found::Ignored) {
        say(QStringLiteral("varnokel: ignoring the stored setting \"%1\": it is not easy, medium or hard; "
                           "using %2")
                .arg(QLatin1String(kLevelKey), nameOf(m_stored.level)));
    }
}

void PlaySettings::storeOpponent(Opponent opponent) {
    m_stored.opponent = opponent;
    m_computer = Found::Name;
    write(kComputerKey, nameOf(opponent));
}

void PlaySettings::storeLevel(engine::Level level) {
    m_stored.level = level;
    m_level = Found::Name;
    write(kLevelKey, nameOf(level));
}

void PlaySettings::prepareToWrite() {
    if (m_written) {
        return;
    }
    m_written = true;
    const QuietToolkit quiet;
    if (m_unreadable) {
        // What could be read of a damaged file would be written back mangled: start afresh with the
        // choices that were read well.
        const Found computer = m_computer;
        const Found level = m_level;
        m_settings->clear();
        if (computer == Found::Name) {
            m_settings->setValue(QLatin1String(kComputerKey), nameOf(m_stored.opponent));
        }
        if (level == Found::Name) {
            m_settings->setValue(QLatin1String(kLevelKey), nameOf(m_stored.level));
        }
        return;
    }
    if (m_computer == Found::Ignored) {
        m_settings->remove(QLatin1String(kComputerKey));
    }
    if (m_level == Found::Ignored) {
        m_settings->remove(QLatin1String(kLevelKey));
    }
    // Keys of other versions stay; what garbage made of the file goes. An empty key cannot be removed by
    // itself (its removal clears the whole group), so the sound keys are written afresh instead.
    QList<std::pair<QString, QVariant>> sound;
    bool unsound = false;
    for (const QString& key : m_settings->allKeys()) {
        if (isSound(*m_settings, key)) {
            sound.append({key, m_settings->value(key)});
        } else {
            unsound = true;
        }
    }
    if (unsound) {
        m_settings->clear();
        for (const auto& [key, value] : sound) {
            m_settings->setValue(key, value);
        }
    }
}

void PlaySettings::write(const char* key, const QString& value) {
    prepareToWrite();
    m_settings->setValue(QLatin1String(key), value);
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError && !m_writeFailed && m_warn) {
        m_writeFailed = true;
        m_warn(
            QStringLiteral("varnokel: cannot write the settings file %1; the choice holds for this run only")
                .arg(m_settings->fileName()));
    }
}

}  // namespace app
