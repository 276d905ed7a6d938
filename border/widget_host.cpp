// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Any QWidget as the border control's container: itself and its child widgets, by object name.
#include "border/widget_host.h"

#include <QWidget>

#include "border/widget_surface.h"

namespace border {

QWidget* WidgetHost::childAt(int index) const {
    const QList<QWidget*> children = m_widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

DrawingSurface* WidgetHost::surface() {
    return WidgetSurface::surfaceOf(m_widget);
}

int WidgetHost::controlCount() const {
    return int(m_widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
}

QString WidgetHost::controlName(int index) const {
    const QWidget* child = childAt(index);
    return child != nullptr ? child->objectName() : QString();
}

DrawingSurface* WidgetHost::controlSurface(int index) {
    QWidget* child = childAt(index);
    return child != nullptr ? WidgetSurface::surfaceOf(child) : nullptr;
}

}  // namespace border
