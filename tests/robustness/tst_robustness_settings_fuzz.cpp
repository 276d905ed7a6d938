// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Settings-file fuzzing: hostile, damaged and truncated files of play choices (values that are no names,
// serialized values, keys of garbage, control characters, bytes that are no text, files cut anywhere) are
// read, and then one choice or both are stored. Reading must give each choice either what a clean line said
// or the default with one warning line naming the key, and after a store the file must read back exactly
// the choices in force, with no warning: nothing broken is written back.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "app/play_settings.h"
#include "play/play_options.h"
#include "random_seed.h"

using app::PlaySettings;
using play::Opponent;
using play::PlayOptions;

namespace {

class FileMaker {
  public:
    explicit FileMaker(std::uint32_t seed) : m_random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    /// One line of a settings file; valid says what a clean line of it stands for, if anything.
    QByteArray line() {
        static const char* const keys[] = {
            "computer",         "level",    "Computer",    "LEVEL",        " computer", "computer ",
            "General/computer", "level\\x", "computer%01", "comp\x01uter", ""};
        static const char* const values[] = {"red",
                                             "yellow",
                                             "none",
                                             "easy",
                                             "medium",
                                             "hard",
                                             " Red ",
                                             "HARD",
                                             "",
                                             "blue",
                                             "red\x02",
                                             "\"red\"",
                                             "red, yellow",
                                             "0",
                                             "-1",
                                             "2147483648",
                                             "@Invalid()",
                                             "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQString)",
                                             "@ByteArray(red)",
                                             "@Rect(1 2 3 4)",
                                             "@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\xff\\xff\\xff\\xff)",
                                             "\xff\xfe\xfd",
                                             "r\\x00ed",
                                             "\\",
                                             "easy\\"};
        switch (below(12)) {
            case 0:
                return "[General]";
            case 1:
                return QByteArray("[") + values[below(std::size(values))] + "]";
            case 2: {  // bytes of anything
                QByteArray bytes;
                for (int n = below(40); n > 0; --n) {
                    bytes.append(char(below(256)));
                }
                return bytes;
            }
            case 3:  // a very long line
                return QByteArray(keys[below(2)]) + "=" + QByteArray(2000 + below(20000), 'x');
            case 4:
                return QByteArray("; a comment ") + values[below(std::size(values))];
            default:
                return QByteArray(keys[below(std::size(keys))]) + (below(8) == 0 ? " = " : "=") +
                       values[below(std::size(values))];
        }
    }

    QByteArray file() {
        QByteArray text = below(6) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
        const char* const ends[] = {"\n", "\r\n", "\r"};
        for (int n = below(12); n > 0; --n) {
            text += line() + ends[below(std::size(ends))];
        }
        if (below(4) == 0 && !text.isEmpty()) {
            text.truncate(below(int(text.size())));  // cut anywhere
        }
        return text;
    }

    Opponent opponent() { return Opponent(below(3)); }
    engine::Level level() { return engine::Level(below(3)); }

  private:
    std::mt19937 m_random;
};

// What a reading gave: the choices and the warning lines.
struct Reading {
    PlayOptions options;
    QStringList warnings;
};

Reading readFile(const QString& path) {
    Reading reading;
    PlaySettings settings(path, [&reading](const QString& line) { reading.warnings.append(line); });
    reading.options = settings.stored();
    return reading;
}

// Empty, or what is wrong with the warnings of one reading.
QString badWarnings(const Reading& reading) {
    for (const QString& line : reading.warnings) {
        if (line.isEmpty() || line.contains(QLatin1Char('\n')) ||
            !line.startsWith(QLatin1String("varnokel: "))) {
            return QStringLiteral("a warning that is not one line: \"%1\"").arg(line);
        }
    }
    return {};
}

}  // namespace

class SettingsFuzzTest : public QObject {
    Q_OBJECT

  public:
    static constexpr long defaultRounds = 1000;
    SettingsFuzzTest() { allowTimeForRounds(defaultRounds); }

  private slots:
    void hostileFilesReadAndStoreClean();
};

void SettingsFuzzTest::hostileFilesReadAndStoreClean() {
    const std::uint32_t seed = seedFromEnvironment("settings-file fuzzing", 4711);
    const long rounds = roundsFromEnvironment(defaultRounds);
    FileMaker maker(seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    long warned = 0;
    long read = 0;
    for (long round = 0; round < rounds; ++round) {
        const QString path = dir.filePath(QStringLiteral("varnokel-%1.conf").arg(round));
        const QByteArray contents = maker.file();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const auto where = [&](const QString& what) {
            return qPrintable(
                QStringLiteral("seed %1, round %2: %3\nfile: %4")
                    .arg(seed)
                    .arg(round)
                    .arg(what, QString::fromLatin1(contents.left(400).toPercentEncoding(" =[]\n"))));
        };

        const Reading first = readFile(path);
        QVERIFY2(badWarnings(first).isEmpty(), where(badWarnings(first)));
        // A choice that is not the default came from the file, so a warning must not also name its key;
        // a key named by a warning is the default.
        for (const QString& line : first.warnings) {
            if (line.contains(QLatin1String("\"computer\""))) {
                QVERIFY2(first.options.opponent == PlayOptions{}.opponent, where(line));
            }
            if (line.contains(QLatin1String("\"level\""))) {
                QVERIFY2(first.options.level == PlayOptions{}.level, where(line));
            }
        }
        warned += first.warnings.isEmpty() ? 0 : 1;
        read += first.options == PlayOptions{} ? 0 : 1;
        // The same file read again gives the same: reading changes nothing.
        const Reading again = readFile(path);
        QVERIFY2(again.options == first.options, where(QStringLiteral("a second reading differs")));

        // One choice stored, or both: the file then reads back as the choices in force, without a warning.
        PlayOptions expected = first.options;
        {
            PlaySettings settings(path, {});
            const int what = maker.below(3);
            if (what != 1) {
                expected.opponent = maker.opponent();
                settings.storeOpponent(expected.opponent);
            }
            if (what != 0) {
                expected.level = maker.level();
                settings.storeLevel(expected.level);
            }
        }
        const Reading stored = readFile(path);
        QVERIFY2(stored.warnings.isEmpty(),
                 where(QStringLiteral("after a store: ") + stored.warnings.join(u'|')));
        QVERIFY2(stored.options == expected,
                 where(QStringLiteral("after a store it reads %1/%2, not %3/%4")
                           .arg(play::nameOf(stored.options.opponent), play::nameOf(stored.options.level),
                                play::nameOf(expected.opponent), play::nameOf(expected.level))));
        QFile::remove(path);
    }
    qInfo("%ld files: %ld with a warning, %ld with a choice read from them", rounds, warned, read);
    // The files must exercise both ways: some choices read, some values ignored.
    QVERIFY(warned > 0 && read > 0);
}

QTEST_GUILESS_MAIN(SettingsFuzzTest)
#include "tst_robustness_settings_fuzz.moc"
