// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A core run as the page takes it: next() gives each step as a plain object, the answers come
// back as numbers and bytes, and what the run found (a save's result, a help text, the
// catalogue's titles) is read when it has finished.
#include "core/actions/Run.h"
#include "core/runtime/ByteSource.h"

#include <emscripten/val.h>

#include <memory>
#include <string>
#include <vector>

// What a run hands back besides its steps.
struct RunResults {
    int16_t code = 0;                 // a flag or a result code
    std::u16string text;              // a help text
    std::vector<std::u16string> list; // the catalogue's titles
    bool accepted = false;            // the editor's OK went through
};

class WebRun {
public:
    WebRun(std::unique_ptr<Run> run, std::shared_ptr<RunResults> results);

    // {kind: "yield" | "tell" | "ask" | "open" | "close" | "write" | "finished", box: {text,
    // style, title}, path, bytes}
    emscripten::val next();
    void answerButton(int result);
    // The bytes of the file just opened; they stay while the file is open.
    void answerOpened(const emscripten::val& bytes);
    void answerError(int number);
    void cancel();
    // {code, text, list, accepted}
    emscripten::val results() const;

private:
    std::unique_ptr<Run> run_;
    std::shared_ptr<RunResults> results_;
    std::string openBytes_;
    std::unique_ptr<rt::MemorySource> openSource_;
    std::string writeBytes_; // of the last write step, while the page copies them
};
