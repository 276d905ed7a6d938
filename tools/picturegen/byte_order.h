// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Appending whole numbers to a byte array in a fixed byte order, as file formats lay them out.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace picturegen {

inline void appendLittle16(QByteArray& bytes, quint16 value) {
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>(value >> 8));
}

inline void appendLittle32(QByteArray& bytes, quint32 value) {
    appendLittle16(bytes, static_cast<quint16>(value & 0xffff));
    appendLittle16(bytes, static_cast<quint16>(value >> 16));
}

inline void appendBig32(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xff));
    }
}

}  // namespace picturegen
