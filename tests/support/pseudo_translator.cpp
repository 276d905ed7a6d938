// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A pseudo-language for tests: every text that goes through translation comes out marked and longer.
#include "pseudo_translator.h"

#include <algorithm>

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    return sourceText == nullptr ? QString() : pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::pseudo(const QString& source) {
    const auto letter = [](QChar c) { return c.isLetter(); };
    if (std::none_of(source.begin(), source.end(), letter)) {
        return {};
    }
    // The padding is spread over the words, each taking its share by where it ends, as a translation's
    // words run longer; a word without letters (a placeholder, a number) takes none.
    const qsizetype padding = (source.size() + 2) / 3;
    QString result{QChar(kOpen)};
    qsizetype given = 0;
    qsizetype start = 0;
    while (start < source.size()) {
        qsizetype end = start;
        while (end < source.size() && source[end].isSpace() == source[start].isSpace()) {
            ++end;
        }
        const QStringView part = QStringView(source).sliced(start, end - start);
        result += part;
        if (std::any_of(part.begin(), part.end(), letter)) {
            const qsizetype due = (padding * end + source.size() / 2) / source.size();
            result += QString(due - given, u'~');
            given = due;
        }
        start = end;
    }
    result += QString(padding - given, u'~');
    result += QChar(kClose);
    return result;
}

bool PseudoTranslator::marked(const QString& text) {
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(kOpen)) {
            ++depth;
        } else if (c == QChar(kClose)) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && c.isLetter()) {
            return false;
        }
    }
    return true;
}
