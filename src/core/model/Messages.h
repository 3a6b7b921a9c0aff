// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every fixed text the program shows, in one place.
#include <string_view>

namespace msg {

// The title of a box that is given none.
inline constexpr std::u16string_view kProgramTitle = u"フィグラン";

inline constexpr std::u16string_view kZeroTranslation = u"移動量が x=0,y=0,z=0 です。";
inline constexpr std::u16string_view kUnitScale = u"拡大率が x=1,y=1,z=1 です。";
inline constexpr std::u16string_view kZeroAngle = u"回転角が０です。";
inline constexpr std::u16string_view kBadAxis = u"軸ベクトルが不正です。";
inline constexpr std::u16string_view kOverflow = u"オーバーフローしました。";

inline constexpr std::u16string_view kTitleConfirm = u"確認";
inline constexpr std::u16string_view kTitleInstruction = u"指示";

inline constexpr std::u16string_view kBadStructure = u"のデータ構造が異常です。";
inline constexpr std::u16string_view kNoFilePrefix = u"ファイル";
inline constexpr std::u16string_view kNoFileSuffix = u"がありません";
inline constexpr std::u16string_view kPathNotFound = u"　パスが見つかりません";
inline constexpr std::u16string_view kInsertDisk = u"ディスクを入れてから［ＯＫ］ボタンを押してください";
inline constexpr std::u16string_view kBadDrive = u"　ドライブ名が不正です";
inline constexpr std::u16string_view kBadFileName = u"　ファイル名が無効です。";
inline constexpr std::u16string_view kErrorCodePrefix = u"CODE:";
inline constexpr std::u16string_view kErrorOccurred = u"　エラーが発生しました";

inline constexpr std::u16string_view kPleaseWait = u"しばらくお待ちください。";
inline constexpr std::u16string_view kSpecifySuffix = u"を指定してください。";
inline constexpr std::u16string_view kPromptWaypoint = u"通過点";

inline constexpr std::u16string_view kHelpMissingSuffix = u"がありません。";

inline constexpr std::u16string_view kOverwriteExists = u"同名のファイルがあります。";
inline constexpr std::u16string_view kOverwriteAsk = u"上書きしてもいいですか";
inline constexpr std::u16string_view kWriteError = u"書き込みエラーです";
inline constexpr std::u16string_view kReadError = u"読み出しエラー";
inline constexpr std::u16string_view kNoDisk1 = u"ドライブにディスクが入っていないか";
inline constexpr std::u16string_view kNoDisk2 = u"またはディスクのフォーマットが異常です。";
inline constexpr std::u16string_view kPictureNotSaved = u"　画像を保存できませんでした";
inline constexpr std::u16string_view kNotPrinted = u"印刷できませんでした";

inline constexpr std::u16string_view kClearAsk = u"クリアしてもいいですか。";

// The report panel's note after 頂点の名前, 頂点の丸 or 表示モード: the whole trace was drawn in
// the new look, or (the classic way, chosen in the drawing area's menu) the figure alone.
inline constexpr std::u16string_view kSwitchDrewTrace = u"軌跡ごと描き直しました";
inline constexpr std::u16string_view kSwitchDrewFigure = u"いまの図形だけ描き直しました";

// The note over the report panel when the desktop's zoom stops at the largest factor that fits
// the screen: prefix, the factor in per cent, suffix.
inline constexpr std::u16string_view kZoomLimitPrefix = u"画面に入る最大の大きさです（";
inline constexpr std::u16string_view kZoomLimitSuffix = u"%）";

} // namespace msg
