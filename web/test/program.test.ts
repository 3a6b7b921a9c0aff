// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the browser over its WebAssembly core, driven as a pupil drives it: every
// dialog's 実行 with its report lines, LOAD and SAVE with the bytes saved, import of a hostile
// file, undo, the record's CSV and the pictures.
import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { openDialog } from "./helpers.ts";

type InPage = {
    figuran: {
        app: { dialogs: { open(form: string): void; top(): string | null }; command(name: string): Promise<void> };
        core: {
            inner: {
                whenIdle(): Promise<void>;
                core: {
                    description(): { figure: string; report: string[]; vertices: string[] };
                    recordSize(): number;
                    recordRow(i: number): string[];
                    switches(): { displayMode: number; showNames: boolean };
                };
            };
        };
        folder: { write(name: string, bytes: Uint8Array): Promise<void>; read(name: string): Promise<Uint8Array | null>; list(): Promise<{ name: string }[]>; remove(name: string): Promise<void> };
        setMessageBoxResponder(answer: ((request: { text: string; style: number; title: string }) => number) | null): void;
    };
    boxes: { text: string; style: number; title: string }[];
    saved: { name: string; bytes: number[] }[];
};
// The page's globals, as seen in the page: functions handed to page.evaluate call w() there, and
// openProgram defines it in every page.
const w = () => globalThis as unknown as InPage;
async function openProgram(session: Session): Promise<Page> {
    const { page } = await openPage(session);
    await page.evaluate(() => {
        (globalThis as unknown as { w: () => unknown }).w = () => globalThis;
    });
    return page;
}

const cp932 = (text: string) => Buffer.from(text, "latin1"); // figure files here are ASCII
const triangle = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";

async function idle(page: Page) {
    await page.evaluate(() => w().figuran.core.inner.whenIdle());
}

async function described(page: Page) {
    return page.evaluate(() => w().figuran.core.inner.core.description());
}

async function type(page: Page, id: string, text: string) {
    await page.$eval(`#${id}`, (box, t) => ((box as HTMLInputElement).value = t as string), text);
}

async function press(page: Page, id: string) {
    await page.click(`#${id}`);
    await idle(page);
}

// Every box is answered by the script: the first button of its style (OK, はい), or the answers
// queued in the page's answers array; each box is kept in the page's boxes.
async function scriptBoxes(page: Page, answers: number[] = []) {
    await page.evaluate((queued) => {
        const g = w();
        g.boxes = [];
        g.figuran.setMessageBoxResponder((request) => {
            g.boxes.push(request);
            return queued.length > 0 ? queued.shift()! : request.style % 16 === 4 || request.style % 16 === 3 ? 6 : 1;
        });
    }, answers);
}

async function boxes(page: Page) {
    return page.evaluate(() => w().boxes.map((b) => b.text));
}

// The device's save dialog, played by the page: what is saved is kept in the page's saved array.
async function catchSaves(page: Page) {
    await page.evaluate(() => {
        const g = w();
        g.saved = [];
        (globalThis as unknown as { showSaveFilePicker: unknown }).showSaveFilePicker = async (options: { suggestedName: string }) => ({
            createWritable: async () => {
                const parts: Uint8Array[] = [];
                return {
                    write: async (data: BufferSource | Blob) => {
                        parts.push(data instanceof Blob ? new Uint8Array(await data.arrayBuffer()) : new Uint8Array(data as ArrayBuffer));
                    },
                    close: async () => {
                        g.saved.push({ name: options.suggestedName, bytes: parts.flatMap((p) => [...p]) });
                    },
                };
            },
        });
    });
}

describe("the program in the browser", () => {
    let session: Session;
    let page: Page;
    before(async () => {
        session = await openSession();
    });
    beforeEach(async () => {
        page = await openProgram(session);
        await scriptBoxes(page);
    });
    after(async () => {
        await session.close();
    });

    test("it starts with the catalogue's first figure drawn and its title on the panel", async () => {
        const text = await described(page);
        assert.equal(text.figure, "立方体");
        assert.deepEqual(text.report, ["立方体"]);
        assert.equal(text.vertices[0], "A( 1, 1, 0)");
        await page.close();
    });

    test("translation: every step drawn and recorded, one report line left", async () => {
        await openDialog(page, "frmIdou");
        await page.click("#frmIdou-optYjiku");
        await type(page, "frmIdou-txtKyori-box", "2");
        await type(page, "frmIdou-txtICount-box", "3");
        await press(page, "frmIdou-cmdOK");
        const text = await described(page);
        assert.deepEqual(text.report, ["平行移動( 0, 2, 0)"]);
        assert.equal(text.vertices[0], "A( 1, 7, 0)");
        const rows = await page.evaluate(() => {
            const c = w().figuran.core.inner.core;
            return Array.from({ length: c.recordSize() }, (_, i) => c.recordRow(i).slice(0, 2));
        });
        assert.deepEqual(rows, [["1", "読み込み"], ["2", "平行移動( 0, 2, 0)"], ["3", "平行移動( 0, 2, 0)"], ["4", "平行移動( 0, 2, 0)"]]);
        await page.close();
    });

    test("refusals are told in the classic boxes, once per step", async () => {
        await openDialog(page, "frmIdou");
        await type(page, "frmIdou-txtKyori-box", "0");
        await type(page, "frmIdou-txtICount-box", "2");
        await press(page, "frmIdou-cmdOK");
        assert.deepEqual(await boxes(page), ["移動量が x=0,y=0,z=0 です。", "移動量が x=0,y=0,z=0 です。"]);
        await page.close();
    });

    test("rotation, scaling and reflection report as the desktop does", async () => {
        await openDialog(page, "frmRotate");
        await page.waitForFunction(() => (document.getElementById("frmRotate-txtAngle-box") as HTMLInputElement).value === " 30");
        await press(page, "frmRotate-cmdOK");
        assert.deepEqual((await described(page)).report, ["回転移動( 0, 0, 1)  30°"]);
        await page.click("#frmRotate-btnClose");
        await openDialog(page, "frmScale");
        await page.waitForFunction(() => (document.getElementById("frmScale-txtBairitsu-box") as HTMLInputElement).value === "0.8");
        await press(page, "frmScale-cmdOK");
        assert.deepEqual((await described(page)).report, ["拡大縮小( .8, .8, .8)"]);
        await page.click("#frmScale-btnClose");
        await openDialog(page, "frmTaisho");
        await page.click("#frmTaisho-optYjiku");
        await press(page, "frmTaisho-cmdOk");
        assert.deepEqual((await described(page)).report, ["対称移動( 0, 1, 0)"]);
        await page.click("#frmTaisho-optGenten");
        await press(page, "frmTaisho-cmdOk");
        assert.deepEqual((await described(page)).report, ["対称移動( 0, 1, 0)"], "the origin keeps the last axis");
        await page.close();
    });

    test("the continuous dialog opens with the state, runs its passes and prints its lines", async () => {
        await openDialog(page, "frmSettei");
        await page.waitForFunction(() => (document.getElementById("frmSettei-txtCMD-box") as HTMLInputElement).value === "RS");
        assert.equal(await page.$eval("#frmSettei-Text7-box", (b) => (b as HTMLInputElement).value), " .8");
        await type(page, "frmSettei-txtNrepeat-box", "2");
        await page.click("#frmSettei-lblCmdI");
        assert.equal(await page.$eval("#frmSettei-txtCMD-box", (b) => (b as HTMLInputElement).value), "RST");
        await press(page, "frmSettei-cmdOK");
        assert.deepEqual((await described(page)).report, ["平行移動( 1, 0, 0)", "回転移動( 0, 0, 1)  30°", "拡大縮小( .8, .8, .8)"]);
        await page.close();
    });

    test("SAVE writes the desktop's bytes to the browser folder and LOAD reads them back", async () => {
        await page.evaluate(async () => {
            const f = w().figuran.folder;
            for (const file of await f.list()) await f.remove(file.name);
        });
        await page.evaluate(() => w().figuran.app.dialogs.open("frmSave"));
        await page.waitForSelector("dialog#frmSave[open]");
        await type(page, "frmSave-txtFileName-box", "立方体");
        await press(page, "frmSave-cmdOK");
        const saved = await page.evaluate(async () => [...((await w().figuran.folder.read("立方体.usd")) ?? [])]);
        assert.equal(Buffer.from(saved).toString("latin1"), "@A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H\r\nA\r\n 1, 1, 0\r\nB\r\n 4, 1, 0\r\nC\r\n 4, 4, 0\r\nD\r\n 1, 4, 0\r\nE\r\n 1, 1, 3\r\nF\r\n 4, 1, 3\r\nG\r\n 4, 4, 3\r\nH\r\n 1, 4, 3\r\n");
        // Saved again under its name: the overwrite question, answered いいえ, keeps the dialog.
        await scriptBoxes(page, [7]);
        await page.evaluate(() => w().figuran.app.dialogs.open("frmSave"));
        await page.waitForSelector("dialog#frmSave[open]");
        await type(page, "frmSave-txtFileName-box", "立方体.usd");
        await press(page, "frmSave-cmdOK");
        assert.deepEqual(await boxes(page), ["/ブラウザ/立方体.usd\r\n同名のファイルがあります。\r\n上書きしてもいいですか"]);
        assert.equal(await page.evaluate(() => w().figuran.app.dialogs.top()), "frmSave");
        await page.click("#frmSave-cmdCancel");

        await page.evaluate(async (b) => w().figuran.folder.write("tri.usd", new Uint8Array(b)), [...cp932(triangle)]);
        await page.evaluate(() => w().figuran.app.dialogs.open("frmLoad"));
        await page.waitForSelector("dialog#frmLoad[open]");
        await type(page, "frmLoad-txtFileName-box", "tri");
        await press(page, "frmLoad-cmdOK");
        const text = await described(page);
        assert.deepEqual(text.report, ["/ブラウザ/tri.usd"]);
        assert.deepEqual(text.vertices, ["A( 0, 0, 0)", "B( 4, 0, 0)", "C( 0, 3, 0)"]);
        assert.equal(await page.evaluate(() => w().figuran.core.inner.core.switches().displayMode), 2, "a flat figure chooses the flat view");
        assert.equal(await page.$eval("#frmMain-opt2D-box", (o) => (o as HTMLInputElement).checked), true);
        await page.close();
    });

    test("a hostile file is told with the desktop's message and the figure shown stays", async () => {
        const before = await described(page);
        const hostile = [
            ["bad.usd", Buffer.from("@A-B\r\nA\r\n")],
            ["zero.usd", Buffer.alloc(0)],
            ["huge.usd", Buffer.concat([Buffer.from("@A\r\nA\r\n"), Buffer.alloc(2_000_000, 0x31)])],
        ] as const;
        for (const [name, bytes] of hostile) {
            await scriptBoxes(page);
            await page.evaluate(async (n, b) => w().figuran.folder.write(n, new Uint8Array(b)), name, [...bytes]);
            await page.evaluate(() => w().figuran.app.dialogs.open("frmLoad"));
            await page.waitForSelector("dialog#frmLoad[open]");
            await type(page, "frmLoad-txtFileName-box", name);
            await press(page, "frmLoad-cmdOK");
            assert.deepEqual(await boxes(page), [`/ブラウザ/${name}のデータ構造が異常です。`], name);
            assert.deepEqual((await described(page)).vertices, before.vertices, name);
        }
        await page.close();
    });

    test("undo and redo go back and forth one action at a time", async () => {
        await openDialog(page, "frmIdou");
        await press(page, "frmIdou-cmdOK");
        await page.click("#frmIdou-btnClose");
        assert.equal((await described(page)).vertices[0], "A( 2, 1, 0)");
        await page.evaluate(() => w().figuran.app.command("actUndo"));
        assert.equal((await described(page)).vertices[0], "A( 1, 1, 0)");
        await page.evaluate(() => w().figuran.app.command("actRedo"));
        assert.equal((await described(page)).vertices[0], "A( 2, 1, 0)");
        await page.close();
    });

    test("編集 then キャンセル changes nothing on the screen nor in the options", async () => {
        await openDialog(page, "frmIdou");
        await press(page, "frmIdou-cmdOK");
        await page.click("#frmIdou-btnClose");
        const screen = () =>
            page.evaluate(() =>
                ["pctCood", "pctShiki"].map((name) => (document.getElementById(`frmMain-${name}`) as HTMLCanvasElement).toDataURL()),
            );
        const before = await screen();
        const report = (await described(page)).report;
        await press(page, "frmMain-cmdChouten");
        await page.waitForSelector("dialog#frmEdit[open]");
        await press(page, "frmEdit-cmdCancel");
        await page.waitForSelector("dialog#frmEdit:not([open])");
        await idle(page);
        assert.deepEqual((await described(page)).report, report);
        assert.ok((await screen()).every((picture, i) => picture === before[i]), "the drawing and the panel as they were");
        const off = await page.$eval("#frmMain-optNameOff", (o) => (o instanceof HTMLInputElement ? o : o.querySelector("input"))?.checked);
        assert.equal(off, true, "頂点の名前 still なし");
        assert.equal(await page.evaluate(() => w().figuran.core.inner.core.switches().showNames), false);
        await page.close();
    });

    test("頂点の名前 draws the whole trace anew with a note; the menu's choice gives back the classic way", async () => {
        await openDialog(page, "frmIdou");
        await press(page, "frmIdou-cmdOK");
        await page.click("#frmIdou-btnClose");
        const choice = "#coodMenu [data-command=actTraceOnSwitch]";
        const checked = () => page.$eval(choice, (item) => item.getAttribute("aria-checked"));
        assert.equal(await checked(), "true");
        await press(page, "frmMain-optNameOn");
        assert.ok((await described(page)).report.includes("軌跡ごと描き直しました"), JSON.stringify(await described(page)));
        await page.evaluate(() => w().figuran.app.command("actTraceOnSwitch"));
        assert.equal(await checked(), "false");
        await press(page, "frmMain-optNameOff");
        assert.ok((await described(page)).report.includes("いまの図形だけ描き直しました"), JSON.stringify(await described(page)));
        await page.close();
    });

    test("the record copies the selected positions under the CSV's header, or all of them when none is selected", async () => {
        await page.evaluate(() => {
            const g = globalThis as unknown as { copied: string[] };
            g.copied = [];
            Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (text: string) => void g.copied.push(text) } });
        });
        const copied = async () => {
            await press(page, "frmKiroku-cmdCopy");
            return page.evaluate(() => (globalThis as unknown as { copied: string[] }).copied.pop() ?? "");
        };
        await openDialog(page, "frmIdou");
        await press(page, "frmIdou-cmdOK");
        await press(page, "frmIdou-cmdOK");
        await page.click("#frmIdou-btnClose");
        await page.evaluate(() => w().figuran.app.command("actKiroku"));
        await page.waitForSelector("dialog#frmKiroku[open] tbody tr");
        const rows = await page.$$("#frmKiroku tbody tr");
        assert.equal(rows.length, 3);
        const numbers = (text: string) => [...new Set(text.split("\r\n").slice(1, -1).map((line) => line.split("\t")[0]))];
        const header = "番号\t操作\t頂点\tx\ty\tz\r\n";
        await rows[1].click();
        const second = await copied();
        assert.ok(second.startsWith(header), second.slice(0, 40));
        assert.deepEqual(numbers(second), ["2"]);
        // In the table's decimals, unless 正確な値でコピー・保存 is ticked.
        assert.equal(second.split("\r\n")[1], "2\t平行移動( 1, 0, 0)\tA\t2.00\t1.00\t0.00");
        await page.click("#frmKiroku-chkSeikaku");
        assert.equal((await copied()).split("\r\n")[1], "2\t平行移動( 1, 0, 0)\tA\t2\t1\t0");
        await page.click("#frmKiroku-chkSeikaku");
        // Ctrl adds a row; Shift takes the rows from the last one clicked.
        await page.keyboard.down("Control");
        await rows[0].click();
        await page.keyboard.up("Control");
        assert.deepEqual(numbers(await copied()), ["1", "2"]);
        await page.keyboard.down("Shift");
        await rows[2].click();
        await page.keyboard.up("Shift");
        assert.deepEqual(numbers(await copied()), ["1", "2", "3"]);
        await rows[2].click();
        await page.keyboard.down("Control");
        await rows[2].click(); // taken away again: nothing selected
        await page.keyboard.up("Control");
        assert.equal(await page.$$eval("#frmKiroku tbody tr.selected", (r) => r.length), 0);
        const all = await copied();
        assert.ok(all.startsWith(header));
        assert.deepEqual(numbers(all), ["1", "2", "3"]);
        await page.click("#frmKiroku-cmdClose");
        await page.close();
    });

    test("the record's CSV and the pictures are saved to the device", async () => {
        await catchSaves(page);
        await page.evaluate(() => w().figuran.app.command("actKiroku"));
        await page.waitForSelector("dialog#frmKiroku[open]");
        // In the table's decimals, as the pupils see them; every digit by 正確な値でコピー・保存.
        await page.click("#frmKiroku-cmdSave");
        await idle(page);
        await page.waitForFunction(() => w().saved.length === 1);
        const rounded = await page.evaluate(() => w().saved[0]);
        assert.equal(rounded.name, "立方体.csv");
        const roundedText = Buffer.from(rounded.bytes).toString("utf8");
        assert.ok(roundedText.startsWith("\uFEFF番号,操作,頂点,x,y,z\r\n1,読み込み,A,1.00,1.00,0.00\r\n"), roundedText.slice(0, 60));
        await page.click("#frmKiroku-chkSeikaku");
        await page.click("#frmKiroku-cmdSave");
        await idle(page);
        await page.waitForFunction(() => w().saved.length === 2);
        const csv = await page.evaluate(() => w().saved[1]);
        assert.equal(csv.name, "立方体.csv");
        const text = Buffer.from(csv.bytes).toString("utf8");
        assert.ok(text.startsWith("\uFEFF番号,操作,頂点,x,y,z\r\n1,読み込み,A,1,1,0\r\n"), text.slice(0, 60));
        await page.click("#frmKiroku-cmdClose");

        for (const [kind, type] of [["PNG", "image/png"], ["SVG", "image/svg+xml"]] as const) {
            const count = await page.evaluate(() => w().saved.length);
            void page.evaluate(() => w().figuran.app.command("actExportPicture"));
            await page.waitForSelector("dialog.export-choice[open]");
            const buttons = await page.$$("dialog.export-choice button");
            await buttons[kind === "PNG" ? 0 : 1].click();
            await page.waitForFunction((n) => w().saved.length > n, {}, count);
            const picture = await page.evaluate(() => w().saved[w().saved.length - 1]);
            assert.equal(picture.name, `立方体.${kind.toLowerCase()}`);
            if (type === "image/png") assert.deepEqual(picture.bytes.slice(0, 4), [0x89, 0x50, 0x4e, 0x47]);
            else {
                const svg = Buffer.from(picture.bytes).toString("utf8");
                assert.ok(svg.includes('<svg xmlns="http://www.w3.org/2000/svg" width="324" height="371"'));
                assert.ok(svg.includes(">立方体</text>"), "the panel's title is text");
                assert.ok(svg.includes('<line x1="160.5" y1="160.5" x2="320.5" y2="160.5" stroke="#ff0000"'), "the x axis from the origin's pixel");
            }
        }

        // The worksheet, the core's A4 page: saved as SVG, and printed with the choices of its dialog.
        const count = await page.evaluate(() => w().saved.length);
        void page.evaluate(() => w().figuran.app.command("actExportPicture"));
        await page.waitForSelector("dialog.export-choice[open]");
        const entry = (await page.$$("dialog.export-choice button"))[2];
        assert.equal(await entry.evaluate((b) => b.getAttribute("aria-description")), "A4 のワークシートを SVG で保存します");
        await entry.click();
        await page.waitForSelector("dialog.worksheet-choice[open]");
        assert.equal(await page.$("dialog.worksheet-choice input[value=picture]"), null, "saving asks only for the worksheet");
        // Described from the core's table, as the desktop's print dialog's tab.
        assert.equal(await page.$eval("dialog.worksheet-choice input[name=grid]", (c) => c.getAttribute("aria-description")), "図の下に方眼を入れます");
        assert.equal(await page.$eval("dialog.worksheet-choice button[value=cancel]", (c) => c.getAttribute("aria-description")), "取り消して閉じます（Esc）");
        await page.$eval("dialog.worksheet-choice input[name=title]", (box) => ((box as HTMLInputElement).value = "回転移動の練習"));
        await page.click("dialog.worksheet-choice input[name=grid]");
        await page.click("dialog.worksheet-choice button[value=ok]");
        await page.waitForFunction((n) => w().saved.length > n, {}, count);
        const sheet = await page.evaluate(() => w().saved[w().saved.length - 1]);
        assert.equal(sheet.name, "立方体のワークシート.svg");
        const sheetSvg = Buffer.from(sheet.bytes).toString("utf8");
        assert.ok(sheetSvg.includes('width="210mm" height="297mm" viewBox="0 0 210 297"'), sheetSvg.slice(0, 200));
        for (const word of [">回転移動の練習</text>", ">日付</text>", ">名前</text>", ">答え</text>", ">1目もり＝5 mm</text>"])
            assert.ok(sheetSvg.includes(word), word);

        type Printed = { className: string; width: string | null; text: string };
        await page.evaluate(() => {
            const g = globalThis as unknown as { printed: Printed[] };
            g.printed = [];
            window.print = () => {
                const page = document.getElementById("print-page")!;
                const svg = page.querySelector("svg");
                g.printed.push({ className: page.className, width: svg?.getAttribute("width") ?? null, text: page.textContent ?? "" });
            };
        });
        const printed = () => page.evaluate(() => (globalThis as unknown as { printed: Printed[] }).printed);
        // Waits until so many pages have been printed (the page of the picture prints once its image is loaded).
        const print = async (choose: () => Promise<void>, button: "ok" | "cancel", pagesThen: number) => {
            void page.evaluate(() => w().figuran.app.command("actPrintPicture"));
            await page.waitForSelector("dialog.worksheet-choice[open]");
            await choose();
            await page.click(`dialog.worksheet-choice button[value=${button}]`);
            await page.waitForFunction(() => !document.querySelector("dialog.worksheet-choice"));
            await page.waitForFunction((n) => (globalThis as unknown as { printed: Printed[] }).printed.length === n, {}, pagesThen);
            await idle(page);
        };
        await print(async () => {
            await page.$eval("dialog.worksheet-choice input[name=title]", (box) => ((box as HTMLInputElement).value = "第３回"));
            await page.click("dialog.worksheet-choice input[value=landscape]");
        }, "ok", 1);
        await print(async () => page.click("dialog.worksheet-choice input[value=picture]"), "ok", 2);
        await print(async () => {}, "cancel", 2);
        const pages = await printed();
        assert.equal(pages.length, 2, "a cancelled print prints nothing");
        assert.equal(pages[0].className, "worksheet landscape");
        assert.equal(pages[0].width, "297mm");
        assert.ok(pages[0].text.includes("第３回") && pages[0].text.includes("答え"), pages[0].text.slice(0, 80));
        assert.equal(pages[1].className, "", "the page of the picture and the table");
        assert.equal(pages[1].width, null);
        assert.equal(await page.$("#print-page"), null, "the printed page is gone after the print");
        await page.close();
    });
});
