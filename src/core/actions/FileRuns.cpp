// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/FileRuns.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/files/CatalogueIndex.h"
#include "core/files/FigureFile.h"
#include "core/files/FilePaths.h"
#include "core/files/HelpText.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

namespace {

Step TellStep(const Outcome& outcome)
{
    return Step::Tell(*BoxOf(outcome));
}

class ProbeRun : public Run {
public:
    ProbeRun(std::u16string path, ProbeResult& result, ProbePurpose purpose)
        : path_(std::move(path)), result_(result), purpose_(purpose)
    {
    }

protected:
    std::optional<Step> Advance() override
    {
        switch (stage_) {
        case Open:
            stage_ = Opened;
            return Step::OpenFile(path_);
        case Opened:
            if (answer().number != 0)
                return Failed(Open);
            stage_ = Closed;
            return Step::CloseFile();
        case Closed:
            if (answer().number != 0)
                return Failed(Close);
            result_ = {1, 0};
            return Step::Finished();
        case Prompted:
            // The disk prompt: OK tries the step that failed again.
            if (answer().number == rt::IdOk) {
                stage_ = failedStep_ == Open ? Open : Reclose;
                return std::nullopt;
            }
            return Step::Finished();
        case Reclose:
            stage_ = Closed;
            return Step::CloseFile();
        default:
            return Step::Finished();
        }
    }

private:
    enum Stage { Open, Opened, Close, Closed, Prompted, Reclose, Told };

    std::optional<Step> Failed(Stage step)
    {
        const int number = answer().number;
        result_ = {-1, number, answer().reason};
        if (number == rt::ErrFileNotFound) {
            result_.code = 0;
            return Step::Finished();
        }
        if (purpose_ == ProbePurpose::Reading && number != rt::ErrDiskNotReady && MeansUnreadable(answer().reason, number))
            return Step::Finished();
        const Outcome outcome = Outcome::FileError(FileTask::Probe, number, path_);
        if (number == rt::ErrDiskNotReady) {
            failedStep_ = step;
            stage_ = Prompted;
            return Step::Ask(*BoxOf(outcome));
        }
        stage_ = Told;
        return TellStep(outcome);
    }

    std::u16string path_;
    ProbeResult& result_;
    ProbePurpose purpose_;
    Stage stage_ = Open;
    Stage failedStep_ = Open;
};

// Opens path, lets read do its work on the bytes, and closes the file again; an open that
// fails goes to failed instead.
class ReadFileRun : public Run {
public:
    using Reader = std::function<std::optional<Step>(rt::ByteSource& source)>;
    using Failure = std::function<std::optional<Step>(int errorNumber, FileReason reason)>;
    ReadFileRun(std::u16string path, Reader read, Failure failed)
        : path_(std::move(path)), read_(std::move(read)), failed_(std::move(failed))
    {
    }

protected:
    std::optional<Step> Advance() override
    {
        switch (stage_++) {
        case 0: return Step::OpenFile(path_);
        case 1:
            if (!answer().source) {
                told_ = failed_(answer().number, answer().reason);
                stage_ = 3;
                return std::nullopt;
            }
            told_ = read_(*answer().source);
            return Step::CloseFile(); // nothing was written: a failed close loses nothing
        case 2:
        case 3:
            stage_ = 4;
            if (told_)
                return std::move(told_);
            return Step::Finished();
        default: return Step::Finished();
        }
    }

private:
    std::u16string path_;
    Reader read_;
    Failure failed_;
    int stage_ = 0;
    std::optional<Step> told_;
};

class LoadFigureRun : public Run {
public:
    LoadFigureRun(Session& session, std::u16string path, int16_t& loaded)
        : session_(session), path_(std::move(path)), loaded_(loaded)
    {
        loaded_ = kFalse;
    }

protected:
    std::optional<Step> Advance() override
    {
        switch (stage_++) {
        case 0: Start(ProbeFile(path_, probe_, ProbePurpose::Reading)); return std::nullopt;
        case 1:
            if (probe_.code != 1) {
                stage_ = kEnd;
                if (probe_.code == -1 && MeansUnreadable(probe_.reason, probe_.errorNumber))
                    return TellStep(Outcome::FileError(FileTask::Unreadable, probe_.errorNumber, path_, probe_.reason));
                return TellStep(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, path_));
            }
            Start(std::make_unique<ReadFileRun>(
                path_,
                [this](rt::ByteSource& source) -> std::optional<Step> {
                    read_ = ReadFigure(session_.program().figure, source, path_);
                    if (!read_.outcome.done())
                        return TellStep(read_.outcome);
                    return std::nullopt;
                },
                [this](int number, FileReason reason) -> std::optional<Step> {
                    // Opened a moment ago by the probe: what fails now has changed since.
                    const FileTask task = MeansUnreadable(reason, number) ? FileTask::Unreadable : FileTask::Read;
                    read_.outcome = Outcome::FileError(task, number, path_, reason);
                    return TellStep(read_.outcome);
                }));
            return std::nullopt;
        case 2: {
            if (!read_.outcome.done()) {
                stage_ = kEnd;
                return std::nullopt;
            }
            loaded_ = kTrue;
            if (std::unique_ptr<Run> choice = ChooseDisplayModeOfFigure(session_, read_.threeD))
                Start(std::move(choice));
            return std::nullopt;
        }
        default: return Step::Finished();
        }
    }

private:
    static constexpr int kEnd = 99;
    Session& session_;
    std::u16string path_;
    int16_t& loaded_;
    int stage_ = 0;
    ProbeResult probe_;
    FigureRead read_;
};

class SaveFigureRun : public Run {
public:
    SaveFigureRun(Session& session, std::u16string path, int16_t& result)
        : session_(session), path_(std::move(path)), result_(result)
    {
        result_ = kSaveDone;
    }

protected:
    std::optional<Step> Advance() override
    {
        const ProgramState& state = session_.program().state;
        switch (stage_) {
        case Probe:
            stage_ = Probed;
            Start(ProbeFile(path_, probe_));
            return std::nullopt;
        case Probed:
            if (probe_.code == 1) {
                stage_ = Asked;
                return Step::Ask(Box(path_ + state.lineBreak + std::u16string(msg::kOverwriteExists) + state.lineBreak +
                                         std::u16string(msg::kOverwriteAsk),
                                     rt::MbYesNoCancel, msg::kTitleConfirm));
            }
            if (probe_.code == -1) {
                // The probe has told its own message already; this one names the number it met.
                stage_ = End;
                return TellStep(Outcome::FileError(FileTask::Write, probe_.errorNumber, path_));
            }
            stage_ = Write;
            return std::nullopt;
        case Asked:
            if (answer().number == rt::IdNo) {
                result_ = kSaveKeepOpen;
                return Step::Finished();
            }
            if (answer().number != rt::IdYes)
                return Step::Finished();
            stage_ = Write;
            return std::nullopt;
        case Write:
            stage_ = Written;
            return Step::WriteFile(path_, FigureFileBytes(session_.program().figure));
        case Written:
            stage_ = End;
            if (answer().number != 0)
                return TellStep(Outcome::FileError(FileTask::Write, answer().number, path_));
            result_ = kSaveWritten;
            return Step::Finished();
        default: return Step::Finished();
        }
    }

private:
    enum Stage { Probe, Probed, Asked, Write, Written, End };
    Session& session_;
    std::u16string path_;
    int16_t& result_;
    Stage stage_ = Probe;
    ProbeResult probe_;
};

} // namespace

std::unique_ptr<Run> ProbeFile(std::u16string path, ProbeResult& result, ProbePurpose purpose)
{
    return std::make_unique<ProbeRun>(std::move(path), result, purpose);
}

std::unique_ptr<Run> LoadFigure(Session& session, std::u16string path, int16_t& loaded)
{
    return std::make_unique<LoadFigureRun>(session, std::move(path), loaded);
}

std::unique_ptr<Run> ReadCatalogue(Session& session, std::vector<std::u16string>& titles)
{
    const std::u16string path = IndexPath(session.program().programFolder);
    return std::make_unique<ReadFileRun>(
        path,
        [&session, &titles, path](rt::ByteSource& source) -> std::optional<Step> {
            IndexRead read = ReadCatalogueIndex(session.program().state, source, path);
            titles.insert(titles.end(), read.titles.begin(), read.titles.end());
            if (!read.outcome.done())
                return TellStep(read.outcome);
            return std::nullopt;
        },
        [path](int number, FileReason reason) -> std::optional<Step> {
            const FileTask task = MeansUnreadable(reason, number) ? FileTask::Unreadable : FileTask::Find;
            return TellStep(Outcome::FileError(task, number, path, reason));
        });
}

std::unique_ptr<Run> LoadCatalogueFigure(Session& session, int position, int16_t& loaded)
{
    const Program& program = session.program();
    if (!HasCatalogueSlot(program.state, position)) {
        loaded = kFalse;
        // No path was built.
        return TellOutcome(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, {}));
    }
    return LoadFigure(session, CataloguePath(program.state, program.programFolder, position), loaded);
}

std::unique_ptr<Run> ReadHelp(Session& session, std::u16string fileName, std::u16string& text)
{
    const std::u16string path = WithSeparator(session.program().programFolder) + fileName;
    return std::make_unique<ReadFileRun>(
        path,
        [&text, path](rt::ByteSource& source) -> std::optional<Step> {
            text = ReadHelpText(source, path);
            return std::nullopt;
        },
        [&text, path](int, FileReason) -> std::optional<Step> {
            text = HelpMissingText(path);
            return std::nullopt;
        });
}

std::unique_ptr<Run> SaveFigure(Session& session, std::u16string folder, std::u16string typedName, int16_t& result)
{
    const std::u16string name = FigureFileName(typedName);
    if (name.empty()) {
        result = kSaveDone;
        return nullptr;
    }
    return std::make_unique<SaveFigureRun>(session, WithSeparator(folder) + name, result);
}
