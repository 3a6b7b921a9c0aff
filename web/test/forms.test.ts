// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' keyboard and boxes, and the message box: Enter along the chains, the whole text
// selected on focus, the IME's Enter left alone, number keyboards that take any text, the
// commands' keys, and boxes answered by a person or by a script.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { KeyInput, Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { coreCalls, focusedId, openDialog } from "./helpers.ts";

async function selection(page: Page) {
    return page.evaluate(() => {
        const box = document.activeElement as HTMLInputElement;
        return { start: box.selectionStart, end: box.selectionEnd, length: box.value.length };
    });
}

describe("forms", () => {
    let session: Session;
    let page: Page;
    before(async () => {
        session = await openSession();
        page = (await openPage(session)).page;
    });
    after(async () => {
        await session.close();
    });

    test("Enter moves the focus along the translation dialog's chain, each box all selected", async () => {
        await openDialog(page, "frmIdou");
        await page.focus("#frmIdou-txtKyori-box");
        await page.keyboard.type("25");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmIdou-txtICount-box");
        assert.deepEqual(await selection(page), { start: 0, end: 1, length: 1 });
        assert.equal(await page.$eval("#frmIdou-txtKyori-box", (b) => (b as HTMLInputElement).value), "25", "Enter types nothing");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmIdou-cmdOK");
        // Enter on 実行 presses it: the core gets the typed texts.
        await page.keyboard.press("Enter");
        const events = (await coreCalls(page, "event")) as { form: string; control: string; fields: { texts: Record<string, string> } }[];
        const run = events.find((e) => e.form === "frmIdou" && e.control === "cmdOK");
        assert.equal(run?.fields.texts.txtKyori, "25");
        assert.equal(run?.fields.texts.txtICount, "1");
        // A tap into a box selects its whole text too.
        await page.click("#frmIdou-txtKyori-box");
        assert.deepEqual(await selection(page), { start: 0, end: 2, length: 2 });
        await page.click("#frmIdou-btnClose");
        await page.waitForSelector("dialog#frmIdou:not([open])");
    });

    test("the continuous transformation's parameter boxes form a closed loop; passes and command lead to 実行", async () => {
        await openDialog(page, "frmSettei");
        const order = ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "txtRAngle", "Text7", "Text8", "Text9", "TextA", "TextB", "TextC", "Text1"];
        await page.focus("#frmSettei-Text1-box");
        for (const next of order.slice(1)) {
            await page.keyboard.press("Enter");
            assert.equal(await focusedId(page), `frmSettei-${next}-box`);
        }
        await page.focus("#frmSettei-txtNrepeat-box");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmSettei-cmdOK");
        await page.focus("#frmSettei-txtCMD-box");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmSettei-cmdOK");
        await page.click("#frmSettei-Command1");
    });

    test("Enter while the IME composes stays with the IME", async () => {
        await openDialog(page, "frmSave");
        await page.focus("#frmSave-txtFileName-box");
        const moved = await page.evaluate(() => {
            const box = document.activeElement as HTMLInputElement;
            box.value = "さんかく";
            const composing = new KeyboardEvent("keydown", { key: "Enter", isComposing: true, bubbles: true, cancelable: true });
            box.dispatchEvent(composing);
            return { prevented: composing.defaultPrevented, focus: document.activeElement?.id };
        });
        assert.deepEqual(moved, { prevented: false, focus: "frmSave-txtFileName-box" });
        // Japanese goes in as it is; Enter after the composition moves on to OK.
        await page.evaluate(() => ((document.activeElement as HTMLInputElement).value = ""));
        await page.keyboard.sendCharacter("三角形");
        assert.equal(await page.$eval("#frmSave-txtFileName-box", (b) => (b as HTMLInputElement).value), "三角形");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmSave-cmdOK");
        // An empty name keeps the focus in the box.
        await page.evaluate(() => ((document.getElementById("frmSave-txtFileName-box") as HTMLInputElement).value = ""));
        await page.focus("#frmSave-txtFileName-box");
        await page.keyboard.press("Enter");
        assert.equal(await focusedId(page), "frmSave-txtFileName-box");
        await page.click("#frmSave-cmdCancel");
        await page.waitForSelector("dialog#frmSave:not([open])");
    });

    test("number boxes show the numeric keyboard and still take full-width digits and any text", async () => {
        const modes = await page.evaluate(() =>
            Object.fromEntries([...document.querySelectorAll<HTMLInputElement>("input[type=text]")].map((b) => [b.id, b.inputMode])),
        );
        for (const id of ["frmIdou-txtKyori-box", "frmRotate-txtAngle-box", "frmSettei-Text1-box", "frmEdit-TextX-box", "frmScale-txtBairitsu-box"]) assert.equal(modes[id], "decimal", id);
        for (const id of ["frmEdit-txtWire-box", "frmSettei-txtCMD-box", "frmLoad-txtFileName-box"]) assert.equal(modes[id], "text", id);
        await openDialog(page, "frmScale");
        // Its first opening puts the classic factor in the box.
        await page.waitForFunction(() => (document.getElementById("frmScale-txtBairitsu-box") as HTMLInputElement).value === "0.8");
        await page.$eval("#frmScale-txtBairitsu-box", (b) => ((b as HTMLInputElement).value = ""));
        await page.focus("#frmScale-txtBairitsu-box");
        await page.keyboard.sendCharacter("１．５倍");
        assert.equal(await page.$eval("#frmScale-txtBairitsu-box", (b) => (b as HTMLInputElement).value), "１．５倍");
        await page.click("#frmScale-btnClose");
    });

    test("kept dialogs keep their texts; the others start again from the design", async () => {
        await openDialog(page, "frmIdou");
        await page.$eval("#frmIdou-txtICount-box", (b) => ((b as HTMLInputElement).value = "7"));
        await page.click("#frmIdou-btnClose");
        await openDialog(page, "frmIdou");
        assert.equal(await page.$eval("#frmIdou-txtICount-box", (b) => (b as HTMLInputElement).value), "7");
        await page.click("#frmIdou-btnClose");
        await openDialog(page, "frmSettei");
        await page.$eval("#frmSettei-txtCMD-box", (b) => ((b as HTMLInputElement).value = "TTT"));
        await page.click("#frmSettei-Command1");
        await openDialog(page, "frmSettei");
        assert.equal(await page.$eval("#frmSettei-txtCMD-box", (b) => (b as HTMLInputElement).value), "RS");
        await page.click("#frmSettei-Command1");
    });

    test("Esc closes each dialog as its 閉じる or キャンセル does, in the help text too", async () => {
        const closers: [string, string][] = [
            ["frmIdou", "btnClose"], ["frmRotate", "btnClose"], ["frmScale", "btnClose"], ["frmTaisho", "btnClose"],
            ["frmSettei", "Command1"], ["frmEdit", "cmdCancel"], ["frmHelp", "cmdReturn"], ["frmKiroku", "cmdClose"],
            ["frmLoad", "cmdCancel"], ["frmSave", "cmdCancel"], ["frmView", "cmdClose"],
        ];
        for (const [form, closer] of closers) {
            await openDialog(page, form);
            if (form === "frmHelp") await page.focus("#frmHelp-txtHelp");
            const before = (await coreCalls(page, "event")).length;
            await page.keyboard.press("Escape");
            await page.waitForSelector(`dialog#${form}:not([open])`);
            const events = ((await coreCalls(page, "event")) as { form: string; control: string }[]).slice(before);
            assert.ok(events.some((e) => e.form === form && e.control === closer), `${form}: ${JSON.stringify(events)}`);
        }
    });

    test("the main window's buttons have access keys (Alt and the letter), and the controls descriptions", async () => {
        const keys = await page.$$eval("#frmMain button[accesskey]", (buttons) => buttons.map((b) => `${b.id}:${b.getAttribute("accesskey")}:${b.getAttribute("aria-keyshortcuts")}`));
        assert.ok(keys.includes("frmMain-cmdIdou:t:Alt+T"), JSON.stringify(keys));
        assert.equal(keys.length, 13);
        assert.equal(new Set(keys.map((k) => k.split(":")[1])).size, 13, "each letter once");
        assert.equal(await page.$eval("#frmMain-cmdIdou", (b) => b.getAttribute("aria-description")), "図形を平行移動します");
        await openDialog(page, "frmIdou");
        assert.equal(await page.$eval("#frmIdou-btnClose", (b) => b.getAttribute("aria-description")), "この画面を閉じます（Esc）");
        await page.click("#frmIdou-btnClose");
        await page.waitForSelector("dialog#frmIdou:not([open])");
        await openDialog(page, "frmView");
        assert.equal(await page.$eval("#frmView-chkHidden-box", (b) => b.getAttribute("aria-description")), "立体の隠れた辺を破線でかきます");
        await page.click("#frmView-cmdClose");
        await page.waitForSelector("dialog#frmView:not([open])");
        await openDialog(page, "frmKiroku");
        assert.equal(await page.$eval("#frmKiroku-chkSeikaku-box", (b) => b.getAttribute("aria-description")), "コピーと保存の座標を、表の桁数に丸めずに正確な値で書きます");
        await page.click("#frmKiroku-cmdClose");
        await page.waitForSelector("dialog#frmKiroku:not([open])");
    });

    test("the commands' keys reach their commands; the drawing area's menu lists them", async () => {
        await page.focus("#frmMain-cmdDispAll");
        for (const key of ["Z", "Y", "E", "P"] as KeyInput[]) {
            await page.keyboard.down("Control");
            await page.keyboard.press(key);
            await page.keyboard.up("Control");
        }
        await page.keyboard.down("Control");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Z");
        await page.keyboard.up("Shift");
        await page.keyboard.up("Control");
        const names = ((await coreCalls(page, "command")) as { name: string }[]).map((c) => c.name);
        assert.deepEqual(names, ["actUndo", "actRedo", "actExportPicture", "actPrintPicture", "actRedo"]);
        await page.keyboard.down("Control");
        await page.keyboard.press("L");
        await page.keyboard.up("Control");
        await page.waitForSelector("dialog#frmKiroku[open]");
        await page.click("#frmKiroku-cmdClose");
        await page.keyboard.down("Control");
        await page.keyboard.press("M");
        await page.keyboard.up("Control");
        await page.waitForSelector("dialog#frmView[open]");
        await page.click("#frmView-cmdClose");
        const items = await page.$$eval("#coodMenu [role=menuitem] span:first-child", (s) => s.map((e) => e.textContent));
        assert.deepEqual(items, ["元に戻す", "やり直し", "記録…", "軌跡を再描画", "見え方…", "中心・軸・面を決めて移動…", "動き…", "画像として保存…", "印刷…", "図をコピー"]);
    });

    test("a message box shows the classic buttons of its style, and a script can answer it", async () => {
        const shown = page.evaluate(() => (globalThis as unknown as { figuran: { messageBox(r: unknown): Promise<number> } }).figuran.messageBox({ text: "tri.usd\r\n同名のファイルがあります。\r\n上書きしてもいいですか", style: 3, title: "確認" }));
        await page.waitForSelector("#msgBox[open]");
        const box = await page.$eval("#msgBox", (d) => ({
            title: d.querySelector(".title")!.textContent,
            text: d.querySelector(".text")!.textContent,
            buttons: [...d.querySelectorAll("button")].map((b) => b.textContent),
            focus: document.activeElement?.textContent,
        }));
        assert.deepEqual(box, { title: "確認", text: "tri.usd\n同名のファイルがあります。\n上書きしてもいいですか", buttons: ["はい(Y)", "いいえ(N)", "キャンセル"], focus: "はい(Y)" });
        await page.keyboard.press("Escape");
        assert.equal(await shown, 2, "Esc answers Cancel");
        const no = page.evaluate(() => (globalThis as unknown as { figuran: { messageBox(r: unknown): Promise<number> } }).figuran.messageBox({ text: "クリアしてもいいですか。", style: 36, title: "確認" }));
        await page.waitForSelector("#msgBox[open]");
        await page.keyboard.press("n");
        assert.equal(await no, 7);
        const ok = page.evaluate(() => (globalThis as unknown as { figuran: { messageBox(r: unknown): Promise<number> } }).figuran.messageBox({ text: "回転角が０です。", style: 0, title: "" }));
        await page.waitForSelector("#msgBox[open]");
        assert.equal(await page.$eval("#msgBox .title", (t) => t.textContent), "フィグラン", "no title: the program's");
        await page.click("#msgBox button");
        assert.equal(await ok, 1);
        const scripted = await page.evaluate(async () => {
            const f = (globalThis as unknown as { figuran: { messageBox(r: unknown): Promise<number>; setMessageBoxResponder(a: ((r: { style: number; title: string }) => number) | null): void } }).figuran;
            const seen: unknown[] = [];
            f.setMessageBoxResponder((r) => (seen.push(r), 6));
            const answer = await f.messageBox({ text: "x", style: 4, title: "" });
            f.setMessageBoxResponder(null);
            return { answer, seen, open: (document.getElementById("msgBox") as HTMLDialogElement).open };
        });
        assert.deepEqual(scripted, { answer: 6, seen: [{ text: "x", style: 4, title: "フィグラン" }], open: false });
    });

    test("the catalogue keeps its selected row in view as the keys move it", async () => {
        // A page of its own: the tests before leave windows open.
        const { page: fresh, errors } = await openPage(session);
        const inView = () =>
            fresh.evaluate(() => {
                const list = document.getElementById("frmMain-lstZukei")!;
                const row = list.querySelector<HTMLElement>("[aria-selected=true]")!;
                const box = list.getBoundingClientRect();
                const at = row.getBoundingClientRect();
                return { index: Number(row.dataset.index), count: list.children.length, inView: at.top >= box.top - 0.5 && at.bottom <= box.bottom + 0.5 };
            });
        const nextFrame = () => fresh.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await fresh.focus("#frmMain-lstZukei");
        await fresh.keyboard.press("End");
        await nextFrame();
        const last = await inView();
        assert.ok(last.count > 10, "more rows than the list shows");
        assert.deepEqual(last, { index: last.count - 1, count: last.count, inView: true });
        for (const key of ["PageUp", "Home"] as KeyInput[]) {
            await fresh.keyboard.press(key);
            await nextFrame();
            assert.equal((await inView()).inView, true, key);
        }
        assert.equal((await inView()).index, 0);
        assert.deepEqual(errors, []);
        await fresh.close();
    });
});
