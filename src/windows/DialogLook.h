// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and fonts of dialog controls, given as tables of classic colour numbers.
#include <QString>
#include <cstdint>
#include <span>

class QWidget;

// System colours the dialogs use besides window back (5) and window text (8).
constexpr uint32_t kSysButtonFace = 0x8000000Fu;
constexpr uint32_t kSysButtonText = 0x80000012u;

struct ControlLook {
    const char* name; // object name of the control, or "" for the dialog itself
    uint32_t back;    // &H00BBGGRR& or &H800000nn&
    uint32_t fore;
};

struct FontLook {
    const char* name;
    const char* family; // UTF-8, e.g. "ＭＳ Ｐゴシック"
    double points;
    bool bold = false;
};

// The font every dialog control uses unless a table names another.
inline constexpr FontLook kDialogFont{"", "ＭＳ Ｐゴシック", 9.0};

// Sets back and fore colours. The dialog's own colours reach the controls that set none, except
// buttons, which keep the toolkit's button colours unless a row names them. Labels and option
// buttons with a row fill their rectangle, like the classic controls.
void ApplyColours(QWidget& root, std::span<const ControlLook> looks);
void ApplyFonts(QWidget& root, std::span<const FontLook> fonts);
