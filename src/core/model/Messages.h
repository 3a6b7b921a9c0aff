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
// The transformations about any centre, line or plane.
inline constexpr std::u16string_view kBadDirection = u"方向ベクトルが不正です。";
inline constexpr std::u16string_view kSamePoints = u"２点が同じです。";
inline constexpr std::u16string_view kBadNormal = u"法線ベクトルが不正です。";
inline constexpr std::u16string_view kUnitFactor = u"拡大率が１です。";
inline constexpr std::u16string_view kZeroFactor = u"拡大率が０です。";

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

// The program's own texts beside the classic ones: a file that is there but cannot be read, and
// the reasons of file failures in words (ReasonText in core/model/Outcome.h).
inline constexpr std::u16string_view kCannotReadPrefix = u"「";
inline constexpr std::u16string_view kCannotReadSuffix = u"」を読み込めません。";
inline constexpr std::u16string_view kCannotWritePrefix = u"「";
inline constexpr std::u16string_view kCannotWriteSuffix = u"」に書き込めませんでした。";
inline constexpr std::u16string_view kExportOverFigure = u"書き出す画像のファイルが、読み込む図形のファイルと同じです。";
inline constexpr std::u16string_view kContinueAfterRefusal =
    u"この変形はできませんでした。連続変形を続けますか。\r\n（はい: 続けます。この実行では、もう知らせません。いいえ: ここでやめます。）";
inline constexpr std::u16string_view kReasonMissing = u"ファイルがありません。";
inline constexpr std::u16string_view kReasonNoFolder = u"フォルダがありません。";
inline constexpr std::u16string_view kReasonNotAFolder = u"パスの途中にフォルダではなくファイルがあります。";
inline constexpr std::u16string_view kReasonDenied = u"アクセスが許可されていません。";
inline constexpr std::u16string_view kReasonFolder = u"ファイルではなくフォルダです。";
inline constexpr std::u16string_view kReasonNotPlainFile = u"ふつうのファイルではありません（装置や名前付きパイプなど）。";
inline constexpr std::u16string_view kReasonReadOnlyDisk = u"読み取り専用のディスクです。";
inline constexpr std::u16string_view kReasonDiskFull = u"ディスクの空きがありません。";
inline constexpr std::u16string_view kReasonSizeLimit = u"ファイルの大きさの上限を超えます。";
inline constexpr std::u16string_view kReasonLineTooLong = u"1 MiB より長い行があります。";
inline constexpr std::u16string_view kReasonBadName = u"ファイル名として使えない名前です。";
inline constexpr std::u16string_view kReasonDeviceError = u"ディスクまたは装置のエラーです。";
inline constexpr std::u16string_view kReasonNumberPrefix = u"（エラー番号";
inline constexpr std::u16string_view kReasonNumberSuffix = u"）";

// The report panel's note after 頂点の名前, 頂点の丸 or 表示モード: the whole trace was drawn in
// the new look, or (the classic way, chosen in the drawing area's menu) the figure alone.
inline constexpr std::u16string_view kSwitchDrewTrace = u"軌跡ごと描き直しました";
inline constexpr std::u16string_view kSwitchDrewFigure = u"いまの図形だけ描き直しました";

// The note over the report panel when the desktop's zoom stops at the largest factor that fits
// the screen: prefix, the factor in per cent, suffix.
inline constexpr std::u16string_view kZoomLimitPrefix = u"画面に入る最大の大きさです（";
inline constexpr std::u16string_view kZoomLimitSuffix = u"%）";

} // namespace msg
