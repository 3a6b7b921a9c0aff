// SPDX-License-Identifier: GPL-3.0-or-later
// The classic design fitted to the screens of a class: an iPad held either way, a laptop and a
// projector, at device pixel ratios 1 and 2: everything inside the window, the surfaces at
// device resolution and in their colours, and touch targets of at least 44 CSS pixels.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { deviceExtent } from "../src/ui/Fit.ts";
import { closeDialog, dialogNames, openDialog } from "./helpers.ts";
import { hitAreas, type Box } from "./hitAreas.ts";

const screens = [
    { name: "iPad landscape", width: 1024, height: 768, arrangement: "side" },
    { name: "iPad portrait", width: 768, height: 1024, arrangement: "stacked" },
    { name: "laptop", width: 1366, height: 768, arrangement: "side" },
    { name: "projector", width: 1920, height: 1080, arrangement: "side" },
];

// The visible placed controls inside a root, as CSS pixel boxes.
function boxes(page: Page, root: string): Promise<Box[]> {
    return page.evaluate((r) => {
        return [...document.querySelectorAll<HTMLElement>(`${r} .c`)]
            .filter((e) => e.offsetParent !== null || getComputedStyle(e).position === "fixed")
            .map((e) => {
                const b = e.getBoundingClientRect();
                return { id: e.id, left: b.left, top: b.top, right: b.right, bottom: b.bottom };
            });
    }, root);
}

function inside(list: Box[], width: number, height: number, where: string) {
    const out = list.filter((b) => b.left < -0.5 || b.top < -0.5 || b.right > width + 0.5 || b.bottom > height + 0.5);
    assert.deepEqual(out, [], `${where}: controls outside the window`);
}

describe("fitting the window", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    for (const screen of screens) {
        for (const dpr of [1, 2]) {
            test(`${screen.name} ${screen.width}×${screen.height} at ratio ${dpr}: inside the window, surfaces sharp`, async () => {
                const { page, errors } = await openPage(session, { width: screen.width, height: screen.height, deviceScaleFactor: dpr });
                assert.equal(await page.evaluate(() => document.documentElement.dataset.arrangement), screen.arrangement);
                inside(await boxes(page, "#frmMain"), screen.width, screen.height, "main window");
                const surfaces = await page.evaluate(() =>
                    ["pctCood", "pctShiki"].map((name) => {
                        const c = document.getElementById(`frmMain-${name}`) as HTMLCanvasElement;
                        const b = c.getBoundingClientRect();
                        const pixel = c.getContext("2d")!.getImageData(c.width - 2, c.height - 2, 1, 1).data; // a corner no figure reaches
                        return { name, w: c.width, h: c.height, designW: Number(c.dataset.w), designH: Number(c.dataset.h), left: b.left, top: b.top, cssW: b.width, cssH: b.height, pixel: [...pixel], scale: parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--u")) };
                    }),
                );
                for (const s of surfaces) {
                    const whole = (v: number) => Math.abs(v - Math.round(v)) < 0.02;
                    assert.equal(s.w, deviceExtent(s.designW, s.scale * dpr), `${s.name} backing width`);
                    assert.equal(s.h, deviceExtent(s.designH, s.scale * dpr), `${s.name} backing height`);
                    assert.ok(whole(s.cssW * dpr) && Math.abs(s.cssW * dpr - s.w) < 0.02, `${s.name}: ${s.cssW} CSS px for ${s.w} device px`);
                    assert.ok(whole(s.cssH * dpr) && Math.abs(s.cssH * dpr - s.h) < 0.02, `${s.name} height`);
                    assert.ok(whole(s.left * dpr) && whole(s.top * dpr), `${s.name} on whole device pixels: ${s.left}, ${s.top}`);
                    assert.deepEqual(s.pixel, s.name === "pctCood" ? [255, 255, 255, 255] : [0, 0, 255, 255]);
                }
                for (const form of dialogNames) {
                    await openDialog(page, form);
                    const dialog = await page.$eval(`#${form}`, (d) => {
                        const b = d.getBoundingClientRect();
                        return { id: d.id, left: b.left, top: b.top, right: b.right, bottom: b.bottom };
                    });
                    inside([dialog, ...(await boxes(page, `#${form}`))], screen.width, screen.height, form);
                    await closeDialog(page, form);
                }
                assert.deepEqual(errors, []);
                await page.close();
            });
        }

        test(`${screen.name}: touch targets of at least 44 CSS pixels`, async () => {
            const { page } = await openPage(session, { width: screen.width, height: screen.height, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
            const small = (await hitAreas(page, "#frmMain")).filter((h) => h.w < 43.9 || h.h < 43.9);
            assert.deepEqual(small, [], "main window");
            const menuButton = (await hitAreas(page, "#frmMain-view")).find((h) => h.id === "frmMain-menu");
            assert.ok(menuButton && menuButton.w >= 43.9 && menuButton.h >= 43.9, "the menu button");
            // List rows: a finger's height on a touch screen.
            await page.evaluate(() => {
                const f = (globalThis as unknown as { figuran: { app: { views: Map<string, { update(c: string, u: unknown): void }> } } }).figuran;
                f.app.views.get("frmMain")!.update("lstZukei", { items: ["三角形", "正方形", "立方体"] });
            });
            const row = await page.$eval("#frmMain-lstZukei [role=option]", (o) => o.getBoundingClientRect().height);
            assert.ok(row >= 43.9, `a list row is ${row} px high`);
            for (const form of dialogNames) {
                await openDialog(page, form);
                const areas = await hitAreas(page, `#${form}`);
                // Where the classic controls stand closer than 44 pixels at the main window's
                // scale, the dialog opens larger on a touch screen: none is left smaller.
                const tooSmall = areas.filter((h) => h.w < 43.9 || h.h < 43.9).map((h) => `${h.id} ${h.w.toFixed(1)}×${h.h.toFixed(1)}${h.crowded ? " (crowded)" : ""}`);
                assert.deepEqual(tooSmall, [], form);
                for (const a of areas)
                    for (const b of areas)
                        if (a !== b) {
                            const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
                            assert.ok(!overlap || a.id.endsWith("-Image2") || a.id.endsWith("-Image1") || b.id.endsWith("-Image2") || b.id.endsWith("-Image1"), `${form}: ${a.id} and ${b.id} overlap`);
                        }
                await closeDialog(page, form);
            }
            await page.close();
        });
    }
});
