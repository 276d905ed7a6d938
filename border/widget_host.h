// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Any QWidget as the border control's container: itself and its child widgets, by object name.
#pragma once

#include "border/border_host.h"

class QWidget;

namespace border {

/// The container a MorphBorder uses when no host gave it one: its parent widget. The parent is the
/// surface; its controls are its direct child widgets in their order, named by objectName, each a surface
/// too (border::WidgetSurface).
class WidgetHost final : public BorderContainer {
  public:
    /// Precondition: widget outlives the host.
    explicit WidgetHost(QWidget* widget) : m_widget(widget) {}

    QWidget* widget() const { return m_widget; }

    DrawingSurface* surface() override;
    int controlCount() const override;
    QString controlName(int index) const override;
    DrawingSurface* controlSurface(int index) override;

  private:
    QWidget* childAt(int index) const;

    QWidget* m_widget;
};

}  // namespace border
