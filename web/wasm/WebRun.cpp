// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebRun.h"

#include <emscripten/bind.h>

namespace {

// Lets the page drive a core run one step at a time. next() advances the run and turns its step
// into a plain object whose kind tells the page what to do; the answer methods and cancel() pass
// the reply back to the same run. File contents are held in members between calls, because the run
// and the page use them after the method that stored them has returned.
const char* KindName(Step::Kind kind)
{
    switch (kind) {
    case Step::Kind::Yield: return "yield";
    case Step::Kind::Tell: return "tell";
    case Step::Kind::Ask: return "ask";
    case Step::Kind::OpenFile: return "open";
    case Step::Kind::CloseFile: return "close";
    case Step::Kind::WriteFile: return "write";
    case Step::Kind::Finished: return "finished";
    }
    // Reached only by a value outside the enumerators; the page then stops asking for steps.
    return "finished";
}

emscripten::val ListOf(const std::vector<std::u16string>& texts)
{
    emscripten::val list = emscripten::val::array();
    for (const std::u16string& text : texts)
        list.call<void>("push", text);
    return list;
}

} // namespace

WebRun::WebRun(std::unique_ptr<Run> run, std::shared_ptr<RunResults> results)
    : run_(std::move(run)), results_(std::move(results))
{
}

emscripten::val WebRun::next()
{
    emscripten::val step = emscripten::val::object();
    // Without a run the first step is already "finished", so the page's loop ends normally.
    if (!run_) {
        step.set("kind", "finished");
        return step;
    }
    Step taken = run_->Next();
    step.set("kind", KindName(taken.kind));
    switch (taken.kind) {
    case Step::Kind::Tell:
    case Step::Kind::Ask: {
        emscripten::val box = emscripten::val::object();
        box.set("text", taken.box.text);
        box.set("style", taken.box.style);
        box.set("title", taken.box.title);
        step.set("box", box);
        break;
    }
    case Step::Kind::Yield:
        // A frame of a step that moves: the page shows it for that long.
        if (taken.wait > 0)
            step.set("wait", taken.wait);
        break;
    case Step::Kind::OpenFile: step.set("path", taken.path); break;
    case Step::Kind::CloseFile:
        // The source was made from openBytes_, so it is dropped before the bytes are cleared.
        openSource_.reset();
        openBytes_.clear();
        break;
    case Step::Kind::WriteFile:
        step.set("path", taken.path);
        // The view below copies nothing and points into WebAssembly memory, so the bytes move into
        // a member that outlives this call. The page must copy them before the next write step
        // replaces them or the memory grows. The cast makes them unsigned: a char of -1 reads as
        // 255.
        writeBytes_ = std::move(taken.bytes);
        step.set("bytes", emscripten::typed_memory_view(writeBytes_.size(),
                                                        reinterpret_cast<const uint8_t*>(writeBytes_.data())));
        break;
    default: break;
    }
    return step;
}

void WebRun::answerButton(int result)
{
    if (run_)
        run_->Answer(StepAnswer::Button(result));
}

void WebRun::answerOpened(const emscripten::val& bytes)
{
    if (!run_)
        return;
    const std::vector<uint8_t> copied = emscripten::convertJSArrayToNumberVector<uint8_t>(bytes);
    // The order matters: bytes first, then the source over them, then the answer, which hands the
    // run a reference to the source.
    openBytes_.assign(copied.begin(), copied.end());
    openSource_ = std::make_unique<rt::MemorySource>(openBytes_);
    run_->Answer(StepAnswer::Opened(*openSource_));
}

void WebRun::answerError(int number)
{
    if (run_)
        run_->Answer(StepAnswer::Error(number));
}

void WebRun::cancel()
{
    if (run_)
        run_->Cancel();
}

// With no results record the page still gets every member, at its default: 0, an empty text, an
// empty list and false.
emscripten::val WebRun::results() const
{
    emscripten::val results = emscripten::val::object();
    results.set("code", results_ ? results_->code : 0);
    results.set("text", results_ ? results_->text : std::u16string());
    results.set("list", ListOf(results_ ? results_->list : std::vector<std::u16string>{}));
    results.set("accepted", results_ && results_->accepted);
    return results;
}
