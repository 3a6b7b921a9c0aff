// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the system's font configuration on another processor while the toolkit connects to the
// display.
//
// The first font the program measures makes the toolkit ask fontconfig for its configuration,
// and fontconfig then parses every configuration file of the system: some 3.5 ms, a tenth of
// the whole start-up, spent before the first frame on the main thread. The toolkit's own set-up
// (the display connection, its plug-ins, the keyboard map) takes longer than that and needs no
// fonts, so the configuration is loaded beside it, and the toolkit finds it ready.
//
// Made before the application object, waited for before the first font is used. With a single
// processor, or a locale whose characters are not UTF-8 (the toolkit changes the locale then,
// and fontconfig reads it), nothing runs beside: the toolkit loads the configuration itself, as
// it always would.
#include <pthread.h>

namespace rt {

class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits until the configuration is loaded (at once when it is not being loaded).
    void Wait();

    // Whether the configuration is being (or was) loaded beside the main thread.
    bool loadsBeside() const { return loadsBeside_; }

private:
    pthread_t worker_{};
    bool loadsBeside_ = false;
    bool joined_ = false;
};

} // namespace rt
