// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's texts and Qt's own in the desktop's language: the translations installed for the program's run.
#pragma once

#include <QStringList>
#include <QTranslator>

namespace app {

/// The translations of one run, installed into the application object (which must exist) while this object
/// lives: the game's own, `varnokel_<name>.qm` from `folder`, and Qt's, `qtbase_<name>` from
/// Qt's translations folder, so that the buttons of message boxes and file dialogs speak the same language.
/// The name is the first of window::help::translationNames(uiLanguages) that has a translation, the list the
/// handbook follows too; each of the two is looked for on its own. In English and the C locale nothing is
/// looked for or loaded: the texts are written in English.
class Translations {
  public:
    explicit Translations(const QStringList& uiLanguages, const QString& folder = installedFolder());
    ~Translations();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    /// The name of the game's translation installed ("de", "pt_BR"), or empty when none is.
    const QString& language() const { return m_language; }
    /// Whether Qt's own translation is installed.
    bool qtTranslated() const { return m_qtInstalled; }

    /// Whether `uiLanguages` asks for a language other than English, that is whether building this object
    /// may load anything.
    static bool wanted(const QStringList& uiLanguages);
    /// Where the game's translations are: share/varnokel/translations beside the folder of the program,
    /// as the build lays them out and the install puts them.
    static QString installedFolder();

  private:
    QTranslator m_game;
    QTranslator m_qt;
    QString m_language;
    bool m_gameInstalled = false;
    bool m_qtInstalled = false;
};

}  // namespace app
