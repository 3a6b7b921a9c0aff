// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebLessons.h"

#include "Arguments.h"
#include "WebSession.h"

#include "core/actions/CentredDialog.h"
#include "core/actions/Presentation.h"
#include "core/actions/Session.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;

// Translates between the page's plain objects and the core's dialog types. Calls that take fields
// pass them through FieldsOf, which fills a fresh CentredFields, and the core then works on that
// copy and not on the page's object. Answers go the other way as new JavaScript arrays and
// objects, so nothing handed to the page points into C++ memory. No state is kept here: what lasts
// between calls belongs to the session.
val ListOf(const std::u16string* begin, const std::u16string* end)
{
    val list = val::array();
    for (const std::u16string* text = begin; text != end; ++text)
        list.call<void>("push", *text);
    return list;
}

val ListOf(const std::array<std::u16string, 3>& texts)
{
    return ListOf(texts.data(), texts.data() + texts.size());
}

int IntOf(const val& args, const char* name)
{
    const val member = args[name];
    return member.isUndefined() || member.isNull() ? 0 : member.as<int>();
}

// Each member may be left out: numbers become 0 and texts empty. An object with just kind 2 gives
// kind 2, way 0 and empty boxes.
CentredFields FieldsOf(const val& args)
{
    CentredFields f;
    f.kind = IntOf(args, "kind");
    f.way = IntOf(args, "way");
    f.first = arguments::Three(args, "first");
    f.second = arguments::Three(args, "second");
    f.angle = arguments::Text(args, "angle");
    f.factor = arguments::Text(args, "factor");
    f.count = arguments::Text(args, "count");
    const val keep = args["keepGuide"];
    // The checks come before as<bool>(), so a missing or null keepGuide counts as false without
    // being converted.
    f.keepGuide = !keep.isUndefined() && !keep.isNull() && keep.as<bool>();
    return f;
}

} // namespace

std::unique_ptr<Run> CentredRunOf(Session& session, const val& fields)
{
    return CentredRun(session, FieldsOf(fields));
}

val CentredKindNamesOf(WebSession&)
{
    val list = val::array();
    // Each view is copied into a std::u16string, the type embind turns into a JavaScript string.
    for (const std::u16string_view name : CentredKindNames())
        list.call<void>("push", std::u16string(name));
    return list;
}

val CentredLookOfKind(WebSession&, int kind, int way)
{
    const CentredLook look = CentredLookOf(kind, way);
    val result = val::object();
    result.set("ways", ListOf(look.ways.data(), look.ways.data() + look.ways.size()));
    result.set("firstLabel", look.firstLabel);
    result.set("firstZ", look.firstZ);
    result.set("secondLabel", look.secondLabel);
    result.set("secondZ", look.secondZ);
    result.set("angle", look.angle);
    result.set("factor", look.factor);
    result.set("count", look.count);
    result.set("letter", look.letter);
    return result;
}

// The object has no count or keepGuide. If the page sends it back unchanged, FieldsOf reads those
// two as an empty text and false.
val CentredFieldsOfKind(WebSession& web, int kind)
{
    const CentredFields f = CentredFieldsOf(web.session(), kind);
    val result = val::object();
    result.set("kind", f.kind);
    result.set("way", f.way);
    result.set("first", ListOf(f.first));
    result.set("second", ListOf(f.second));
    result.set("angle", f.angle);
    result.set("factor", f.factor);
    return result;
}

val CentredVertexChoicesOf(WebSession& web)
{
    const std::vector<std::u16string> choices = CentredVertexChoices(web.session());
    // An empty vector gives equal begin and end pointers, and so an empty array.
    return ListOf(choices.data(), choices.data() + choices.size());
}

// Only the first row goes back; whatever else the core returns in the fields is dropped here.
val CentredFirstAtVertex(WebSession& web, const val& fields, int choice)
{
    return ListOf(CentredFieldsAtVertex(web.session(), FieldsOf(fields), choice).first);
}

// The fields are read even when shown is false, so the page has to pass an object then too.
void ShowCentredGuideOf(WebSession& web, const val& fields, bool shown)
{
    ShowCentredGuide(web.session(), FieldsOf(fields), shown);
}

int MotionOf(WebSession& web)
{
    return web.session().presentation().motionMilliseconds();
}

void SetMotionOf(WebSession& web, int milliseconds)
{
    web.session().presentation().SetMotion(milliseconds);
}

val MotionChoicesOf(WebSession&)
{
    val list = val::array();
    for (const int time : Presentation::MotionChoices())
        list.call<void>("push", time);
    return list;
}
