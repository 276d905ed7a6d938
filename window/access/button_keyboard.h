// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A push button for the keyboard: Return and Enter as well as Space, and a focus ring that shows.
#pragma once

#include <QObject>

class QAbstractButton;

namespace window {

/// Lets a focused button take Return and Enter as it takes Space (outside a dialog a push button ignores
/// them): the press shows as with the access key, then the button clicks. While the keyboard has brought
/// the focus to the button (Tab, Shift+Tab or a shortcut, as the window remembers), the button shows the
/// focus ring of the board's focus cell over its face, far plainer than the style's own hint; a focus given
/// by the program or the mouse alone shows nothing new. The ring is painted on the button itself, so no
/// control is added for assistive tools to stumble on. A child of the button.
class ButtonKeyboard : public QObject {
    Q_OBJECT

  public:
    explicit ButtonKeyboard(QAbstractButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool showsRing() const;

    QAbstractButton* m_button;
};

}  // namespace window
