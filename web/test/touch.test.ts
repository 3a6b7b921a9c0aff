// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a tablet: a tap on a button opens its dialog, a long press on the drawing area and
// a tap on its menu button open the drawing area's menu.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { coreCalls } from "./helpers.ts";

const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

async function centre(page: Page, selector: string) {
    const box = await page.$eval(selector, (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    return box;
}

describe("touch", () => {
    let session: Session;
    let page: Page;
    before(async () => {
        session = await openSession();
        page = (await openPage(session, tablet)).page;
    });
    after(async () => {
        await session.close();
    });

    test("tapping a button opens its dialog, and 閉じる closes it", async () => {
        const opening = [
            ["cmdIdou", "frmIdou", "btnClose"],
            ["cmdRotate", "frmRotate", "btnClose"],
            ["cmdFukugou", "frmSettei", "Command1"],
            ["cmdHelp", "frmHelp", "cmdReturn"],
            ["cmdLoad", "frmLoad", "cmdCancel"],
        ];
        for (const [button, form, close] of opening) {
            await page.tap(`#frmMain-${button}`);
            await page.waitForSelector(`dialog#${form}[open]`);
            await page.tap(`#${form}-${close}`);
            await page.waitForSelector(`dialog#${form}:not([open])`);
        }
        // The picture beside 使い方 does what the button does.
        await page.tap("#frmMain-imgHelp");
        await page.waitForSelector("dialog#frmHelp[open]");
        await page.tap("#frmHelp-cmdReturn");
        await page.waitForSelector("dialog#frmHelp:not([open])");
        // The translation picture repeats the translation: the core is told, no dialog opens.
        await page.tap("#frmMain-imgIdou");
        const events = (await coreCalls(page, "event")) as { control: string }[];
        assert.ok(events.some((e) => e.control === "imgIdou"));
        assert.equal(await page.$("dialog[open]"), null);
    });

    test("a tap just outside a small button, inside its hit area, presses it", async () => {
        const box = await page.$eval("#frmMain-cmdSenClear", (e) => e.getBoundingClientRect().toJSON() as DOMRect);
        const before = ((await coreCalls(page, "event")) as { control: string }[]).filter((e) => e.control === "cmdSenClear").length;
        await page.touchscreen.tap(box.left + box.width / 2, box.top - 1.5);
        await page.waitForFunction(
            (n) => (globalThis as unknown as { figuran: { core: { calls: { detail: { control?: string } }[] } } }).figuran.core.calls.filter((c) => c.detail?.control === "cmdSenClear").length > n,
            {},
            before,
        );
    });

    test("a long press on the drawing area opens its menu; a tap on an entry runs it", async () => {
        const { x, y } = await centre(page, "#frmMain-pctCood");
        await page.touchscreen.touchStart(x, y);
        await page.waitForSelector("#coodMenu:not([hidden])");
        await page.touchscreen.touchEnd();
        const focused = await page.evaluate(() => document.activeElement?.textContent);
        assert.match(focused ?? "", /^元に戻す/);
        await page.tap('#coodMenu [data-command="actRedraw"]');
        await page.waitForSelector("#coodMenu[hidden]", { hidden: true });
        const commands = ((await coreCalls(page, "command")) as { name: string }[]).map((c) => c.name);
        assert.deepEqual(commands, ["actRedraw"]);
    });

    test("a short tap on the drawing area opens nothing; the menu button does", async () => {
        const { x, y } = await centre(page, "#frmMain-pctCood");
        await page.touchscreen.tap(x, y);
        assert.equal(await page.$eval("#coodMenu", (m) => (m as HTMLElement).hidden), true);
        await page.tap("#frmMain-menu");
        await page.waitForSelector("#coodMenu:not([hidden])");
        assert.equal(await page.$eval("#frmMain-menu", (b) => b.getAttribute("aria-expanded")), "true");
        // A tap elsewhere closes it.
        await page.touchscreen.tap(5, 5);
        await page.waitForSelector("#coodMenu[hidden]", { hidden: true });
    });
});
