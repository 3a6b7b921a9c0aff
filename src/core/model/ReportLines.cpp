// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ReportLines.h"

#include "core/runtime/BasicNumbers.h"

// Builds single lines of text from numbers and from the parameters in ProgramState, which it only
// reads. Numbers go through rt::Str, whose result starts with a blank or a minus sign, so signs
// line up without extra code here; NumText is the one that trims that blank. The four classic
// reports read their fields straight from the state, the later ones from state.centred, and both
// share VectorText, while PointText and AngleText serve the centred ones.
std::u16string VectorText(float x, float y, float z)
{
    // Str keeps seven significant digits: 10000000 appears as " 1E+07", and -0 as " 0".
    return u"(" + rt::Str(x) + u"," + rt::Str(y) + u"," + rt::Str(z) + u")";
}

std::u16string VectorText(const Triple& v)
{
    return VectorText(v.x, v.y, v.z);
}

std::u16string NumText(float value)
{
    std::u16string text = rt::Str(value);
    // A text of blanks alone would give npos, on which substr throws; the min turns that into an
    // empty result. For " .8" the search gives 1 and leaves ".8"; for "-2" it gives 0.
    return text.substr(std::min(text.find_first_not_of(u' '), text.size()));
}

std::u16string TranslationReport(const ProgramState& state)
{
    return u"平行移動" + VectorText(state.translation);
}

std::u16string RotationReport(const ProgramState& state)
{
    return u"回転移動" + VectorText(state.rotationAxis) + u" " + rt::Str(state.rotationAngle) + u"\u00B0";
}

std::u16string ScalingReport(const ProgramState& state)
{
    return u"拡大縮小" + VectorText(state.scaleFactors);
}

std::u16string ReflectionReport(const ProgramState& state)
{
    return u"対称移動" + VectorText(state.reflectionAxis);
}

std::u16string PointText(float x, float y)
{
    return u"(" + rt::Str(x) + u"," + rt::Str(y) + u")";
}

namespace {

std::u16string AngleText(float degrees)
{
    // This blank comes on top of Str's sign position: 90 gives two blanks before the figure, -90
    // only one.
    return u" " + rt::Str(degrees) + u"\u00B0";
}

} // namespace

std::u16string RotationAboutPointReport(const ProgramState& state)
{
    const CentredParameters& p = state.centred;
    return u"回転移動 中心" + PointText(p.turnCentre.x, p.turnCentre.y) + AngleText(p.turnAngle);
}

std::u16string RotationAboutLineReport(const ProgramState& state)
{
    const CentredParameters& p = state.centred;
    return u"回転移動 点" + VectorText(p.axisPoint) + u"軸" + VectorText(p.axisDirection) + AngleText(p.axisAngle);
}

std::u16string ReflectionInLineReport(const ProgramState& state)
{
    const CentredParameters& p = state.centred;
    // The flag changes the label alone; mirrorOther is printed alike as second point or as
    // direction. The parentheses are needed because + binds tighter than ?:.
    return u"対称移動 直線 点" + PointText(p.mirrorPoint.x, p.mirrorPoint.y) +
           (p.mirrorByTwoPoints ? u"点" : u"向き") + PointText(p.mirrorOther.x, p.mirrorOther.y);
}

std::u16string ReflectionInPlaneReport(const ProgramState& state)
{
    const CentredParameters& p = state.centred;
    switch (p.plane) {
    case MirrorPlane::XY: return u"対称移動 ｘｙ平面";
    case MirrorPlane::YZ: return u"対称移動 ｙｚ平面";
    case MirrorPlane::ZX: return u"対称移動 ｚｘ平面";
    // Leaves the switch for the return below, the one case that prints planePoint and planeNormal.
    case MirrorPlane::PointNormal: break;
    }
    return u"対称移動 平面 点" + VectorText(p.planePoint) + u"法線" + VectorText(p.planeNormal);
}

std::u16string PointReflectionReport(const ProgramState& state)
{
    return u"点対称移動 中心" + VectorText(state.centred.pointCentre);
}

std::u16string ScalingAboutCentreReport(const ProgramState& state)
{
    const CentredParameters& p = state.centred;
    return u"拡大縮小 中心" + VectorText(p.scaleCentre) + u" 倍率" + rt::Str(p.scaleFactor);
}
