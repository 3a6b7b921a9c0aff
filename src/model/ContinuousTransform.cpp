// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ContinuousTransform.h"

#include "model/Transformations.h"

#include <optional>

namespace {

// The operation of one command letter; none for other characters.
std::optional<Outcome> RunLetter(Program& program, QChar letter)
{
    GlobalState& state = program.state;
    switch (letter.unicode()) {
    case u'T':
    case u't':
        return Idou(program);
    case u'R':
    case u'r':
        return RotateAboutAxis(program, state.rAngle, state.rAxis);
    case u'S':
    case u's':
        return Kakudai(program);
    case u'I':
    case u'i':
        return ReflectAboutAxis(program);
    default:
        return std::nullopt;
    }
}

} // namespace

Outcome DrawRepeat(Program& program, const RepeatHooks& hooks)
{
    bool lastDone = false;
    const int passes = program.state.nRepeat; // taken once, when the run starts
    for (int pass = 0; pass < passes; ++pass) {
        // A copy: drawing yields to the event loop, and the string must not change under us.
        const QString cmd = program.state.cmd;
        for (const QChar letter : cmd) {
            const std::optional<Outcome> outcome = RunLetter(program, letter);
            if (!outcome)
                continue;
            if (outcome->kind == Outcome::Kind::Overflow)
                return *outcome;
            lastDone = outcome->done();
            if (!lastDone && hooks.tellRefusal)
                hooks.tellRefusal(*outcome);
        }
        if (lastDone && hooks.drawGraph)
            hooks.drawGraph();
    }
    return Outcome::Done();
}
