// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The languages the game speaks to a person in: the one list that the translations and the handbook follow.
#include "window/help/languages.h"

#include <algorithm>

namespace window::help {
namespace {

// A script subtag: four letters, the first a capital ("Latn", "Hant").
bool isScript(const QString& part) {
    return part.size() == 4 && part.front().isUpper() &&
           std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
}

// The language itself, without script or region: "pt" of "pt-BR", "C" of "C".
QString languageOf(const QString& language) {
    return QString(language).replace(u'_', u'-').section(u'-', 0, 0, QString::SectionSkipEmpty);
}

}  // namespace

QStringList languagesBeforeEnglish(const QStringList& uiLanguages) {
    QStringList languages;
    for (const QString& language : uiLanguages) {
        const QString base = languageOf(language);
        if (base.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 || base == QLatin1String("C") ||
            base == QLatin1String("POSIX")) {
            break;
        }
        if (!base.isEmpty()) {
            languages.append(language);
        }
    }
    return languages;
}

QStringList namesOf(const QString& language) {
    QStringList parts = QString(language).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    QStringList names;
    if (parts.isEmpty()) {
        return names;
    }
    names.append(parts.join(u'_'));
    if (parts.size() > 2 && isScript(parts[1])) {
        QStringList withoutScript = parts;
        withoutScript.removeAt(1);
        names.append(withoutScript.join(u'_'));
    }
    while (parts.size() > 1) {
        parts.removeLast();
        names.append(parts.join(u'_'));
    }
    names.removeDuplicates();
    return names;
}

QStringList translationNames(const QStringList& uiLanguages) {
    QStringList names;
    for (const QString& language : languagesBeforeEnglish(uiLanguages)) {
        names.append(namesOf(language));
    }
    // A language's fallback stays where it first comes: "de-CH", "pt-BR" gives de_CH, de, pt_BR, pt.
    names.removeDuplicates();
    return names;
}

}  // namespace window::help
