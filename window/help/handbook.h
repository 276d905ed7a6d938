// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The handbook: its text in the desktop's language, with the list of keys made from the one list of them.
#pragma once

#include <QString>
#include <QStringList>

#include "window/help/help_window.h"

class QTextBrowser;

namespace window::help {

/// The handbook's resource for the languages a person reads, best first, as QLocale::uiLanguages() gives them
/// ("pt-Latn-BR", "pt-BR", "pt"): `:/help/handbook_<name>.html` for the first language that has one, under
/// the language's own name with "_" for "-" (pt_Latn_BR), then without its script (pt_BR), then shortened
/// part by part (pt_Latn, pt); `:/help/handbook.html`, in English, when no language before the first English
/// one has a handbook. The game's translations follow the same list (see translationNames).
QString handbookResource(const QStringList& languages);

/// The window "Varnokel Handbook": the handbook in a read-only text browser, its links followed by Tab and
/// Return (or the mouse), its text readable line by line with the arrow keys, as a screen reader reads it.
/// The handbook's section of keys is made from keyList(), where the HTML has the marker `<!--key-list-->`.
class HandbookWindow : public HelpWindow {
    Q_OBJECT

  public:
    /// The handbook for QLocale()'s languages. parent: see HelpWindow.
    explicit HandbookWindow(QWidget* parent);

    QTextBrowser* browser() const { return m_browser; }

  private:
    QTextBrowser* m_browser;
};

}  // namespace window::help
