// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly (figuran-core.wasm beside the page; emscripten's script for it
// is bundled into the page's script), and the shapes of what it hands out.
import createCore from "virtual:core-module";

export interface MessageBoxStep {
    text: string;
    style: number;
    title: string;
}

export type Step =
    | { kind: "yield"; wait?: number } // wait: the milliseconds a frame of a moving step stands
    | { kind: "tell"; box: MessageBoxStep }
    | { kind: "ask"; box: MessageBoxStep }
    | { kind: "open"; path: string }
    | { kind: "close" }
    | { kind: "write"; path: string; bytes: Uint8Array }
    | { kind: "finished" };

export interface RunResults {
    code: number;
    text: string;
    list: string[];
    accepted: boolean;
}

export interface CoreRun {
    next(): Step;
    answerButton(result: number): void;
    answerOpened(bytes: Uint8Array): void;
    answerError(number: number): void;
    cancel(): void;
    results(): RunResults;
    delete(): void;
}

export interface Switches {
    displayMode: number;
    showNames: boolean;
    clearPrevious: boolean;
    showCircles: boolean;
}

export interface ContinuousFields {
    commands: string;
    passes: string;
    translation: string[];
    rotationAxis: string[];
    rotationAngle: string;
    scaleFactors: string[];
    reflectionAxis: string[];
}

export interface EditorControls {
    entryCount(): number;
    selectedEntry(): number;
    addEntry(text: string): void;
    setEntry(index: number, text: string): void;
    removeEntry(index: number): void;
    clearEntries(): void;
    selectEntryQuietly(index: number): void;
    wireText(): string;
    setWireText(text: string): void;
    setVertexLabel(text: string): void;
    coordinateText(axis: number): string;
    setCoordinateText(axis: number, text: string): void;
    focusCoordinate(axis: number): void;
    selectAllOfCoordinate(axis: number): void;
}

// What the 見え方 panel shows.
export interface ViewState {
    direction: string; // 見取図, 正面図, …, or the turn in degrees
    scale: string; // 縮尺 100%
    wholeAxes: boolean;
    grid: boolean;
    hiddenEdges: boolean;
    follows: boolean; // the drawing area's drags act on the view by themselves
}

export interface CoreSession {
    setRatio(ratio: number): void;
    picture(canvas: number): { width: number; height: number; pixels: Uint8Array };
    changes(canvas: number): number;
    pixelsWithoutTexts(): { width: number; height: number; pixels: Uint8Array };
    run(name: string, args: object): CoreRun | null;
    startSession(): void;
    showStartPrompt(): void;
    chooseClearPrevious(clear: boolean): void;
    switches(): Switches;
    description(): { figure: string; report: string[]; vertices: string[] };
    continuousFields(): ContinuousFields;
    rotationAngleText(): string;
    rotationAxisTexts(axis: number): string[];
    withCommandLetter(commands: string, letter: number): string;
    openEditor(controls: EditorControls): void;
    editor(button: string): CoreRun | null;
    editorSelect(): void;
    editorCancel(): void;
    closeEditor(): void;
    beginHeldAction(): void;
    endHeldAction(): CoreRun | null;
    recordSize(): number;
    recordHeader(): string[];
    recordRow(index: number): string[];
    recordToolTip(index: number): string;
    // The selected positions (none: every position) under the CSV's header, in the table's
    // decimals or, when exact, with every digit; the CSV the same.
    recordClipboardText(positions: number[], exact: boolean): string;
    controlTexts(): { form: string; control: string; name: string; description: string }[];
    mnemonics(): { control: string; letter: string }[];
    // 頂点の名前, 頂点の丸 and 表示モード draw the whole trace anew (true, at the start) or the
    // current figure alone on fresh axes, as the classic program did.
    switchesRedrawTrace(): boolean;
    setSwitchesRedrawTrace(trace: boolean): void;
    recordCsvBytes(exact: boolean): Uint8Array;
    decimals(): number;
    setDecimals(decimals: number): void;
    coloured(): boolean;
    setColoured(coloured: boolean): boolean;
    highlight(index: number): void;
    endHighlight(): void;
    canUndo(): boolean;
    canRedo(): boolean;
    undo(): boolean;
    redo(): boolean;
    acting(): boolean;
    chooseView(name: string, on: boolean): boolean;
    view(): ViewState;
    gestureBegin(): boolean;
    gestureDrag(dx: number, dy: number): void;
    gestureMove(dx: number, dy: number): void;
    gesturePinch(factor: number, x: number, y: number): void;
    gestureEnd(): CoreRun | null;
    scaleViewAbout(factor: number, x: number, y: number): boolean;
    forgetHistory(): void;
    figureName(): string;
    wire(): string;
    svgPicture(): Uint8Array;
    worksheetSvg(options: WorksheetOptions): Uint8Array;
    figureFileBytes(): Uint8Array;
    // The dialogs 中心・軸・面を決めて移動 and 動き.
    centredKindNames(): string[];
    centredLook(kind: number, way: number): CentredLook;
    centredFields(kind: number): { kind: number; way: number; first: string[]; second: string[]; angle: string; factor: string };
    centredVertexChoices(): string[];
    centredFirstAtVertex(fields: CentredFields, choice: number): string[];
    showCentredGuide(fields: CentredFields, shown: boolean): void;
    motion(): number;
    setMotion(milliseconds: number): void;
    motionChoices(): number[];
}

export interface CentredLook {
    ways: string[];
    firstLabel: string;
    firstZ: boolean;
    secondLabel: string;
    secondZ: boolean;
    angle: boolean;
    factor: boolean;
    count: boolean;
    letter: string;
}

export interface CentredFields {
    kind: number;
    way: number;
    first: string[];
    second: string[];
    angle: string;
    factor: string;
    count: string;
    keepGuide: boolean;
}

// The worksheet's choices (core/worksheet/WorksheetLayout.h).
export interface WorksheetOptions {
    title: string;
    landscape: boolean;
    grid: boolean;
    panel: boolean;
    blankGrid: boolean;
}

// What the core calls on the page.
export interface CorePage {
    lineHeight(family: string, points: number, bold: boolean): number;
    advance(text: string, family: string, points: number, bold: boolean): number;
    widest(family: string, points: number, bold: boolean): number;
    mask(text: string, family: string, points: number, bold: boolean, ratio: number): { width: number; height: number; alpha: Uint8Array };
    svgFont(family: string, points: number, bold: boolean): { family: string; pixels: number; bold: boolean };
    pointer(busy: boolean): void;
    figureDrawn(): void;
    displayModeChosen(mode: number): void;
    switchesPutBack(switches: Switches): void;
    recordChanged(what: "added" | "last" | "replaced" | "action" | "decimals"): void;
    historyChanged(): void;
}

export interface CoreModule {
    Session: new (page: CorePage, programFolder: string) => CoreSession;
}

const coreUrl = (name: string) => new URL(name, document.baseURI).href;

// Started as soon as the page's script runs, beside the windows' own set-up (src/boot.ts has
// started it before, while the page was read): the module's code, compiled while it streams in.
let compiled: Promise<WebAssembly.Module> | null = null;
export function prefetchCore() {
    compiled ??= bootFiles()?.core ?? WebAssembly.compileStreaming(fetch(coreUrl("figuran-core.wasm"), { credentials: "same-origin" }));
}

// What the first script (src/boot.ts) has started to fetch.
export function bootFiles(): { core: Promise<WebAssembly.Module>; files: Map<string, string> } | undefined {
    return (globalThis as { figuranBoot?: ReturnType<typeof bootFiles> }).figuranBoot;
}

// Its script is part of the page's, so that it needs no request and no module of its own before
// the core can start.
// It fails (and does not wait for ever) when the code cannot be fetched, compiled or instantiated.
export async function loadCore(): Promise<CoreModule> {
    prefetchCore();
    const code = compiled!;
    return new Promise<CoreModule>((resolve, reject) => {
        createCore({
            locateFile: coreUrl,
            instantiateWasm: (imports, receive) => {
                // At once, once compiled: an asynchronous instantiation would let a frame of the
                // page without its figure in between.
                code.then((module) => receive(new WebAssembly.Instance(module, imports), module)).catch(reject);
                return {};
            },
        }).then(resolve, reject);
    });
}
