// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns a window description into widgets: one kind of widget per control kind, nothing of any one window.
#pragma once

#include "window/form/built_controls.h"
#include "window/form/form_description.h"

namespace border {
class BorderContainer;
}

namespace window::form {

/// Gives a top-level widget the window's own settings: title, icon and the title-bar buttons of a fixed
/// single-line frame.
void setUpWindow(const FormDescription& description, QWidget* window);

/// Gives the widget that holds the controls the window's name, its title as accessible name, and its fixed
/// client size.
void setUpForm(const FormDescription& description, QWidget* form);

/// When the description asks for it, places the top-level widget, at its size hint, centred on the primary
/// screen, or with its title bar on the screen when the screen is too small for that (see
/// window::placeOnScreen).
void placeOnScreen(const FormDescription& description, QWidget* window);

/// Builds the controls of a description onto the form widget, in stored order: each control is made,
/// placed in its container (the form or a frame built before it) at its position in pixels and given its
/// texts, font, colours and looks. Then the focus order follows the tab indices. Timers are not built.
/// container: the host the border controls see (usually the form).
BuiltControls build(const FormDescription& description, QWidget* form, border::BorderContainer* container);

/// Gives each border control of built its stored settings through ReadProperties, which paints it.
/// Called once the container lists the built controls, so that a stored TargetControlName finds its
/// control. Throws border::PropertyConversionError for a stored value that cannot be read.
void restoreStoredSettings(const FormDescription& description, const BuiltControls& built);

}  // namespace window::form
