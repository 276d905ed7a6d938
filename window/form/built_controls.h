// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The widgets a form builder made, in stored order, found by their description's name and index.
#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>
#include <vector>

#include "window/form/control_description.h"

namespace border {
class DrawingSurface;
}

namespace window {

/// One built control. The elements of a control array share one name and differ by index.
struct BuiltControl {
    QString name;
    int index = -1;
    ControlKind kind = ControlKind::Label;
    QWidget* widget = nullptr;
    border::DrawingSurface* surface = nullptr;  ///< nullptr unless the control is a drawing surface
};

/// The built controls of one window; the widgets belong to the window.
class BuiltControls {
  public:
    void add(BuiltControl control) { m_controls.push_back(std::move(control)); }

    int count() const { return static_cast<int>(m_controls.size()); }
    /// Precondition: 0 <= i < count().
    const BuiltControl& at(int i) const { return m_controls[static_cast<std::size_t>(i)]; }

    /// The control of that name (and index, for an element of a control array); nullptr when none.
    QWidget* widget(QStringView name, int index = -1) const;

    template <class T>
    T* get(QStringView name, int index = -1) const {
        return qobject_cast<T*>(widget(name, index));
    }

    /// The elements of a control array in index order; a missing index leaves nullptr.
    template <class T>
    std::vector<T*> array(QStringView name) const {
        std::vector<T*> elements;
        for (const BuiltControl& c : m_controls) {
            if (c.index >= 0 && c.name == name) {
                const auto i = static_cast<std::size_t>(c.index);
                if (elements.size() <= i) {
                    elements.resize(i + 1, nullptr);
                }
                elements[i] = qobject_cast<T*>(c.widget);
            }
        }
        return elements;
    }

  private:
    std::vector<BuiltControl> m_controls;
};

}  // namespace window
