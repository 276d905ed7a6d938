// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads fontconfig's configuration on a thread of its own while the application object is being built.
#pragma once

#include <thread>

/// Qt reads fontconfig's configuration (dozens of XML files) the first time a text needs a font, on the
/// window's thread and only after the application object and the window system connection are made. A
/// FontConfigPreload reads it meanwhile on a thread of its own, so the window's first text finds it read.
///
/// Construct it before the QApplication; wait() (or the destructor) returns once the configuration is read,
/// and must come before anything asks Qt for a font, so that fontconfig is not set up twice at once.
class FontConfigPreload {
  public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void wait();

  private:
    std::thread m_thread;
};
