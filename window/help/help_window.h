// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the help's windows share: a window of its own beside the game, closed by Escape or Ctrl+W.
#pragma once

#include <QWidget>

class QBoxLayout;
class QLayout;

namespace window::help {

/// Ends `layout`, the top layout of the top-level `window`, with a Close button, and lets Escape and Ctrl+W
/// close the window too.
void addCloseButton(QWidget& window, QBoxLayout& layout);

/// A top-level window of the help: deleted when it closes, closed by Escape, Ctrl+W or its Close button,
/// below the content that a subclass puts into `contentLayout()`.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    /// parent: the window it belongs to and is deleted with, or null.
    explicit HelpWindow(QWidget* parent);

  protected:
    QLayout* contentLayout() const { return m_content; }

  private:
    QLayout* m_content;
};

}  // namespace window::help
