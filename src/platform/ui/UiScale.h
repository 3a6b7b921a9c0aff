// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factor at which the windows are shown now (the classroom zoom; 1 unless the windows set
// it). What the toolkit lays out by itself reads it: the message box scales its icon by it.
namespace rt {

double UiScale();
void SetUiScale(double factor);

} // namespace rt
