// SPDX-License-Identifier: GPL-3.0-or-later
// The runs that use files: the probe and its disk prompt, loading a figure, the catalogue, help
// texts and saving, with the files served from a script.
#include "SessionFixture.h"

#include "core/actions/FileRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

namespace {

using coretest::SessionTest;

constexpr const char* kTriangle = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";
constexpr const char* kSolid = "@A-B\r\nA\r\n 0, 0, 0\r\nB\r\n 0, 0, 2\r\n";

class FileRuns : public SessionTest {
protected:
    // The observer's hearing of the display mode a load chose.
    struct Observer : SessionObserver {
        void DisplayModeChosen(int mode) override { modes.push_back(mode); }
        std::vector<int> modes;
    };

    FileRuns() { session.SetObserver(&observer); }
    Observer observer;
};

struct ProbeCase {
    const char* name;
    std::vector<int> openErrors;
    std::vector<int> answers;
    int16_t code;
    int errorNumber;
    std::vector<std::u16string> boxes;
};

TEST_F(FileRuns, TheProbeTellsWhyAFileCannotBeOpened)
{
    const std::u16string path = u"/work/x.usd";
    const ProbeCase cases[] = {
        {"Readable", {}, {}, 1, 0, {}},
        {"Missing", {rt::ErrFileNotFound}, {}, 0, rt::ErrFileNotFound, {}},
        {"MissingFolder", {rt::ErrPathNotFound}, {}, -1, rt::ErrPathNotFound, {path + u"　パスが見つかりません"}},
        {"BadName", {rt::ErrBadFileName}, {}, -1, rt::ErrBadFileName, {path + u"　ファイル名が無効です。"}},
        {"Other", {rt::ErrPermissionDenied}, {}, -1, rt::ErrPermissionDenied, {u"CODE: 70　エラーが発生しました"}},
        {"DiskPromptCancelled", {rt::ErrDiskNotReady}, {rt::IdCancel}, -1, rt::ErrDiskNotReady,
         {std::u16string(msg::kInsertDisk)}},
        {"DiskPromptThenReadable", {rt::ErrDiskNotReady, rt::ErrDiskNotReady}, {rt::IdOk, rt::IdOk}, 1, 0,
         {std::u16string(msg::kInsertDisk), std::u16string(msg::kInsertDisk)}},
    };
    for (const ProbeCase& c : cases) {
        coretest::StepScript steps;
        steps.files[path] = kTriangle;
        steps.openErrors[path] = {c.openErrors.begin(), c.openErrors.end()};
        steps.answers = {c.answers.begin(), c.answers.end()};
        ProbeResult result;
        steps.Take(ProbeFile(path, result));
        EXPECT_EQ(result.code, c.code) << c.name;
        EXPECT_EQ(result.errorNumber, c.errorNumber) << c.name;
        EXPECT_EQ(steps.BoxTexts(), c.boxes) << c.name;
    }
}

TEST_F(FileRuns, ADiskPromptHasItsStyleAndTitle)
{
    script.openErrors[u"/a.usd"] = {rt::ErrDiskNotReady};
    script.answers = {rt::IdCancel};
    ProbeResult result;
    script.Take(ProbeFile(u"/a.usd", result));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].style, rt::MbOkCancel | rt::MbExclamation);
    EXPECT_EQ(script.boxes[0].title, msg::kTitleInstruction);
}

TEST_F(FileRuns, LoadingAFileDrawsItAnewAndNamesItsPath)
{
    script.files[u"/work/三角形.usd"] = kTriangle;
    script.Take(LoadFigureFile(session, u"/work/三角形.usd"));
    EXPECT_EQ(session.program().figure.vertexCount, 3);
    EXPECT_EQ(At(1), (Vertex{4, 0, 0}));
    EXPECT_EQ(session.figureName(), u"三角形.usd");
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"/work/三角形.usd"});
    // A flat figure chooses the flat view, which shows it anew first.
    EXPECT_EQ(observer.modes, std::vector<int>{2});
    EXPECT_EQ(session.program().state.displayMode, 2);
    ASSERT_EQ(Record().size(), 1);
    EXPECT_EQ(Record().at(0).kind, PositionKind::Load);
}

TEST_F(FileRuns, ASolidInTheObliqueViewKeepsItsView)
{
    script.files[u"/work/solid.usd"] = kSolid;
    script.Take(LoadFigureFile(session, u"/work/solid.usd"));
    EXPECT_TRUE(observer.modes.empty());
    EXPECT_EQ(session.program().state.displayMode, 3);
}

TEST_F(FileRuns, AMissingFileIsToldAndNothingChanges)
{
    const FigureStore before = session.program().figure;
    script.Take(LoadFigureFile(session, u"/work/none.usd"));
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{u"ファイル/work/none.usdがありません"});
    EXPECT_TRUE(SameFigureStore(before, session.program().figure));
    EXPECT_TRUE(Record().isEmpty());
}

struct OpenFailure {
    const char* name;
    int number;
    FileReason reason;
    std::vector<std::u16string> boxes; // %s is the path
};

std::vector<std::u16string> WithPath(const std::vector<std::u16string>& texts, const std::u16string& path)
{
    std::vector<std::u16string> filled;
    for (std::u16string text : texts) {
        if (const size_t at = text.find(u"%s"); at != std::u16string::npos)
            text.replace(at, 2, path);
        filled.push_back(text);
    }
    return filled;
}

// Regression: a file that is there but cannot be read (a folder, a pipe, a device, no
// permission) was told that it does not exist ("CODE: 70　エラーが発生しました" and then
// "ファイル…がありません"). It says it cannot be read, and why; a missing file or folder, a bad name
// and numbers that say nothing more keep the classic boxes.
TEST_F(FileRuns, AFileThatIsThereButCannotBeReadSaysSoAndWhy)
{
    const std::u16string path = u"/work/x.usd";
    const OpenFailure cases[] = {
        {"Folder", rt::ErrPermissionDenied, FileReason::Folder, {u"「%s」を読み込めません。\r\nファイルではなくフォルダです。"}},
        {"Pipe", rt::ErrPermissionDenied, FileReason::NotPlainFile,
         {u"「%s」を読み込めません。\r\nふつうのファイルではありません（装置や名前付きパイプなど）。"}},
        {"NoPermission", rt::ErrPermissionDenied, FileReason::Unknown, {u"「%s」を読み込めません。\r\nアクセスが許可されていません。"}},
        {"DeviceError", rt::ErrDeviceIo, FileReason::DeviceError, {u"「%s」を読み込めません。\r\nディスクまたは装置のエラーです。"}},
        {"Missing", rt::ErrFileNotFound, FileReason::Missing, {u"ファイル%sがありません"}},
        {"MissingFolder", rt::ErrPathNotFound, FileReason::NoFolder, {u"%s　パスが見つかりません", u"ファイル%sがありません"}},
        {"ParentIsAFile", rt::ErrPathNotFound, FileReason::NotAFolder, {u"%s　パスが見つかりません", u"ファイル%sがありません"}},
        {"BadName", rt::ErrBadFileName, FileReason::BadName, {u"%s　ファイル名が無効です。", u"ファイル%sがありません"}},
        {"OtherNumber", rt::ErrInputPastEnd, FileReason::Unknown, {u"CODE: 62　エラーが発生しました", u"ファイル%sがありません"}},
    };
    for (const OpenFailure& c : cases) {
        SCOPED_TRACE(c.name);
        coretest::StepScript steps;
        steps.files[path] = kTriangle;
        steps.openErrors[path] = {c.number};
        steps.openReasons[path] = c.reason;
        const FigureStore before = session.program().figure;
        steps.Take(LoadFigureFile(session, path));
        EXPECT_EQ(steps.BoxTexts(), WithPath(c.boxes, path));
        EXPECT_TRUE(SameFigureStore(before, session.program().figure));
        EXPECT_EQ(steps.opened.size(), 1u) << "the probe alone tried it";
    }
    // The box of a file that cannot be read is the program's own, about a file.
    coretest::StepScript steps;
    steps.openErrors[path] = {rt::ErrPermissionDenied};
    steps.Take(LoadFigureFile(session, path));
    ASSERT_EQ(steps.boxes.size(), 1u);
    EXPECT_EQ(steps.boxes[0].style, rt::MbExclamation);
    EXPECT_EQ(steps.boxes[0].title, msg::kTitleConfirm);
}

// The probe for saving keeps the classic general box for the same failures.
TEST_F(FileRuns, TheProbeOfAnyOtherUseTellsAFolderWithTheGeneralBox)
{
    const std::u16string path = u"/work/x.usd";
    script.openErrors[path] = {rt::ErrPermissionDenied};
    script.openReasons[path] = FileReason::Folder;
    ProbeResult result;
    script.Take(ProbeFile(path, result));
    EXPECT_EQ(result.code, -1);
    EXPECT_EQ(result.reason, FileReason::Folder);
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{u"CODE: 70　エラーが発生しました"});
}

TEST_F(FileRuns, AFileOutOfFormatIsToldWithItsStructureBoxAndTheFigureStays)
{
    script.files[u"/work/bad.usd"] = "@A-B\r\nA\r\n";
    const FigureStore before = session.program().figure;
    script.Take(LoadFigureFile(session, u"/work/bad.usd"));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].text, u"/work/bad.usdのデータ構造が異常です。");
    EXPECT_EQ(script.boxes[0].style, rt::MbCritical);
    EXPECT_EQ(script.boxes[0].title, msg::kTitleConfirm);
    EXPECT_TRUE(SameFigureStore(before, session.program().figure));
}

TEST_F(FileRuns, TheCatalogueEntryIsLoadedAndItsTitleShown)
{
    script.files[u"/program/index.ind"] = "\x8e\x4f\x8a\x70\x8c\x60,sankaku\r\n"; // 三角形
    script.files[u"/program/sankaku.dat"] = kTriangle;
    std::vector<std::u16string> titles;
    script.Take(ReadCatalogue(session, titles));
    ASSERT_EQ(titles, std::vector<std::u16string>{u"三角形"});
    script.Take(ChooseCatalogueEntry(session, 0, [&] { return titles[0]; }));
    EXPECT_EQ(session.figureName(), u"三角形");
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"三角形"});
}

TEST_F(FileRuns, AMissingIndexIsToldAsAMissingFile)
{
    std::vector<std::u16string> titles;
    script.Take(ReadCatalogue(session, titles));
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{u"ファイル/program/index.indがありません"});
}

TEST_F(FileRuns, AnIndexThatCannotBeReadSaysSoAndWhy)
{
    script.openErrors[u"/program/index.ind"] = {rt::ErrPermissionDenied};
    std::vector<std::u16string> titles;
    script.Take(ReadCatalogue(session, titles));
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(script.BoxTexts(),
              std::vector<std::u16string>{u"「/program/index.ind」を読み込めません。\r\nアクセスが許可されていません。"});
}

TEST_F(FileRuns, AHelpTextIsReadWholeOrNamedMissing)
{
    script.files[u"/program/usage.txt"] = "one\r\ntwo";
    std::u16string text;
    script.Take(ReadHelp(session, u"usage.txt", text));
    EXPECT_EQ(text, u"one\r\ntwo\r\n");
    script.Take(ReadHelp(session, u"learn.txt", text));
    EXPECT_EQ(text, u"/program/learn.txtがありません。");
}

TEST_F(FileRuns, SavingWritesTheFileAsTheFormatSays)
{
    int16_t result = -1;
    script.Take(SaveFigure(session, u"/work", u"tri", result));
    EXPECT_EQ(result, kSaveWritten);
    EXPECT_EQ(script.files[u"/work/tri.usd"], "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 2, 0, 0\r\nC\r\n 0, 3, 0\r\n");
}

struct OverwriteCase {
    int answer;
    int16_t result;
    bool written;
};

TEST_F(FileRuns, AnExistingFileIsOverwrittenOnlyOnYes)
{
    const OverwriteCase cases[] = {{rt::IdYes, kSaveWritten, true}, {rt::IdNo, kSaveKeepOpen, false},
                                   {rt::IdCancel, kSaveDone, false}};
    for (const OverwriteCase& c : cases) {
        coretest::StepScript steps;
        steps.files[u"/work/tri.usd"] = "old";
        steps.answers = {c.answer};
        int16_t result = -1;
        steps.Take(SaveFigure(session, u"/work", u"tri.usd", result));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(steps.files[u"/work/tri.usd"] != "old", c.written);
        ASSERT_EQ(steps.boxes.size(), 1u);
        EXPECT_EQ(steps.boxes[0].text, u"/work/tri.usd\r\n同名のファイルがあります。\r\n上書きしてもいいですか");
        EXPECT_EQ(steps.boxes[0].style, rt::MbYesNoCancel);
    }
}

TEST_F(FileRuns, AFailedWriteIsToldWithItsNumberAndTheDialogCloses)
{
    script.writeErrors[u"/work/tri.usd"] = rt::ErrDiskFull;
    int16_t result = -1;
    script.Take(SaveFigure(session, u"/work", u"tri", result));
    EXPECT_EQ(result, kSaveDone);
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{u" 61書き込みエラーです"});
}

TEST_F(FileRuns, AnEmptyNameSavesNothingAndTellsNothing)
{
    int16_t result = -1;
    EXPECT_EQ(SaveFigure(session, u"/work", u"", result), nullptr);
    EXPECT_EQ(result, kSaveDone);
}

} // namespace
