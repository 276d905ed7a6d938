// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The widgets a form builder made, in stored order, found by their description's name and index.
#include "window/form/built_controls.h"

namespace window {

QWidget* BuiltControls::widget(QStringView name, int index) const {
    for (const BuiltControl& c : m_controls) {
        if (c.index == index && c.name == name) {
            return c.widget;
        }
    }
    return nullptr;
}

}  // namespace window
