// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every fixed text the program shows, in one place.
#include <QString>

namespace msg {

inline const QString kZeroTranslation = QStringLiteral("移動量が x=0,y=0,z=0 です。");
inline const QString kUnitScale = QStringLiteral("拡大率が x=1,y=1,z=1 です。");
inline const QString kZeroAngle = QStringLiteral("回転角が０です。");
inline const QString kBadAxis = QStringLiteral("軸ベクトルが不正です。");
inline const QString kOverflow = QStringLiteral("オーバーフローしました。");

inline const QString kTitleConfirm = QStringLiteral("確認");
inline const QString kTitleInstruction = QStringLiteral("指示");

inline const QString kBadStructure = QStringLiteral("のデータ構造が異常です。");
inline const QString kNoFilePrefix = QStringLiteral("ファイル");
inline const QString kNoFileSuffix = QStringLiteral("がありません");
inline const QString kPathNotFound = QStringLiteral("　パスが見つかりません");
inline const QString kInsertDisk = QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください");
inline const QString kBadDrive = QStringLiteral("　ドライブ名が不正です");
inline const QString kBadFileName = QStringLiteral("　ファイル名が無効です。");
inline const QString kErrorCodePrefix = QStringLiteral("CODE:");
inline const QString kErrorOccurred = QStringLiteral("　エラーが発生しました");

inline const QString kPleaseWait = QStringLiteral("しばらくお待ちください。");
inline const QString kSpecifySuffix = QStringLiteral("を指定してください。");
inline const QString kPromptWaypoint = QStringLiteral("通過点");

inline const QString kHelpMissingSuffix = QStringLiteral("がありません。");

inline const QString kOverwriteExists = QStringLiteral("同名のファイルがあります。");
inline const QString kOverwriteAsk = QStringLiteral("上書きしてもいいですか");
inline const QString kWriteError = QStringLiteral("書き込みエラーです");
inline const QString kReadError = QStringLiteral("読み出しエラー");
inline const QString kNoDisk1 = QStringLiteral("ドライブにディスクが入っていないか");
inline const QString kNoDisk2 = QStringLiteral("またはディスクのフォーマットが異常です。");
inline const QString kPictureNotSaved = QStringLiteral("　画像を保存できませんでした");
inline const QString kNotPrinted = QStringLiteral("印刷できませんでした");

inline const QString kClearAsk = QStringLiteral("クリアしてもいいですか。");

} // namespace msg
