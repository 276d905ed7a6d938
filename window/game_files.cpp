// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Games kept and brought back: record files, the clipboard's move lists, and what to say when that fails.
#include "window/game_files.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>
#include <variant>

#include "play/game_controller.h"
#include "play/game_record.h"
#include "play/game_records.h"
#include "window/main_window.h"
#include "window/texts.h"

namespace window {
namespace {

// Makes a filter list whose entries are parted by ";;": record files first, so they are the
// default, then all files. Passing the three texts to one arg() call fills the places in a single
// pass, so a "%" inside a translated name is not taken for a place.
QString filter() {
    return QStringLiteral("%1 (*.%2);;%3 (*)")
        .arg(texts::recordFilesName(), QLatin1String(GameFiles::kSuffix), texts::allFilesName());
}

}  // namespace

GameFiles::GameFiles(MainWindow& window, play::GameController& controller)
    : QObject(&window), m_window(window), m_controller(controller) {
    // Both signals start a game that owes nothing to the opened record; without the reset, the
    // next save would write the old record's names and comment into it. m_kept may stay, since
    // unsaved() compares it with the moves actually made.
    for (const auto started : {&play::GameController::newGameStarted, &play::GameController::startedUp}) {
        connect(&m_controller, started, this, [this] { m_opened.reset(); });
    }
}

QString GameFiles::saveTo(const QString& path) {
    play::GameRecord record = play::recordOf(m_controller);
    if (m_opened) {
        record.event = m_opened->event;
        record.comment = m_opened->comment;
        record.extensions = m_opened->extensions;
        // A name is carried over only while the same kind of player holds that side: if a person
        // has since taken a side the record gave to the computer, that side keeps the name
        // recordOf() supplied.
        if (record.yellow.kind == m_opened->yellow.kind) {
            record.yellow.name = m_opened->yellow.name;
        }
        if (record.red.kind == m_opened->red.kind) {
            record.red.name = m_opened->red.name;
        }
    }
    // The bytes are made before the file is opened, so a record that cannot be written never
    // touches a file already at the path.
    const std::variant<QByteArray, play::RecordError> written = play::writeRecord(record);
    if (const auto* error = std::get_if<play::RecordError>(&written)) {
        return texts::cannotSave(path, error->text());
    }
    const QByteArray& bytes = std::get<QByteArray>(written);
    QSaveFile file(path);
    // The order matters: commit() puts the new file in place only after a full write, and a short
    // write counts as a failure. Leaving without commit() discards the temporary file and keeps
    // the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return texts::cannotSave(path, file.errorString());
    }
    // Set only after the commit, so that a failed save leaves the game counting as unsaved.
    m_kept = play::movesMade(m_controller);
    m_folder = QFileInfo(path).absolutePath();
    return {};
}

QString GameFiles::openFrom(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return texts::cannotOpen(path, file.errorString());
    }
    // One byte more than a record may hold tells one that is too long, without reading a huge file whole.
    const QByteArray bytes = file.read(play::kMaxRecordSize + 1);
    // read() gives an empty array both for an empty file and for a failure; only error() tells
    // them apart.
    if (file.error() != QFileDevice::NoError) {
        return texts::cannotOpen(path, file.errorString());
    }
    const std::variant<play::GameRecord, play::RecordError> read = play::readRecord(bytes);
    if (const auto* error = std::get_if<play::RecordError>(&read)) {
        return texts::cannotOpen(path, error->text());
    }
    const play::GameRecord& record = std::get<play::GameRecord>(read);
    if (!play::openRecord(m_controller, record)) {
        return texts::cannotOpen(path, texts::illegalMoves());
    }
    // Reached only once the controller has taken the game, so a refusal leaves all three members
    // describing the game still shown. m_opened is set after the opening, where a reset by the
    // constructor's connections can no longer clear it.
    m_kept = record.moves;
    m_opened = record;
    m_folder = QFileInfo(path).absolutePath();
    return {};
}

QString GameFiles::movesText() const {
    return play::movesText(play::movesMade(m_controller));
}

QString GameFiles::openMoves(const QString& text) {
    const std::variant<std::vector<game::CellIndex>, play::RecordError> read = play::readMoves(text);
    if (const auto* error = std::get_if<play::RecordError>(&read)) {
        return texts::cannotPaste(error->text());
    }
    const std::vector<game::CellIndex>& moves = std::get<std::vector<game::CellIndex>>(read);
    if (!m_controller.openGame(moves)) {
        return texts::cannotPaste(texts::illegalMoves());
    }
    m_kept = moves;
    // Only moves come from the text, so details of an earlier record must not be saved with them.
    m_opened.reset();
    return {};
}

// A game with no moves, or with its counter at kPlayableCount, is never held to be unsaved.
// Otherwise the whole lists are compared: saved after ten moves, a game is unsaved again with the
// eleventh.
bool GameFiles::unsaved() const {
    const int moves = m_controller.game().moveCounter();
    return moves > 0 && moves < game::kPlayableCount && play::movesMade(m_controller) != m_kept;
}

// Returns while the dialog is still open; saveTo() reads the controller when a file is chosen, so
// it writes the game as it stands then.
void GameFiles::save() {
    auto* dialog = new QFileDialog(&m_window, texts::saveGameTitle());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter());
    dialog->setDefaultSuffix(QLatin1String(kSuffix));
    const QString folder =
        m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : m_folder;
    dialog->setDirectory(folder);
    // The start time sets the proposed name: a game begun at 14:07 ends in "-1407.varnokel". The
    // time has no colon, which Windows forbids in file names.
    dialog->selectFile(QStringLiteral("varnokel-%1.%2")
                           .arg(m_controller.startedAt().toString(QStringLiteral("yyyy-MM-dd-HHmm")),
                                QLatin1String(kSuffix)));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (const QString error = saveTo(path); !error.isEmpty()) {
            tell(error);
        }
    });
    dialog->open();
}

void GameFiles::open() {
    // Leave to replace the game is asked before the file dialog appears, so openFrom() can replace
    // it without a second question.
    whenReplacing([this] {
        auto* dialog = new QFileDialog(&m_window, texts::openGameTitle());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilter(filter());
        dialog->setDirectory(m_folder.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 : m_folder);
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
            if (const QString error = openFrom(path); !error.isEmpty()) {
                tell(error);
            }
        });
        dialog->open();
    });
}

// Goes straight to openFrom(), past whenReplacing(): a game under way is replaced without a
// question.
void GameFiles::openNamed(const QString& path) {
    if (const QString error = openFrom(path); !error.isEmpty()) {
        tell(error);
    }
}

void GameFiles::copyMoves() {
    QGuiApplication::clipboard()->setText(movesText());
}

void GameFiles::pasteMoves() {
    // Read before the question and captured by value, so what is pasted is what the clipboard held
    // at the command, even if it changes while the box is open.
    const QString text = QGuiApplication::clipboard()->text();
    whenReplacing([this, text] {
        if (const QString error = openMoves(text); !error.isEmpty()) {
            tell(error);
        }
    });
}

// `replace` may run after this function has returned, so it must capture by value whatever it
// needs from its caller; the connection below holds its own copy.
void GameFiles::whenReplacing(const std::function<void()>& replace) {
    if (!unsaved()) {
        replace();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, texts::applicationName(), texts::replaceGameQuestion(),
                                QMessageBox::NoButton, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(texts::replaceGameDetail());
    // Keeping is first and the default: Return loses no game.
    QPushButton* keep = box->addButton(texts::keepGameButton(), QMessageBox::RejectRole);
    QPushButton* replaceButton = box->addButton(texts::replaceGameButton(), QMessageBox::AcceptRole);
    box->setDefaultButton(keep);
    // Escape and closing the box count as keeping the game.
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [replace, replaceButton](QAbstractButton* clicked) {
        if (clicked == replaceButton) {
            replace();
        }
    });
    box->open();
}

void GameFiles::tell(const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, texts::applicationName(), message, QMessageBox::Ok, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Opened without waiting for an answer, so `failed` is emitted while the box is showing.
    box->open();
    emit failed(message);
}

}  // namespace window
