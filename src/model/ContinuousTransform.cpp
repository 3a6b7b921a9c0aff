#include "model/ContinuousTransform.h"

#include "model/Transformations.h"

namespace {

// Runs the operation of one command letter; other characters leave lastResult as it is.
void RunLetter(Program& program, QChar letter, int16_t& lastResult)
{
    GlobalState& state = program.state;
    switch (letter.unicode()) {
    case u'T':
    case u't':
        lastResult = Idou(program);
        break;
    case u'R':
    case u'r':
        lastResult = RotateAboutAxis(program, state.rAngle, state.rAxis);
        break;
    case u'S':
    case u's':
        lastResult = Kakudai(program) ? kTrue : kFalse;
        break;
    case u'I':
    case u'i':
        lastResult = ReflectAboutAxis(program);
        break;
    default:
        break;
    }
}

} // namespace

void DrawRepeat(Program& program, const std::function<void()>& drawGraph)
{
    int16_t lastResult = kFalse;
    const int passes = program.state.nRepeat; // taken once, when the run starts
    for (int pass = 0; pass < passes; ++pass) {
        // A copy: drawing yields to the event loop, and the string must not change under us.
        const QString cmd = program.state.cmd;
        for (const QChar letter : cmd)
            RunLetter(program, letter, lastResult);
        if (lastResult != kFalse && drawGraph)
            drawGraph();
    }
}
