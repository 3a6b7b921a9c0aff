// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology and the keyboard are told about the forms' controls, the same in
// every front end: an accessible name for each control that shows no text of its own (boxes,
// lists, pictures, the drawing surfaces), a description for each control, and the mnemonic
// letters of the main window's buttons. Controls are named as in the forms (.ui): the form's
// object name and the control's.
#include <span>
#include <string>
#include <string_view>

struct ControlText {
    std::string_view form;        // "frmMain", "frmIdou", ...
    std::string_view control;     // "cmdIdou", "txtKyori", ...
    std::u16string_view name;     // empty: the control's own text names it
    std::u16string_view description;
};

struct Mnemonic {
    std::string_view control; // a button of the main window
    char16_t letter;          // A to Z; shown after the caption as "(T)"
};

std::span<const ControlText> ControlTexts();
// The entry of a form's control; nullptr when there is none.
const ControlText* FindControlText(std::string_view form, std::string_view control);

std::span<const Mnemonic> MainWindowMnemonics();
// A caption with its mnemonic: "平行移動" and T give "平行移動(&T)"; a caption that holds the
// letter itself ("LOAD") marks it there: "&LOAD".
std::u16string WithMnemonic(std::u16string_view caption, char16_t letter);

// The drawing surfaces' names (the browser's page names them so too).
inline constexpr std::u16string_view kDrawingAreaName = u"描画欄";
inline constexpr std::u16string_view kReportPanelName = u"表示欄";
