// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser needs beyond the Designer forms and the desktop's tables: which labels name
// which box (the desktop places a label beside its box; assistive technology needs the link),
// which boxes take numbers, what each picture does, the few controls only the browser has, and
// how the main window splits into its two parts when the screen is taller than wide.
import type { Rect } from "../src/layout/FormTypes.ts";

// Box -> the labels whose captions, read in this order, name it.
export const labelledBy: Record<string, Record<string, string[]>> = {
    frmMain: { lstZukei: ["lblZukei"] },
    frmIdou: { txtKyori: ["Label1"], txtICount: ["Label6"] },
    frmRotate: { txtAngle: ["Label5"], txtRCount: ["Label6"] },
    frmScale: { txtBairitsu: ["Label2"], txtScount: ["Label5"] },
    frmTaisho: { Text1: ["optFree", "Label1"], Text2: ["optFree", "Label2"], Text3: ["optFree", "Label3"] },
    frmSettei: {
        Text1: ["lblIdouL", "Label4_0"],
        Text2: ["lblIdouL", "Label4_1"],
        Text3: ["lblIdouL", "Label4_2"],
        TextA: ["Label5", "Label4_6"],
        TextB: ["Label5", "Label4_7"],
        TextC: ["Label5", "Label4_8"],
        Text4: ["lblRotateL", "Label4_3"],
        Text5: ["lblRotateL", "Label4_4"],
        Text6: ["lblRotateL", "Label4_5"],
        txtRAngle: ["lblRotateL", "Label3"],
        Text7: ["lblScaleL", "Label4_9"],
        Text8: ["lblScaleL", "Label4_10"],
        Text9: ["lblScaleL", "Label4_11"],
        txtNrepeat: ["Label2", "Label1"],
        txtCMD: ["Label2", "Label6"],
    },
    frmEdit: {
        lstChouten: ["title"],
        txtWire: ["Label1"],
        TextX: ["Label2", "lblChouten", "Label3"],
        TextY: ["Label2", "lblChouten", "Label4"],
        TextZ: ["Label2", "lblChouten", "Label5"],
    },
    frmLoad: {
        Drive1: ["Label1"],
        Dir1: ["Label2"],
        File1: ["Label4"],
        lstPattern: ["Label7"],
        txtFileName: ["Label6"],
    },
    frmSave: {
        Drive1: ["Label2"],
        Dir1: ["Label3"],
        File1: ["lblFile"],
        lstPattern: ["Label6"],
        txtFileName: ["Label1"],
    },
    frmHelp: { txtHelp: ["title"] },
    frmKiroku: { grdKiroku: ["title"] },
    frmKijun: {
        txtPx: ["lblFirst", "lblX"],
        txtPy: ["lblFirst", "lblY"],
        txtPz: ["lblFirst", "lblZ"],
        txtQx: ["lblSecond", "lblX"],
        txtQy: ["lblSecond", "lblY"],
        txtQz: ["lblSecond", "lblZ"],
        txtAngle: ["lblAngle"],
        txtFactor: ["lblFactor"],
        txtCount: ["lblCount"],
    },
};

// Labels that act when pressed (they add their letter to the command): buttons in the browser.
export const pressableLabels: Record<string, string[]> = {
    frmSettei: ["lblCmdI", "lblCmdR", "lblCmdS", "lblCMDTaisho"],
};

// The names of controls that have no caption of their own (the program's words for them).
export const ownNames: Record<string, Record<string, string>> = {
    frmMain: {
        hsbTangen: "図形ファイルの一覧の幅",
        pctShiki: "表示欄",
        pctCood: "描画欄",
        imgIdou: "平行移動をもう一度",
        imgRotate: "回転移動をもう一度",
        imgScale: "拡大縮小をもう一度",
    },
    frmRotate: { txtValueX: "回転の軸 ｘ", txtValueY: "回転の軸 ｙ", txtValueZ: "回転の軸 ｚ" },
    frmKijun: { cboKind: "移動の種類", cboWay: "直線・平面の決め方", cboVertex: "頂点の座標を入れる" },
};

// Text boxes that take numbers: the on-screen keyboard shows digits. They still take any text
// (full-width digits too): the core reads them by the program's rule.
export const numberBoxes: Record<string, string[]> = {
    frmIdou: ["txtKyori", "txtICount"],
    frmRotate: ["txtAngle", "txtRCount", "txtValueX", "txtValueY", "txtValueZ"],
    frmScale: ["txtBairitsu", "txtScount"],
    frmTaisho: ["Text1", "Text2", "Text3"],
    frmSettei: ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "txtRAngle", "Text7", "Text8", "Text9", "TextA", "TextB", "TextC", "txtNrepeat"],
    frmEdit: ["TextX", "TextY", "TextZ"],
    frmKijun: ["txtPx", "txtPy", "txtPz", "txtQx", "txtQy", "txtQz", "txtAngle", "txtFactor", "txtCount"],
};

// A picture either does what the button beside it does ("same": a second place to press, not
// a control of its own for assistive technology), has an action of its own ("own": a button),
// or does nothing.
export const pictureActions: Record<string, Record<string, { same: string } | "own">> = {
    frmMain: {
        imgSenClear: { same: "cmdSenClear" },
        imgHelp: { same: "cmdHelp" },
        imgEnd: { same: "cmdEnd" },
        imgDispAll: { same: "cmdDispAll" },
        imgIdou: "own",
        imgRotate: "own",
        imgScale: "own",
    },
    frmLoad: { Image2: { same: "cmdOK" }, Image1: { same: "cmdCancel" } },
    frmSave: { Image2: { same: "cmdOK" }, Image1: { same: "cmdCancel" } },
};

// Controls only the browser has: the browser folder's way to the device's files.
export interface ExtraControl {
    name: string;
    kind: "button";
    rect: Rect;
    text: string;
}
export const extraControls: Record<string, ExtraControl[]> = {
    frmLoad: [
        { name: "cmdImport", kind: "button", rect: { x: 72, y: 340, w: 74, h: 28 }, text: "取り込む…" },
        { name: "cmdExport", kind: "button", rect: { x: 151, y: 340, w: 74, h: 28 }, text: "書き出す…" },
    ],
};

// The main window's two parts: the controls on the left, the report panel and the drawing area
// on the right (from 4680 twips). A tall screen shows the right part above the left one.
export const mainViewLeft = 312;

// The drawing area's menu button: its place in the main window, over the drawing area's top
// right corner.
export const menuButtonRect: Rect = { x: 609, y: 74, w: 24, h: 24 };

// Enter chains the desktop codes by hand (not with keys->Chain): in the editor, Enter in a
// coordinate box assigns first (the core says whether the focus goes on); in the file dialogs
// Enter in the name box goes to OK only when a name is typed, and Enter in the load dialog's file
// list goes to OK.
export interface ExtraChain {
    from: string;
    to: string;
    askCore?: boolean;
    whenFilled?: boolean;
}
export const extraChains: Record<string, ExtraChain[]> = {
    frmEdit: [
        { from: "TextX", to: "TextY", askCore: true },
        { from: "TextY", to: "TextZ", askCore: true },
        { from: "TextZ", to: "TextX", askCore: true },
    ],
    frmLoad: [
        { from: "txtFileName", to: "cmdOK", whenFilled: true },
        { from: "File1", to: "cmdOK" },
    ],
    frmSave: [{ from: "txtFileName", to: "cmdOK", whenFilled: true }],
};

// Dialogs that are only hidden when closed and keep their contents; the others start afresh.
export const keptDialogs = ["frmIdou", "frmRotate", "frmScale", "frmTaisho", "frmHelp", "frmKiroku", "frmView", "frmKijun", "frmUgoki"];
// Dialogs that leave the main window usable while they are open (the 見え方 panel: the drawing
// area's drags turn the view beside it); every other dialog is modal, as the classic ones.
export const modelessDialogs = ["frmView"];

// The main window's buttons that open a dialog, and the buttons that close theirs.
export const opens: Record<string, string> = {
    cmdIdou: "frmIdou",
    cmdRotate: "frmRotate",
    cmdScale: "frmScale",
    cmdTaisho: "frmTaisho",
    cmdFukugou: "frmSettei",
    cmdChouten: "frmEdit",
    cmdLoad: "frmLoad",
    cmdSave: "frmSave",
    cmdHelp: "frmHelp",
};
export const closers: Record<string, string[]> = {
    frmIdou: ["btnClose"],
    frmRotate: ["btnClose"],
    frmScale: ["btnClose"],
    frmTaisho: ["btnClose"],
    frmSettei: ["Command1"],
    frmEdit: ["cmdCancel"],
    frmLoad: ["cmdCancel"],
    frmSave: ["cmdCancel"],
    frmHelp: ["cmdReturn"],
    frmKiroku: ["cmdClose"],
    frmView: ["cmdClose"],
    frmKijun: ["btnClose"],
    frmUgoki: ["btnClose"],
};
// The drawing area's commands the browser offers: the main window's table less the zoom and full
// screen, which the browser does itself (the app always fits its window). Ctrl+R stays the
// browser's reload; the command is in the menu.
export const webCommands = ["actUndo", "actRedo", "actKiroku", "actRedraw", "actView", "actKijun", "actUgoki", "actExportPicture", "actPrintPicture", "actCopyPicture", "actTraceOnSwitch"];
export const browserKeys = ["Ctrl+R"];
