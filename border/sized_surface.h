// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What drawing surfaces of a size in pixels have alike: AutoRedraw, ScaleMode and the size in its units.
#pragma once

#include <QSize>

#include "border/border_host.h"

namespace border {

/// A drawing surface whose inner size is a size in pixels. It keeps AutoRedraw (off at first) and ScaleMode
/// (1, twips, at first) as they are set and gives the inner size in ScaleMode units; the surface itself
/// says what its size is, and what it does when AutoRedraw changes.
class SizedSurface : public DrawingSurface {
  public:
    void setAutoRedraw(bool on) final;
    bool autoRedraw() const final { return m_autoRedraw; }
    void setScaleMode(int mode) final { m_scaleMode = mode; }
    int scaleMode() const final { return m_scaleMode; }
    double scaleWidth() const final;
    double scaleHeight() const final;

  protected:
    SizedSurface() = default;
    SizedSurface(const SizedSurface&) = default;
    SizedSurface& operator=(const SizedSurface&) = default;

    /// The inner size in pixels.
    virtual QSize innerSize() const = 0;
    /// Called once AutoRedraw has been turned on or off (not when it is set to what it already was); by
    /// default does nothing.
    virtual void autoRedrawChanged();

  private:
    bool m_autoRedraw = false;
    int m_scaleMode = 1;
};

}  // namespace border
