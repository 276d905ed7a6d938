// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns a window description into widgets: one kind of widget per control kind, nothing of any one window.
#pragma once

#include "window/built_controls.h"
#include "window/form_description.h"

namespace border {
class BorderContainer;
}

namespace window {

/// Builds the controls of a description onto an existing form widget, in stored order: each control is
/// made, placed in its container (the form or a frame built before it) at its position in pixels, given
/// its texts, font, colours and looks, and a border control receives its stored settings through
/// ReadProperties, which paints it. Then the focus order follows the tab indices. Timers are not built.
class FormBuilder {
  public:
    /// Gives a top-level widget the window's own settings: title, icon, fixed client size, title-bar
    /// buttons, and, when the description asks for it, a place centred on the primary screen, or with its
    /// title bar on the screen when the screen is too small for that (see placeOnScreen).
    static void setUpWindow(const FormDescription& description, QWidget* form);

    /// form: the widget of the window itself; container: the host the border controls see (usually the
    /// form). Throws what a border control's ReadProperties throws (border::BorderError).
    static BuiltControls build(const FormDescription& description, QWidget* form,
                               border::BorderContainer* container);
};

}  // namespace window
