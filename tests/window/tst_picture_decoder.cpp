// Tests of the window's own picture decoders against Qt's image plugins, and of how they refuse bad data.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include "window/picture_decoder.h"
#include "window/pictures/picture_reader.h"

using window::PictureDecoder;

namespace {

// A 5 x 9 interlaced GIF89a with a global colour table of four entries, index 2 transparent: a blue dot at
// (1, 1) and a green row at y 4 on a transparent ground.
const QByteArray kInterlacedGif = QByteArray::fromHex(
    "474946383961"
    "05000900"
    "f10000"
    "00ff00"
    "0000ff"
    "000000"
    "000000"
    "21f9040100000200"
    "2c00000000050009004002"
    "08948fa08a6de1622b00"
    "3b");

void put16(QByteArray& bytes, quint16 value) {
    const int at = int(bytes.size());
    bytes.resize(at + 2);
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray& bytes, quint32 value) {
    const int at = int(bytes.size());
    bytes.resize(at + 4);
    qToLittleEndian(value, bytes.data() + at);
}

// An icon file of one uncompressed image of 24 or 32 bits per pixel: a colour pattern, and a mask that
// makes every third pixel transparent; with 32 bits the alpha channel runs across the columns.
QByteArray iconFile(int width, int height, int bits) {
    const int colourStride = ((width * bits + 31) / 32) * 4;
    const int maskStride = ((width + 31) / 32) * 4;
    QByteArray image;
    put32(image, 40);
    put32(image, quint32(width));
    put32(image, quint32(2 * height));
    put16(image, 1);
    put16(image, quint16(bits));
    for (int i = 0; i < 6; ++i) {
        put32(image, 0);
    }
    for (int row = 0; row < height; ++row) {  // bottom row first
        QByteArray line(colourStride, '\0');
        for (int x = 0; x < width; ++x) {
            uchar* p = reinterpret_cast<uchar*>(line.data()) + x * bits / 8;
            if ((row * width + x) % 3 == 0) {
                continue;  // black under the mask, as icon files have it
            }
            p[0] = uchar(10 * x);
            p[1] = uchar(20 * row);
            p[2] = uchar(200 - 5 * x);
            if (bits == 32) {
                p[3] = uchar(x == 0 ? 0 : 255 - 9 * x);
            }
        }
        image += line;
    }
    for (int row = 0; row < height; ++row) {
        QByteArray line(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if ((row * width + x) % 3 == 0) {
                line[x / 8] = char(uchar(line[x / 8]) | (0x80 >> (x % 8)));
            }
        }
        image += line;
    }
    QByteArray file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file += char(width);
    file += char(height);
    file += '\0';
    file += '\0';
    put16(file, 1);
    put16(file, quint16(bits));
    put32(file, quint32(image.size()));
    put32(file, 22);
    return file + image;
}

QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decodedByQt(const QByteArray& data, const QByteArray& format) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    return reader.read();
}

// The same picture: equal size and, pixel by pixel, equal alpha and, where not fully transparent, colour.
bool samePicture(const QImage& ours, const QImage& theirs, QString* difference) {
    if (ours.size() != theirs.size()) {
        *difference = QStringLiteral("size %1 x %2").arg(ours.width()).arg(ours.height());
        return false;
    }
    // Compared premultiplied: Qt's reader may premultiply, and the way back rounds.
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = theirs.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q)) {
                *difference =
                    QStringLiteral("(%1, %2): %3 against %4").arg(x).arg(y).arg(p, 8, 16).arg(q, 8, 16);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class TestPictureDecoder : public QObject {
    Q_OBJECT

  private slots:
    void decodesAsQtDoes_data();
    void decodesAsQtDoes();
    void iconMask_data();
    void iconMask();
    void gamePictures_data();
    void gamePictures();
    void refusesDamagedData_data();
    void refusesDamagedData();
};

void TestPictureDecoder::decodesAsQtDoes_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    QTest::newRow("instructions") << resource(":/pictures/instructions.gif") << QByteArray("gif")
                                  << QSize(117, 68);
    QTest::newRow("interlaced GIF with transparency") << kInterlacedGif << QByteArray("gif") << QSize(5, 9);
    QTest::newRow("icon of 32 bits with alpha") << iconFile(16, 4, 32) << QByteArray("ico") << QSize(16, 4);
}

void TestPictureDecoder::decodesAsQtDoes() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    const QImage ours = PictureDecoder::decode(data);
    const QImage theirs = decodedByQt(data, format);
    QCOMPARE(ours.size(), size);
    QVERIFY(!theirs.isNull());
    QString difference;
    QVERIFY2(samePicture(ours, theirs, &difference), qPrintable(difference));
}

void TestPictureDecoder::iconMask_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("odd width") << QSize(13, 5);
    QTest::newRow("48 pixels") << QSize(48, 48);
}

// A 24-bit icon is transparent exactly where its mask says, and elsewhere shows its colours. Qt 6.4's own
// reader takes the colours alike but drops such a mask, so it serves for the colours only.
void TestPictureDecoder::iconMask() {
    QFETCH(QSize, size);

    const QByteArray data = iconFile(size.width(), size.height(), 24);
    const QImage ours = PictureDecoder::decodeIcon(data);
    const QImage colours = decodedByQt(data, "ico").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ours.size(), size);
    QCOMPARE(colours.size(), size);
    for (int y = 0; y < size.height(); ++y) {
        const int storedRow = size.height() - 1 - y;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = ours.pixel(x, y);
            const bool masked = (storedRow * size.width() + x) % 3 == 0;
            QCOMPARE(qAlpha(p), masked ? 0 : 255);
            if (!masked) {
                QCOMPARE(qRgb(qRed(p), qGreen(p), qBlue(p)), colours.pixel(x, y));
            }
        }
    }
}

void TestPictureDecoder::gamePictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << ":/pictures/window_icon.ico" << QSize(48, 48);
    QTest::newRow("yellow spider") << ":/pictures/yellow_spider.ico" << QSize(48, 48);
    QTest::newRow("red spider") << ":/pictures/red_spider.ico" << QSize(48, 48);
    QTest::newRow("instructions") << ":/pictures/instructions.gif" << QSize(117, 68);
}

// The game's own pictures come out as the pictures' reader, which goes through Qt's plugins, gives them.
void TestPictureDecoder::gamePictures() {
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage ours = PictureDecoder::decode(resource(path));
    QCOMPARE(ours.size(), size);
    QString difference;
    QVERIFY2(samePicture(ours, pictures::readPicture(path), &difference), qPrintable(difference));
    if (path.endsWith(".ico")) {
        QVERIFY(ours.pixel(0, 0) == qRgba(0, 0, 0, 0));
    }
}

void TestPictureDecoder::refusesDamagedData_data() {
    QTest::addColumn<QByteArray>("data");

    const QByteArray icon = resource(":/pictures/yellow_spider.ico");
    const QByteArray gif = resource(":/pictures/instructions.gif");
    QByteArray compressed = icon;
    compressed[22 + 16] = 1;
    QByteArray eightBits = icon;
    eightBits[22 + 14] = 8;
    QByteArray offsetPastEnd = icon;
    offsetPastEnd[18] = char(0xFF);
    QByteArray notAnIcon = icon;
    notAnIcon[2] = 2;  // a cursor file
    QByteArray narrowScreen = gif;
    narrowScreen[6] = 100;  // the image is 117 pixels wide

    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("icon header only") << icon.left(6);
    QTest::newRow("icon cut in its pixels") << icon.left(icon.size() / 2);
    QTest::newRow("compressed icon image") << compressed;
    QTest::newRow("icon of 8 bits") << eightBits;
    QTest::newRow("icon image offset past the end") << offsetPastEnd;
    QTest::newRow("cursor instead of icon") << notAnIcon;
    QTest::newRow("GIF cut in its header") << gif.left(10);
    QTest::newRow("GIF cut in its image data") << gif.left(gif.size() / 2);
    QTest::newRow("GIF image wider than its screen") << narrowScreen;
    QTest::newRow("PNG") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
}

void TestPictureDecoder::refusesDamagedData() {
    QFETCH(QByteArray, data);
    QVERIFY(PictureDecoder::decode(data).isNull());
}

QTEST_GUILESS_MAIN(TestPictureDecoder)
#include "tst_picture_decoder.moc"
