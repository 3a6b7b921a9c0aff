// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes the steps of a run as a front end would, from a script: every box is recorded (and an
// Ask answered from the queue of answers; a box with no answer left fails the test), files come
// from a map of paths to bytes (a path not in it is missing: 53), writes go into the same map,
// and every yield is counted and may act (a click in the middle of a drawing).
#include "core/actions/Run.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

class StepScript {
public:
    std::map<std::u16string, std::string> files; // path -> bytes
    // path -> the error numbers of its next opens, one per open (then it opens as its bytes say)
    std::map<std::u16string, std::deque<int>> openErrors;
    std::map<std::u16string, FileReason> openReasons; // path -> the reason its failed opens give
    std::map<std::u16string, int> writeErrors;   // path -> error number of a write
    std::deque<int> answers;                     // the buttons pressed, in turn
    std::vector<MessageBox> boxes;               // every box shown, Tell and Ask
    std::vector<std::u16string> opened;          // every path opened, in turn
    int yields = 0;
    std::vector<int> waits;                      // the time of every yield that waits (a frame)
    std::function<void()> atYield;               // acts inside every yield

    // Takes every step of run; nothing for a null run.
    void Take(std::unique_ptr<Run> run)
    {
        if (run)
            Take(*run);
    }

    void Take(Run& run)
    {
        for (int guard = 0; guard < 10'000'000; ++guard) {
            const Step step = run.Next();
            switch (step.kind) {
            case Step::Kind::Finished: return;
            case Step::Kind::Yield:
                if (step.wait > 0)
                    waits.push_back(step.wait);
                ++yields;
                if (atYield)
                    atYield();
                break;
            case Step::Kind::Tell: boxes.push_back(step.box); break;
            case Step::Kind::Ask:
                boxes.push_back(step.box);
                if (answers.empty()) {
                    ADD_FAILURE() << "a question with no answer left in the script";
                    run.Cancel();
                    run.Answer(StepAnswer::Button(0));
                    break;
                }
                run.Answer(StepAnswer::Button(answers.front()));
                answers.pop_front();
                break;
            case Step::Kind::OpenFile: run.Answer(Open(step.path)); break;
            case Step::Kind::CloseFile: run.Answer(StepAnswer::Error(0)); break;
            case Step::Kind::WriteFile: {
                const auto fault = writeErrors.find(step.path);
                if (fault != writeErrors.end()) {
                    run.Answer(StepAnswer::Error(fault->second));
                } else {
                    files[step.path] = step.bytes;
                    run.Answer(StepAnswer::Error(0));
                }
                break;
            }
            }
        }
        ADD_FAILURE() << "the run did not end";
    }

    // The texts of the boxes shown, in turn.
    std::vector<std::u16string> BoxTexts() const
    {
        std::vector<std::u16string> texts;
        for (const MessageBox& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

private:
    StepAnswer Open(const std::u16string& path)
    {
        opened.push_back(path);
        const auto fault = openErrors.find(path);
        if (fault != openErrors.end() && !fault->second.empty()) {
            const int number = fault->second.front();
            fault->second.pop_front();
            const auto reason = openReasons.find(path);
            return StepAnswer::Error(number, reason == openReasons.end() ? FileReason::Unknown : reason->second);
        }
        const auto file = files.find(path);
        if (file == files.end())
            return StepAnswer::Error(rt::ErrFileNotFound);
        // A copy: a write during the run must not change what is being read.
        contents_.push_back(std::make_unique<std::string>(file->second));
        sources_.push_back(std::make_unique<rt::MemorySource>(*contents_.back()));
        return StepAnswer::Opened(*sources_.back());
    }

    std::vector<std::unique_ptr<std::string>> contents_;
    std::vector<std::unique_ptr<rt::MemorySource>> sources_;
};

} // namespace coretest
