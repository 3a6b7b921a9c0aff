#pragma once
// The checks and messages shared by everything that touches a file.
#include <QString>
#include <cstdint>
#include <functional>

namespace rt {
class SeqFile;
}

// 1 exists and readable; 0 missing (nothing shown); -1 other failure (told to the user).
// errorNumber receives the run-time error met (0 on success).
int16_t ProbeFile(const QString& path, int* errorNumber = nullptr);
// "ファイル" + path + "がありません", style 0, the program's title.
void ShowNoFile(const QString& path);
// The folder followed by "/", unless it already ends in one.
QString WithSeparator(const QString& folder);

// The two steps of the probe: the open for reading and the close. Tests replace them to play
// a drive that is not ready; each step raises rt::RuntimeError on a failure.
struct ProbeSteps {
    std::function<void(rt::SeqFile& file, const QString& path)> open;
    std::function<void(rt::SeqFile& file)> close;
};
ProbeSteps DefaultProbeSteps();
// Installs steps for ProbeFile; empty steps put the default ones back.
void SetProbeSteps(ProbeSteps steps);
