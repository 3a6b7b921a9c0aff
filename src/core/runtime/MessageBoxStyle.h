// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic message boxes: styles (buttons + icon) and results, with their numbers, and the
// buttons each style shows. The front ends draw the boxes; what a box holds is the same in all.
#include <string_view>
#include <vector>

namespace rt {

enum MsgStyle : int {
    MbOkOnly = 0,
    MbOkCancel = 1,
    MbAbortRetryIgnore = 2,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbRetryCancel = 5,
    MbCritical = 16,
    MbQuestion = 32,
    MbExclamation = 48,
    MbInformation = 64,
};
enum MsgResult : int { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

// The part of a style that names the buttons (the low bits) and the one that names the icon.
constexpr int ButtonsOfStyle(int style) { return style & 0x0F; }
constexpr int IconOfStyle(int style) { return style & 0x70; }

enum class ButtonRole { Accept, Reject, Yes, No };

struct BoxButton {
    int result;
    std::u16string_view caption; // as a Japanese desktop shows it; & marks the mnemonic
    ButtonRole role;
};

// The buttons of a style, in the order they stand.
std::vector<BoxButton> ButtonsOf(int style);

} // namespace rt
