// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the drawing area's menu that the classic program did not have, in the browser:
// 中心・軸・面を決めて移動 (its kinds, report lines, the geometry shown while it is open) and 動き
// (each step seen moving, frame by frame, before it is drawn as without).
import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";

type Step = { kind: string; wait?: number };
type CoreRun = { next(): Step };
type InPage = {
    figuran: {
        core: {
            inner: {
                whenIdle(): Promise<void>;
                core: {
                    description(): { figure: string; report: string[]; vertices: string[] };
                    recordSize(): number;
                    run(name: string, args: object): CoreRun | null;
                };
            };
        };
        setMessageBoxResponder(answer: ((request: { text: string }) => number) | null): void;
    };
    waits: number[];
    boxes: string[];
};
const w = () => globalThis as unknown as InPage;

async function openProgram(session: Session): Promise<Page> {
    const { page } = await openPage(session);
    await page.evaluate(() => {
        (globalThis as unknown as { w: () => unknown }).w = () => globalThis;
        const g = w();
        g.boxes = [];
        g.figuran.setMessageBoxResponder((request) => {
            g.boxes.push(request.text);
            return 1;
        });
        // Every frame of a moving step the core hands out, with its time.
        g.waits = [];
        const core = g.figuran.core.inner.core;
        const run = core.run.bind(core);
        core.run = (name, args) => {
            const made = run(name, args);
            if (!made) return made;
            const next = made.next.bind(made);
            made.next = () => {
                const step = next();
                if (step.kind === "yield" && step.wait) g.waits.push(step.wait);
                return step;
            };
            return made;
        };
    });
    return page;
}

async function idle(page: Page) {
    await page.evaluate(() => w().figuran.core.inner.whenIdle());
}

async function described(page: Page) {
    return page.evaluate(() => w().figuran.core.inner.core.description());
}

async function type(page: Page, id: string, text: string) {
    await page.$eval(`#${id}`, (box, t) => {
        (box as HTMLInputElement).value = t as string;
        box.dispatchEvent(new Event("input", { bubbles: true }));
    }, text);
    await idle(page);
}

async function press(page: Page, id: string) {
    await page.click(`#${id}`);
    await idle(page);
}

async function choose(page: Page, id: string, index: number) {
    await page.$eval(`#${id}`, (select, i) => {
        (select as HTMLSelectElement).selectedIndex = i as number;
        select.dispatchEvent(new Event("change", { bubbles: true }));
    }, index);
    await idle(page);
}

// Opens a dialog through the drawing area's menu, as a teacher does.
async function fromMenu(page: Page, command: string, form: string) {
    await page.click("#frmMain-menu");
    await page.click(`#coodMenu [data-command="${command}"]`);
    await page.waitForSelector(`dialog#${form}[open]`);
    await idle(page);
}

// The drawing area's pixels of the geometry's own colour.
async function guidePixels(page: Page) {
    return page.$eval("#frmMain-pctCood", (canvas) => {
        const c = canvas as HTMLCanvasElement;
        const data = c.getContext("2d")!.getImageData(0, 0, c.width, c.height).data;
        let count = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] === 0x88 && data[i + 1] === 0x22 && data[i + 2] === 0x55) ++count;
        return count;
    });
}

const hidden = (page: Page, id: string) => page.$eval(`#${id}`, (e) => (e as HTMLElement).hidden);

describe("the lessons' own dialogs in the browser", () => {
    let session: Session;
    let page: Page;
    before(async () => {
        session = await openSession();
    });
    beforeEach(async () => {
        page = await openProgram(session);
    });
    after(async () => {
        await session.close();
    });

    test("中心・軸・面: a rotation about a point, its report line and its geometry while open", async () => {
        await fromMenu(page, "actKijun", "frmKijun");
        assert.ok((await guidePixels(page)) > 0, "shown as the dialog opens");
        assert.equal(await page.$eval("#frmKijun-txtAngle-box", (b) => (b as HTMLInputElement).value), " 90");
        assert.equal(await hidden(page, "frmKijun-cboWay"), true);
        assert.equal(await page.$eval("#frmKijun-lblLetter", (e) => e.textContent), "連続変形の文字：Ｃ");
        await type(page, "frmKijun-txtPx-box", "1");
        await type(page, "frmKijun-txtPy-box", "1");
        assert.ok((await guidePixels(page)) > 0, "the centre and the arc are drawn while the dialog is open");
        // Enter goes along the boxes that show: from y of the centre to the angle.
        await page.focus("#frmKijun-txtPy-box");
        await page.keyboard.press("Enter");
        assert.equal(await page.evaluate(() => document.activeElement?.id), "frmKijun-txtAngle-box");
        const before = await page.evaluate(() => w().figuran.core.inner.core.recordSize());
        // The cube's vertex B (4, 1, 0) as the centre, then back to (1, 1) by hand.
        await choose(page, "frmKijun-cboVertex-box", 2);
        assert.equal(await page.$eval("#frmKijun-txtPx-box", (b) => (b as HTMLInputElement).value), " 4");
        await type(page, "frmKijun-txtPx-box", "1");
        await press(page, "frmKijun-cmdOK");
        assert.deepEqual((await described(page)).report, ["回転移動 中心( 1, 1)  90°"]);
        assert.equal(await page.evaluate(() => w().figuran.core.inner.core.recordSize()), before + 1);
        await page.click("#frmKijun-btnClose");
        await idle(page);
        assert.equal(await guidePixels(page), 0, "gone with the dialog");
        await page.close();
    });

    test("中心・軸・面: a reflection in the yz plane and in a plane through a point", async () => {
        await fromMenu(page, "actKijun", "frmKijun");
        await choose(page, "frmKijun-cboKind-box", 3);
        assert.equal(await hidden(page, "frmKijun-cboWay"), false);
        assert.equal(await hidden(page, "frmKijun-txtPx"), true, "a coordinate plane needs no point");
        await choose(page, "frmKijun-cboWay-box", 1);
        await press(page, "frmKijun-cmdOK");
        assert.deepEqual((await described(page)).report, ["対称移動 ｙｚ平面"]);
        assert.equal((await described(page)).vertices[0], "A(-1, 1, 0)");
        await choose(page, "frmKijun-cboWay-box", 3);
        assert.equal(await hidden(page, "frmKijun-txtQz"), false);
        await type(page, "frmKijun-txtQx-box", "0");
        await type(page, "frmKijun-txtQy-box", "0");
        await type(page, "frmKijun-txtQz-box", "0");
        await press(page, "frmKijun-cmdOK");
        assert.deepEqual(await page.evaluate(() => w().boxes), ["法線ベクトルが不正です。"]);
        await page.close();
    });

    test("動き: each step of a count is seen moving, then drawn as without", async () => {
        await fromMenu(page, "actUgoki", "frmUgoki");
        assert.equal(await page.$eval(`#frmUgoki [data-c="optOff"]`, (b) => (b as HTMLInputElement).checked), true);
        await page.click("#frmUgoki-opt05");
        await idle(page);
        await page.click("#frmUgoki-btnClose");
        await page.evaluate(() => (globalThis as unknown as { figuran: { app: { dialogs: { open(f: string): void } } } }).figuran.app.dialogs.open("frmIdou"));
        await page.waitForSelector("dialog#frmIdou[open]");
        await page.click("#frmIdou-optYjiku");
        await page.$eval("#frmIdou-txtKyori-box", (b) => ((b as HTMLInputElement).value = "2"));
        await page.$eval("#frmIdou-txtICount-box", (b) => ((b as HTMLInputElement).value = "3"));
        await press(page, "frmIdou-cmdOK");
        const text = await described(page);
        assert.deepEqual(text.report, ["平行移動( 0, 2, 0)"]);
        assert.equal(text.vertices[0], "A( 1, 7, 0)");
        // Half a second at 30 frames a second: 15 frames, the last the step itself.
        const waits = await page.evaluate(() => w().waits);
        assert.deepEqual(waits, Array(3 * 14).fill(33));
        await page.close();
    });
});
