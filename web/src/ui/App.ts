// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's windows: wires every control of the forms to the core (CoreApi), and the core's
// answers (CoreHost) back to the controls, the surfaces and the message boxes.
import type { CommandName, ControlDescription, ControlUpdate, CoreApi, CoreHost, FigureDescription, FormName, SurfaceName, UiEvent } from "../core/CoreApi.ts";
import { BrowserFolder, FolderError, folderMessages } from "../storage/BrowserFolder.ts";
import { pickDeviceFiles, saveToDevice } from "../storage/DeviceFiles.ts";
import { closers, extraChains, facts, opens } from "virtual:forms";
import { Dialogs } from "./Dialogs.ts";
import { DrawingMenu } from "./DrawingMenu.ts";
import { ViewGestures } from "./ViewGestures.ts";
import { applyFit, type Fit } from "./Fit.ts";
import { FormView } from "./FormView.ts";
import { IdYes, messageBox } from "./MessageBox.ts";
import { sayStartFailed } from "./StartFailure.ts";

// The surfaces' colours before the core has drawn them: the drawing area white, the report
// panel pure blue.
const surfaceBackground: Record<SurfaceName, string> = { pctCood: "#ffffff", pctShiki: "#0000ff" };

// The forms whose drawing follows what is typed in their boxes (the geometry of 中心・軸・面).
const formsFollowingTheirBoxes = new Set<FormName>(["frmKijun"]);

export class App {
    readonly views = new Map<FormName, FormView>();
    readonly dialogs: Dialogs;
    readonly menu: DrawingMenu;
    readonly gestures: ViewGestures;
    readonly host: CoreHost;
    private fit: Fit;
    private started = false;

    constructor(
        readonly core: CoreApi,
        readonly folder: BrowserFolder,
    ) {
        for (const element of document.querySelectorAll<HTMLElement>("[data-form]")) {
            const form = element.dataset.form as FormName;
            this.views.set(form, new FormView(form, element, (control) => ({
                click: (index) => void this.send({ form, control, kind: "click", index }),
                dblclick: (index) => void this.send({ form, control, kind: "dblclick", index }),
            })));
        }
        document.documentElement.classList.add("starting");
        this.fit = applyFit(this.main.root, true);
        this.dialogs = new Dialogs(this.views, () => this.fit);
        this.dialogs.onOpened = (form) => void this.opened(form);
        this.dialogs.onClosed = (form, byCore) => {
            if (!byCore) void this.core.dialogClosed(form);
        };
        // Esc presses the dialog's 閉じる or キャンセル.
        this.dialogs.onEscape = (form) => {
            const closer = closers[form]?.[0];
            if (closer) this.views.get(form)?.control(closer)?.click();
        };
        this.host = this.makeHost();
        for (const view of this.views.values()) this.wire(view);
        this.wireFileDialogs();
        const cood = this.surface("pctCood");
        this.menu = new DrawingMenu(cood, (name) => void this.command(name), () => this.dialogs.topModal() !== null);
        this.gestures = new ViewGestures(cood, core, () => this.dialogs.topModal() !== null);
        for (const name of ["pctCood", "pctShiki"] as const) {
            const canvas = this.surface(name);
            canvas.addEventListener("resized", () => this.blank(name));
            this.blank(name);
        }
        const refit = () => {
            const before = this.fit.ratio;
            this.fit = applyFit(this.main.root);
            this.dialogs.replaceAll();
            if (this.started && this.fit.ratio !== before) this.core.setPixelRatio(this.fit.ratio);
        };
        window.addEventListener("resize", refit);
        this.watchPixelRatio(refit);
    }

    get main(): FormView {
        return this.views.get("frmMain")!;
    }

    async start() {
        try {
            await this.core.start(this.host, this.fit.ratio);
            this.started = true;
        } catch (error) {
            void sayStartFailed(error);
            throw error;
        } finally {
            document.documentElement.classList.remove("starting");
        }
    }

    surface(name: SurfaceName): HTMLCanvasElement {
        return document.getElementById(`frmMain-${name}`) as HTMLCanvasElement;
    }

    private blank(name: SurfaceName) {
        const canvas = this.surface(name);
        const context = canvas.getContext("2d");
        if (!context) return;
        context.fillStyle = surfaceBackground[name];
        context.fillRect(0, 0, canvas.width, canvas.height);
    }

    private watchPixelRatio(refit: () => void) {
        const watch = () => {
            matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
                refit();
                watch();
            }, { once: true });
        };
        watch();
    }

    private send(event: Omit<UiEvent, "fields">): Promise<void> {
        if (!this.started) return Promise.resolve();
        const view = this.views.get(event.form)!;
        return this.core.event({ ...event, fields: view.fields() });
    }

    private async opened(form: FormName) {
        if (form === "frmLoad" || form === "frmSave") await this.fillFileList(form);
        await this.core.dialogOpened(form, this.views.get(form)!.fields());
    }

    async command(name: CommandName) {
        if (!this.started) return;
        if (name === "actKiroku") this.dialogs.open("frmKiroku");
        if (name === "actView") this.dialogs.open("frmView");
        if (name === "actKijun") this.dialogs.open("frmKijun");
        if (name === "actUgoki") this.dialogs.open("frmUgoki");
        await this.core.command(name);
    }

    private wire(view: FormView) {
        const form = view.name;
        const facts_ = facts.find((f) => f.name === form);
        view.root.addEventListener("click", (event) => {
            const target = event.target as HTMLElement;
            const same = target.closest<HTMLElement>("[data-same]");
            if (same) {
                view.control(same.dataset.same!)?.click();
                return;
            }
            const button = target.closest<HTMLButtonElement>("button[data-c]");
            if (!button || !view.root.contains(button)) return;
            void this.pressed(form, button.dataset.c!);
        });
        view.root.addEventListener("change", (event) => {
            const target = event.target as HTMLElement;
            const control = target.dataset.c;
            if (!control) return;
            if (target instanceof HTMLInputElement && (target.type === "radio" || target.type === "checkbox")) {
                void this.send({ form, control, kind: "click" });
            } else if (target instanceof HTMLSelectElement) {
                void this.send({ form, control, kind: "change", index: target.selectedIndex });
            } else if (target instanceof HTMLInputElement && (target.type === "range" || target.type === "number")) {
                void this.send({ form, control, kind: "change", value: Number(target.value) });
            }
        });
        if (formsFollowingTheirBoxes.has(form)) {
            view.root.addEventListener("input", (event) => {
                const target = event.target as HTMLElement;
                if (target instanceof HTMLInputElement && target.type === "text" && target.dataset.c)
                    void this.send({ form, control: target.dataset.c, kind: "change" });
            });
        }
        // A table's rows are chosen by a click or a tap: its event gives the row (-1 for none).
        for (const table of view.root.querySelectorAll<HTMLElement>(".table[data-c]")) {
            table.addEventListener("click", (event) => {
                // Ctrl (or ⌘) adds a row to the selection or takes it away, Shift selects the rows
                // from the last one clicked; a plain click selects its row alone.
                const row = (event.target as HTMLElement).closest("tbody tr");
                const rows = [...table.querySelectorAll("tbody tr")];
                const index = row ? rows.indexOf(row) : -1;
                const anchor = Number(table.dataset.anchor ?? -1);
                if (index >= 0 && (event.ctrlKey || event.metaKey)) {
                    rows[index].classList.toggle("selected");
                    table.dataset.anchor = String(index);
                } else if (index >= 0 && event.shiftKey && anchor >= 0 && anchor < rows.length) {
                    const [from, to] = [Math.min(anchor, index), Math.max(anchor, index)];
                    rows.forEach((r, i) => r.classList.toggle("selected", i >= from && i <= to));
                } else {
                    rows.forEach((r, i) => r.classList.toggle("selected", i === index));
                    table.dataset.anchor = String(index);
                }
                rows.forEach((r) => r.setAttribute("aria-selected", String(r.classList.contains("selected"))));
                const shown = index >= 0 && rows[index].classList.contains("selected") ? index : -1;
                void this.send({ form, control: table.dataset.c!, kind: "click", index: shown });
            });
        }
        // The catalogue list's width follows its scroll bar (in twips, as the classic program).
        if (form === "frmMain") {
            const bar = view.control("hsbTangen") as HTMLInputElement | null;
            bar?.addEventListener("input", () => view.outer("lstZukei")?.style.setProperty("--w", String(Number(bar.value) / 15)));
        }
        // Boxes that select all when focused, and Enter along the chains.
        const selectAll = new Set(facts_?.selectAll ?? []);
        for (const box of view.root.querySelectorAll<HTMLInputElement>("input[type=text][data-c]")) {
            if (selectAll.has(box.dataset.c!)) selectOnFocus(box);
            box.addEventListener("keydown", (event) => void this.enterKey(view, box, event));
        }
        view.root.querySelector<HTMLElement>("[role=listbox][data-c=File1]")?.addEventListener("keydown", (event) => {
            const list = event.currentTarget as HTMLElement;
            void this.enterKey(view, list, event);
        });
        if (form === "frmHelp") {
            const text = view.control("txtHelp");
            text?.addEventListener("keydown", (event) => {
                if (event.key === "Escape") {
                    event.preventDefault();
                    event.stopPropagation();
                    view.control("cmdReturn")?.click(); // as 閉じる
                }
            });
        }
    }

    private async pressed(form: FormName, control: string) {
        if (form === "frmMain" && opens[control]) {
            await this.send({ form, control, kind: "click" });
            this.dialogs.open(opens[control] as FormName);
            return;
        }
        if (closers[form]?.includes(control)) {
            const fields = this.views.get(form)!.fields();
            this.dialogs.close(form);
            await this.core.event({ form, control, kind: "click", fields });
            return;
        }
        if (form === "frmLoad" && (control === "cmdImport" || control === "cmdExport")) return;
        await this.send({ form, control, kind: "click" });
    }

    private async enterKey(view: FormView, from: HTMLElement, event: KeyboardEvent) {
        // Enter while the IME composes a word belongs to the IME.
        if (event.key !== "Enter" || event.isComposing || event.keyCode === 229) return;
        event.preventDefault();
        const name = from.dataset.c!;
        const facts_ = facts.find((f) => f.name === view.name);
        let next: string | undefined;
        for (const chain of facts_?.chains ?? []) {
            const at = chain.indexOf(name);
            if (at < 0 || at >= chain.length - 1) continue;
            // A control of the chain that is hidden now is passed over, to the one after it.
            next = chain.slice(at + 1).find((c: string) => (view.control(c)?.getClientRects().length ?? 0) > 0) ?? chain[at + 1];
        }
        const extra = extraChains[view.name]?.find((c) => c.from === name);
        if (extra) {
            if (extra.whenFilled && from instanceof HTMLInputElement && from.value === "") return;
            if (extra.askCore && !(await this.core.enter(view.name, name, view.fields()))) {
                if (from instanceof HTMLInputElement) from.select();
                return;
            }
            next = extra.to;
        }
        if (next) view.control(next)?.focus();
    }

    // The file dialogs show the browser folder's figure files; the load dialog also brings files
    // from the device into it and gives them back.
    private async fillFileList(form: FormName) {
        const view = this.views.get(form)!;
        try {
            const files = await this.folder.list();
            view.update("File1", { items: files.map((f) => f.name).filter((n) => /\.usd$/i.test(n)) });
        } catch (error) {
            await this.tellFolderError(error);
        }
    }

    private async tellFolderError(error: unknown) {
        const text = error instanceof FolderError ? error.message : folderMessages.failed;
        await messageBox({ text, style: 48, title: "確認" });
    }

    private wireFileDialogs() {
        const load = this.views.get("frmLoad");
        if (!load) return;
        load.control("cmdImport")?.addEventListener("click", async () => {
            const picked = await pickDeviceFiles(".usd");
            let last = "";
            for (const file of picked) {
                try {
                    if (await this.folder.facts(file.name)) {
                        const answer = await messageBox({ text: `${file.name}\r\n同名のファイルがあります。\r\n上書きしてもいいですか`, style: 4 + 32, title: "確認" });
                        if (answer !== IdYes) continue;
                    }
                    await this.folder.write(file.name, file.bytes);
                    last = file.name;
                } catch (error) {
                    await this.tellFolderError(error);
                    break;
                }
            }
            await this.fillFileList("frmLoad");
            const list = load.lists.get("File1");
            const index = list ? list.entries().indexOf(last) : -1;
            if (index >= 0) load.update("File1", { selected: index });
        });
        load.control("cmdExport")?.addEventListener("click", async () => {
            const fields = load.fields();
            const name = fields.lists.File1?.text || fields.texts.txtFileName;
            if (!name) return;
            try {
                const bytes = await this.folder.read(name);
                if (!bytes) {
                    await messageBox({ text: `ファイル${name}がありません`, style: 0, title: "" });
                    return;
                }
                await saveToDevice(name, bytes, "application/octet-stream");
            } catch (error) {
                await this.tellFolderError(error);
            }
        });
    }

    private describeControls(texts: ControlDescription[], mnemonics: { control: string; letter: string }[]) {
        // The page names its controls from their labels already (names alike); it takes the
        // descriptions.
        for (const { form, control, description } of texts) {
            const element = this.views.get(form as FormName)?.control(control);
            if (element && description) element.setAttribute("aria-description", description);
        }
        for (const { control, letter } of mnemonics) {
            const button = this.main.control(control);
            button?.setAttribute("accesskey", letter.toLowerCase());
            button?.setAttribute("aria-keyshortcuts", `Alt+${letter}`);
        }
    }

    private describe(text: FigureDescription) {
        document.getElementById("cood-figure")!.textContent = text.figure;
        const list = (id: string, lines: string[]) =>
            document.getElementById(id)!.replaceChildren(...lines.map((l) => Object.assign(document.createElement("li"), { textContent: l })));
        list("cood-report", text.report);
        list("cood-vertices", text.vertices);
    }

    private makeHost(): CoreHost {
        return {
            showPixels: (surface, pixels) => {
                const canvas = this.surface(surface);
                // The core rounds its device size up; the picture's size is the backing store's.
                if (pixels.width !== canvas.width) canvas.width = pixels.width;
                if (pixels.height !== canvas.height) canvas.height = pixels.height;
                canvas.getContext("2d")?.putImageData(pixels, 0, 0);
            },
            describe: (text) => this.describe(text),
            describeControls: (texts, mnemonics) => this.describeControls(texts, mnemonics),
            commandChecked: (name, checked) => document.querySelector(`#coodMenu [data-command=${name}]`)?.setAttribute("aria-checked", String(checked)),
            messageBox: (request) => {
                // A message while the first figure is drawn shows over the window, as the
                // driver's hold ends with it.
                document.documentElement.classList.remove("starting");
                return messageBox(request);
            },
            update: (form, control, change: ControlUpdate) => this.views.get(form)?.update(control, change),
            fields: (form) => this.views.get(form)!.fields(),
            focus: (form, control, selectAll) => {
                const element = this.views.get(form)?.control(control);
                element?.focus();
                if (selectAll && element instanceof HTMLInputElement) element.select();
            },
            openDialog: (form) => this.dialogs.open(form),
            isDialogOpen: (form) => this.dialogs.isOpen(form),
            closeDialog: (form) => this.dialogs.close(form, true),
            folder: this.folder,
            programFile: async (name) => {
                const response = await fetch(`data/${encodeURIComponent(name)}`);
                return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
            },
            saveToDevice: async (name, bytes, type) => {
                await saveToDevice(name, bytes, type);
            },
        };
    }
}

// The whole text is selected when the box gets the focus, also by a tap or a click (unless the
// pupil drags over a part of it).
function selectOnFocus(box: HTMLInputElement) {
    let pointerFocus = false;
    box.addEventListener("pointerdown", () => {
        pointerFocus = document.activeElement !== box;
    });
    box.addEventListener("focus", () => box.setSelectionRange(0, box.value.length));
    box.addEventListener("pointerup", () => {
        if (pointerFocus && box.selectionStart === box.selectionEnd) box.setSelectionRange(0, box.value.length);
        pointerFocus = false;
    });
}
