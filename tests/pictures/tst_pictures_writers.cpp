// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Round trips through the generator's own file writers: what they write, Qt's readers read back pixel for
// pixel.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "gif_writer.h"
#include "ico_writer.h"
#include "png_writer.h"
#include "window/pictures/picture_reader.h"

namespace {

// A repeatable scatter of `colours` different colours, so the LZW table fills up and starts over many times.
QImage noise(int width, int height, int colours, bool holes) {
    // Every pixel is written in the loops below, so the picture needs no fill first.
    QImage picture(width, height, QImage::Format_ARGB32);
    // The start is fixed, so a call with the same arguments gives the same picture on each run.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator relies on.
            state = state * 1103515245u + 12345u;
            // The colour comes from bit 16 upwards because the low bits of such a generator repeat
            // after a few steps; the lowest one merely alternates.
            const int c = static_cast<int>((state >> 16) % static_cast<quint32>(colours));
            const bool hole = holes && ((state >> 8) & 3) == 0;
            // Multiplying by 7 modulo 256 gives a different red for each c below 256, so colours
            // stay distinct even where the blue wraps: c = 0 and c = 128 share blue 0 but have red
            // 0 and 128.
            picture.setPixel(x, y, hole ? qRgba(0, 0, 0, 0) : qRgb(c * 7 % 256, c * 31 % 256, c * 2));
        }
    }
    return picture;
}

QImage flat(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

QImage decoded(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The readers choose their own pixel formats, and images of different formats do not compare
    // equal, hence the conversion. A failed read gives a null image, which stays null here and so
    // fails the caller's comparison.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Qt Test runs each _data slot before the slot it is named after and then calls that slot once per
// row.
class TestPictureWriters : public QObject {
    Q_OBJECT

  private slots:
    void gifRoundTrip_data();
    void gifRoundTrip();
    void gifRefuses_data();
    void gifRefuses();
    void icoRoundTrip_data();
    void icoRoundTrip();
    void icoRefusesPartlyTransparentPixels();
    void pngRoundTrip_data();
    void pngRoundTrip();
};

void TestPictureWriters::gifRoundTrip_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("tableSize");
    QTest::newRow("one pixel") << flat(1, 1, qRgb(10, 20, 30)) << 128;
    QTest::newRow("one colour, long runs") << flat(117, 68, qRgb(206, 206, 197)) << 128;
    QTest::newRow("128 colours, table full many times") << noise(117, 68, 128, false) << 128;
    QTest::newRow("4 colours in the smallest table") << noise(61, 33, 4, false) << 4;
    QTest::newRow("256 colours, codes of 9 to 12 bits") << noise(200, 150, 256, false) << 256;
}

void TestPictureWriters::gifRoundTrip() {
    QFETCH(QImage, picture);
    QFETCH(int, tableSize);
    QCOMPARE(decoded(picturegen::encodeGif(picture, tableSize), "gif"), picture);
}

void TestPictureWriters::gifRefuses_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("tableSize");
    // 40 x 40 pixels give about twelve draws for each of the 129 colours, one colour more than the
    // table has entries.
    QTest::newRow("more colours than entries") << noise(40, 40, 129, false) << 128;
    // Four colours fit easily into 128 entries, so the transparency alone is the reason to refuse.
    QTest::newRow("a see-through pixel") << noise(8, 8, 4, true) << 128;
    // The single colour would fit into 100 entries, which leaves only the table size to object to.
    QTest::newRow("a table size not a power of two") << flat(2, 2, qRgb(1, 2, 3)) << 100;
    QTest::newRow("an empty picture") << QImage() << 128;
}

void TestPictureWriters::gifRefuses() {
    QFETCH(QImage, picture);
    QFETCH(int, tableSize);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, picturegen::encodeGif(picture, tableSize));
}

void TestPictureWriters::icoRoundTrip_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("48 x 48 with holes") << noise(48, 48, 16, true);
    // 13 pixels make colour rows of 39 bytes and mask rows of 2 bytes, both padded to 4.
    QTest::newRow("13 x 7, padded rows") << noise(13, 7, 16, true);
    // No pixel is opaque here, so the whole shape rests on the transparency that is written.
    QTest::newRow("all transparent") << flat(16, 16, qRgba(0, 0, 0, 0));
}

void TestPictureWriters::icoRoundTrip() {
    QFETCH(QImage, picture);
    // The folder and the file in it are removed when this object goes out of scope, also after a
    // failed check.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("picture.ico")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(picturegen::encodeIco(picture));
    // Closing flushes the bytes to disk before readPicture opens the same path.
    file.close();
    QCOMPARE(pictures::readPicture(file.fileName()).convertToFormat(QImage::Format_ARGB32), picture);
}

void TestPictureWriters::icoRefusesPartlyTransparentPixels() {
    // Alpha 128 is neither clear nor opaque.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, picturegen::encodeIco(flat(4, 4, qRgba(255, 0, 0, 128))));
}

void TestPictureWriters::pngRoundTrip_data() {
    QTest::addColumn<QImage>("picture");
    // An alpha of 4 shows up any detour through premultiplied colours: red 1 would become 1 * 4 /
    // 255, rounded to 0, and could not be recovered.
    QTest::newRow("one pixel") << flat(1, 1, qRgba(1, 2, 3, 4));
    QTest::newRow("64 x 64 with holes") << noise(64, 64, 200, true);
    // 200 x 100 pixels are 80100 bytes of rows, more than one stored block holds.
    QTest::newRow("two stored blocks") << noise(200, 100, 256, true);
}

void TestPictureWriters::pngRoundTrip() {
    QFETCH(QImage, picture);
    QCOMPARE(decoded(picturegen::encodePng(picture), "png"), picture);
}

QTEST_MAIN(TestPictureWriters)
#include "tst_pictures_writers.moc"
