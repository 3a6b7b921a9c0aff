// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue index reader on arbitrary bytes: at most 20 entries, slot 20 never filled, a
// message for every refused index or entry, and choosing any entry (or none) must not crash.
#include "FuzzSupport.h"

#include "core/actions/FileRuns.h"
#include "core/actions/Run.h"
#include "core/actions/Session.h"
#include "core/drawing/PixelImage.h"
#include "core/drawing/TextServices.h"
#include "core/files/CatalogueIndex.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::u16string kFolder = u"/fuzz";
// Two entries that the seeds name exist, so that choosing them reads a figure.
const std::string kTriangle = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";
const std::map<std::u16string, std::string> kFiles = {
    {u"/fuzz/sankaku.dat", kTriangle},
    {u"/fuzz/cube.dat", kTriangle},
};

// Text of no size: a load that reads a figure draws it, and nothing here looks at the pixels.
class NoText : public rt::TextServices {
public:
    int LineHeight(const rt::FontDescription&) override { return 16; }
    double WidestCharacter(const rt::FontDescription&) override { return 8; }
    double Advance(std::u16string_view text, const rt::FontDescription&) override { return 8.0 * text.size(); }
    void Draw(rt::PixelImage&, int, int, std::u16string_view, const rt::FontDescription&, rt::Rgb) override {}
};

// Takes every step of a run as a front end would, with the files above; returns how many boxes
// it showed.
int TakeSteps(Run& run)
{
    std::vector<std::unique_ptr<rt::MemorySource>> opened;
    int boxes = 0;
    for (int steps = 0;; ++steps) {
        fuzz::Require(steps < 1000, "choosing an entry did not end");
        const Step step = run.Next();
        switch (step.kind) {
        case Step::Kind::Finished: return boxes;
        case Step::Kind::Yield: break;
        case Step::Kind::Tell: ++boxes; break;
        case Step::Kind::Ask:
            ++boxes;
            run.Answer(StepAnswer::Button(rt::IdCancel));
            break;
        case Step::Kind::OpenFile: {
            const auto file = kFiles.find(step.path);
            if (file == kFiles.end()) {
                run.Answer(StepAnswer::Error(rt::ErrFileNotFound));
                break;
            }
            opened.push_back(std::make_unique<rt::MemorySource>(file->second));
            run.Answer(StepAnswer::Opened(*opened.back()));
            break;
        }
        case Step::Kind::CloseFile: run.Answer(StepAnswer::Error(0)); break;
        case Step::Kind::WriteFile: fuzz::Broken("choosing an entry wrote a file");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SessionServices services;
    services.text = std::make_shared<NoText>();
    services.programFolder = kFolder;
    Session session(services);
    InitialiseState(session.program().state);
    ProgramState& state = session.program().state;

    const std::u16string indexPath = IndexPath(kFolder);
    rt::MemorySource source(fuzz::Bytes(data, size));
    const IndexRead index = ReadCatalogueIndex(state, source, indexPath);
    const std::vector<std::u16string>& titles = index.titles;
    fuzz::Require(index.outcome.done() || !MessageText(index.outcome).empty(),
                  "an index was refused without a message");
    fuzz::Require(titles.size() <= static_cast<size_t>(kMaxCatalogueEntries), "more than 20 catalogue entries");
    fuzz::Require(state.catalogueBases[kMaxCatalogueEntries].empty(), "slot 20 was filled");
    for (size_t i = titles.size(); i < static_cast<size_t>(kMaxCatalogueEntries); ++i)
        fuzz::Require(state.catalogueBases[i].empty(), "a base name without its title");

    // The entries name files that mostly do not exist: each choice fails with a message, or
    // reads a figure; neither may crash. Positions outside the list must fail too.
    const int positions[] = {0, static_cast<int>(titles.size()) - 1, kMaxCatalogueEntries, -1};
    for (int position : positions) {
        if (position < 0 && titles.empty())
            continue;
        const std::u16string path = CataloguePath(state, kFolder, position);
        fuzz::Require(HasCatalogueSlot(state, position) != path.empty(), "a path without a slot");
        int16_t loaded = kTrue;
        std::unique_ptr<Run> choice = LoadCatalogueFigure(session, position, loaded);
        const int boxes = choice ? TakeSteps(*choice) : 0;
        const bool read = loaded != kFalse;
        if (position >= static_cast<int>(titles.size()) || position < 0)
            fuzz::Require(!read, "a position outside the list read a figure");
        if (read)
            fuzz::Require(kFiles.count(path) == 1 && session.program().figure.vertexCount == 3,
                          "a catalogue entry read a figure it does not name");
        else
            fuzz::Require(boxes > 0, "a catalogue entry failed without a message");
    }
    return 0;
}
