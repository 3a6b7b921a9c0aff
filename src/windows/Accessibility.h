// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about our forms, from the core's table (core/model/ControlTexts.h):
// each control's accessible name where it shows no text of its own, and its description.
class QWidget;

// Names and describes the controls of a form (called for every form as it is made).
void DescribeControls(QWidget& form);
// The main window's buttons with their mnemonics: "平行移動(&T)", "&LOAD".
void AddMnemonics(QWidget& main);
