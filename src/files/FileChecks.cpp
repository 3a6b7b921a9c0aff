#include "files/FileChecks.h"

#include "model/Messages.h"
#include "platform/BasicNumbers.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"
#include "platform/SeqFile.h"

namespace {

ProbeSteps& CurrentSteps()
{
    static ProbeSteps steps = DefaultProbeSteps();
    return steps;
}

enum class AfterError { Retry, Missing, Refused };

// Tells the user about a failed step; the disk prompt may ask for the step again.
AfterError Tell(const QString& path, int number)
{
    switch (number) {
    case rt::ErrFileNotFound:
        return AfterError::Missing;
    case rt::ErrPathNotFound:
        rt::MsgBox(path + msg::kPathNotFound, rt::MbOkOnly | rt::MbExclamation, msg::kTitleConfirm);
        return AfterError::Refused;
    case rt::ErrDiskNotReady:
        if (rt::MsgBox(msg::kInsertDisk, rt::MbOkCancel | rt::MbExclamation, msg::kTitleInstruction) == rt::IdOk)
            return AfterError::Retry;
        return AfterError::Refused;
    case rt::ErrDeviceUnavailable:
        rt::MsgBox(path + msg::kBadDrive, rt::MbOkOnly);
        return AfterError::Refused;
    case rt::ErrBadFileName:
        rt::MsgBox(path + msg::kBadFileName, rt::MbOkOnly);
        return AfterError::Refused;
    default:
        rt::MsgBox(msg::kErrorCodePrefix + rt::Str(number) + msg::kErrorOccurred, rt::MbOkOnly);
        return AfterError::Refused;
    }
}

} // namespace

ProbeSteps DefaultProbeSteps()
{
    return {[](rt::SeqFile& file, const QString& path) { file.OpenInput(path); },
            [](rt::SeqFile& file) { file.Close(); }};
}

void SetProbeSteps(ProbeSteps steps)
{
    CurrentSteps() = (steps.open && steps.close) ? std::move(steps) : DefaultProbeSteps();
}

int16_t ProbeFile(const QString& path, int* errorNumber)
{
    if (errorNumber)
        *errorNumber = 0;
    const ProbeSteps& steps = CurrentSteps();
    rt::SeqFile file; // closed by its destructor on every way out
    bool opened = false;
    for (;;) {
        try {
            if (!opened) {
                steps.open(file, path);
                opened = true;
            }
            steps.close(file);
            return 1;
        } catch (const rt::RuntimeError& e) {
            if (errorNumber)
                *errorNumber = e.number();
            switch (Tell(path, e.number())) {
            case AfterError::Retry:
                if (errorNumber)
                    *errorNumber = 0;
                continue;
            case AfterError::Missing:
                return 0;
            case AfterError::Refused:
                return -1;
            }
        }
    }
}

void ShowNoFile(const QString& path)
{
    rt::MsgBox(msg::kNoFilePrefix + path + msg::kNoFileSuffix, rt::MbOkOnly);
}

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}
