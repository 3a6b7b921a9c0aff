// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window's buttons, option buttons and catalogue list do, as runs. Each is one
// user action. A function may give nullptr: there is nothing to run.
#include "core/actions/Run.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Session;

// Start-up, before the window's first figure: every parameter to its start value.
void StartSession(Session& session);
// The report panel's prompt at start-up: an empty line, then "通過点を指定してください。".
void ShowStartPrompt(Session& session);

// 表示: clears the drawing area to the axes and draws the figure. (Not "Display": the X11
// headers that the toolkits include name a type so.)
std::unique_ptr<Run> ShowFigure(Session& session);
// 消去: clears the drawing area to the axes alone.
std::unique_ptr<Run> Clear(Session& session);
// ﾘｾｯﾄ: the coordinates back from the snapshot, then a clear and the figure.
std::unique_ptr<Run> Reset(Session& session);

// The display options: 頂点の名前 付ける/なし, 頂点の丸 付ける/なし and 表示モード ２次元/３次元
// each show the figure anew in the new look (the record goes on); 前の図形 消す/残す only sets
// the switch.
std::unique_ptr<Run> ChooseNames(Session& session, bool shown);
std::unique_ptr<Run> ChooseCircles(Session& session, bool shown);
std::unique_ptr<Run> ChooseDisplayMode(Session& session, int displayMode);
void ChooseClearPrevious(Session& session, bool clear);
// After a figure was read: the display mode it needs (3 when threeD, else 2), chosen as the
// option buttons would be (the observer hears of it); nullptr when the mode is that already.
std::unique_ptr<Run> ChooseDisplayModeOfFigure(Session& session, bool threeD);

// A choice in the catalogue list: loads the entry's figure; when it reads, a fresh drawing and
// the entry's title on row 1 of the report panel (selectedTitle is asked at that moment: the
// drawing yields, and the selection may have moved meanwhile).
std::unique_ptr<Run> ChooseCatalogueEntry(Session& session, int position, std::function<std::u16string()> selectedTitle);
// LOAD with the path its dialog gives, and a figure file named at start: reads it; when it
// reads, a fresh drawing and the path on row 1 of the report panel; else the reader's messages
// and nothing redrawn.
std::unique_ptr<Run> LoadFigureFile(Session& session, std::u16string path);
// Clears the report panel and prints text on row 1.
std::unique_ptr<Run> ShowLoadedName(Session& session, std::u16string text);
