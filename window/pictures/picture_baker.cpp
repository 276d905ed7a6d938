// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Build step: decodes the pictures the window shows at scale 1 into a C++ table the program carries.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "window/pictures/picture_reader.h"

namespace {

// The form QPixmap turns a picture into on a 32-bit screen: premultiplied where some pixel lets the
// background through, plain RGB where none does.
QImage pixmapReady(const QImage& picture) {
    // Stays false for a null image, which has no alpha channel; converting it below gives a null
    // image again, so main can leave its check until after this call.
    bool transparent = false;
    if (picture.hasAlphaChannel()) {
        // An alpha channel only says that pixels may be transparent, so the pixels themselves
        // decide. In ARGB32 each is one QRgb, whatever the picture's own format. An icon with
        // alpha 255 throughout ends as RGB32; a single pixel with alpha 254 is enough for the
        // premultiplied form.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !transparent; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width() && !transparent; ++x) {
                transparent = qAlpha(row[x]) != 255;
            }
        }
    }
    return picture.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace

// varnokel_picture_baker <output header> <resource path>=<file>...
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so three means an output and at least
    // one picture. Wrong usage exits with 2, a failed read or write with 1.
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: varnokel_picture_baker <output header> <resource path>=<file>...\n");
        return 2;
    }
    // The header is collected in memory and written only once all pictures are decoded, so a
    // picture that fails leaves an earlier output file as it was. The text includes nothing and
    // uses QRgb, QImage and BuiltInPicture, which must be declared before it is included.
    QString text;
    QTextStream out(&text);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// SPDX-FileCopyrightText: 2026 The Varnokel developers\n"
           "// Written by varnokel_picture_baker from the game's pictures at every build; not to be edited.\n"
           "namespace pictures {\nnamespace {\n\n";
    QStringList entries;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const qsizetype equals = arguments[i].indexOf(QLatin1Char('='));
        const QString path = arguments[i].left(equals);
        const QString file = arguments[i].mid(equals + 1);
        const QImage picture = pixmapReady(pictures::readPicture(file));
        // The first equals sign divides the argument, so the file name may contain more of them. A
        // missing sign gives -1 and an empty resource path 0; both are refused here, as is a
        // picture that cannot be read.
        if (equals <= 0 || picture.isNull()) {
            std::fprintf(stderr, "varnokel_picture_baker: cannot read %s\n", qPrintable(arguments[i]));
            return 1;
        }
        // Pictures start at argument 2, so the first array is kPixels0.
        const QString name = QStringLiteral("kPixels%1").arg(i - 2);
        out << "alignas(16) constexpr QRgb " << name << "[] = {";
        for (int y = 0; y < picture.height(); ++y) {
            // Both forms pixmapReady returns hold 32 bits a pixel, so a row reads as width QRgb
            // values and the array has no padding between rows.
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                // Each picture row starts a new line of text, broken again after eight pixels.
                out << ((x % 8) == 0 ? "\n   " : "") << " 0x" << QString::number(row[x], 16) << "u,";
            }
        }
        out << "\n};\n\n";
        // A 32 by 32 opaque first picture gives {u"<path>", 32, 32, QImage::Format_RGB32,
        // kPixels0}. The entries wait in a list because the table must follow all the arrays it
        // names.
        entries << QStringLiteral("    {u\"%1\", %2, %3, QImage::%4, %5},\n")
                       .arg(path)
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(picture.format() == QImage::Format_RGB32
                                ? QStringLiteral("Format_RGB32")
                                : QStringLiteral("Format_ARGB32_Premultiplied"))
                       .arg(name);
    }
    out << "constexpr BuiltInPicture kBuiltInPictures[] = {\n"
        << entries.join(QString()) << "};\n\n"
        << "}  // namespace\n}  // namespace pictures\n";
    out.flush();
    QFile output(arguments[1]);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "varnokel_picture_baker: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
