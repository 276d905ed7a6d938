// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The keyed store of typed values in which a host keeps a control's settings.
#include "border/property_bag.h"

namespace border {

PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> entries) {
    // Each entry goes through set(), so a repeated key keeps its first place and takes the last
    // value: {"A", 1}, {"a", 2} leaves the single entry "a" = 2.
    for (const auto& entry : entries) {
        set(entry.first, entry.second);
    }
}

// A linear scan. set() replaces a key that differs only in case, so the first match is the only
// one.
qsizetype PropertyBag::indexOf(const QString& key) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(key, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
    const qsizetype i = indexOf(key);
    return i < 0 ? defaultValue : m_entries[i].second;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    if (value == defaultValue) {
        const qsizetype i = indexOf(key);
        if (i >= 0) {
            // The other entries keep their order; a later set() of this key appends it at the end,
            // not in its old place.
            m_entries.removeAt(i);
        }
        return;
    }
    set(key, value);
}

void PropertyBag::set(const QString& key, const QVariant& value) {
    const qsizetype i = indexOf(key);
    if (i >= 0) {
        m_entries[i].second = value;
    } else {
        // The only place a key enters the list, which is why keys() can return the keys as they
        // stand.
        m_entries.append({key.toLower(), value});
    }
}

bool PropertyBag::contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QVariant PropertyBag::value(const QString& key) const {
    return read(key, QVariant());
}

QStringList PropertyBag::keys() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        result.append(entry.first);
    }
    return result;
}

}  // namespace border
