// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/TransformationTable.h"

#include "core/model/CentredTransformations.h"
#include "core/model/ReportLines.h"
#include "core/model/Transformations.h"

namespace {

// Keeps one constant table and hands out its rows by kind, by command letter or as spans. The
// table has static storage, so the references, pointers and spans returned stay valid throughout
// the run. A row's step takes the whole Program and its report only the state, so RotateByState
// exists to fit RotateAboutAxis, which wants angle and axis, to the step signature.
Outcome RotateByState(Program& program)
{
    return RotateAboutAxis(program, program.state.rotationAngle, program.state.rotationAxis);
}

// The four classic rows must stay first, as Transformations() cuts them off by count. Letters must
// be upper case and distinct: the lookup raises its argument before comparing, and the first match
// wins.
constexpr Transformation kTable[] = {
    {TransformationKind::Translation, u'T', &Translate, &TranslationReport},
    {TransformationKind::Rotation, u'R', &RotateByState, &RotationReport},
    {TransformationKind::Scaling, u'S', &Scale, &ScalingReport},
    {TransformationKind::Reflection, u'I', &ReflectAboutAxis, &ReflectionReport},
    // Letters that no classic command string used (they were skipped there).
    {TransformationKind::RotationAboutPoint, u'C', &RotateAboutPointByState, &RotationAboutPointReport},
    {TransformationKind::RotationAboutLine, u'L', &RotateAboutLineByState, &RotationAboutLineReport},
    {TransformationKind::ReflectionInLine, u'M', &ReflectInLineByState, &ReflectionInLineReport},
    {TransformationKind::ReflectionInPlane, u'P', &ReflectInPlaneByState, &ReflectionInPlaneReport},
    {TransformationKind::PointReflection, u'O', &ReflectInPointByState, &PointReflectionReport},
    {TransformationKind::ScalingAboutCentre, u'E', &ScaleAboutCentreByState, &ScalingAboutCentreReport},
};

char16_t UpperAscii(char16_t c)
{
    // Only ASCII a to z change, so 't' becomes 'T' while a full-width letter stays as it is and
    // finds no row.
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

constexpr size_t kClassicRows = 4;

std::span<const Transformation> Transformations()
{
    return std::span<const Transformation>(kTable).first(kClassicRows);
}

std::span<const Transformation> AllTransformations()
{
    return kTable;
}

const Transformation& TransformationOf(TransformationKind kind)
{
    // Searches by kind instead of indexing, so the row order need not follow the enum.
    for (const Transformation& row : kTable) {
        if (row.kind == kind)
            return row;
    }
    return kTable[0]; // every kind has its row
}

const Transformation* TransformationOfLetter(char16_t letter)
{
    const char16_t upper = UpperAscii(letter);
    for (const Transformation& row : kTable) {
        // Both 'r' and 'R' give the row holding 'R'; a caller that treats the cases differently
        // must check its own character.
        if (row.letter == upper)
            return &row;
    }
    return nullptr;
}
