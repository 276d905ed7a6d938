// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game's pictures: Qt reads them, their files are laid out as the game expects, their
// transparency holds, and they are exactly what the generator draws.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "window/pictures/picture_reader.h"

namespace {

constexpr QRgb kSurface = 0xff00c0c0;  // a colour none of the pictures uses

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 little(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    }
    return value;
}

QString sourcePath(const QString& relative) {
    return QDir(QStringLiteral(VARNOKEL_SOURCE_DIR)).filePath(relative);
}

// The 48 x 48 icon layout, read field by field: colour rows of 144 bytes and mask rows of 8, bottom row
// first.
struct Icon {
    static constexpr int kSize = 48;
    static constexpr qsizetype kColours = 6 + 16 + 40;
    static constexpr qsizetype kMask = kColours + 144 * kSize;

    QByteArray bytes;

    bool transparent(int x, int y) const {
        const auto byte = static_cast<quint8>(bytes.at(kMask + 8 * (kSize - 1 - y) + x / 8));
        return (byte & (0x80 >> (x % 8))) != 0;
    }
    QRgb colour(int x, int y) const {
        const qsizetype at = kColours + 144 * (kSize - 1 - y) + 3 * x;
        return qRgb(static_cast<quint8>(bytes.at(at + 2)), static_cast<quint8>(bytes.at(at + 1)),
                    static_cast<quint8>(bytes.at(at)));
    }
};

// The picture drawn over a surface of one colour, as a cell or a window shows it.
QImage overSurface(const QImage& picture) {
    QImage surface(picture.size(), QImage::Format_RGB32);
    surface.fill(kSurface);
    QPainter painter(&surface);
    painter.drawImage(0, 0, picture);
    painter.end();
    return surface;
}

void addIconRows() {
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << QStringLiteral(":/pictures/window_icon.ico");
    QTest::newRow("yellow spider") << QStringLiteral(":/pictures/yellow_spider.ico");
    QTest::newRow("red spider") << QStringLiteral(":/pictures/red_spider.ico");
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void resourcesHoldTheFourPictures();
    void qtReadsEveryPicture_data();
    void qtReadsEveryPicture();
    void iconLayout_data();
    void iconLayout();
    void iconColours_data();
    void iconColours();
    void gifBlocks();
    void maskDecidesWhatShowsThrough_data();
    void maskDecidesWhatShowsThrough();
    void transparency_data();
    void transparency();
    void desktopIconAt48IsTheWindowIcon();
    void generatorRedrawsTheCommittedFiles_data();
    void generatorRedrawsTheCommittedFiles();

  private:
    QTemporaryDir redrawn_;
    int generatorExit_ = -1;
    QString generatorErrors_;
};

void TestPictures::initTestCase() {
    QVERIFY(redrawn_.isValid());
    QProcess generator;
    generator.start(QStringLiteral(VARNOKEL_PICTUREGEN),
                    {redrawn_.filePath(QStringLiteral("pictures")), QStringLiteral("--icons"),
                     redrawn_.filePath(QStringLiteral("icons"))});
    QVERIFY(generator.waitForFinished(60000));
    generatorExit_ = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
    generatorErrors_ = QString::fromLocal8Bit(generator.readAllStandardError());
}

void TestPictures::resourcesHoldTheFourPictures() {
    QCOMPARE(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name),
             QStringList({"instructions.gif", "red_spider.ico", "window_icon.ico", "yellow_spider.ico"}));
}

void TestPictures::qtReadsEveryPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << QStringLiteral(":/pictures/window_icon.ico") << QByteArray("ico")
                                 << QSize(48, 48);
    QTest::newRow("yellow spider") << QStringLiteral(":/pictures/yellow_spider.ico") << QByteArray("ico")
                                   << QSize(48, 48);
    QTest::newRow("red spider") << QStringLiteral(":/pictures/red_spider.ico") << QByteArray("ico")
                                << QSize(48, 48);
    QTest::newRow("instructions") << QStringLiteral(":/pictures/instructions.gif") << QByteArray("gif")
                                  << QSize(117, 68);
    for (int size : {16, 32, 48, 64}) {
        const QString path = sourcePath(QStringLiteral("packaging/icons/%1x%1/varnokel.png").arg(size));
        QTest::newRow(qPrintable(QStringLiteral("desktop icon %1").arg(size)))
            << path << QByteArray("png") << QSize(size, size);
    }
}

void TestPictures::qtReadsEveryPicture() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QCOMPARE(QImageReader::imageFormat(path), format);
    QImageReader reader(path);
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), size);
}

void TestPictures::iconLayout_data() {
    addIconRows();
}

void TestPictures::iconLayout() {
    QFETCH(QString, path);
    const QByteArray bytes = contents(path);
    QCOMPARE(bytes.size(), 7358);
    // Header: reserved, type 1 (icon), one image.
    QCOMPARE(little(bytes, 0, 2), 0u);
    QCOMPARE(little(bytes, 2, 2), 1u);
    QCOMPARE(little(bytes, 4, 2), 1u);
    // Directory entry: 48 x 48, no colour count, reserved, 1 plane, 24 bits, 7336 bytes at offset 22.
    QCOMPARE(little(bytes, 6, 1), 48u);
    QCOMPARE(little(bytes, 7, 1), 48u);
    QCOMPARE(little(bytes, 8, 1), 0u);
    QCOMPARE(little(bytes, 9, 1), 0u);
    QCOMPARE(little(bytes, 10, 2), 1u);
    QCOMPARE(little(bytes, 12, 2), 24u);
    QCOMPARE(little(bytes, 14, 4), 7336u);
    QCOMPARE(little(bytes, 18, 4), 22u);
    // Bitmap information header: 40 bytes, 48 wide, 96 high (colour and mask rows), 1 plane, 24 bits, no
    // compression, 6912 bytes of colour data, no resolution, no colour table.
    QCOMPARE(little(bytes, 22, 4), 40u);
    QCOMPARE(little(bytes, 26, 4), 48u);
    QCOMPARE(little(bytes, 30, 4), 96u);
    QCOMPARE(little(bytes, 34, 2), 1u);
    QCOMPARE(little(bytes, 36, 2), 24u);
    QCOMPARE(little(bytes, 38, 4), 0u);
    QCOMPARE(little(bytes, 42, 4), 6912u);
    for (qsizetype field = 46; field < 62; field += 4) {
        QCOMPARE(little(bytes, field, 4), 0u);
    }
    // Black colour data wherever the mask is 1; the mask's padding bits are 0.
    const Icon icon{bytes};
    for (int y = 0; y < Icon::kSize; ++y) {
        for (int x = 0; x < Icon::kSize; ++x) {
            if (icon.transparent(x, y)) {
                QVERIFY2(icon.colour(x, y) == qRgb(0, 0, 0),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            }
        }
        QCOMPARE(little(bytes, Icon::kMask + 8 * y + 6, 2), 0u);
    }
}

void TestPictures::iconColours_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSet<QRgb>>("colours");
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb olive = qRgb(128, 128, 0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    QTest::newRow("window icon") << QStringLiteral(":/pictures/window_icon.ico")
                                 << QSet<QRgb>{yellow, olive, red, black, white};
    QTest::newRow("yellow spider") << QStringLiteral(":/pictures/yellow_spider.ico")
                                   << QSet<QRgb>{yellow, olive, black, white};
    QTest::newRow("red spider") << QStringLiteral(":/pictures/red_spider.ico") << QSet<QRgb>{red, black};
}

void TestPictures::iconColours() {
    QFETCH(QString, path);
    QFETCH(QSet<QRgb>, colours);
    const Icon icon{contents(path)};
    QVERIFY(icon.bytes.size() == 7358);
    QSet<QRgb> used;
    for (int y = 0; y < Icon::kSize; ++y) {
        for (int x = 0; x < Icon::kSize; ++x) {
            if (!icon.transparent(x, y)) {
                used.insert(icon.colour(x, y));
            }
        }
    }
    QCOMPARE(used, colours);
}

void TestPictures::gifBlocks() {
    const QByteArray bytes = contents(QStringLiteral(":/pictures/instructions.gif"));
    QVERIFY(bytes.size() > 6 + 7 + 10 + 384 + 1 + 1 + 1);
    QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
    // Logical screen: 117 x 68, no global colour table, background index 0, no aspect ratio.
    QCOMPARE(little(bytes, 6, 2), 117u);
    QCOMPARE(little(bytes, 8, 2), 68u);
    QCOMPARE(little(bytes, 10, 1) & 0x80, 0u);
    QCOMPARE(little(bytes, 11, 1), 0u);
    QCOMPARE(little(bytes, 12, 1), 0u);
    // The image descriptor follows at once: no extension block comes first.
    QCOMPARE(bytes.at(13), ',');
    QCOMPARE(little(bytes, 14, 2), 0u);
    QCOMPARE(little(bytes, 16, 2), 0u);
    QCOMPARE(little(bytes, 18, 2), 117u);
    QCOMPARE(little(bytes, 20, 2), 68u);
    // A local colour table of 2^(6 + 1) = 128 entries, not interlaced.
    const quint32 packed = little(bytes, 22, 1);
    QCOMPARE(packed & 0x80, 0x80u);
    QCOMPARE(packed & 0x40, 0u);
    QCOMPARE(packed & 0x07, 6u);
    qsizetype at = 23 + 128 * 3;
    QCOMPARE(little(bytes, at, 1), 7u);  // LZW minimum code size
    ++at;
    // Data sub-blocks up to the empty one, then the trailer as the file's last byte.
    while (at < bytes.size() && bytes.at(at) != 0) {
        at += 1 + static_cast<quint8>(bytes.at(at));
    }
    QVERIFY(at + 1 < bytes.size());
    QCOMPARE(bytes.at(at + 1), ';');
    QCOMPARE(at + 2, bytes.size());
}

void TestPictures::maskDecidesWhatShowsThrough_data() {
    addIconRows();
}

void TestPictures::maskDecidesWhatShowsThrough() {
    QFETCH(QString, path);
    const Icon icon{contents(path)};
    QCOMPARE(icon.bytes.size(), 7358);
    const QImage shown = overSurface(pictures::readPicture(path));
    QCOMPARE(shown.size(), QSize(Icon::kSize, Icon::kSize));
    int opaque = 0;
    for (int y = 0; y < Icon::kSize; ++y) {
        for (int x = 0; x < Icon::kSize; ++x) {
            const QRgb expected = icon.transparent(x, y) ? kSurface : icon.colour(x, y);
            QVERIFY2(shown.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            opaque += icon.transparent(x, y) ? 0 : 1;
        }
    }
    // Neither all see-through nor a solid square.
    QVERIFY(opaque > 0 && opaque < Icon::kSize * Icon::kSize);
}

void TestPictures::transparency_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("showsSurface");
    const QString yellow = QStringLiteral(":/pictures/yellow_spider.ico");
    const QString red = QStringLiteral(":/pictures/red_spider.ico");
    const QString icon = QStringLiteral(":/pictures/window_icon.ico");
    QTest::newRow("yellow: corner outside the disc") << yellow << QPoint(1, 1) << true;
    QTest::newRow("yellow: the abdomen's hole") << yellow << QPoint(27, 20) << true;
    QTest::newRow("yellow: the body's hole") << yellow << QPoint(20, 28) << true;
    QTest::newRow("yellow: a cut-out leg") << yellow << QPoint(24, 40) << true;
    QTest::newRow("yellow: the disc") << yellow << QPoint(12, 12) << false;
    QTest::newRow("yellow: its outline") << yellow << QPoint(23, 2) << false;
    QTest::newRow("red: background") << red << QPoint(2, 45) << true;
    QTest::newRow("red: between two legs") << red << QPoint(24, 33) << true;
    QTest::newRow("red: the abdomen") << red << QPoint(29, 18) << false;
    QTest::newRow("red: the body") << red << QPoint(22, 25) << false;
    QTest::newRow("icon: the missing quarter") << icon << QPoint(30, 36) << true;
    QTest::newRow("icon: the cut-out spider") << icon << QPoint(14, 16) << true;
    QTest::newRow("icon: the disc") << icon << QPoint(10, 10) << false;
    QTest::newRow("icon: the red spider's body") << icon << QPoint(30, 30) << false;
}

void TestPictures::transparency() {
    QFETCH(QString, path);
    QFETCH(QPoint, point);
    QFETCH(bool, showsSurface);
    const QImage picture = pictures::readPicture(path);
    QVERIFY(!picture.isNull());
    const QRgb shown = overSurface(picture).pixel(point);
    if (showsSurface) {
        QCOMPARE(shown, kSurface);
    } else {
        QCOMPARE(shown, picture.pixel(point));
        QCOMPARE(qAlpha(picture.pixel(point)), 255);
    }
}

void TestPictures::desktopIconAt48IsTheWindowIcon() {
    const QImage desktop(sourcePath(QStringLiteral("packaging/icons/48x48/varnokel.png")));
    const QImage window = pictures::readPicture(QStringLiteral(":/pictures/window_icon.ico"));
    QVERIFY(!desktop.isNull() && !window.isNull());
    QCOMPARE(desktop.convertToFormat(QImage::Format_ARGB32), window.convertToFormat(QImage::Format_ARGB32));
}

void TestPictures::generatorRedrawsTheCommittedFiles_data() {
    QTest::addColumn<QString>("redrawn");
    QTest::addColumn<QString>("committed");
    for (const char* name : {"window_icon.ico", "yellow_spider.ico", "red_spider.ico", "instructions.gif"}) {
        QTest::newRow(name) << QStringLiteral("pictures/%1").arg(name)
                            << sourcePath(QStringLiteral("window/pictures/%1").arg(name));
    }
    for (int size : {16, 32, 48, 64}) {
        const QString icon = QStringLiteral("%1x%1/varnokel.png").arg(size);
        QTest::newRow(qPrintable(icon))
            << QStringLiteral("icons/") + icon << sourcePath(QStringLiteral("packaging/icons/") + icon);
    }
}

void TestPictures::generatorRedrawsTheCommittedFiles() {
    QFETCH(QString, redrawn);
    QFETCH(QString, committed);
    QVERIFY2(generatorExit_ == 0, qPrintable(generatorErrors_));
    const QByteArray drawn = contents(redrawn_.filePath(redrawn));
    QVERIFY2(!drawn.isEmpty(), qPrintable(redrawn));
    QVERIFY2(drawn == contents(committed),
             qPrintable(QStringLiteral("%1 differs from what the generator draws; redraw it with the target "
                                       "varnokel_redraw_pictures")
                            .arg(committed)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures_files.moc"
