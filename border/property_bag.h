// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The keyed store of typed values in which a host keeps a control's settings.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace border {

/// Keys are compared without regard to case and kept in lower case, in the order they were first stored.
/// Values are typed (QVariant). Keys a control does not know (the host's "_extentx" and "_extenty") are kept
/// untouched by read and write of other keys.
class PropertyBag {
  public:
    PropertyBag() = default;
    /// A store holding the given entries in order, as a host restores it from a stored description.
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> entries);

    /// The value stored under key, or defaultValue when there is none.
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    /// Stores value under key, except when it equals defaultValue: then nothing is stored for the key (an
    /// earlier entry of that key is removed, so the store always describes the current settings).
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    /// Stores value under key unconditionally (the host's own entries such as "_extentx").
    void set(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    /// The stored value, or an invalid QVariant.
    QVariant value(const QString& key) const;
    /// The stored keys, lower case, in storing order.
    QStringList keys() const;
    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

  private:
    qsizetype indexOf(const QString& key) const;

    QList<QPair<QString, QVariant>> m_entries;
};

}  // namespace border
