// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/CentredDialog.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/Session.h"
#include "core/actions/TransformationRuns.h"
#include "core/model/FigureStore.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

namespace {

constexpr std::u16string_view kKindNames[kCentredKinds] = {
    u"点を中心とする回転移動", u"直線を軸とする回転移動", u"直線について対称移動",
    u"平面について対称移動",   u"点対称移動",             u"点を中心とする拡大・縮小",
};

constexpr TransformationKind kTransformations[kCentredKinds] = {
    TransformationKind::RotationAboutPoint, TransformationKind::RotationAboutLine,
    TransformationKind::ReflectionInLine,   TransformationKind::ReflectionInPlane,
    TransformationKind::PointReflection,    TransformationKind::ScalingAboutCentre,
};

constexpr int kTwoPoints = 0;
constexpr int kPointNormal = static_cast<int>(MirrorPlane::PointNormal);

bool Known(int kind)
{
    return kind >= 0 && kind < kCentredKinds;
}

CentredKind KindOf(int kind)
{
    return static_cast<CentredKind>(kind);
}

float TypedSingle(std::u16string_view text)
{
    return rt::CSng(rt::ValTyped(text));
}

Triple TypedTriple(const std::array<std::u16string, 3>& texts, bool withZ)
{
    const float x = TypedSingle(texts[0]);
    const float y = TypedSingle(texts[1]);
    return {x, y, withZ ? TypedSingle(texts[2]) : 0.0f};
}

std::array<std::u16string, 3> TextsOf(const Triple& v)
{
    return {rt::Str(v.x), rt::Str(v.y), rt::Str(v.z)};
}

bool Counted(CentredKind kind)
{
    return kind == CentredKind::RotationAboutPoint || kind == CentredKind::RotationAboutLine ||
           kind == CentredKind::ScalingAboutCentre;
}

// The parameters of the fields' kind read into p, and the number of steps; an overflow raises.
void ReadInto(CentredParameters& p, const CentredFields& f, int16_t& steps)
{
    switch (KindOf(f.kind)) {
    case CentredKind::RotationAboutPoint:
        p.turnCentre = TypedTriple(f.first, false);
        p.turnAngle = TypedSingle(f.angle);
        break;
    case CentredKind::RotationAboutLine:
        p.axisPoint = TypedTriple(f.first, true);
        p.axisDirection = TypedTriple(f.second, true);
        p.axisAngle = TypedSingle(f.angle);
        break;
    case CentredKind::ReflectionInLine:
        p.mirrorByTwoPoints = f.way == kTwoPoints;
        p.mirrorPoint = TypedTriple(f.first, false);
        p.mirrorOther = TypedTriple(f.second, false);
        break;
    case CentredKind::ReflectionInPlane:
        p.plane = static_cast<MirrorPlane>(std::clamp(f.way, 0, kPointNormal));
        if (p.plane == MirrorPlane::PointNormal) {
            p.planePoint = TypedTriple(f.first, true);
            p.planeNormal = TypedTriple(f.second, true);
        }
        break;
    case CentredKind::PointReflection: p.pointCentre = TypedTriple(f.first, true); break;
    case CentredKind::ScalingAboutCentre:
        p.scaleCentre = TypedTriple(f.first, true);
        p.scaleFactor = TypedSingle(f.factor);
        break;
    }
    steps = Counted(KindOf(f.kind)) ? rt::CInt(rt::ValTyped(f.count)) : int16_t{1};
}

// The state's parameters with the fields read over them; false when a number does not fit.
bool Read(const CentredParameters& from, const CentredFields& fields, CentredParameters& read, int16_t& steps)
{
    read = from;
    try {
        ReadInto(read, fields, steps);
        return true;
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        return false;
    }
}

std::u16string LetterText(char16_t letter)
{
    // The full-width capital: Ｃ for C.
    return u"連続変形の文字：" + std::u16string(1, static_cast<char16_t>(letter - u'A' + u'Ａ'));
}

} // namespace

TransformationKind TransformationOfCentred(CentredKind kind)
{
    return kTransformations[static_cast<int>(kind)];
}

std::span<const std::u16string_view> CentredKindNames()
{
    return kKindNames;
}

CentredLook CentredLookOf(int kind, int way)
{
    CentredLook look;
    if (!Known(kind))
        return look;
    switch (KindOf(kind)) {
    case CentredKind::RotationAboutPoint:
        look.firstLabel = u"中心";
        look.angle = true;
        break;
    case CentredKind::RotationAboutLine:
        look.firstLabel = u"軸が通る点";
        look.firstZ = true;
        look.secondLabel = u"軸の向き";
        look.secondZ = true;
        look.angle = true;
        break;
    case CentredKind::ReflectionInLine:
        look.ways = {u"２点を通る直線", u"点と向きで決まる直線"};
        look.firstLabel = way == kTwoPoints ? u"点Ｐ" : u"通る点";
        look.secondLabel = way == kTwoPoints ? u"点Ｑ" : u"向き";
        break;
    case CentredKind::ReflectionInPlane:
        look.ways = {u"ｘｙ平面", u"ｙｚ平面", u"ｚｘ平面", u"点と法線で決まる平面"};
        if (way == kPointNormal) {
            look.firstLabel = u"通る点";
            look.firstZ = true;
            look.secondLabel = u"法線";
            look.secondZ = true;
        }
        break;
    case CentredKind::PointReflection:
        look.firstLabel = u"中心";
        look.firstZ = true;
        break;
    case CentredKind::ScalingAboutCentre:
        look.firstLabel = u"中心";
        look.firstZ = true;
        look.factor = true;
        break;
    }
    look.count = Counted(KindOf(kind));
    look.letter = LetterText(TransformationOf(kTransformations[kind]).letter);
    return look;
}

CentredFields CentredFieldsOf(const Session& session, int kind, const CentredFields& now)
{
    CentredFields f = now;
    f.kind = kind;
    if (!Known(kind))
        return f;
    const CentredParameters& p = session.program().state.centred;
    switch (KindOf(kind)) {
    case CentredKind::RotationAboutPoint:
        f.first = TextsOf(p.turnCentre);
        f.angle = rt::Str(p.turnAngle);
        break;
    case CentredKind::RotationAboutLine:
        f.first = TextsOf(p.axisPoint);
        f.second = TextsOf(p.axisDirection);
        f.angle = rt::Str(p.axisAngle);
        break;
    case CentredKind::ReflectionInLine:
        f.way = p.mirrorByTwoPoints ? kTwoPoints : 1;
        f.first = TextsOf(p.mirrorPoint);
        f.second = TextsOf(p.mirrorOther);
        break;
    case CentredKind::ReflectionInPlane:
        f.way = static_cast<int>(p.plane);
        f.first = TextsOf(p.planePoint);
        f.second = TextsOf(p.planeNormal);
        break;
    case CentredKind::PointReflection: f.first = TextsOf(p.pointCentre); break;
    case CentredKind::ScalingAboutCentre:
        f.first = TextsOf(p.scaleCentre);
        f.factor = rt::Str(p.scaleFactor);
        break;
    }
    return f;
}

std::vector<std::u16string> CentredVertexChoices(const Session& session)
{
    std::vector<std::u16string> choices{u"頂点"};
    const FigureStore& figure = session.program().figure;
    for (int i = 0; i < figure.vertexCount; ++i)
        choices.push_back(VertexName(i));
    return choices;
}

CentredFields CentredFieldsAtVertex(const Session& session, const CentredFields& fields, int choice)
{
    const FigureStore& figure = session.program().figure;
    if (choice < 1 || choice > figure.vertexCount)
        return fields;
    CentredFields f = fields;
    const Vertex& v = figure.vertices[static_cast<size_t>(choice - 1)];
    f.first = TextsOf(v);
    return f;
}

std::unique_ptr<Run> CentredRun(Session& session, const CentredFields& fields)
{
    if (!Known(fields.kind))
        return nullptr;
    ProgramState& state = session.program().state;
    CentredParameters read;
    int16_t steps = 0;
    if (!Read(state.centred, fields, read, steps))
        return TellOutcome(Outcome::Overflow());
    state.centred = read;
    StepOptions options;
    options.keepGuide = fields.keepGuide;
    options.afterStep = [&session] { session.presentation().Refresh(); };
    return RunSteps(session, kTransformations[fields.kind], steps, std::move(options));
}

std::optional<Guide> CentredGuide(const Session& session, const CentredFields& fields)
{
    if (!Known(fields.kind))
        return std::nullopt;
    Program trial = session.program();
    int16_t steps = 0;
    if (!Read(trial.state.centred, fields, trial.state.centred, steps))
        return std::nullopt;
    return GuideOf(trial, kTransformations[fields.kind]);
}

void ShowCentredGuide(Session& session, const CentredFields& fields, bool shown)
{
    if (!shown) {
        HideCentredGuide(session);
        return;
    }
    session.presentation().ShowGuide([&session, fields] { return CentredGuide(session, fields); });
}

void HideCentredGuide(Session& session)
{
    session.presentation().ShowGuide({});
}
