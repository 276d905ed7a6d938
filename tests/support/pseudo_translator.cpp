// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A pseudo-language for tests: every text that goes through translation comes out marked and longer.
#include "pseudo_translator.h"

#include <algorithm>

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    return sourceText == nullptr ? QString() : pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::pseudo(const QString& source) {
    if (std::none_of(source.begin(), source.end(), [](QChar c) { return c.isLetter(); })) {
        return {};
    }
    return QChar(kOpen) + source + QString((source.size() + 2) / 3, u'~') + QChar(kClose);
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
