// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks shared by everything that touches a file.
#include "model/Outcome.h"
#include "platform/core/SeqFile.h"
#include <QString>
#include <functional>

// Tries a path for reading: opens it and closes it again at once; nothing is read or changed.
// A step that failed is tried again by the next Run, so that a prompt to insert a disk can ask
// for the failed step alone.
class FileProbe {
public:
    explicit FileProbe(QString path);
    // Done when both steps succeeded; otherwise FileError(Probe, number, path) for the step
    // that failed (53 for a file that does not exist).
    Outcome Run();
    const QString& path() const { return path_; }

private:
    QString path_;
    rt::SeqFile file_;
    bool opened_ = false;
};

// The folder followed by "/", unless it already ends in one.
QString WithSeparator(const QString& folder);

// The two steps of the probe: the open for reading and the close. Tests replace them to play
// a drive that is not ready; each step raises rt::RuntimeError on a failure.
struct ProbeSteps {
    std::function<void(rt::SeqFile& file, const QString& path)> open;
    std::function<void(rt::SeqFile& file)> close;
};
ProbeSteps DefaultProbeSteps();
// Installs steps for FileProbe; empty steps put the default ones back.
void SetProbeSteps(ProbeSteps steps);
