// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The languages the game speaks to a person in: the one list that the translations and the handbook follow.
#pragma once

#include <QStringList>

namespace window::help {

/// The languages to show the game in, best first: `uiLanguages` (as QLocale::uiLanguages() gives them) up to
/// the first English one, or the C locale: the game's texts are written in English, and from there on it
/// shows them as written. Empty for English, the C locale and no language at all.
QStringList languagesBeforeEnglish(const QStringList& uiLanguages);

/// The file names a translation for `language` may have, best first: "pt-Latn-BR" gives pt_Latn_BR, then
/// pt_BR (the script is rarely part of a translation's name), then pt_Latn and pt.
QStringList namesOf(const QString& language);

/// The names of every language of `uiLanguages` that the game may speak in, each with its fallbacks, best
/// first: for {"de-CH", "fr"}, de_CH, de, fr. The translations and the handbook take the first they have.
QStringList translationNames(const QStringList& uiLanguages);

}  // namespace window::help
