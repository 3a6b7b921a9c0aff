// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ControlTexts.h"

#include <algorithm>
#include <string>

namespace {

// Holds the wording and the key letters of the program's controls as constant tables, and gives
// callers views into them or a lookup by form and control. A row is found by both names together,
// because names such as cmdOK, Image1 and Text1 occur on several forms with different texts. The
// third text is empty in rows such as the buttons, and the last one is empty for a few labels, so
// a reader of the table has to expect either. Key letters live in a second table and are put into
// a caption by a separate function, independent of the lookup.
constexpr ControlText kTexts[] = {
    // The main window.
    {"frmMain", "lstZukei", u"図形ファイル", u"描く図形を選びます。Enter で描きます"},
    {"frmMain", "hsbTangen", u"図形ファイルの一覧の幅", u"図形ファイルの一覧の幅を変えます"},
    {"frmMain", "pctCood", kDrawingAreaName, u"図形の名前、最後の報告、頂点の座標"},
    {"frmMain", "pctShiki", kReportPanelName, u"変換の報告"},
    {"frmMain", "optNameOn", u"", u"頂点の名前を付けます"},
    {"frmMain", "optNameOff", u"", u"頂点の名前を付けません"},
    {"frmMain", "optClear", u"", u"変換のたびに前の図形を消します"},
    {"frmMain", "optNotClear", u"", u"前の図形を残して軌跡にします"},
    {"frmMain", "optMaruOn", u"", u"頂点に丸を付けます"},
    {"frmMain", "optMaruoff", u"", u"頂点に丸を付けません"},
    {"frmMain", "opt2D", u"", u"図形を平面で表示します"},
    {"frmMain", "opt3D", u"", u"図形を立体で表示します"},
    {"frmMain", "cmdSenClear", u"", u"作図領域の線を消します"},
    {"frmMain", "cmdReset", u"", u"図形を最初の位置に戻します"},
    {"frmMain", "cmdHelp", u"", u"使い方を表示します"},
    {"frmMain", "cmdEnd", u"", u"フィグランを終わります"},
    {"frmMain", "cmdDispAll", u"", u"座標軸と図形を描き直します"},
    {"frmMain", "cmdChouten", u"", u"頂点の座標と結線を編集します"},
    {"frmMain", "cmdLoad", u"", u"図形ファイルを読み込みます"},
    {"frmMain", "cmdSave", u"", u"図形をファイルに保存します"},
    {"frmMain", "cmdIdou", u"", u"図形を平行移動します"},
    {"frmMain", "cmdRotate", u"", u"図形を回転移動します"},
    {"frmMain", "cmdTaisho", u"", u"図形を対称移動します"},
    {"frmMain", "cmdScale", u"", u"図形を拡大・縮小します"},
    {"frmMain", "cmdFukugou", u"", u"変換を続けて行います"},
    // The pictures beside the buttons do what their button does.
    {"frmMain", "imgSenClear", u"消去の絵", u"作図領域の線を消します"},
    {"frmMain", "imgAllClear", u"リセットの絵", u"図形を最初の位置に戻します"},
    {"frmMain", "imgHelp", u"使い方の絵", u"使い方を表示します"},
    {"frmMain", "imgEnd", u"終了の絵", u"フィグランを終わります"},
    {"frmMain", "imgDispAll", u"表示の絵", u"座標軸と図形を描き直します"},
    {"frmMain", "imgZahyo", u"編集の絵", u"頂点の座標と結線を編集します"},
    {"frmMain", "Image1", u"LOAD の絵", u"図形ファイルを読み込みます"},
    {"frmMain", "Image3", u"SAVE の絵", u"図形をファイルに保存します"},
    {"frmMain", "imgIdou", u"平行移動の絵", u"図形を平行移動します"},
    {"frmMain", "imgRotate", u"回転移動の絵", u"図形を回転移動します"},
    {"frmMain", "Image2", u"対称移動の絵", u"図形を対称移動します"},
    {"frmMain", "imgScale", u"拡大縮小の絵", u"図形を拡大・縮小します"},
    {"frmMain", "imgTaisho", u"連続変形の絵", u"変換を続けて行います"},
    // 平行移動.
    {"frmIdou", "txtKyori", u"移動量", u"平行移動の量"},
    {"frmIdou", "txtICount", u"回数", u"平行移動を繰り返す回数"},
    {"frmIdou", "optXjiku", u"", u"ｘ軸の向きに移動します"},
    {"frmIdou", "optYjiku", u"", u"ｙ軸の向きに移動します"},
    {"frmIdou", "optZjiku", u"", u"ｚ軸の向きに移動します"},
    {"frmIdou", "cmdOK", u"", u"平行移動します"},
    {"frmIdou", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // 回転移動.
    {"frmRotate", "txtValueX", u"ｘ軸回りの回転の中心", u"回転の中心の座標"},
    {"frmRotate", "txtValueY", u"ｙ軸回りの回転の中心", u"回転の中心の座標"},
    {"frmRotate", "txtValueZ", u"ｚ軸回りの回転の中心", u"回転の中心の座標"},
    {"frmRotate", "txtAngle", u"角度(度)", u"回転の角度、度で"},
    {"frmRotate", "txtRCount", u"回数", u"回転を繰り返す回数"},
    {"frmRotate", "optXjiku", u"", u"ｘ軸の回りに回します"},
    {"frmRotate", "optYjiku", u"", u"ｙ軸の回りに回します"},
    {"frmRotate", "optZjiku", u"", u"ｚ軸の回りに回します"},
    {"frmRotate", "cmdOK", u"", u"回転移動します"},
    {"frmRotate", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // 拡大・縮小.
    {"frmScale", "txtBairitsu", u"倍率", u"拡大・縮小の倍率"},
    {"frmScale", "txtScount", u"回数", u"拡大・縮小を繰り返す回数"},
    {"frmScale", "cmdOK", u"", u"拡大・縮小します"},
    {"frmScale", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // 対称移動.
    {"frmTaisho", "Text1", u"任意の軸の X", u"対称の軸の向き"},
    {"frmTaisho", "Text2", u"任意の軸の Y", u"対称の軸の向き"},
    {"frmTaisho", "Text3", u"任意の軸の Z", u"対称の軸の向き"},
    {"frmTaisho", "optXjiku", u"", u"ｘ軸について対称に移します"},
    {"frmTaisho", "optYjiku", u"", u"ｙ軸について対称に移します"},
    {"frmTaisho", "optZjiku", u"", u"ｚ軸について対称に移します"},
    {"frmTaisho", "optGenten", u"", u"原点について対称に移します"},
    {"frmTaisho", "optFree", u"", u"下の X、Y、Z の向きの軸について対称に移します"},
    {"frmTaisho", "cmdOk", u"", u"対称移動します"},
    {"frmTaisho", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // 連続変形 (定数設定).
    {"frmSettei", "Text1", u"平行移動 ｘ", u"連続変形の平行移動"},
    {"frmSettei", "Text2", u"平行移動 ｙ", u"連続変形の平行移動"},
    {"frmSettei", "Text3", u"平行移動 ｚ", u"連続変形の平行移動"},
    {"frmSettei", "Text4", u"回転移動 ｘ", u"連続変形の回転の中心"},
    {"frmSettei", "Text5", u"回転移動 ｙ", u"連続変形の回転の中心"},
    {"frmSettei", "Text6", u"回転移動 ｚ", u"連続変形の回転の中心"},
    {"frmSettei", "txtRAngle", u"回転移動 角度（度）", u"連続変形の回転の角度"},
    {"frmSettei", "Text7", u"拡大縮小 ｘ", u"連続変形の倍率"},
    {"frmSettei", "Text8", u"拡大縮小 ｙ", u"連続変形の倍率"},
    {"frmSettei", "Text9", u"拡大縮小 ｚ", u"連続変形の倍率"},
    {"frmSettei", "TextA", u"対称移動 ｘ", u"連続変形の対称の軸"},
    {"frmSettei", "TextB", u"対称移動 ｙ", u"連続変形の対称の軸"},
    {"frmSettei", "TextC", u"対称移動 ｚ", u"連続変形の対称の軸"},
    {"frmSettei", "txtNrepeat", u"連続変形 回数", u"連続変形を繰り返す回数"},
    {"frmSettei", "txtCMD", u"連続変形 コマンド", u"変換の順：Ｔ 平行移動、Ｒ 回転移動、Ｓ 拡大縮小、Ｉ 対称移動"},
    {"frmSettei", "cmdOK", u"", u"連続変形します"},
    {"frmSettei", "Command1", u"", u"この画面を閉じます（Esc）"},
    // 編集.
    {"frmEdit", "lstChouten", u"頂点の座標", u"頂点の一覧。選ぶと座標が下の欄に出ます"},
    {"frmEdit", "txtWire", u"結線コマンド", u"頂点を結ぶ順"},
    {"frmEdit", "lblChouten", u"選んだ頂点", u""},
    {"frmEdit", "TextX", u"Ｘ", u"選んだ頂点のＸ座標"},
    {"frmEdit", "TextY", u"Ｙ", u"選んだ頂点のＹ座標"},
    {"frmEdit", "TextZ", u"Ｚ", u"選んだ頂点のＺ座標"},
    {"frmEdit", "cmdApend", u"", u"ＸＹＺの座標の頂点を最後に加えます"},
    {"frmEdit", "cmdDelete", u"", u"選んだ頂点を除きます"},
    {"frmEdit", "cmdDainyu", u"", u"選んだ頂点をＸＹＺの座標にします"},
    {"frmEdit", "cmdClear", u"", u"頂点をすべて除きます"},
    {"frmEdit", "cmdInsert", u"", u"ＸＹＺの座標の頂点を選んだ頂点の前に入れます"},
    {"frmEdit", "cmdOK", u"", u"編集を図形に取り入れます"},
    {"frmEdit", "cmdCancel", u"", u"編集を取り消して閉じます（Esc）"},
    // 使い方.
    {"frmHelp", "txtHelp", u"使い方の説明", u"読むだけの説明。矢印とページのキーで進みます"},
    {"frmHelp", "cmdUsage", u"", u"はじめにの説明を表示します"},
    {"frmHelp", "cmdLearn", u"", u"学習の仕方の説明を表示します"},
    {"frmHelp", "cmdEditCW", u"", u"図形の編集の説明を表示します"},
    {"frmHelp", "cmdReturn", u"", u"使い方を閉じます（Esc）"},
    // 記録.
    {"frmKiroku", "grdKiroku", u"記録の表", u"変換ごとの頂点の座標。選んだ位置をコピーできます"},
    {"frmKiroku", "spnKeta", u"小数点以下の桁数", u"表の座標を丸める桁数"},
    {"frmKiroku", "chkIro", u"", u"描画欄の位置を一つずつ違う色で描きます"},
    {"frmKiroku", "chkSeikaku", u"", u"コピーと保存の座標を、表の桁数に丸めずに正確な値で書きます"},
    {"frmKiroku", "cmdCopy", u"", u"選んだ位置を、選んでいなければすべてを、表の見出し付きでコピーします"},
    {"frmKiroku", "cmdSave", u"", u"記録を CSV ファイルに保存します"},
    {"frmKiroku", "cmdClose", u"", u"記録を閉じます（Esc）"},
    // 見え方.
    {"frmView", "cmdMitorizu", u"", u"立体を斜めから見た見取図にします"},
    {"frmView", "cmdShoumen", u"", u"正面から見た図にします"},
    {"frmView", "cmdHeimen", u"", u"真上から見た図にします"},
    {"frmView", "cmdSokumen", u"", u"真横から見た図にします"},
    {"frmView", "chkWholeAxes", u"", u"座標軸を負の向きまでかきます"},
    {"frmView", "chkGrid", u"", u"1目もりが座標の1の方眼をかきます"},
    {"frmView", "chkHidden", u"", u"立体の隠れた辺を破線でかきます"},
    {"frmView", "cmdFit", u"", u"かいたものがすべて描画欄に入る縮尺にします"},
    {"frmView", "cmdClassicScale", u"", u"縮尺を 100% に戻します"},
    {"frmView", "cmdClose", u"", u"見え方を閉じます（Esc）"},
    // 中心・軸・面を決めて移動.
    {"frmKijun", "cboKind", u"変換の種類", u"中心・軸・面を決めて行う変換を選びます"},
    {"frmKijun", "cboWay", u"決め方", u"直線や面の決め方を選びます"},
    {"frmKijun", "txtPx", u"中心 ｘ", u"中心、または直線や面の上の点の座標"},
    {"frmKijun", "txtPy", u"中心 ｙ", u"中心、または直線や面の上の点の座標"},
    {"frmKijun", "txtPz", u"中心 ｚ", u"中心、または直線や面の上の点の座標"},
    {"frmKijun", "cboVertex", u"頂点の座標を入れる", u"選んだ頂点の座標を中心の欄に入れます"},
    {"frmKijun", "txtQx", u"向き ｘ", u"軸や面の向き、または二つ目の点の座標"},
    {"frmKijun", "txtQy", u"向き ｙ", u"軸や面の向き、または二つ目の点の座標"},
    {"frmKijun", "txtQz", u"向き ｚ", u"軸や面の向き、または二つ目の点の座標"},
    {"frmKijun", "txtAngle", u"角度(度)", u"回転の角度、度で"},
    {"frmKijun", "txtFactor", u"倍率", u"相似の中心からの拡大・縮小の倍率"},
    {"frmKijun", "txtCount", u"回数", u"変換を繰り返す回数"},
    {"frmKijun", "chkShow", u"", u"中心、軸、鏡の線や面、角の弧をかきます"},
    {"frmKijun", "chkKeep", u"", u"作図を軌跡に残します"},
    {"frmKijun", "cmdOK", u"", u"決めた中心・軸・面について変換します"},
    {"frmKijun", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // 動き.
    {"frmUgoki", "optOff", u"", u"変換をすぐにかきます"},
    {"frmUgoki", "opt05", u"", u"変換のようすを 0.5 秒かけて見せます"},
    {"frmUgoki", "opt1", u"", u"変換のようすを 1 秒かけて見せます"},
    {"frmUgoki", "opt2", u"", u"変換のようすを 2 秒かけて見せます"},
    {"frmUgoki", "opt4", u"", u"変換のようすを 4 秒かけて見せます"},
    {"frmUgoki", "btnClose", u"", u"この画面を閉じます（Esc）"},
    // The worksheet's choices: the desktop's print dialog's tab ワークシート, the browser's dialog
    // before a print and before a worksheet is saved (which also asks for the paper's
    // orientation), and the browser's choice of what to save as a picture.
    {"printChoices", "worksheet", u"", u"ワークシートを印刷します"},
    {"printChoices", "picturePage", u"", u"図と記録の表だけを印刷します"},
    {"printChoices", "title", u"タイトル", u"ワークシートの最初の行。空ならタイトルの行はありません"},
    {"printChoices", "portrait", u"", u"A4 の用紙を縦に使います"},
    {"printChoices", "landscape", u"", u"A4 の用紙を横に使います"},
    {"printChoices", "grid", u"", u"図の下に方眼を入れます"},
    {"printChoices", "panel", u"", u"図の上に表示欄を入れます"},
    {"printChoices", "blankGrid", u"", u"図のとなりに座標軸だけの方眼を入れます"},
    {"printChoices", "ok", u"", u"選んだとおりに印刷または保存します"},
    {"printChoices", "cancel", u"", u"取り消して閉じます（Esc）"},
    {"exportChoice", "png", u"", u"図を PNG の画像で保存します"},
    {"exportChoice", "svg", u"", u"図を SVG の図で保存します"},
    {"exportChoice", "worksheet", u"", u"A4 のワークシートを SVG で保存します"},
    {"exportChoice", "cancel", u"", u"取り消して閉じます（Esc）"},
    // 読み込み and 保存.
    {"frmLoad", "Drive1", u"ドライブ：", u"ファイルのあるドライブ"},
    {"frmLoad", "Dir1", u"ディレクトリ：", u"ファイルのあるディレクトリ"},
    {"frmLoad", "File1", u"ファイル：", u"ディレクトリの図形ファイル"},
    {"frmLoad", "lstPattern", u"パターン：", u"一覧に出すファイルの種類"},
    {"frmLoad", "txtFileName", u"読み込みファイル名：", u"読み込むファイルの名前"},
    {"frmLoad", "lblFileSpec", u"日付、時間、サイズ", u""},
    {"frmLoad", "lblPath", u"パス", u""},
    {"frmLoad", "cmdOK", u"", u"読み込みます"},
    {"frmLoad", "cmdCancel", u"", u"取り消して閉じます（Esc）"},
    {"frmLoad", "Image1", u"キャンセルの絵", u"取り消して閉じます（Esc）"},
    {"frmLoad", "Image2", u"ＯＫの絵", u"読み込みます"},
    {"frmSave", "Drive1", u"ドライブ：", u"ファイルのあるドライブ"},
    {"frmSave", "Dir1", u"ディレクトリ：", u"ファイルのあるディレクトリ"},
    {"frmSave", "File1", u"ファイル：", u"ディレクトリの図形ファイル"},
    {"frmSave", "lstPattern", u"パターン：", u"一覧に出すファイルの種類"},
    {"frmSave", "txtFileName", u"保存ファイル名：", u"保存するファイルの名前"},
    {"frmSave", "lblFileSpec", u"日付、時間、サイズ", u""},
    {"frmSave", "lblPath", u"パス", u""},
    {"frmSave", "cmdOK", u"", u"保存します"},
    {"frmSave", "cmdCancel", u"", u"取り消して閉じます（Esc）"},
    {"frmSave", "Image1", u"キャンセルの絵", u"取り消して閉じます（Esc）"},
    {"frmSave", "Image2", u"ＯＫの絵", u"保存します"},
};

// The letters, A to Z, after the buttons' English words where there is one.
constexpr Mnemonic kMnemonics[] = {
    {"cmdSenClear", u'C'}, {"cmdReset", u'A'}, {"cmdHelp", u'H'},  {"cmdEnd", u'Q'},
    {"cmdDispAll", u'D'},  {"cmdChouten", u'E'}, {"cmdLoad", u'L'}, {"cmdSave", u'S'},
    {"cmdIdou", u'T'},     {"cmdRotate", u'R'}, {"cmdTaisho", u'M'}, {"cmdScale", u'K'},
    {"cmdFukugou", u'F'},
};

} // namespace

// Gives the whole table in the order it is written, grouped by form, for callers that go through
// all the controls. The span takes its length from the array, so a new row is included without a
// count to update. It refers to the constant array itself, which lasts as long as the program
// runs, so the caller may keep the span but cannot change a row through it.
std::span<const ControlText> ControlTexts()
{
    return kTexts;
}

// Looks a control up by the exact spelling of both names. Upper and lower case count as different:
// the button of frmTaisho is "cmdOk" while that of frmIdou is "cmdOK", so asking for "frmTaisho"
// with "cmdOK" finds nothing. The same holds for "optMaruoff" beside "optMaruOn". When a control
// is renamed on its form, its row has to be renamed with it, or the lookup gives null. The pointer
// returned leads into the constant table, so the caller does not free it and may keep it.
const ControlText* FindControlText(std::string_view form, std::string_view control)
{
    // The scan goes from the top and stops at the first row where both names agree, so a second
    // row with the same pair would never be reached. The names are compared by their characters,
    // not by address, so names put together at run time match as well. The search needs no sorted
    // table, which leaves the rows free to follow the grouping by form.
    const auto* found = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const ControlText& entry) {
        return entry.form == form && entry.control == control;
    });
    // When no row matches, find_if gives the end of the array, which must not be read. It is
    // turned into null here, so the caller has one simple test to make before using the entry.
    return found == std::end(kTexts) ? nullptr : found;
}

// Gives the button and letter pairs of the main window. The pairs carry no form name: their
// controls are the frmMain ones, so a lookup in the text table has to supply "frmMain" itself. The
// thirteen letters differ from one another, and a new pair needs a letter not yet taken, since a
// repeated one would no longer point to a single button. As with the texts, the span refers to a
// constant array and stays valid throughout the run.
std::span<const Mnemonic> MainWindowMnemonics()
{
    return kMnemonics;
}

// Marks the letter in a caption with "&", the sign that desktop toolkits such as Windows and Qt
// read as "the next character is the key". A letter already in the caption is marked where it
// stands: "LOAD" with L gives "&LOAD". A letter the caption lacks is added in brackets after it,
// as is usual for Japanese captions: "表示" with D gives "表示(&D)". An empty caption therefore gives
// just "(&D)". The caption passed in is not changed, as the work is done on a copy.
std::u16string WithMnemonic(std::u16string_view caption, char16_t letter)
{
    std::u16string text(caption);
    // The search is for the exact character and takes its first occurrence. A small "l" or a
    // full-width "Ｌ" does not match the letter L, so such a caption gets the bracketed form
    // instead.
    const size_t at = text.find(letter);
    if (at != std::u16string::npos) {
        // The sign goes in before the letter, at the letter's own index: "SAVE" with A has at = 1
        // and becomes "S&AVE". An index of 0 works the same way and puts the sign at the front.
        text.insert(at, 1, u'&');
        return text;
    }
    // text is already a string, so each + joins to a string and the letter is added as a
    // character. Starting the sum with the literal and the letter would do pointer arithmetic
    // instead.
    return text + u"(&" + letter + u")";
}
