// SPDX-License-Identifier: GPL-3.0-or-later
// The core behind the browser's windows: the WebAssembly module's session, and what each
// control of each form asks of it. Every number, text, file byte and figure pixel is the core's;
// this file only says which run a control starts with which of its form's texts, and shows
// what the runs draw, tell and ask.
import type { CommandName, CoreApi, CoreHost, FormFields, FormName, UiEvent, ViewGesture } from "./CoreApi.ts";
import { bootFiles, loadCore, type CentredFields, type CorePage, type CoreSession, type Switches } from "./wasm/CoreModule.ts";
import { openFirstFonts, PageText, svgFont } from "./wasm/PageText.ts";
import { RunDriver } from "./wasm/RunDriver.ts";
import { exportPicture, printPicture, copyPicture } from "./wasm/Pictures.ts";

// Where the core finds its files: the program's own (shipped beside the page) and the pupil's
// (the browser folder).
export const programFolder = "/data";
export const browserFolder = "/ブラウザ";

// The classic error numbers a front end answers with.
const errFileNotFound = 53;
const errDeviceIo = 57;
const errDiskFull = 61;

// The program's own files, fetched once: they are the app's, they do not change.
const programFiles = new Map<string, Promise<Uint8Array | null>>();
function programFile(host: CoreHost | null, name: string): Promise<Uint8Array | null> {
    let file = programFiles.get(name);
    if (!file) {
        const shipped = bootFiles()?.files.get(name);
        if (shipped !== undefined) file = Promise.resolve(bytesOfBase64(shipped));
        else if (host) file = host.programFile(name);
        else file = fetch(`data/${encodeURIComponent(name)}`).then(async (r) => (r.ok ? new Uint8Array(await r.arrayBuffer()) : null));
        programFiles.set(name, file);
    }
    return file;
}

function bytesOfBase64(text: string): Uint8Array {
    const letters = atob(text);
    const bytes = new Uint8Array(letters.length);
    for (let i = 0; i < letters.length; ++i) bytes[i] = letters.charCodeAt(i);
    return bytes;
}

const canvases = [
    { surface: "pctCood", index: 0 },
    { surface: "pctShiki", index: 1 },
] as const;

export class WasmCore implements CoreApi {
    private host!: CoreHost;
    private session!: CoreSession;
    private driver!: RunDriver;
    private painted = [-1, -1];
    private ratio = 1;
    // Starters whose run is under way: a second press during it is ignored.
    private readonly latched = new Set<string>();
    private titles: string[] = [];
    private editing = false;

    async start(host: CoreHost, pixelRatio: number): Promise<void> {
        this.host = host;
        performance.mark("figuran-start");
        // While the core's code finishes compiling: the fonts of the first drawing.
        const text = new PageText();
        openFirstFonts(text, pixelRatio);
        const module = await loadCore();
        performance.mark("figuran-core-loaded");
        const page: CorePage = {
            lineHeight: (f, p, b) => text.lineHeight(f, p, b),
            advance: (t, f, p, b) => text.advance(t, f, p, b),
            widest: (f, p, b) => text.widest(f, p, b),
            mask: (t, f, p, b, r) => text.mask(t, f, p, b, r),
            svgFont: (f, p, b) => svgFont(f, p, b),
            pointer: (busy) => document.documentElement.classList.toggle("busy", busy),
            figureDrawn: () => {},
            displayModeChosen: (mode) => {
                this.showSwitches({ ...this.session.switches(), displayMode: mode });
                this.showView();
            },
            switchesPutBack: (switches) => {
                this.showSwitches(switches);
                this.showView();
            },
            recordChanged: () => (this.recordDirty = true),
            historyChanged: () => {},
        };
        this.session = new module.Session(page, programFolder);
        host.describeControls(this.session.controlTexts(), this.session.mnemonics());
        host.commandChecked("actTraceOnSwitch", this.session.switchesRedrawTrace());
        this.driver = new RunDriver({
            paint: () => this.paint(),
            messageBox: (box) => host.messageBox(box),
            readFile: (path) => this.readFile(path),
            writeFile: (path, bytes) => this.writeFile(path, bytes),
        });
        // The canvases are painted once, when the first figure is drawn.
        this.ratio = pixelRatio;
        this.session.setRatio(pixelRatio);
        this.driver.hold();
        performance.mark("figuran-session");
        this.session.startSession();
        this.titles = (await this.driver.take(this.session.run("readCatalogue", {})))?.list ?? [];
        performance.mark("figuran-catalogue");
        host.update("frmMain", "lstZukei", { items: this.titles });
        this.session.showStartPrompt();
        if (this.titles.length > 0) {
            host.update("frmMain", "lstZukei", { selected: 0 });
            await this.chooseCatalogueEntry(0);
            performance.mark("figuran-drawn");
        } else {
            await this.driver.take(this.session.run("clear", {}));
        }
        this.session.forgetHistory();
        this.driver.release();
        this.paint();
        // The first figure is on the screen with the next frame (bench/speed.ts measures to it).
        requestAnimationFrame(() => performance.mark("figuran-first-figure"));
    }

    setPixelRatio(pixelRatio: number): void {
        this.ratio = pixelRatio;
        this.session?.setRatio(pixelRatio);
        this.painted = [-1, -1];
        this.paint();
    }

    async event(event: UiEvent): Promise<void> {
        const key = `${event.form}.${event.control}`;
        if (this.latched.has(key)) return;
        this.latched.add(key);
        try {
            await this.handle(event);
        } finally {
            this.latched.delete(key);
            this.paint();
            if (this.latched.size === 0) for (const resolve of this.idle.splice(0)) resolve();
        }
    }

    // Resolves when no control's handler is running (tests wait for it after a click).
    whenIdle(): Promise<void> {
        if (this.latched.size === 0 && !this.driver?.running) return Promise.resolve();
        return new Promise((resolve) => this.idle.push(resolve));
    }

    private readonly idle: (() => void)[] = [];

    // Whether a run is under way.
    driverRunning(): boolean {
        return this.driver?.running ?? false;
    }

    // The session, for tests and for a look from the console.
    get core(): CoreSession {
        return this.session;
    }

    async enter(form: FormName, control: string, _fields: FormFields): Promise<boolean> {
        if (form !== "frmEdit") return true;
        const axis = ["TextX", "TextY", "TextZ"].indexOf(control);
        if (axis < 0) return true;
        await this.driver.take(this.session.editor(["enterX", "enterY", "enterZ"][axis]));
        return false; // the core has moved the focus, or selected the box's text
    }

    async dialogOpened(form: FormName, _fields: FormFields): Promise<void> {
        const host = this.host;
        switch (form) {
            case "frmRotate":
                if (!this.openedOnce.has(form)) {
                    host.update(form, "optZjiku", { checked: true });
                    this.rotationAxis(2);
                    host.update(form, "txtRCount", { text: "1" });
                    host.update(form, "txtAngle", { text: this.session.rotationAngleText() });
                }
                break;
            case "frmIdou":
                if (!this.openedOnce.has(form)) host.update(form, "txtICount", { text: "1" });
                break;
            case "frmScale":
                if (!this.openedOnce.has(form)) host.update(form, "txtBairitsu", { text: "0.8" });
                break;
            case "frmTaisho":
                if (!this.openedOnce.has(form)) this.reflectionKind(0);
                break;
            case "frmSettei":
                this.fillContinuous();
                break;
            case "frmEdit":
                this.openEditor();
                break;
            case "frmLoad":
            case "frmSave":
                for (const name of ["Dir1", "lblPath"]) host.update(form, name, { text: browserFolder });
                host.update(form, "Drive1", { items: ["ブラウザ"], selected: 0 });
                host.update(form, "Dir1", { items: [browserFolder], selected: 0 });
                host.update(form, "lstPattern", { items: ["*.usd"] });
                break;
            case "frmHelp":
                if (!this.openedOnce.has(form)) await this.showHelp("usage.txt");
                break;
            case "frmKiroku":
                this.recordChanged();
                break;
            case "frmView":
                this.showView();
                break;
            case "frmKijun":
                if (!this.openedOnce.has(form)) {
                    host.update(form, "cboKind", { items: this.session.centredKindNames(), selected: 0 });
                    this.centredKindChosen(0);
                }
                // The figure's vertices as they are now (a load may have changed them).
                host.update(form, "cboVertex", { items: this.session.centredVertexChoices(), selected: 0 });
                this.followCentred();
                this.paint();
                break;
            case "frmUgoki": {
                const at = this.session.motionChoices().indexOf(this.session.motion());
                host.update(form, motionOptions[Math.max(0, at)], { checked: true });
                break;
            }
        }
        this.openedOnce.add(form);
    }

    private readonly openedOnce = new Set<FormName>();

    async dialogClosed(form: FormName): Promise<void> {
        if (form === "frmEdit" && this.editing) await this.cancelEditor();
        if (form === "frmKiroku") this.session.endHighlight();
        if (form === "frmKijun") {
            this.session.showCentredGuide(this.centredFields(), false);
            this.paint();
        }
    }

    async command(name: CommandName): Promise<void> {
        const s = this.session;
        switch (name) {
            case "actUndo":
                if (!this.driver.running) s.undo();
                break;
            case "actRedo":
                if (!this.driver.running) s.redo();
                break;
            case "actRedraw":
                if (!this.driver.running) await this.driver.take(s.run("redrawTrace", {}));
                break;
            case "actKiroku":
                this.recordChanged();
                break;
            case "actView":
                this.showView();
                break;
            case "actExportPicture":
                await exportPicture(this.session, this.host, this.ratio);
                break;
            case "actPrintPicture":
                await printPicture(this.session, this.ratio);
                break;
            case "actCopyPicture":
                await copyPicture(this.session, this.host, this.ratio);
                break;
            case "actTraceOnSwitch":
                s.setSwitchesRedrawTrace(!s.switchesRedrawTrace());
                this.host.commandChecked(name, s.switchesRedrawTrace());
                break;
        }
        this.paint();
    }

    // ---- The forms' controls ----------------------------------------------------------------

    private async handle(event: UiEvent) {
        const { form, control, fields } = event;
        const t = fields.texts;
        const s = this.session;
        const take = (name: string, args: object = {}) => this.driver.take(s.run(name, args));
        switch (form) {
            case "frmMain":
                switch (control) {
                    case "cmdSenClear": return take("clear");
                    case "cmdReset": return take("reset");
                    case "cmdDispAll": return take("display");
                    case "cmdEnd": return this.end();
                    case "imgIdou": return take("repeatTranslation");
                    case "imgRotate": return take("repeatRotation");
                    case "imgScale": return take("repeatScaling");
                    case "optNameOn": return take("names", { shown: true });
                    case "optNameOff": return take("names", { shown: false });
                    case "optMaruOn": return take("circles", { shown: true });
                    case "optMaruoff": return take("circles", { shown: false });
                    case "opt2D": return take("displayMode", { mode: 2 });
                    case "opt3D": return take("displayMode", { mode: 3 });
                    case "optClear": return s.chooseClearPrevious(true);
                    case "optNotClear": return s.chooseClearPrevious(false);
                    case "lstZukei": return event.kind === "click" ? this.chooseCatalogueEntry(event.index ?? -1) : undefined;
                    case "cmdChouten": return this.startEditing();
                }
                return;
            case "frmIdou":
                if (control === "cmdOK")
                    return take("translation", { direction: this.checkedIndex(fields, ["optXjiku", "optYjiku", "optZjiku"]), distance: t.txtKyori, count: t.txtICount });
                if (control.startsWith("opt")) this.host.focus(form, "txtKyori", true);
                return;
            case "frmRotate":
                if (control === "cmdOK") return take("rotation", { axis: [t.txtValueX, t.txtValueY, t.txtValueZ], angle: t.txtAngle, count: t.txtRCount });
                if (control.startsWith("opt")) this.rotationAxis(["optXjiku", "optYjiku", "optZjiku"].indexOf(control));
                return;
            case "frmScale":
                if (control === "cmdOK") return take("scaling", { factor: t.txtBairitsu, count: t.txtScount });
                return;
            case "frmTaisho": {
                const kinds = ["optXjiku", "optYjiku", "optZjiku", "optGenten", "optFree"];
                if (control === "cmdOk") return take("reflection", { kind: this.checkedIndex(fields, kinds), axis: [t.Text1, t.Text2, t.Text3] });
                if (kinds.includes(control)) this.reflectionKind(kinds.indexOf(control));
                return;
            }
            case "frmSettei": {
                const letters: Record<string, string> = { lblCmdI: "T", lblCmdR: "R", lblCmdS: "S", lblCMDTaisho: "I" };
                if (letters[control]) {
                    this.host.update(form, "txtCMD", { text: s.withCommandLetter(t.txtCMD ?? "", letters[control].charCodeAt(0)) });
                    return;
                }
                if (control === "cmdOK") {
                    const run = s.run("continuous", {
                        commands: t.txtCMD, passes: t.txtNrepeat,
                        translation: [t.Text1, t.Text2, t.Text3], rotationAxis: [t.Text4, t.Text5, t.Text6], rotationAngle: t.txtRAngle,
                        scaleFactors: [t.Text7, t.Text8, t.Text9], reflectionAxis: [t.TextA, t.TextB, t.TextC],
                    });
                    this.host.focus(form, "txtCMD", true);
                    return this.driver.take(run);
                }
                return;
            }
            case "frmEdit":
                return this.editorEvent(control, event.kind);
            case "frmLoad":
                if (control === "cmdOK" || (control === "File1" && event.kind === "dblclick")) return this.load(fields);
                if (control === "File1") return this.fileClicked(form, fields);
                return;
            case "frmSave":
                if (control === "cmdOK" || (control === "File1" && event.kind === "dblclick")) return this.save(fields);
                if (control === "File1") return this.fileClicked(form, fields);
                return;
            case "frmHelp": {
                const files: Record<string, string> = { cmdUsage: "usage.txt", cmdLearn: "learn.txt", cmdEditCW: "edit.txt" };
                if (files[control]) return this.showHelp(files[control]);
                return;
            }
            case "frmKiroku":
                return this.recordEvent(control, event);
            case "frmView":
                return this.viewEvent(control, fields);
            case "frmKijun":
                return this.centredEvent(control);
            case "frmUgoki": {
                const at = motionOptions.indexOf(control);
                if (at >= 0 && fields.checked[control]) s.setMotion(s.motionChoices()[at] ?? 0);
                return;
            }
        }
    }

    // ---- 中心・軸・面を決めて移動 ------------------------------------------------------------------

    private centredFields(): CentredFields {
        const f = this.host.fields("frmKijun");
        const t = f.texts;
        return {
            kind: Math.max(0, f.lists.cboKind?.index ?? 0),
            way: Math.max(0, f.lists.cboWay?.index ?? 0),
            first: [t.txtPx, t.txtPy, t.txtPz],
            second: [t.txtQx, t.txtQy, t.txtQz],
            angle: t.txtAngle ?? "",
            factor: t.txtFactor ?? "",
            count: t.txtCount ?? "",
            keepGuide: f.checked.chkKeep ?? false,
        };
    }

    private async centredEvent(control: string) {
        switch (control) {
            case "cmdOK":
                await this.driver.take(this.session.run("centred", this.centredFields()));
                break;
            case "cboKind":
                this.centredKindChosen(this.centredFields().kind);
                break;
            case "cboWay":
                this.showCentredLook();
                break;
            case "cboVertex": {
                const f = this.centredFields();
                const choice = this.host.fields("frmKijun").lists.cboVertex?.index ?? 0;
                if (choice < 1) break;
                const first = this.session.centredFirstAtVertex(f, choice);
                ["txtPx", "txtPy", "txtPz"].forEach((box, i) => this.host.update("frmKijun", box, { text: first[i] }));
                this.host.update("frmKijun", "cboVertex", { selected: 0 });
                break;
            }
        }
        this.followCentred();
    }

    // A kind chosen: its boxes as its parameters last ran, its ways and its look.
    private centredKindChosen(kind: number) {
        const form = "frmKijun";
        const f = this.session.centredFields(kind);
        const look = this.session.centredLook(kind, f.way);
        this.host.update(form, "cboWay", { items: look.ways, selected: look.ways.length > 0 ? f.way : -1 });
        ["txtPx", "txtPy", "txtPz"].forEach((box, i) => this.host.update(form, box, { text: f.first[i] }));
        ["txtQx", "txtQy", "txtQz"].forEach((box, i) => this.host.update(form, box, { text: f.second[i] }));
        this.host.update(form, "txtAngle", { text: f.angle });
        this.host.update(form, "txtFactor", { text: f.factor });
        this.showCentredLook();
    }

    // The boxes the kind and way show, as the desktop's window shows them.
    private showCentredLook() {
        const form = "frmKijun";
        const f = this.centredFields();
        const look = this.session.centredLook(f.kind, f.way);
        const show = (names: string[], shown: boolean) => names.forEach((n) => this.host.update(form, n, { hidden: !shown }));
        const first = look.firstLabel !== "";
        const second = look.secondLabel !== "";
        this.host.update(form, "lblFirst", { text: look.firstLabel });
        this.host.update(form, "lblSecond", { text: look.secondLabel });
        show(["cboWay"], look.ways.length > 0);
        show(["lblFirst", "txtPx", "txtPy"], first);
        show(["txtPz"], first && look.firstZ);
        show(["cboVertex"], first);
        show(["lblSecond", "txtQx", "txtQy"], second);
        show(["txtQz"], second && look.secondZ);
        show(["lblX", "lblY"], first || second);
        show(["lblZ"], (first && look.firstZ) || (second && look.secondZ));
        show(["lblAngle", "txtAngle"], look.angle);
        show(["lblFactor", "txtFactor"], look.factor);
        show(["lblCount", "txtCount"], look.count);
        this.host.update(form, "lblLetter", { text: look.letter });
    }

    // The geometry over the drawing follows the boxes while the dialog is open.
    private followCentred() {
        if (!this.host.isDialogOpen("frmKijun")) return;
        this.session.showCentredGuide(this.centredFields(), this.host.fields("frmKijun").checked.chkShow ?? false);
    }

    private checkedIndex(fields: FormFields, names: string[]): number {
        return Math.max(0, names.findIndex((name) => fields.checked[name]));
    }

    private rotationAxis(axis: number) {
        const texts = this.session.rotationAxisTexts(axis);
        ["txtValueX", "txtValueY", "txtValueZ"].forEach((box, i) => this.host.update("frmRotate", box, { text: texts[i] }));
    }

    private reflectionKind(kind: number) {
        const free = kind === 4;
        for (const box of ["Text1", "Text2", "Text3"]) this.host.update("frmTaisho", box, { hidden: !free });
        if (free) this.host.focus("frmTaisho", "Text1", true);
    }

    private fillContinuous() {
        const f = this.session.continuousFields();
        const set = (box: string, text: string) => this.host.update("frmSettei", box, { text });
        set("txtCMD", f.commands);
        set("txtNrepeat", f.passes);
        const three = (boxes: string[], texts: string[]) => boxes.forEach((b, i) => set(b, texts[i]));
        three(["Text1", "Text2", "Text3"], f.translation);
        three(["Text4", "Text5", "Text6"], f.rotationAxis);
        set("txtRAngle", f.rotationAngle);
        three(["Text7", "Text8", "Text9"], f.scaleFactors);
        three(["TextA", "TextB", "TextC"], f.reflectionAxis);
    }

    private async chooseCatalogueEntry(position: number) {
        const list = () => this.host.fields("frmMain").lists.lstZukei?.index ?? position;
        await this.driver.take(this.session.run("catalogueEntry", {
            position,
            title: () => {
                const selected = list();
                return selected >= 0 ? (this.titles[selected] ?? "") : "";
            },
        }));
    }

    private end() {
        // A page cannot close itself unless a script opened it: the session ends and says so.
        document.body.classList.add("ended");
        window.close();
    }

    // ---- The vertex editor --------------------------------------------------------------------

    private async startEditing() {
        this.session.beginHeldAction();
        this.editing = true;
        await this.driver.take(this.session.run("startEditing", {}));
    }

    private openEditor() {
        const host = this.host;
        const form = "frmEdit";
        const entries: string[] = [];
        let selected = -1;
        const boxes = ["TextX", "TextY", "TextZ"];
        const fields = () => host.fields(form);
        this.session.openEditor({
            entryCount: () => entries.length,
            selectedEntry: () => selected,
            addEntry: (text) => {
                entries.push(text);
                host.update(form, "lstChouten", { entry: { index: entries.length - 1, text } });
            },
            setEntry: (index, text) => {
                entries[index] = text;
                host.update(form, "lstChouten", { entry: { index, text } });
            },
            removeEntry: (index) => {
                entries.splice(index, 1);
                host.update(form, "lstChouten", { removeEntry: index });
            },
            clearEntries: () => {
                entries.length = 0;
                selected = -1;
                host.update(form, "lstChouten", { items: [] });
            },
            selectEntryQuietly: (index) => {
                selected = index;
                host.update(form, "lstChouten", { selected: index });
            },
            wireText: () => fields()?.texts.txtWire ?? "",
            setWireText: (text) => host.update(form, "txtWire", { text }),
            setVertexLabel: (text) => host.update(form, "lblChouten", { text }),
            coordinateText: (axis) => fields()?.texts[boxes[axis]] ?? "",
            setCoordinateText: (axis, text) => host.update(form, boxes[axis], { text }),
            focusCoordinate: (axis) => host.focus(form, boxes[axis], true),
            selectAllOfCoordinate: (axis) => host.focus(form, boxes[axis], true),
        });
        this.editorSelection = (index) => (selected = index);
        host.update(form, "txtWire", { text: this.session.wire() });
    }

    private editorSelection: (index: number) => void = () => {};

    private async editorEvent(control: string, kind: string): Promise<unknown> {
        const s = this.session;
        switch (control) {
            case "lstChouten": {
                const index = this.host.fields("frmEdit").lists.lstChouten?.index ?? -1;
                this.editorSelection(index);
                if (kind === "click") s.editorSelect();
                return;
            }
            case "cmdDainyu": return this.driver.take(s.editor("assign"));
            case "cmdApend": return this.driver.take(s.editor("append"));
            case "cmdInsert": return this.driver.take(s.editor("insert"));
            case "cmdDelete": return this.driver.take(s.editor("delete"));
            case "cmdClear": return this.driver.take(s.editor("clear"));
            case "cmdOK": {
                const results = await this.driver.take(s.editor("accept"));
                if (!results?.accepted) return;
                this.editing = false;
                s.closeEditor();
                this.host.closeDialog("frmEdit");
                // 頂点の名前 付ける is selected; its handler runs when it was not selected yet.
                if (!this.host.fields("frmMain").checked.optNameOn) {
                    this.host.update("frmMain", "optNameOn", { checked: true });
                    await this.driver.take(s.run("names", { shown: true }));
                }
                await this.driver.take(s.run("finishEditing", {}));
                await this.driver.take(s.endHeldAction());
                return;
            }
        }
        return;
    }

    private async cancelEditor() {
        this.editing = false;
        this.session.editorCancel();
        this.session.closeEditor();
        await this.driver.take(this.session.endHeldAction());
    }

    // ---- Files ----------------------------------------------------------------------------------

    private async load(fields: FormFields) {
        const name = fields.texts.txtFileName ?? "";
        this.host.closeDialog("frmLoad");
        if (!name) return;
        const typed = /\./.test(name) ? name : `${name}.usd`;
        await this.driver.take(this.session.run("loadFile", { path: `${browserFolder}/${typed}` }));
    }

    private async save(fields: FormFields) {
        const results = await this.driver.take(this.session.run("save", { folder: browserFolder, name: fields.texts.txtFileName ?? "" }));
        if (results?.code === 2) this.host.focus("frmSave", "txtFileName", true);
        else this.host.closeDialog("frmSave");
    }

    private async fileClicked(form: FormName, fields: FormFields) {
        const name = fields.lists.File1?.text ?? "";
        if (!name) return;
        this.host.update(form, "txtFileName", { text: name });
        const facts = await this.host.folder.facts(name);
        if (facts) this.host.update(form, "lblFileSpec", { text: fileSpec(facts.modified, facts.size) });
        this.host.focus(form, "txtFileName", true);
    }

    private async readFile(path: string): Promise<Uint8Array | number> {
        try {
            if (path.startsWith(`${programFolder}/`)) return (await programFile(this.host, path.slice(programFolder.length + 1))) ?? errFileNotFound;
            if (path.startsWith(`${browserFolder}/`)) return (await this.host.folder.read(path.slice(browserFolder.length + 1))) ?? errFileNotFound;
            return errFileNotFound;
        } catch {
            return errDeviceIo;
        }
    }

    private async writeFile(path: string, bytes: Uint8Array): Promise<number> {
        if (!path.startsWith(`${browserFolder}/`)) return errDeviceIo;
        try {
            await this.host.folder.write(path.slice(browserFolder.length + 1), bytes);
            return 0;
        } catch (error) {
            return (error as { kind?: string }).kind === "full" ? errDiskFull : errDeviceIo;
        }
    }

    private async showHelp(file: string) {
        const results = await this.driver.take(this.session.run("help", { file }));
        this.host.update("frmHelp", "txtHelp", { text: results?.text ?? "" });
    }

    // ---- The record window ----------------------------------------------------------------------

    private recordDirty = true;

    // The record window's table, when it is open, drawn anew from the record at the next paint
    // after a change (a long run adds a position at every pass).
    private recordChanged() {
        this.recordDirty = true;
        this.showRecord();
    }

    private showRecord() {
        if (!this.recordDirty || !this.host.isDialogOpen("frmKiroku")) return;
        this.recordDirty = false;
        const s = this.session;
        const rows = [s.recordHeader()];
        for (let i = 0; i < s.recordSize(); ++i) rows.push(s.recordRow(i));
        this.host.update("frmKiroku", "grdKiroku", { rows });
    }

    private async recordEvent(control: string, event: UiEvent) {
        const s = this.session;
        switch (control) {
            case "chkIro":
                if (s.setColoured(event.fields.checked.chkIro ?? false)) await this.driver.take(s.run("redrawTrace", {}));
                return;
            case "spnKeta":
                s.setDecimals(event.value ?? s.decimals());
                this.recordChanged();
                return;
            case "cmdCopy":
                // The selected positions, or all when none is selected; in the table's decimals
                // unless 正確な値でコピー・保存 is ticked.
                await navigator.clipboard?.writeText(
                    s.recordClipboardText(event.fields.rows?.grdKiroku ?? [], event.fields.checked.chkSeikaku ?? false).replace(/\n/g, "\r\n"),
                );
                return;
            case "cmdSave":
                await this.host.saveToDevice(`${s.figureName() || "記録"}.csv`, s.recordCsvBytes(event.fields.checked.chkSeikaku ?? false).slice(), "text/csv");
                return;
            case "grdKiroku":
                if (event.index !== undefined && event.index >= 0) s.highlight(event.index);
                else s.endHighlight();
                return;
        }
    }

    // ---- The 見え方 panel and the drawing area's gestures on the view ----------------------------

    private viewEvent(control: string, fields: FormFields) {
        const commands: Record<string, string> = {
            cmdMitorizu: "oblique", cmdShoumen: "front", cmdHeimen: "top", cmdSokumen: "side",
            cmdFit: "fit", cmdClassicScale: "classicScale",
            chkWholeAxes: "wholeAxes", chkGrid: "grid", chkHidden: "hiddenEdges",
        };
        const name = commands[control];
        if (name && !this.driver.running) this.session.chooseView(name, fields.checked[control] ?? false);
        this.showView();
    }

    // The panel's texts and boxes as the core has them (a refused box goes back).
    private showView() {
        const view = this.session.view();
        const set = (control: string, change: object) => this.host.update("frmView", control, change);
        set("lblDirection", { text: view.direction });
        set("lblScale", { text: view.scale });
        set("chkWholeAxes", { checked: view.wholeAxes });
        set("chkGrid", { checked: view.grid });
        set("chkHidden", { checked: view.hiddenEdges });
    }

    async viewGesture(gesture: ViewGesture): Promise<boolean> {
        const s = this.session;
        if (!s) return false;
        let taken = true;
        switch (gesture.kind) {
            case "begin":
                // In the classic view a press does nothing unless the panel is open.
                taken = !this.driver.running && (this.host.isDialogOpen("frmView") || s.view().follows) && s.gestureBegin();
                break;
            case "drag":
                s.gestureDrag(gesture.dx, gesture.dy);
                break;
            case "move":
                s.gestureMove(gesture.dx, gesture.dy);
                break;
            case "pinch":
                s.gesturePinch(gesture.factor, gesture.x, gesture.y);
                break;
            case "wheel":
                taken = !this.driver.running && (this.host.isDialogOpen("frmView") || s.view().follows) && s.scaleViewAbout(gesture.factor, gesture.x, gesture.y);
                break;
            case "end": {
                const end = s.gestureEnd();
                if (end) await this.driver.take(end);
                break;
            }
        }
        this.paint();
        if (this.host.isDialogOpen("frmView")) this.showView();
        return taken;
    }

    // ---- Showing what the core drew ---------------------------------------------------------------

    private paint() {
        if (!this.session) return;
        performance.mark("figuran-paint-start");
        for (const { surface, index } of canvases) {
            const changes = this.session.changes(index);
            if (changes === this.painted[index]) continue;
            this.painted[index] = changes;
            const picture = this.session.picture(index);
            const pixels = new ImageData(new Uint8ClampedArray(picture.pixels), picture.width, picture.height);
            this.host.showPixels(surface, pixels);
        }
        this.host.describe(this.session.description());
        this.showRecord();
    }

    private showSwitches(switches: Switches) {
        const set = (name: string, checked: boolean) => this.host.update("frmMain", name, { checked });
        set(switches.showNames ? "optNameOn" : "optNameOff", true);
        set(switches.clearPrevious ? "optClear" : "optNotClear", true);
        set(switches.showCircles ? "optMaruOn" : "optMaruoff", true);
        set(switches.displayMode === 2 ? "opt2D" : "opt3D", true);
    }

}

// 動き's option buttons, in the order of the core's motionChoices.
const motionOptions = ["optOff", "opt05", "opt1", "opt2", "opt4"];

// "yy/mm/dd hh:mm:ss  nnﾊﾞｲﾄ", as the classic file dialogs show a file.
function fileSpec(modifiedAt: number | Date, size: number): string {
    const modified = new Date(modifiedAt);
    const two = (n: number) => String(n).padStart(2, "0");
    const date = `${two(modified.getFullYear() % 100)}/${two(modified.getMonth() + 1)}/${two(modified.getDate())}`;
    const time = `${two(modified.getHours())}:${two(modified.getMinutes())}:${two(modified.getSeconds())}`;
    return `${date} ${time}  ${size}ﾊﾞｲﾄ`;
}
