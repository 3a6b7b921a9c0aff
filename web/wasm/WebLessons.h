// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's side of the dialogs the classic program did not have: 中心・軸・面を決めて移動
// (frmKijun) and 動き (frmUgoki), over the session's core.
#include "core/actions/Run.h"

#include <emscripten/val.h>

#include <memory>

class Session;
class WebSession;

// 実行 of frmKijun with the dialog's fields ({kind, way, first[3], second[3], angle, factor,
// count, keepGuide}).
std::unique_ptr<Run> CentredRunOf(Session& session, const emscripten::val& fields);

// cboKind's entries.
emscripten::val CentredKindNamesOf(WebSession& web);
// The look of a kind and way: {ways[], firstLabel, firstZ, secondLabel, secondZ, angle, factor,
// count, letter}.
emscripten::val CentredLookOfKind(WebSession& web, int kind, int way);
// The boxes of a kind as its parameters last ran: {kind, way, first[3], second[3], angle, factor}.
emscripten::val CentredFieldsOfKind(WebSession& web, int kind);
// cboVertex's entries, and the first row's boxes at the vertex of an entry.
emscripten::val CentredVertexChoicesOf(WebSession& web);
emscripten::val CentredFirstAtVertex(WebSession& web, const emscripten::val& fields, int choice);
// The geometry of the fields over the drawing while the dialog is open (shown false: none).
void ShowCentredGuideOf(WebSession& web, const emscripten::val& fields, bool shown);
// The time a step takes to move (0: the classic instant step), and its choices.
int MotionOf(WebSession& web);
void SetMotionOf(WebSession& web, int milliseconds);
emscripten::val MotionChoicesOf(WebSession& web);
