// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A pseudo-language for tests: every text that goes through translation comes out marked and longer.
#pragma once

#include <QString>
#include <QTranslator>

/// Translates every source text that has a letter in it, of every context, into a marked form about a third
/// longer, its words lengthened: "Start Game" becomes "⟦Start~~ Game~~⟧". Placeholders (%1, %n) stay as they
/// are, so the values put in land inside the marks. A shown text with letters outside every pair of marks did
/// not go through translation, or was pieced together from parts outside it.
class PseudoTranslator : public QTranslator {
  public:
    static constexpr char16_t kOpen = u'⟦';
    static constexpr char16_t kClose = u'⟧';

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    /// The pseudo-translation of `source`; empty (no translation) for a text without letters.
    static QString pseudo(const QString& source);
    /// Whether every letter of `text` stands within a pair of marks.
    static bool marked(const QString& text);
};
