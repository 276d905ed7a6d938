// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads fontconfig's configuration on a thread of its own while the application object is being built.
#include "font_config_preload.h"

#include <dlfcn.h>

#include <system_error>

namespace {

using FcInitFunction = int (*)();

// Qt's font database reads fonts through fontconfig, which Qt's Gui library brings into the process: its
// FcInit is looked up there rather than linked, so the game adds no library of its own and preloads nothing
// for a Qt that does without fontconfig.
FcInitFunction fontconfigInit() {
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

FontConfigPreload::FontConfigPreload() {
    const FcInitFunction init = fontconfigInit();
    if (init == nullptr) {
        return;
    }
    try {
        // FcInit reads the configuration and the font caches once per process; Qt's later call finds them.
        m_thread = std::thread(init);
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
