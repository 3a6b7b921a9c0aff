// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime/MessageBoxStyle.h"

namespace rt {

std::vector<BoxButton> ButtonsOf(int style)
{
    constexpr BoxButton ok{IdOk, u"OK", ButtonRole::Accept};
    constexpr BoxButton cancel{IdCancel, u"キャンセル", ButtonRole::Reject};
    constexpr BoxButton abort{IdAbort, u"中止(&A)", ButtonRole::Reject};
    constexpr BoxButton retry{IdRetry, u"再試行(&R)", ButtonRole::Accept};
    constexpr BoxButton ignore{IdIgnore, u"無視(&I)", ButtonRole::Accept};
    constexpr BoxButton yes{IdYes, u"はい(&Y)", ButtonRole::Yes};
    constexpr BoxButton no{IdNo, u"いいえ(&N)", ButtonRole::No};
    switch (ButtonsOfStyle(style)) {
    case MbOkCancel: return {ok, cancel};
    case MbAbortRetryIgnore: return {abort, retry, ignore};
    case MbYesNoCancel: return {yes, no, cancel};
    case MbYesNo: return {yes, no};
    case MbRetryCancel: return {retry, cancel};
    default: return {ok};
    }
}

} // namespace rt
