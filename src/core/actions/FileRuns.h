// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does with files, as runs: the probe that tells why a file cannot be opened,
// reading a figure, the catalogue's index and a help text, and saving a figure. The front end
// opens, closes and writes the files when the run asks (Step::OpenFile, CloseFile, WriteFile);
// the core reads the bytes and tells every failure with the classic boxes.
#include "core/actions/Run.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Session;

// The probe: opens the path for reading and closes it again, nothing read. Its result is 1 when
// both steps succeeded, 0 for a file that does not exist (nothing told), -1 for another failure,
// which has been told (a disk prompt answered OK tries the failed step again); errorNumber gets
// the error met (0 on success).
struct ProbeResult {
    int16_t code = 0;
    int errorNumber = 0;
    FileReason reason = FileReason::Unknown; // as the front end gave it
};
// What the probe is for: any use tells every failure with the classic boxes; before reading, a
// file that is there but cannot be read (MeansUnreadable) is left to the reader to tell, with its
// reason, and only the result says it (-1).
enum class ProbePurpose : uint8_t { Any, Reading };
std::unique_ptr<Run> ProbeFile(std::u16string path, ProbeResult& result, ProbePurpose purpose = ProbePurpose::Any);

// Reads the figure file at path into the figure store: loaded is -1 when read, 0 otherwise. A
// missing file (or folder, or a bad name or drive) shows the probe's message and
// "ファイル…がありません", as the classic program did; a file that is there but cannot be read (a
// folder, a device, a pipe, no permission) says so and why instead ("「…」を読み込めません。");
// a file that does not follow the format shows the structure message and leaves the figure as
// it was. A figure read selects the display mode it needs (a figure with some z not 0 the
// oblique view, else the flat one), which shows it anew when the mode changes.
std::unique_ptr<Run> LoadFigure(Session& session, std::u16string path, int16_t& loaded);

// Reads the catalogue's index into the state's base names and titles; a failure is told as a
// missing index file (an index that is there but cannot be read, with its reason), and the
// titles read before it stay.
std::unique_ptr<Run> ReadCatalogue(Session& session, std::vector<std::u16string>& titles);
// Loads the catalogue figure of list position (a position without a slot is told as a missing
// file with an empty path).
std::unique_ptr<Run> LoadCatalogueFigure(Session& session, int position, int16_t& loaded);

// The help text fileName of the program folder, or the text of its absence.
std::unique_ptr<Run> ReadHelp(Session& session, std::u16string fileName, std::u16string& text);

// The save dialog's OK: typedName in folder (".usd" added when it holds no "."), with the
// overwrite question. result: 0 close the dialog (nothing written, or a failure told), 1 written,
// 2 the pupil declined to overwrite: keep the dialog open.
enum SaveResult : int16_t { kSaveDone = 0, kSaveWritten = 1, kSaveKeepOpen = 2 };
std::unique_ptr<Run> SaveFigure(Session& session, std::u16string folder, std::u16string typedName, int16_t& result);
