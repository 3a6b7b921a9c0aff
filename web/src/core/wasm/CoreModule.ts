// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly (figuran-core.js and .wasm beside the page), and the shapes of
// what it hands out.

export interface MessageBoxStep {
    text: string;
    style: number;
    title: string;
}

export type Step =
    | { kind: "yield" }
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
    recordClipboardText(positions: number[]): string; // none: every position
    controlTexts(): { form: string; control: string; name: string; description: string }[];
    mnemonics(): { control: string; letter: string }[];
    // 頂点の名前, 頂点の丸 and 表示モード draw the whole trace anew (true, at the start) or the
    // current figure alone on fresh axes, as the classic program did.
    switchesRedrawTrace(): boolean;
    setSwitchesRedrawTrace(trace: boolean): void;
    recordCsvBytes(): Uint8Array;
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
    forgetHistory(): void;
    figureName(): string;
    wire(): string;
    svgPicture(): Uint8Array;
    figureFileBytes(): Uint8Array;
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

type Factory = (options?: {
    locateFile?: (name: string) => string;
    instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
}) => Promise<CoreModule>;

const coreUrl = (name: string) => new URL(name, document.baseURI).href;

// Started as soon as the page's script runs, beside the windows' own set-up: the module's
// script, and its code compiled while it streams in.
let factory: Promise<{ default: Factory }> | null = null;
let compiled: Promise<WebAssembly.Module> | null = null;
export function prefetchCore() {
    factory ??= import(/* @vite-ignore */ coreUrl("figuran-core.js")) as Promise<{ default: Factory }>;
    compiled ??= bootFiles()?.core ?? WebAssembly.compileStreaming(fetch(coreUrl("figuran-core.wasm"), { credentials: "same-origin" }));
}

// What the first script (src/boot.ts) has started to fetch.
export function bootFiles(): { core: Promise<WebAssembly.Module>; files: Map<string, Promise<Uint8Array | null>> } | undefined {
    return (globalThis as { figuranBoot?: ReturnType<typeof bootFiles> }).figuranBoot;
}

// The module is a file of its own beside the page's script, so that the service worker keeps it
// and the page's script stays small.
export async function loadCore(): Promise<CoreModule> {
    prefetchCore();
    const { default: create } = await factory!;
    const code = compiled!;
    return create({
        locateFile: coreUrl,
        instantiateWasm: (imports, receive) => {
            void code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
            return {};
        },
    });
}
