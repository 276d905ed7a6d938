// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// libFuzzer target: any bytes as a game record and as pasted moves. Reading must give a whole record or an
// error at a place inside the text; whatever reads must write, read back to the same record and write again
// to the same bytes; pasted moves must be legal and survive "Copy Moves".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

#include "play/game_record.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "game record: %s\n", what);
    std::abort();
}

// An error names a line of the text (or 0 for the whole) and a column that is not negative.
void checkPlace(const play::RecordError& error, qsizetype lineCount) {
    if (error.message.isEmpty()) {
        fault("an error without a message");
    }
    if (error.line < 0 || error.line > lineCount || error.column < 0) {
        fault("an error outside the text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineCount = bytes.count('\n') + 1;

    const auto read = play::readRecord(bytes);
    if (const auto* error = std::get_if<play::RecordError>(&read)) {
        checkPlace(*error, lineCount);
    } else {
        const play::GameRecord& record = std::get<play::GameRecord>(read);
        if (!play::replay(record.moves)) {
            fault("a record read with moves that do not replay");
        }
        const auto written = play::writeRecord(record);
        if (!std::holds_alternative<QByteArray>(written)) {
            fault("a record read cannot be written");
        }
        const QByteArray& first = std::get<QByteArray>(written);
        const auto again = play::readRecord(first);
        if (!std::holds_alternative<play::GameRecord>(again)) {
            fault("a written record does not read back");
        }
        if (!(std::get<play::GameRecord>(again) == record)) {
            fault("a written record reads back as another record");
        }
        const auto rewritten = play::writeRecord(std::get<play::GameRecord>(again));
        if (!std::holds_alternative<QByteArray>(rewritten) || std::get<QByteArray>(rewritten) != first) {
            fault("a record written twice gives other bytes");
        }
        const auto pasted = play::readMoves(QString::fromUtf8(bytes));
        if (!std::holds_alternative<std::vector<game::CellIndex>>(pasted) ||
            std::get<std::vector<game::CellIndex>>(pasted) != record.moves) {
            fault("a record pasted gives other moves than it reads with");
        }
    }

    const QString text = QString::fromUtf8(bytes);
    const auto pasted = play::readMoves(text);
    if (const auto* error = std::get_if<play::RecordError>(&pasted)) {
        checkPlace(*error, text.count(u'\n') + 1);
        return 0;
    }
    const auto& moves = std::get<std::vector<game::CellIndex>>(pasted);
    if (!play::replay(moves)) {
        fault("pasted moves that do not replay");
    }
    const auto copied = play::readMoves(play::movesText(moves));
    if (!std::holds_alternative<std::vector<game::CellIndex>>(copied) ||
        std::get<std::vector<game::CellIndex>>(copied) != moves) {
        fault("copied moves paste back as other moves");
    }
    return 0;
}
