// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's texts and Qt's own in the desktop's language: the translations installed for the program's run.
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>

#include "window/help/languages.h"

namespace app {
namespace {

// The first of `names` for which `folder` holds `<prefix>_<name>.qm`, loaded into `translator`. Each file
// is named whole: QTranslator's own search would shorten a name that has none to `<prefix>.qm`.
QString loadFirst(QTranslator& translator, const QStringList& names, const QString& prefix,
                  const QString& folder) {
    for (const QString& name : names) {
        const QString file = QStringLiteral("%1/%2_%3.qm").arg(folder, prefix, name);
        if (QFile::exists(file) && translator.load(file)) {
            return name;
        }
    }
    return {};
}

}  // namespace

bool Translations::wanted(const QStringList& uiLanguages) {
    return !window::help::languagesBeforeEnglish(uiLanguages).isEmpty();
}

QString Translations::installedFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/varnokel/translations"));
}

Translations::Translations(const QStringList& uiLanguages, const QString& folder) {
    const QStringList names = window::help::translationNames(uiLanguages);
    if (names.isEmpty()) {
        return;
    }
    // installTranslator() says false for a translation without messages, which it installs all the same:
    // each one loaded is removed again. The translator installed last is asked first: the game's, which
    // holds nearly every text the window asks for, so that Qt's is asked only for Qt's own.
    if (!loadFirst(m_qt, names, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
             .isEmpty()) {
        QCoreApplication::installTranslator(&m_qt);
        m_qtInstalled = true;
    }
    m_language = loadFirst(m_game, names, QStringLiteral("varnokel"), folder);
    if (!m_language.isEmpty()) {
        QCoreApplication::installTranslator(&m_game);
        m_gameInstalled = true;
    }
    // The application takes its layout direction from the translation (Qt's own says whether its language
    // is written right to left) when it hears of the change: now, before any window is built.
    if (m_gameInstalled || m_qtInstalled) {
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    }
}

Translations::~Translations() {
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qt);
    }
    if (m_gameInstalled) {
        QCoreApplication::removeTranslator(&m_game);
    }
}

}  // namespace app
