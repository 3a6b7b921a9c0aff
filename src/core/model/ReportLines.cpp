// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ReportLines.h"

#include "core/runtime/BasicNumbers.h"

std::u16string VectorText(float x, float y, float z)
{
    return u"(" + rt::Str(x) + u"," + rt::Str(y) + u"," + rt::Str(z) + u")";
}

std::u16string VectorText(const Triple& v)
{
    return VectorText(v.x, v.y, v.z);
}

std::u16string NumText(float value)
{
    std::u16string text = rt::Str(value);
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
