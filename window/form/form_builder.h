// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns a window description into widgets: one kind of widget per control kind, nothing of any one window.
#pragma once

#include "window/form/built_controls.h"
#include "window/form/form_description.h"

namespace border {
class BorderContainer;
}

namespace window {

/// Builds the controls of a description onto an existing form widget, in stored order: each control is
/// made, placed in its container (the form or a frame built before it) at its position in pixels and given
/// its texts, font, colours and looks. Then the focus order follows the tab indices. Timers are not built.
/// Border controls receive their stored settings afterwards, once the container lists every control.
namespace form {

/// Gives a top-level widget the window's own settings: title, icon, fixed client size, title-bar
/// buttons, and, when the description asks for it, a place centred on the primary screen, or with its
/// title bar on the screen when the screen is too small for that (see placeOnScreen).
void setUpWindow(const FormDescription& description, QWidget* window);

/// window: the widget of the window itself; container: the host the border controls see (usually the
/// window).
BuiltControls build(const FormDescription& description, QWidget* window, border::BorderContainer* container);

/// Gives each border control of built its stored settings through ReadProperties, which paints it.
/// Called once the container lists the built controls, so that a stored TargetControlName finds its
/// control. Throws border::PropertyConversionError for a stored value that cannot be read.
void restoreStoredSettings(const FormDescription& description, const BuiltControls& built);
}  // namespace form
}  // namespace window
