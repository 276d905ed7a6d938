// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The one place where the typefaces a window description names become installed font families.
#include "window/form/font_choice.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSet>
#include <QStringList>
#include <array>

#include "window/form/twips.h"

namespace window {
namespace {

struct LookAlike {
    QStringView typeface;
    QStringView fontFile;  ///< a file to register when neither the typeface nor its stand-ins are installed
    std::array<QStringView, 2> standIns;
    /// Line spacing over font size in the typeface's own metrics: (ascent + descent + line gap) / em.
    double lineSpacing;
};

// Debian's fonts-wine puts Tahoma where fontconfig does not look, so it is registered with Qt directly. Its
// Tahoma has far tighter line metrics than the typeface, whose spacing the table keeps.
constexpr std::array<LookAlike, 4> kLookAlikes{{
    {u"Tahoma",
     u"/usr/share/wine/fonts/tahoma.ttf",
     {u"Liberation Sans", u"DejaVu Sans"},
     (2049 + 423) / 2048.0},
    {u"Arial Narrow", {}, {u"Liberation Sans Narrow", u"Liberation Sans"}, (1854 + 434 + 67) / 2048.0},
    {u"Times New Roman", {}, {u"Liberation Serif", u"DejaVu Serif"}, (1825 + 443 + 87) / 2048.0},
    {u"Comic Sans MS", {}, {u"Comic Neue", u"Liberation Sans"}, (2257 + 597) / 2048.0},
}};

QString registeredFamily(QStringView fontFile) {
    if (fontFile.isEmpty() || !QFile::exists(fontFile.toString())) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(fontFile.toString());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// QFontDatabase::hasFamily would run fontconfig's substitution rules for every name it is asked about, which
// costs more at start-up than the whole window; one look at the installed families answers all of them.
QString chooseFamily(const LookAlike& lookAlike, const QSet<QString>& installed) {
    const QString typeface = lookAlike.typeface.toString();
    if (installed.contains(typeface)) {
        return typeface;
    }
    const QString registered = registeredFamily(lookAlike.fontFile);
    if (!registered.isEmpty()) {
        return registered;
    }
    for (QStringView standIn : lookAlike.standIns) {
        if (installed.contains(standIn.toString())) {
            return standIn.toString();
        }
    }
    return typeface;
}

}  // namespace

QString fonts::family(QStringView typeface) {
    // Chosen once per run: the font database does not change while the game runs.
    static const std::array<QString, kLookAlikes.size()> chosen = [] {
        const QStringList list = QFontDatabase::families();
        const QSet<QString> installed(list.begin(), list.end());
        std::array<QString, kLookAlikes.size()> families;
        for (std::size_t i = 0; i < kLookAlikes.size(); ++i) {
            families[i] = chooseFamily(kLookAlikes[i], installed);
        }
        return families;
    }();
    for (std::size_t i = 0; i < kLookAlikes.size(); ++i) {
        if (typeface.compare(kLookAlikes[i].typeface, Qt::CaseInsensitive) == 0) {
            return chosen[i];
        }
    }
    return typeface.toString();
}

QFont fonts::font(const FontDescription& description) {
    QFont font(family(description.typeface));
    font.setPixelSize(pointsToPixels(description.points));
    font.setWeight(static_cast<QFont::Weight>(description.weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

qreal fonts::lineSpacing(const FontDescription& description) {
    for (const LookAlike& lookAlike : kLookAlikes) {
        if (description.typeface.compare(lookAlike.typeface, Qt::CaseInsensitive) == 0) {
            return pointsToPixels(description.points) * lookAlike.lineSpacing;
        }
    }
    return QFontMetricsF(font(description)).lineSpacing();
}

}  // namespace window
