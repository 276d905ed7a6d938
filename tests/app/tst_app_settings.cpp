// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the stored choices: good, missing, bad and hostile settings files, and what is written back.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/play_settings.h"

using app::PlaySettings;
using play::Opponent;
using play::PlayOptions;

// Checks how the stored opponent and level are read from an INI file and written back to it. Each
// test function takes rows from its _data partner, and init() gives every row a new folder, so no
// file carries over. read() builds a PlaySettings on a row's bytes and compares choices, warnings
// and the untouched file; storeWritesNothingBroken() stores Hard and compares the resulting bytes.
// PlayOptions is declared as a metatype because QtTest passes column values through QVariant.
Q_DECLARE_METATYPE(play::PlayOptions)

namespace {

// A file that cannot be opened reads as empty, so a missing file compares equal to the empty bytes
// of the "no file" rows.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// N counts the literal's closing zero byte, which N - 1 leaves out: "ab" has N = 3 and gives 2
// bytes. Taking the array keeps zero bytes inside the text, where a plain pointer would end at the
// first.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// Returns void because QVERIFY and QCOMPARE leave with a bare return. A failure ends this function
// only: the test is marked failed, but its caller carries on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void read_data();
    void read();
    void storeWritesNothingBroken_data();
    void storeWritesNothingBroken();

  private:
    QString path() const { return m_dir->filePath(QStringLiteral("varnokel.conf")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAppSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAppSettings::read_data() {
    QTest::addColumn<QByteArray>("file");  // empty: no file
    QTest::addColumn<PlayOptions>("stored");
    QTest::addColumn<QStringList>("warnedAbout");  // the keys (or "file") of the warnings, in order

    const PlayOptions defaults{Opponent::Person, engine::Level::Medium};
    QTest::newRow("no file") << QByteArray() << defaults << QStringList{};
    QTest::newRow("both choices") << QByteArray("[General]\ncomputer=yellow\nlevel=hard\n")
                                  << PlayOptions{Opponent::ComputerYellow, engine::Level::Hard}
                                  << QStringList{};
    QTest::newRow("any case and blanks")
        << QByteArray("[General]\ncomputer = Red \nlevel=EASY\n")
        << PlayOptions{Opponent::ComputerRed, engine::Level::Easy} << QStringList{};
    QTest::newRow("one choice, the other missing")
        << QByteArray("[General]\nlevel=easy\n") << PlayOptions{Opponent::Person, engine::Level::Easy}
        << QStringList{};
    QTest::newRow("in another section") << QByteArray("[Other]\ncomputer=red\n") << defaults << QStringList{};
    QTest::newRow("names that are none") << QByteArray("[General]\ncomputer=blue\nlevel=expert\n") << defaults
                                         << QStringList{"computer", "level"};
    // The keys stand or fall alone: red is kept, while "3" names no level, so level falls back to
    // Medium and is the one key warned about.
    QTest::newRow("one good, one bad")
        << QByteArray("[General]\ncomputer=red\nlevel=3\n")
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << QStringList{"level"};
    QTest::newRow("empty values") << QByteArray("[General]\ncomputer=\nlevel=\"\"\n") << defaults
                                  << QStringList{"computer", "level"};
    // QSettings splits an unquoted value at commas, so this arrives as a list of two strings and
    // not as one name.
    QTest::newRow("a list") << QByteArray("[General]\ncomputer=red, yellow\n") << defaults
                            << QStringList{"computer"};
    // The doubled backslashes put the escapes in the file as text, for QSettings to decode. The
    // warnings are expected as computer, then level, although the file has them the other way
    // round.
    QTest::newRow("a serialized value")
        << QByteArray(
               "[General]\nlevel=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10QImage)\ncomputer=@ByteArray(red)\n")
        << PlayOptions{Opponent::Person, engine::Level::Medium} << QStringList{"computer", "level"};
    QTest::newRow("cut short") << QByteArray("[General]\ncomputer=yel") << defaults
                               << QStringList{"computer"};
    QTest::newRow("a huge value") << QByteArray("[General]\nlevel=") + QByteArray(1 << 20, 'h') + "\n"
                                  << defaults << QStringList{"level"};
    // The length is given because the data holds a zero byte, at which the constructor would
    // otherwise stop.
    QTest::newRow("binary garbage") << QByteArray(
                                           "[General]\ncomputer=yellow\n\x00\xff\xfe[[[\n=\n\x01level=hard",
                                           40)
                                    << PlayOptions{Opponent::ComputerYellow, engine::Level::Medium}
                                    << QStringList{};
}

// Whatever the file holds, the choices are read with the defaults in place of what is missing or bad, one
// line names each key ignored, and reading leaves the file as it was.
void TestAppSettings::read() {
    QFETCH(QByteArray, file);
    QFETCH(PlayOptions, stored);
    QFETCH(QStringList, warnedAbout);

    if (!file.isEmpty()) {
        writeAll(path(), file);
    }
    QStringList warnings;
    {
        // The object is gone before the file is compared, so a write made on its destruction would
        // show as well.
        const PlaySettings play(path(), [&](const QString& line) { warnings << line; });
        QVERIFY(play.stored() == stored);
    }
    // Comes first because a mismatch ends the test here, which keeps warnedAbout[i] below in
    // range.
    QCOMPARE(warnings.size(), warnedAbout.size());
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        QVERIFY(!warnings[i].contains(u'\n'));
        QVERIFY2(warnings[i].startsWith(QStringLiteral("varnokel: ")), qPrintable(warnings[i]));
        const QString named =
            warnedAbout[i] == "file" ? path() : QStringLiteral("\"%1\"").arg(warnedAbout[i]);
        QVERIFY2(warnings[i].contains(named), qPrintable(warnings[i]));
    }
    QCOMPARE(readAll(path()), file);
}

void TestAppSettings::storeWritesNothingBroken_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");  // the whole file after storing Hard

    QTest::newRow("no file") << QByteArray() << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("another key is kept") << QByteArray("[General]\ncomputer=red\nlevel=easy\nsound=on\n")
                                         << QByteArray("[General]\ncomputer=red\nlevel=hard\nsound=on\n");
    // Only the level is stored, yet computer=blue goes too; no default is written in its place.
    QTest::newRow("a bad choice is dropped")
        << QByteArray("[General]\ncomputer=blue\nlevel=expert\n") << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("a serialized value is dropped")
        << QByteArray("[General]\ncomputer=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10QImage)\n")
        << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("keys of garbage are dropped")
        << bytes("[General]\nlevel=easy\n\x01\x02=red\n\xff\xfe=yellow\nsound=on\n")
        << QByteArray("[General]\nlevel=hard\nsound=on\n");
    // The line \x01level=easy holds a key of another name, not level: it goes and a new level line
    // is written, while sound=on after it survives.
    QTest::newRow("binary garbage is dropped")
        << bytes("[General]\ncomputer=yellow\n\x00\xff\xfe[[[\n=\n\x01level=easy\nsound=on\n")
        << QByteArray("[General]\ncomputer=yellow\nlevel=hard\nsound=on\n");
    // The header lacks its closing bracket. The good choice computer=yellow is carried over, but
    // sound=on, which is neither opponent nor level, is lost with the old content.
    QTest::newRow("a file that cannot be read starts afresh, keeping what was good")
        << bytes("[General\ncomputer=yellow\nsound=on\n")
        << QByteArray("[General]\ncomputer=yellow\nlevel=hard\n");
}

// A choice stored after reading any file leaves a file that reads back clean, with the choice in it.
void TestAppSettings::storeWritesNothingBroken() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);

    if (!file.isEmpty()) {
        writeAll(path(), file);
    }
    {
        PlaySettings play(path(), nullptr);
        play.storeLevel(engine::Level::Hard);
        QCOMPARE(play.stored().level, engine::Level::Hard);
    }
    QCOMPARE(readAll(path()), written);
    QCOMPARE(QSettings(path(), QSettings::IniFormat).status(), QSettings::NoError);
    QStringList warnings;
    // A second read, now with a receiver for warnings, shows that no bad choice stayed in the
    // file, since one left behind would be warned about again.
    const PlaySettings again(path(), [&](const QString& line) { warnings << line; });
    QCOMPARE(warnings, QStringList{});
    QCOMPARE(again.stored().level, engine::Level::Hard);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
