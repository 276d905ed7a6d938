// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Which accessible face each of the window's own kinds of object shows to assistive tools.
#include "window/access/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>

#include "window/access/alert_accessible.h"
#include "window/access/board_accessible.h"
#include "window/access/cell_accessible.h"
#include "window/access/game_status.h"
#include "window/access/status_accessible.h"
#include "window/access/window_accessible.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/controls/picture_box.h"
#include "window/form/game_window_description.h"
#include "window/game_window.h"

namespace window::access {
namespace {

bool isBoardFrame(const QObject* object) {
    return object != nullptr && object->objectName() == kBoardFrameName &&
           qobject_cast<const FrameControl*>(object) != nullptr;
}

bool is(const QString& className, const QMetaObject& kind) {
    return className == QLatin1String(kind.className());
}

QAccessibleInterface* imageInterface(ImageControl* image) {
    if (isBoardFrame(image->parentWidget()) && image->objectName() == kBoardCellsName) {
        if (game::isPlayable(static_cast<game::CellIndex>(image->index()))) {
            return new CellAccessible(image);
        }
        // A ring cell: hidden for good, and no child of the table.
        return nullptr;
    }
    return new QAccessibleWidget(image, QAccessible::Graphic);
}

QAccessibleInterface* make(const QString& className, QObject* object) {
    if (is(className, GameWindow::staticMetaObject)) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    if (is(className, FrameControl::staticMetaObject)) {
        return isBoardFrame(object) ? new BoardAccessible(static_cast<QWidget*>(object)) : nullptr;
    }
    if (is(className, ImageControl::staticMetaObject)) {
        return imageInterface(static_cast<ImageControl*>(object));
    }
    if (is(className, PictureBox::staticMetaObject)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (is(className, GameStatus::staticMetaObject)) {
        return new StatusAccessible(static_cast<GameStatus*>(object));
    }
    if (is(className, QMessageBox::staticMetaObject)) {
        return new AlertAccessible(static_cast<QMessageBox*>(object));
    }
    return nullptr;
}

}  // namespace

void installFactory() {
    // The last factory installed is asked first, so this one comes before the frames' own.
    FrameControl::installAccessibleFactory();
    QAccessible::removeFactory(make);
    QAccessible::installFactory(make);
}

}  // namespace window::access
