// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Outcome.h"

#include "model/GlobalState.h"
#include "model/Messages.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "core/runtime/RuntimeError.h"

namespace {

QString ProbeText(int number, const QString& path)
{
    switch (number) {
    case rt::ErrFileNotFound: return QString();
    case rt::ErrPathNotFound: return path + msg::kPathNotFound;
    case rt::ErrDiskNotReady: return msg::kInsertDisk;
    case rt::ErrDeviceUnavailable: return path + msg::kBadDrive;
    case rt::ErrBadFileName: return path + msg::kBadFileName;
    default: return msg::kErrorCodePrefix + ToQString(rt::Str(number)) + msg::kErrorOccurred;
    }
}

} // namespace

QString MessageText(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Done: return QString();
    case Outcome::Kind::Refused: return outcome.text;
    case Outcome::Kind::Overflow: return msg::kOverflow;
    case Outcome::Kind::FileError: break;
    }
    switch (outcome.task) {
    case FileTask::Probe: return ProbeText(outcome.errorNumber, outcome.text);
    case FileTask::Find: return msg::kNoFilePrefix + outcome.text + msg::kNoFileSuffix;
    case FileTask::Read: return outcome.text + msg::kBadStructure;
    case FileTask::Write: return ToQString(rt::Str(outcome.errorNumber)) + msg::kWriteError;
    }
    return QString();
}

int16_t FlagOf(const Outcome& outcome)
{
    return outcome.done() ? kTrue : kFalse;
}
