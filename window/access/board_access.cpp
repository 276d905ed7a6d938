// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The board without a mouse: one focus target with a focus cell, moved and played by keys.
#include "window/access/board_access.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "game/game.h"
#include "window/controls/focus_ring.h"
#include "window/controls/image_control.h"

namespace window {
namespace {

// The modifiers that leave a key what it is: the keypad's arrows and Home/End send KeypadModifier.
Qt::KeyboardModifiers plain(Qt::KeyboardModifiers modifiers) {
    return modifiers & ~Qt::KeypadModifier;
}

}  // namespace

BoardAccess::BoardAccess(QWidget* frame, const std::array<ImageControl*, game::kCellCount>& cells,
                         const game::Game& game, std::function<bool()> takesMoves)
    : QObject(frame),
      m_frame(frame),
      m_cells(cells),
      m_game(game),
      m_takesMoves(std::move(takesMoves)),
      m_ring(new FocusRing(frame)) {
    // By Tab only: a click on a cell gives the board no focus, so the mouse player's board never changes.
    m_frame->setFocusPolicy(Qt::TabFocus);
    m_frame->installEventFilter(this);
}

bool BoardAccess::hasFocus() const {
    return m_frame->hasFocus();
}

BoardAccess* BoardAccess::of(const QWidget* frame) {
    return frame ? frame->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool BoardAccess::canPlace(game::CellIndex i) const {
    return m_game.isEmpty(i) && m_takesMoves();
}

std::optional<game::CellIndex> BoardAccess::step(game::CellIndex from, int key,
                                                 Qt::KeyboardModifiers modifiers) {
    if (!game::isPlayable(from)) {
        return std::nullopt;
    }
    int row = game::rowOf(from);
    int column = game::columnOf(from);
    const Qt::KeyboardModifiers held = plain(modifiers);
    if (held == Qt::NoModifier) {
        switch (key) {
            case Qt::Key_Left:
                column = std::max(column - 1, 1);
                break;
            case Qt::Key_Right:
                column = std::min(column + 1, game::kBoardSize);
                break;
            case Qt::Key_Up:
                row = std::max(row - 1, 1);
                break;
            case Qt::Key_Down:
                row = std::min(row + 1, game::kBoardSize);
                break;
            case Qt::Key_Home:
                column = 1;
                break;
            case Qt::Key_End:
                column = game::kBoardSize;
                break;
            default:
                return std::nullopt;
        }
        return game::cellAt(row, column);
    }
    if (held == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_Home:
                return game::kFirstPlayable;
            case Qt::Key_End:
                return game::kLastPlayable;
            default:
                break;
        }
    }
    return std::nullopt;
}

bool BoardAccess::isPlaceKey(int key, Qt::KeyboardModifiers modifiers) {
    return plain(modifiers) == Qt::NoModifier &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

void BoardAccess::requestPlaceLater(game::CellIndex i) {
    QTimer::singleShot(0, this, [this, i] { emit placeRequested(i); });
}

bool BoardAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_frame) {
        return false;
    }
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The board's keys go to the board while it has the focus, whatever shortcuts the window has.
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (step(m_focusCell, key.key(), key.modifiers()) || isPlaceKey(key.key(), key.modifiers())) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            return keyPressed(static_cast<const QKeyEvent&>(*event));
        case QEvent::FocusIn:
            m_ring->showOn(cell(m_focusCell));
            // Qt names the board as focused right after this event; the cell within it comes after that.
            QTimer::singleShot(0, this, [this] {
                if (hasFocus()) {
                    tellFocusCell();
                }
            });
            return false;
        case QEvent::FocusOut:
            m_ring->hide();
            return false;
        default:
            return false;
    }
}

bool BoardAccess::keyPressed(const QKeyEvent& event) {
    if (const std::optional<game::CellIndex> to = step(m_focusCell, event.key(), event.modifiers())) {
        moveFocusCell(*to);
        return true;
    }
    if (isPlaceKey(event.key(), event.modifiers())) {
        // Holding the key down places once.
        if (!event.isAutoRepeat()) {
            emit placeRequested(m_focusCell);
        }
        return true;
    }
    return false;
}

void BoardAccess::moveFocusCell(game::CellIndex i) {
    if (i == m_focusCell) {
        return;
    }
    m_focusCell = i;
    if (hasFocus()) {
        m_ring->showOn(cell(m_focusCell));
        tellFocusCell();
    }
    emit focusCellChanged(i);
}

void BoardAccess::tellFocusCell() const {
    QAccessibleEvent focus(cell(m_focusCell), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace window
