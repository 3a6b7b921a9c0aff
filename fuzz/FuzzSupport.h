// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: a scratch folder on tmpfs, and a way to stop with a clear
// message when a reader breaks one of its promises.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Once per process: a core application and the scratch folder.
void Init();

// The scratch folder of this process (under $FIGURAN_FUZZ_TMP, else /dev/shm, else the temp
// folder). Removed when the process ends normally.
QString ScratchFolder();

// Writes the input bytes to fileName in the scratch folder and returns its full path.
QString WriteInput(const uint8_t* data, size_t size, const QString& fileName);

// Prints what was broken and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const char* what);

inline void Require(bool condition, const char* what)
{
    if (!condition)
        Broken(what);
}

} // namespace fuzz
