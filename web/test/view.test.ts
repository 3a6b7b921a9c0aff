// SPDX-License-Identifier: GPL-3.0-or-later
// The 見え方 panel and the drawing area's gestures on the view in the browser: the panel beside
// the main window, a direction and its undo, the mouse's drag and wheel, a finger's drag and a
// two-finger pinch, and a press in the classic view that stays the drawing area's own.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";

type InPage = {
    figuran: {
        app: { command(name: string): Promise<void>; dialogs: { topModal(): string | null } };
        core: {
            inner: {
                whenIdle(): Promise<void>;
                core: {
                    view(): { direction: string; scale: string; follows: boolean };
                    canUndo(): boolean;
                    switches(): { displayMode: number };
                    pixelsWithoutTexts(): { pixels: Uint8Array };
                };
            };
        };
    };
};
const w = () => globalThis as unknown as InPage;

const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

async function openProgram(session: Session, viewport?: Parameters<typeof openPage>[1]): Promise<Page> {
    const { page } = await openPage(session, viewport);
    await page.evaluate(() => {
        (globalThis as unknown as { w: () => unknown }).w = () => globalThis;
    });
    await page.evaluate(() => w().figuran.core.inner.whenIdle());
    return page;
}

const view = (page: Page) => page.evaluate(() => w().figuran.core.inner.core.view());
const text = (page: Page, id: string) => page.$eval(`#${id}`, (e) => e.textContent ?? "");
const checked = (page: Page, id: string) => page.$eval(`#${id}-box`, (e) => (e as HTMLInputElement).checked);
// A digest of the drawing area's pixels, to tell pictures apart.
const pixels = (page: Page) =>
    page.evaluate(() => {
        const p = w().figuran.core.inner.core.pixelsWithoutTexts().pixels;
        let h = 0;
        for (let i = 0; i < p.length; ++i) h = (h * 31 + p[i]) | 0;
        return h;
    });

async function openView(page: Page) {
    await page.evaluate(() => w().figuran.app.command("actView"));
    await page.waitForSelector("dialog#frmView[open]");
}

async function press(page: Page, id: string) {
    await page.click(`#${id}`);
    await page.evaluate(() => w().figuran.core.inner.whenIdle());
}

// The page point of a design pixel of the drawing area, and CSS pixels per design pixel.
async function area(page: Page) {
    return page.$eval("#frmMain-pctCood", (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, per: r.width / 323 };
    });
}

describe("the view in the browser", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    test("the menu opens the panel beside the main window; a direction draws anew and undo takes it back", async () => {
        const page = await openProgram(session);
        const entry = await page.$eval('#coodMenu [data-command="actView"]', (e) => e.textContent ?? "");
        assert.match(entry, /^見え方…/);
        const classic = await pixels(page);
        await openView(page);
        // Not modal: the main window stays the pupil's.
        assert.equal(await page.evaluate(() => w().figuran.app.dialogs.topModal()), null);
        assert.equal(await text(page, "frmView-lblDirection"), "見取図");
        assert.equal(await checked(page, "frmView-chkHidden"), false);
        await press(page, "frmView-cmdHeimen");
        assert.equal(await text(page, "frmView-lblDirection"), "平面図");
        assert.equal(await checked(page, "frmView-chkHidden"), true);
        assert.notEqual(await pixels(page), classic);
        await press(page, "frmView-chkGrid");
        assert.equal(await checked(page, "frmView-chkGrid"), true);
        await page.evaluate(() => w().figuran.app.command("actUndo"));
        await page.evaluate(() => w().figuran.app.command("actUndo"));
        assert.equal(await text(page, "frmView-lblDirection"), "見取図");
        assert.equal(await checked(page, "frmView-chkGrid"), false);
        assert.equal(await pixels(page), classic);
        await press(page, "frmView-cmdClose");
        await page.waitForSelector("dialog#frmView:not([open])");
        await page.close();
    });

    test("the mouse drags the view round and the wheel scales it; in the classic view a press does nothing", async () => {
        const page = await openProgram(session);
        const a = await area(page);
        const at = (x: number, y: number) => [a.left + x * a.per, a.top + y * a.per] as const;
        const classic = await pixels(page);
        await page.mouse.move(...at(100, 100));
        await page.mouse.down();
        await page.mouse.move(...at(160, 140), { steps: 4 });
        await page.mouse.up();
        await page.mouse.wheel({ deltaY: -100 });
        await page.evaluate(() => w().figuran.core.inner.whenIdle());
        assert.equal((await view(page)).direction, "見取図");
        assert.equal((await view(page)).scale, "縮尺 100%");
        assert.equal(await pixels(page), classic);

        await openView(page);
        await press(page, "frmView-cmdShoumen");
        await page.mouse.move(...at(100, 100));
        await page.mouse.down();
        await page.mouse.move(...at(160, 140), { steps: 4 });
        await page.mouse.up();
        await page.waitForFunction(() => w().figuran.core.inner.core.view().direction.startsWith("左右"));
        const turned = await view(page);
        // 60 by 40 design pixels at half a degree each (the page's fractional pixels may round).
        const [yaw, pitch] = (turned.direction.match(/-?\d+/g) ?? []).map(Number);
        assert.ok(Math.abs(yaw - 30) <= 1 && Math.abs(pitch - 20) <= 1, turned.direction);
        assert.equal(await text(page, "frmView-lblDirection"), turned.direction);
        await page.mouse.move(...at(160, 150));
        await page.mouse.wheel({ deltaY: -100 });
        await page.waitForFunction(() => w().figuran.core.inner.core.view().scale === "縮尺 125%");
        await page.close();
    });

    test("a finger turns the view once the panel is open, and two fingers pinch it", async () => {
        const page = await openProgram(session, tablet);
        const a = await area(page);
        const at = (x: number, y: number) => ({ x: a.left + x * a.per, y: a.top + y * a.per });
        const cdp = await page.createCDPSession();
        const touch = (type: "touchStart" | "touchMove" | "touchEnd", points: { x: number; y: number }[]) =>
            cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, id) => ({ ...p, id })) });
        // The classic view with the panel closed: a finger's drag leaves the view alone.
        await touch("touchStart", [at(100, 100)]);
        await touch("touchMove", [at(130, 120)]);
        await touch("touchMove", [at(160, 140)]);
        await touch("touchEnd", []);
        await page.evaluate(() => w().figuran.core.inner.whenIdle());
        assert.equal((await view(page)).direction, "見取図");

        await openView(page);
        await touch("touchStart", [at(100, 100)]);
        await touch("touchMove", [at(130, 120)]);
        await touch("touchMove", [at(160, 140)]);
        await touch("touchEnd", []);
        await page.waitForFunction(() => w().figuran.core.inner.core.view().direction !== "見取図");
        assert.equal((await view(page)).follows, true);
        // Two fingers spread to twice their distance.
        await touch("touchStart", [at(120, 150), at(180, 150)]);
        await touch("touchMove", [at(105, 150), at(195, 150)]);
        await touch("touchMove", [at(90, 150), at(210, 150)]);
        await touch("touchEnd", []);
        await page.waitForFunction(() => w().figuran.core.inner.core.view().scale === "縮尺 200%");
        await page.close();
    });
});
