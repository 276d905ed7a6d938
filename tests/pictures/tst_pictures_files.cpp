// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game's pictures: Qt reads them, their files are laid out as the game expects, their
// transparency holds, and they are exactly what the generator draws.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "window/pictures/built_in_pictures.h"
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

// The renderings for screens that scale, drawn afresh at 2 and 3 device pixels to a pixel.
const QStringList kPictures{"window_icon.ico", "yellow_spider.ico", "red_spider.ico", "instructions.gif"};
constexpr int kScales[] = {2, 3};

QString renderingOf(const QString& name, int scale) {
    return pictures::renderingPath(QStringLiteral(":/pictures/") + name, scale);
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
    void readsByContentWhereTheSuffixMisleads_data();
    void readsByContentWhereTheSuffixMisleads();
    void scaledIconLayout_data();
    void scaledIconLayout();
    void renderingsAreRedrawnNotEnlarged_data();
    void renderingsAreRedrawnNotEnlarged();
    void generatorRedrawsTheCommittedFiles_data();
    void generatorRedrawsTheCommittedFiles();
    void everyPictureOfScaleOneIsBuiltIn();
    void builtInPicturesAreWhatTheReadersRead_data();
    void builtInPicturesAreWhatTheReadersRead();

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
    for (const int scale : kScales) {
        for (const QString& name : kPictures) {
            const bool icon = name.endsWith(QStringLiteral(".ico"));
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(scale)))
                << renderingOf(name, scale) << QByteArray(icon ? "ico" : "gif")
                << (icon ? QSize(48, 48) : QSize(117, 68)) * scale;
        }
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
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

// Points of the 48-pixel pictures; in a rendering at scale s the pixel at the middle of the s x s block.
void TestPictures::transparency_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("showsSurface");
    for (const int scale : {1, 2, 3}) {
        const QString yellow = renderingOf(QStringLiteral("yellow_spider.ico"), scale);
        const QString red = renderingOf(QStringLiteral("red_spider.ico"), scale);
        const QString icon = renderingOf(QStringLiteral("window_icon.ico"), scale);
        const auto row = [scale](const char* name) -> QTestData& {
            return QTest::newRow(scale == 1 ? name
                                            : qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(scale)));
        };
        row("yellow: corner outside the disc") << yellow << scale << QPoint(1, 1) << true;
        row("yellow: the abdomen's hole") << yellow << scale << QPoint(27, 20) << true;
        row("yellow: the body's hole") << yellow << scale << QPoint(20, 28) << true;
        row("yellow: a cut-out leg") << yellow << scale << QPoint(24, 40) << true;
        row("yellow: the disc") << yellow << scale << QPoint(12, 12) << false;
        row("yellow: its outline") << yellow << scale << QPoint(23, 2) << false;
        row("red: background") << red << scale << QPoint(2, 45) << true;
        row("red: between two legs") << red << scale << QPoint(24, 33) << true;
        row("red: the abdomen") << red << scale << QPoint(29, 18) << false;
        row("red: the body") << red << scale << QPoint(22, 25) << false;
        row("icon: the missing quarter") << icon << scale << QPoint(30, 36) << true;
        if (scale == 1) {
            // A leg of the shrunk cut-out spider lies on a pixel edge of the design: a finer grid centres it
            // there, so this point is a leg only at 48 pixels. The body is one at every scale.
            row("icon: the cut-out spider") << icon << scale << QPoint(14, 16) << true;
        }
        row("icon: the cut-out spider's body") << icon << scale << QPoint(16, 22) << true;
        row("icon: the disc") << icon << scale << QPoint(10, 10) << false;
        row("icon: the red spider's body") << icon << scale << QPoint(30, 30) << false;
    }
}

void TestPictures::transparency() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    QFETCH(QPoint, point);
    QFETCH(bool, showsSurface);
    point = point * scale + QPoint(scale / 2, scale / 2);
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

void TestPictures::readsByContentWhereTheSuffixMisleads_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("another format's suffix") << QStringLiteral("instructions.ico");
    QTest::newRow("an unknown suffix") << QStringLiteral("instructions.picture");
    QTest::newRow("no suffix") << QStringLiteral("instructions");
}

// The reader goes by the suffix first; where that names no format or the wrong one, by the contents.
void TestPictures::readsByContentWhereTheSuffixMisleads() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(":/pictures/instructions.gif"), copy));
    const QImage read = pictures::readPicture(copy);
    QCOMPARE(read.size(), QSize(117, 68));
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
             pictures::readPicture(QStringLiteral(":/pictures/instructions.gif"))
                 .convertToFormat(QImage::Format_RGB32));
}

void TestPictures::scaledIconLayout_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const int scale : kScales) {
        for (const QString& name : kPictures.first(3)) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(scale)))
                << renderingOf(name, scale) << 48 * scale;
        }
    }
}

// The larger icons keep the layout of the 48-pixel ones: one 24-bit image with its mask, rows padded to
// whole 32-bit words, and the mask decides what shows through.
void TestPictures::scaledIconLayout() {
    QFETCH(QString, path);
    QFETCH(int, size);
    const QByteArray bytes = contents(path);
    const qsizetype colourRow = (3 * size + 3) / 4 * 4;
    const qsizetype maskRow = (size + 31) / 32 * 4;
    QCOMPARE(bytes.size(), 6 + 16 + 40 + (colourRow + maskRow) * size);
    QCOMPARE(little(bytes, 2, 2), 1u);
    QCOMPARE(little(bytes, 4, 2), 1u);
    QCOMPARE(little(bytes, 6, 1), quint32(size));
    QCOMPARE(little(bytes, 7, 1), quint32(size));
    QCOMPARE(little(bytes, 12, 2), 24u);
    QCOMPARE(little(bytes, 14, 4), quint32(bytes.size() - 22));
    QCOMPARE(little(bytes, 18, 4), 22u);
    QCOMPARE(little(bytes, 26, 4), quint32(size));
    QCOMPARE(little(bytes, 30, 4), quint32(2 * size));
    QCOMPARE(little(bytes, 36, 2), 24u);
    QCOMPARE(little(bytes, 42, 4), quint32(colourRow * size));

    const qsizetype mask = 62 + colourRow * size;
    const QImage shown = overSurface(pictures::readPicture(path));
    QCOMPARE(shown.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto bits = static_cast<quint8>(bytes.at(mask + maskRow * (size - 1 - y) + x / 8));
            const bool transparent = (bits & (0x80 >> (x % 8))) != 0;
            const qsizetype at = 62 + colourRow * (size - 1 - y) + 3 * x;
            const QRgb colour =
                qRgb(static_cast<quint8>(bytes.at(at + 2)), static_cast<quint8>(bytes.at(at + 1)),
                     static_cast<quint8>(bytes.at(at)));
            QVERIFY2(shown.pixel(x, y) == (transparent ? kSurface : colour),
                     qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

void TestPictures::renderingsAreRedrawnNotEnlarged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const int scale : kScales) {
        for (const QString& name : kPictures) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(scale))) << name << scale;
        }
    }
}

// A rendering shows the same picture as the 48-pixel one, block for block, but is drawn at its own grid: an
// enlarged picture would have every s x s block of one colour.
void TestPictures::renderingsAreRedrawnNotEnlarged() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage one = pictures::readPicture(QStringLiteral(":/pictures/") + name);
    const QImage rendering = pictures::readPicture(renderingOf(name, scale));
    QVERIFY(!one.isNull());
    QCOMPARE(rendering.size(), one.size() * scale);
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) == 0 ? QRgb(0) : pixel; };
    int agreeing = 0;
    int mixed = 0;
    int opaque = 0;
    int opaqueInRendering = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb first = shows(rendering.pixel(scale * x, scale * y));
            bool uniform = true;
            for (int j = 0; j < scale; ++j) {
                for (int i = 0; i < scale; ++i) {
                    const QRgb pixel = shows(rendering.pixel(scale * x + i, scale * y + j));
                    uniform = uniform && pixel == first;
                    opaqueInRendering += qAlpha(pixel) == 0 ? 0 : 1;
                }
            }
            mixed += uniform ? 0 : 1;
            agreeing +=
                shows(rendering.pixel(scale * x + scale / 2, scale * y + scale / 2)) == shows(one.pixel(x, y))
                    ? 1
                    : 0;
            opaque += qAlpha(one.pixel(x, y)) == 0 ? 0 : 1;
        }
    }
    const double pixels = one.width() * one.height();
    // The same drawing: most blocks show the pixel they stand for, and as much of it is opaque.
    QVERIFY2(agreeing >= 0.8 * pixels, qPrintable(QString::number(agreeing / pixels)));
    QVERIFY(std::abs(opaqueInRendering / double(scale * scale) - opaque) <= 0.02 * pixels);
    // Drawn at the finer grid: edges, lines and shading step by its own pixels in a good share of the blocks.
    QVERIFY2(mixed >= 0.05 * pixels, qPrintable(QString::number(mixed / pixels)));
}

void TestPictures::generatorRedrawsTheCommittedFiles_data() {
    QTest::addColumn<QString>("redrawn");
    QTest::addColumn<QString>("committed");
    for (const char* name : {"window_icon.ico", "yellow_spider.ico", "red_spider.ico", "instructions.gif"}) {
        QTest::newRow(name) << QStringLiteral("pictures/%1").arg(name)
                            << sourcePath(QStringLiteral("window/pictures/%1").arg(name));
    }
    for (const int scale : kScales) {
        for (const QString& name : kPictures) {
            const QString relative = pictures::renderingPath(name, scale);
            QTest::newRow(qPrintable(relative)) << QStringLiteral("pictures/") + relative
                                                << sourcePath(QStringLiteral("window/pictures/") + relative);
        }
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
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

// The pictures and the icon's renderings at scale 1 are built into the program; the scaled ones are read when
// a screen needs them.
void TestPictures::everyPictureOfScaleOneIsBuiltIn() {
    QStringList ofScaleOne;
    for (const QString& folder : {QStringLiteral(":/pictures"), QStringLiteral(":/icons")}) {
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            ofScaleOne << folder + QLatin1Char('/') + name;
        }
    }
    QStringList builtIn = pictures::builtInPicturePaths();
    builtIn.sort();
    ofScaleOne.sort();
    QCOMPARE(builtIn, ofScaleOne);
    QVERIFY(pictures::builtInPicture(renderingOf(QStringLiteral("red_spider.ico"), 2)).isNull());
    QVERIFY(pictures::builtInPicture(u"red_spider.ico").isNull());
}

void TestPictures::builtInPicturesAreWhatTheReadersRead_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : pictures::builtInPicturePaths()) {
        QTest::newRow(qPrintable(path)) << path;
    }
}

// A built-in picture makes the very pixmap that the picture read from its file makes, and the pixmap shows
// the program's own pixels rather than a copy of them.
void TestPictures::builtInPicturesAreWhatTheReadersRead() {
    QFETCH(QString, path);
    const QImage builtIn = pictures::builtInPicture(path);
    const QImage read = pictures::readPicture(path);
    QVERIFY(!read.isNull());
    QCOMPARE(builtIn.size(), read.size());
    const QPixmap shown = QPixmap::fromImage(builtIn);
    QCOMPARE(shown.toImage(), QPixmap::fromImage(read).toImage());
    QCOMPARE(shown.toImage().constBits(), builtIn.constBits());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures_files.moc"
