// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Draws the game's pictures and writes them: the resources, the desktop icons and views to look them over.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>

#include "instructions.h"
#include "picture_set.h"
#include "preview.h"
#include "small_icons.h"
#include "spiders.h"

namespace {

using picturegen::PictureFile;

// Writes the files in order and stops at the first failure, which it reports on stderr before
// returning false. Files already written stay on disk, so a false result can leave a partly
// updated folder. main passes it each set from the picture set in turn, and an empty list succeeds
// without touching the disk.
bool writeAll(const QString& folder, const std::vector<PictureFile>& files) {
    for (const PictureFile& file : files) {
        const QString path = QDir(folder).filePath(file.path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            std::fprintf(stderr, "cannot make the folder for %s\n", qPrintable(path));
            return false;
        }
        QFile out(path);
        // Truncating matters when a new file is shorter than the old one, whose tail would
        // otherwise remain. QFile buffers writes, so a full disk may show up only at the flush;
        // without that check the destructor would close the file and the error would go unnoticed.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.bytes) != file.bytes.size() || !out.flush()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
            return false;
        }
    }
    return true;
}

// Views for a person to judge the pictures by: each enlarged 8 times, and at real size over the cell grey and
// the window's blue, also scaled down as a title bar shows an icon.
bool writePreviews(const QString& folder) {
    using namespace picturegen;
    // QImage::save does not create folders, so the target has to exist before the first view is
    // saved.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return false;
    }
    // Each name becomes part of two file names, so it must be unique in this list or a later view
    // would overwrite an earlier one. All pictures are drawn while the array is built, before the
    // first view is saved. The @2x and @3x icons are 48 pixels times the scale, for example 144
    // for @3x.
    const struct {
        const char* name;
        QImage picture;
    } views[] = {
        {"window_icon", drawWindowIcon(48)},
        {"yellow_spider", drawYellowSpider(48)},
        {"red_spider", drawRedSpider(48)},
        {"instructions", drawInstructions()},
        {"desktop_icon_16", drawSmallWindowIcon(16)},
        {"desktop_icon_32", drawSmallWindowIcon(32)},
        {"desktop_icon_64", drawWindowIcon(64)},
        {"window_icon@2x", drawWindowIcon(96)},
        {"yellow_spider@2x", drawYellowSpider(96)},
        {"red_spider@2x", drawRedSpider(96)},
        {"instructions@2x", drawInstructions(2)},
        {"yellow_spider@3x", drawYellowSpider(144)},
        {"instructions@3x", drawInstructions(3)},
        {"desktop_icon_256", drawWindowIcon(256)},
    };
    for (const auto& view : views) {
        const QDir dir(folder);
        // Two files come from each view: window_icon gives window_icon.png, 8 × 48 = 384 pixels
        // wide, and window_icon-real.png at factor 1. If the first save fails, the second is not
        // tried.
        if (!enlarged(view.picture, 8).save(dir.filePath(QStringLiteral("%1.png").arg(view.name))) ||
            !onBackgrounds(view.picture, 1)
                 .save(dir.filePath(QStringLiteral("%1-real.png").arg(view.name)))) {
            std::fprintf(stderr, "cannot write the views of %s into %s\n", view.name, qPrintable(folder));
            return false;
        }
    }
    return true;
}

}  // namespace

// The exit status is 0 when everything asked for was written, 1 when drawing or writing failed,
// and 2 when the number of folders on the command line is wrong.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnokel_picturegen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the game's four pictures and writes them into <pictures-folder>: window_icon.ico, "
        "yellow_spider.ico, red_spider.ico and instructions.gif, and the same drawn at twice and three times "
        "the resolution into its folder scaled/ (name@2x.ico, name@3x.ico, ...). The same program always "
        "writes the same bytes."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("pictures-folder"),
        QStringLiteral("Where the four pictures go (window/pictures in the sources)."));
    // The last argument names a value, which makes this an option that takes one;
    // parser.value(icons) later returns the folder given after it. The preview option works the
    // same way.
    const QCommandLineOption icons(
        QStringLiteral("icons"),
        QStringLiteral("Also write the window icon as <size>x<size>/varnokel.png for "
                       "16, 32, 48, 64, 128 and 256 pixels into <folder> (packaging/icons)."),
        QStringLiteral("folder"));
    const QCommandLineOption preview(
        QStringLiteral("preview"),
        QStringLiteral("Also write enlarged and real-size views of every picture, "
                       "as PNG files to look at, into <folder>."),
        QStringLiteral("folder"));
    parser.addOption(icons);
    parser.addOption(preview);
    // This call ends the program itself for --help, an unknown option or an option without its
    // value, so the code below only runs with options that parsed. It does not check the number of
    // positional arguments.
    parser.process(application);

    const QStringList folders = parser.positionalArguments();
    // No folder and several folders are both refused here, before anything is drawn or written.
    if (folders.size() != 1) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    // Drawing and encoding report bad input by throwing, as encodePng does for an oversized
    // picture. Catching here turns that into a message and exit status 1 instead of an abort.
    try {
        // Each set is complete in memory before writeAll opens its first file, so an exception
        // while drawing a set leaves that set unwritten, though earlier sets stay on disk. If the
        // game pictures cannot be written, the scaled ones are not even drawn.
        bool written = writeAll(folders.front(), picturegen::gamePictures()) &&
                       writeAll(folders.front(), picturegen::scaledPictures());
        // The result carries through the optional steps: after a failure neither the icons nor the
        // previews are attempted, and a failure here also skips the previews.
        if (written && parser.isSet(icons)) {
            written = writeAll(parser.value(icons), picturegen::desktopIcons());
        }
        if (written && parser.isSet(preview)) {
            written = writePreviews(parser.value(preview));
        }
        return written ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot draw the pictures: %s\n", error.what());
        return 1;
    }
}
