// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileChecks.h"

#include "core/runtime/RuntimeError.h"

namespace {

// Tests whether a file can be opened by opening and closing it. The two steps sit in one static
// value shared by all probes, which starts as the defaults and can be replaced through
// SetProbeSteps.
ProbeSteps& CurrentSteps()
{
    static ProbeSteps steps = DefaultProbeSteps();
    return steps;
}

} // namespace

ProbeSteps DefaultProbeSteps()
{
    return {[](rt::SeqFile& file, const QString& path) { file.OpenInput(path); },
            [](rt::SeqFile& file) { file.Close(); }};
}

void SetProbeSteps(ProbeSteps steps)
{
    // If either step is missing, the whole pair falls back to the defaults, so Run has no empty
    // function to call.
    CurrentSteps() = (steps.open && steps.close) ? std::move(steps) : DefaultProbeSteps();
}

FileProbe::FileProbe(QString path) : path_(std::move(path)) {}

Outcome FileProbe::Run()
{
    const ProbeSteps& steps = CurrentSteps();
    try {
        // After a failed close, another Run repeats only the close.
        if (!opened_) {
            steps.open(file_, path_);
            opened_ = true;
        }
        steps.close(file_);
        return Outcome::Done();
    } catch (const rt::RuntimeError& e) {
        return Outcome::FileError(FileTask::Probe, e.number(), path_);
    }
}

QString WithSeparator(const QString& folder)
{
    // Only a forward slash counts as a separator; an empty folder gives "/".
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}
