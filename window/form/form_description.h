// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The stored form of a whole window: its own settings and its controls in stored order.
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <span>

#include "window/form/control_description.h"

namespace window {

/// A top-level window with a fixed single-line frame: it cannot be resized and has no maximize box.
struct FormDescription {
    QStringView name{};
    const char* caption = "";  ///< UTF-8, the source text of a translation in textContext
    /// The translation context of the form's texts: its caption and its controls' texts and accessible names.
    const char* textContext = "";
    int clientWidth = 0;  ///< twips
    int clientHeight = 0;
    quint32 backColor = 0x8000000Fu;
    QStringView icon{};  ///< a resource path
    /// Smaller renderings of the same icon (resource paths), used where the icon is shown at their size.
    std::span<const QStringView> iconRenderings{};
    bool minButton = true;
    bool maxButton = false;
    bool centreOnScreen = true;
    std::span<const ControlDescription>
        controls{};  ///< in stored order; containers come before their controls
};

}  // namespace window
