// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the stored choices: good, missing, bad, hostile, huge and unreadable settings files, and what is
// written back.
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/play_settings.h"
#include "ordinary_user.h"

using app::PlaySettings;
using play::Opponent;
using play::PlayOptions;

Q_DECLARE_METATYPE(play::PlayOptions)

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// `count` keys of other programs, each with a value of `length` characters: a file grown huge.
QByteArray otherKeys(int count, int length) {
    QByteArray keys;
    keys.reserve(qsizetype(count) * (length + 12));
    const QByteArray value(length, 'v');
    for (int i = 0; i < count; ++i) {
        keys += "key" + QByteArray::number(i) + '=' + value + '\n';
    }
    return keys;
}

// A file of the read limit's size up to the line `last`, which then runs on beyond it.
QByteArray cutAt(const QByteArray& last) {
    QByteArray file = "[General]\n";
    const qsizetype filler = PlaySettings::kReadLimit - file.size() - 20;
    file += "other=" + QByteArray(filler - 7, 'x') + '\n';
    return file + last + QByteArray(1000, 'x') + '\n';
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
    void storeKeepsWhatAnotherRunStored();
    void unreadableFileIsLeftAlone_data();
    void unreadableFileIsLeftAlone();
    void defaultFileIsWhereQSettingsKeepsIt();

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
    QTest::newRow("one good, one bad")
        << QByteArray("[General]\ncomputer=red\nlevel=3\n")
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << QStringList{"level"};
    QTest::newRow("empty values") << QByteArray("[General]\ncomputer=\nlevel=\"\"\n") << defaults
                                  << QStringList{"computer", "level"};
    QTest::newRow("a list") << QByteArray("[General]\ncomputer=red, yellow\n") << defaults
                            << QStringList{"computer"};
    QTest::newRow("a serialized value")
        << QByteArray(
               "[General]\nlevel=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10QImage)\ncomputer=@ByteArray(red)\n")
        << PlayOptions{Opponent::Person, engine::Level::Medium} << QStringList{"computer", "level"};
    QTest::newRow("cut short") << QByteArray("[General]\ncomputer=yel") << defaults
                               << QStringList{"computer"};
    QTest::newRow("a name in quotes")
        << QByteArray("[General]\ncomputer=\"red\"\n")
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << QStringList{};
    QTest::newRow("a long value") << QByteArray("[General]\nlevel=") + QByteArray(60000, 'h') + "\n"
                                  << defaults << QStringList{"level"};
    // Beyond the read limit nothing is read, neither a good choice nor a bad one.
    QTest::newRow("a huge value") << QByteArray("[General]\nlevel=") + QByteArray(1 << 20, 'h') + "\n"
                                  << defaults << QStringList{"file", "level"};
    QTest::newRow("a huge file, a choice first")
        << "[General]\ncomputer=red\n" + otherKeys(10000, 1000) + "level=hard\n"
        << PlayOptions{Opponent::ComputerRed, engine::Level::Medium} << QStringList{"file"};
    QTest::newRow("a bad value beyond the read limit")
        << "[General]\n" + otherKeys(100, 1000) + "computer=blue\n"
        << defaults << QStringList{"file"};
    QTest::newRow("a choice cut by the read limit")
        << cutAt("computer=yellow") << defaults << QStringList{"file", "computer"};
    QTest::newRow("another key cut by the read limit") << cutAt("other=") + "level=hard\n"
                                                       << defaults << QStringList{"file"};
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
        const PlaySettings play(path(), [&](const QString& line) { warnings << line; });
        QVERIFY(play.stored() == stored);
    }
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
    QTest::newRow("another key is dropped") << QByteArray("[General]\ncomputer=red\nlevel=easy\nsound=on\n")
                                            << QByteArray("[General]\ncomputer=red\nlevel=hard\n");
    QTest::newRow("another section is dropped")
        << QByteArray("[Window]\nsize=1\n[General]\ncomputer=red\n[Other]\nlevel=easy\n")
        << QByteArray("[General]\ncomputer=red\nlevel=hard\n");
    QTest::newRow("a name is written as the game writes it")
        << QByteArray("[General]\ncomputer = \" Yellow\"\r\n")
        << QByteArray("[General]\ncomputer=yellow\nlevel=hard\n");
    QTest::newRow("a bad choice is dropped")
        << QByteArray("[General]\ncomputer=blue\nlevel=expert\n") << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("a serialized value is dropped")
        << QByteArray("[General]\ncomputer=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10QImage)\n")
        << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("keys of garbage are dropped")
        << bytes("[General]\nlevel=easy\n\x01\x02=red\n\xff\xfe=yellow\nsound=on\n")
        << QByteArray("[General]\nlevel=hard\n");
    QTest::newRow("binary garbage is dropped")
        << bytes("[General]\ncomputer=yellow\n\x00\xff\xfe[[[\n=\n\x01level=easy\nsound=on\n")
        << QByteArray("[General]\ncomputer=yellow\nlevel=hard\n");
    QTest::newRow("a broken section starts afresh, keeping what was good")
        << bytes("[General\ncomputer=yellow\nsound=on\n")
        << QByteArray("[General]\ncomputer=yellow\nlevel=hard\n");
    // The whole of a huge file goes: the game's keys alone come back, a few dozen bytes.
    QTest::newRow("a huge file is replaced by the choices")
        << "[General]\ncomputer=red\n" + otherKeys(10000, 1000)
        << QByteArray("[General]\ncomputer=red\nlevel=hard\n");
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
    // Nothing else is left beside it: no file put aside, no file half written.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("varnokel.conf")});
    QCOMPARE(QSettings(path(), QSettings::IniFormat).status(), QSettings::NoError);
    QStringList warnings;
    const PlaySettings again(path(), [&](const QString& line) { warnings << line; });
    QCOMPARE(warnings, QStringList{});
    QCOMPARE(again.stored().level, engine::Level::Hard);
}

// Two runs of the game at once: a store of one keeps the choice the other stored since it started.
void TestAppSettings::storeKeepsWhatAnotherRunStored() {
    writeAll(path(), "[General]\ncomputer=red\nlevel=easy\n");
    PlaySettings first(path(), nullptr);
    {
        PlaySettings second(path(), nullptr);
        second.storeLevel(engine::Level::Hard);
    }
    first.storeOpponent(Opponent::ComputerYellow);
    QCOMPARE(readAll(path()), QByteArray("[General]\ncomputer=yellow\nlevel=hard\n"));
    // What this run plays with is what it read and stored itself.
    QCOMPARE(first.stored(), (PlayOptions{Opponent::ComputerYellow, engine::Level::Easy}));
}

void TestAppSettings::unreadableFileIsLeftAlone_data() {
    QTest::addColumn<bool>("folder");  // a folder where the file should be, else a file no one may read
    QTest::newRow("a file of mode 000") << false;
    QTest::newRow("a folder") << true;
}

// A settings file that cannot be read is named once at the start, with the defaults in force, and left as it
// is: no choice of the run is written to it, and no second line says so.
void TestAppSettings::unreadableFileIsLeftAlone() {
    QFETCH(bool, folder);
    if (!folder && OrdinaryUser::needed()) {
        // Root reads a file of mode 000: this row runs again in a process of an ordinary user.
        const OrdinaryUser user;
        QVERIFY(user.valid());
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid() && user.own(scratch.path()));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), scratch.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"),
                    user.command(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                              QLatin1String(QTest::currentDataTag()))}));
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("Totals: 3 passed, 0 failed"), said.constData());
        return;
    }
    const QByteArray contents("[General]\ncomputer=red\n");
    if (folder) {
        QVERIFY(QDir().mkpath(path()));
    } else {
        writeAll(path(), contents);
        QVERIFY(QFile::setPermissions(path(), {}));
    }
    QStringList warnings;
    {
        PlaySettings play(path(), [&](const QString& line) { warnings << line; });
        QCOMPARE(play.stored(), PlayOptions{});
        QCOMPARE(warnings.size(), 1);
        const QString& line = warnings.first();
        QVERIFY2(line.startsWith(QStringLiteral("varnokel: cannot read the settings file %1 (").arg(path())),
                 qPrintable(line));
        QVERIFY2(!line.contains(u'\n') && line.contains(QLatin1String("defaults")), qPrintable(line));
        play.storeLevel(engine::Level::Hard);
        play.storeOpponent(Opponent::ComputerRed);
        QCOMPARE(play.stored(), (PlayOptions{Opponent::ComputerRed, engine::Level::Hard}));
    }
    QCOMPARE(warnings.size(), 1);
    if (folder) {
        QVERIFY(QFileInfo(path()).isDir());
        QCOMPARE(QDir(path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        return;
    }
    QCOMPARE(QFile::permissions(path()), QFileDevice::Permissions{});
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(path()), contents);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("varnokel.conf")});
}

// The user's settings stay in the file QSettings kept them in.
void TestAppSettings::defaultFileIsWhereQSettingsKeepsIt() {
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Varnokel Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("settings-place"));
    const QString ours = PlaySettings(nullptr).fileName();
    const QString theirs = QSettings().fileName();
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    QCOMPARE(ours, theirs);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
