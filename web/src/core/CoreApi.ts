// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam between the browser's windows and the program's core (the C++ core compiled to
// WebAssembly). The windows only draw controls and texts; every number, report line, file byte
// and figure pixel comes from the core. The windows call CoreApi for everything the pupil does;
// the core answers through CoreHost. Controls are named as in the desktop's forms (form name
// and control name, e.g. "frmIdou" / "txtKyori").
import type { BrowserFolder } from "../storage/BrowserFolder.ts";

export type FormName =
    | "frmMain"
    | "frmIdou"
    | "frmRotate"
    | "frmScale"
    | "frmTaisho"
    | "frmSettei"
    | "frmEdit"
    | "frmLoad"
    | "frmSave"
    | "frmHelp"
    | "frmKiroku"
    | "frmView"
    | "frmKijun"
    | "frmUgoki";

export type SurfaceName = "pctCood" | "pctShiki";

export type CommandName =
    | "actUndo"
    | "actRedo"
    | "actKiroku"
    | "actRedraw"
    | "actView"
    | "actKijun"
    | "actUgoki"
    | "actExportPicture"
    | "actPrintPicture"
    | "actCopyPicture"
    | "actTraceOnSwitch";

// What a window's controls hold at the moment of an event: every text box's text (as typed:
// full-width digits and all; the core reads it with the program's rules), every option button's
// and check box's state, and every list's selected entry (index -1 and text "" when none).
export interface FormFields {
    texts: Record<string, string>;
    checked: Record<string, boolean>;
    lists: Record<string, { index: number; text: string }>;
    rows?: Record<string, number[]>; // the rows selected in each table
}

export type EventKind = "click" | "dblclick" | "change";

export interface UiEvent {
    form: FormName;
    control: string; // "cmdOK", "optNameOn", "lstZukei", "imgIdou", ...
    kind: EventKind;
    index?: number; // the list entry clicked or chosen
    value?: number; // a scroll bar's or spin box's value
    fields: FormFields;
}

// A change the core makes to a control. Absent members stay as they are.
export interface ControlUpdate {
    text?: string; // a box's text, a label's caption
    checked?: boolean; // an option button (selecting one raises no event)
    hidden?: boolean;
    disabled?: boolean;
    items?: string[]; // a list's entries, all anew
    entry?: { index: number; text: string }; // one entry overwritten (or added at the end)
    removeEntry?: number;
    selected?: number; // -1: none
    rows?: string[][]; // a table's rows (the first is its header)
}

export interface MessageBoxRequest {
    text: string; // lines separated by "\r\n" or "\n"
    style: number; // the classic style number: buttons (low bits) + icon (16, 32, 48, 64)
    title: string; // empty: the program's title
}

// The texts that stand for the drawing area for assistive technology.
export interface FigureDescription {
    figure: string; // the figure's name
    report: string[]; // the report panel's lines
    vertices: string[]; // "A( 1, 0, 0)" ...
}

// What assistive technology is told about a control (core/model/ControlTexts.h): its name where
// it shows no text of its own (empty: its text names it) and its description.
export interface ControlDescription {
    form: string;
    control: string;
    name: string;
    description: string;
}

// The drawing area's drags, pinches and wheel on the view, in design pixels of the drawing area
// (323 x 299). A gesture is begun, then dragged (turns the 3D view, moves the flat one), moved
// (the plane), pinched (scaled about a point), and ended; the wheel scales as one step.
export type ViewGesture =
    | { kind: "begin" }
    | { kind: "drag" | "move"; dx: number; dy: number }
    | { kind: "pinch" | "wheel"; factor: number; x: number; y: number }
    | { kind: "end" };

export interface CoreHost {
    // A surface's whole picture at its backing size: design size x pixelRatio (see CoreApi).
    showPixels(surface: SurfaceName, pixels: ImageData): void;
    describe(text: FigureDescription): void;
    // The controls' accessible names and descriptions, and the main window's buttons' access
    // keys (Alt and the letter), once at the start.
    describeControls(texts: ControlDescription[], mnemonics: { control: string; letter: string }[]): void;
    // Shows a modal box and resolves with the classic result number of the button pressed.
    messageBox(request: MessageBoxRequest): Promise<number>;
    update(form: FormName, control: string, change: ControlUpdate): void;
    // A choice of the drawing area's menu is on or off (表示を変えたら軌跡ごと描き直す).
    commandChecked(name: CommandName, checked: boolean): void;
    // What a window's controls hold now.
    fields(form: FormName): FormFields;
    focus(form: FormName, control: string, selectAll?: boolean): void;
    openDialog(form: FormName): void;
    isDialogOpen(form: FormName): boolean;
    closeDialog(form: FormName): void;
    // The pupil's figure files, kept by the browser.
    folder: BrowserFolder;
    // A file shipped beside the program (index.ind, the catalogue's .dat files, the help
    // texts), or null when there is none.
    programFile(name: string): Promise<Uint8Array | null>;
    // Gives bytes to the device (a download, or the system's save dialog where there is one).
    saveToDevice(suggestedName: string, bytes: Uint8Array, type: string): Promise<void>;
}

export interface CoreApi {
    // Loads the core and draws the first figure. pixelRatio: device pixels per design pixel
    // (the app's scale times the screen's device pixel ratio).
    start(host: CoreHost, pixelRatio: number): Promise<void>;
    // The scale or the screen changed: the surfaces are drawn anew at the new ratio.
    setPixelRatio(pixelRatio: number): void;
    // A button, a picture, an option, a list entry, a scroll bar of any window.
    event(event: UiEvent): Promise<void>;
    // Enter in a box whose chain needs the core first (the editor's coordinate boxes assign):
    // true when the focus goes on along the chain.
    enter(form: FormName, control: string, fields: FormFields): Promise<boolean>;
    // A dialog was opened (before the pupil can use it) or closed by its own button.
    dialogOpened(form: FormName, fields: FormFields): Promise<void>;
    dialogClosed(form: FormName): Promise<void>;
    // A command of the drawing area's menu or its key.
    command(name: CommandName): Promise<void>;
    // A gesture on the view: true when the view takes it (a begin that is refused, in the
    // classic view with the 見え方 panel closed or while a run goes on, leaves the press to the
    // drawing area's menu).
    viewGesture(gesture: ViewGesture): Promise<boolean>;
}
