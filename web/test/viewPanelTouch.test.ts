// SPDX-License-Identifier: GPL-3.0-or-later
// The 見え方 panel on touch screens: it opens larger (its controls stand too close for a finger at
// the main window's scale) and clear of the drawing area, where the pupil drags while it is open:
// at the touch scale where that fits, else at the largest scale that fits, never below the main
// window's; without a touch screen, and for the modal dialogs, at the classic place as before.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { closeDialog, openDialog } from "./helpers.ts";
import { hitAreas } from "./hitAreas.ts";
import { clearPlace, panelSize, type ClearRequest } from "../src/ui/PanelPlace.ts";

interface Rect {
    left: number;
    top: number;
    right: number;
    bottom: number;
}

interface Layout {
    area: Rect;
    panel: Rect;
    controls: Rect;
    panelScale: number;
    mainScale: number;
    touchScale: number;
    viewport: { width: number; height: number };
    // What a finger finds at points spread over the drawing area.
    under: string[];
}

function layout(page: Page, form = "frmView"): Promise<Layout> {
    return page.evaluate((f) => {
        const rect = (id: string) => {
            const b = document.getElementById(id)!.getBoundingClientRect();
            return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
        };
        const scale = (e: Element) => parseFloat(getComputedStyle(e).getPropertyValue("--u"));
        const panel = document.getElementById(f)!;
        const area = rect("frmMain-pctCood");
        const under: string[] = [];
        for (let i = 0; i <= 4; ++i)
            for (let j = 0; j <= 4; ++j) {
                const x = area.left + 1 + ((area.right - area.left - 2) * i) / 4;
                const y = area.top + 1 + ((area.bottom - area.top - 2) * j) / 4;
                under.push(document.elementFromPoint(x, y)?.closest("[id]")?.id ?? "");
            }
        return {
            area,
            panel: rect(f),
            controls: rect("frmMain-controls"),
            panelScale: scale(panel),
            mainScale: scale(document.documentElement),
            touchScale: Number(panel.dataset.touchU),
            viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
            under,
        };
    }, form);
}

const overlaps = (a: Rect, b: Rect) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.01 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.01;

// The window's free strips beside, above and below the drawing area.
function strips(l: Layout): { w: number; h: number }[] {
    const { area, viewport } = l;
    return [
        { w: area.left, h: viewport.height },
        { w: viewport.width - area.right, h: viewport.height },
        { w: viewport.width, h: area.top },
        { w: viewport.width, h: viewport.height - area.bottom },
    ];
}

// touch: the panel at its touch scale; main: at the main window's, which is larger already;
// largest: the touch scale does not fit beside or below the drawing area, a smaller one does.
const touchScreens = [
    { name: "iPad portrait", width: 768, height: 1024, dpr: 1, scale: "touch" },
    { name: "iPad portrait", width: 768, height: 1024, dpr: 2, scale: "touch" },
    { name: "iPad landscape", width: 1024, height: 768, dpr: 2, scale: "main" },
    { name: "phone", width: 390, height: 844, dpr: 3, scale: "largest" },
    { name: "touch laptop", width: 1366, height: 768, dpr: 1, scale: "main" },
] as const;

const desktopScreens = [
    { name: "iPad-sized window", width: 1024, height: 768 },
    { name: "upright window", width: 768, height: 1024 },
    { name: "phone-sized window", width: 390, height: 844 },
];

function assertClear(l: Layout, where: string) {
    assert.ok(!overlaps(l.panel, l.area), `${where}: the panel ${JSON.stringify(l.panel)} covers the drawing area ${JSON.stringify(l.area)}`);
    const { panel, viewport } = l;
    assert.ok(panel.left >= -0.01 && panel.top >= -0.01 && panel.right <= viewport.width + 0.01 && panel.bottom <= viewport.height + 0.01, `${where}: the panel leaves the window`);
    assert.deepEqual(l.under.filter((id) => id !== "frmMain-pctCood" && id !== "frmMain-menu"), [], `${where}: a finger on the drawing area finds something else`);
}

describe("the 見え方 panel on touch screens", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    for (const screen of touchScreens) {
        test(`${screen.name} ${screen.width}×${screen.height} at ratio ${screen.dpr}: the drawing area stays clear, the panel at the ${screen.scale} scale`, async () => {
            const { page, errors } = await openPage(session, { width: screen.width, height: screen.height, deviceScaleFactor: screen.dpr, hasTouch: true, isMobile: true });
            await openDialog(page, "frmView");
            const l = await layout(page);
            assertClear(l, screen.name);
            const near = (a: number, b: number) => Math.abs(a - b) < 1e-6;
            if (screen.scale === "touch") assert.ok(near(l.panelScale, l.touchScale) && l.touchScale > l.mainScale, `panel at ${l.panelScale}`);
            if (screen.scale === "main") assert.ok(near(l.panelScale, l.mainScale) && l.mainScale >= l.touchScale, `panel at ${l.panelScale}`);
            if (screen.scale === "largest") {
                assert.ok(l.panelScale >= l.mainScale && l.panelScale < l.touchScale, `panel at ${l.panelScale}`);
                // One per cent larger, it would fit in no free strip.
                const w = (l.panel.right - l.panel.left - 2) * 1.01 + 2;
                const h = (l.panel.bottom - l.panel.top - 2) * 1.01 + 2;
                assert.deepEqual(strips(l).filter((s) => s.w >= w && s.h >= h), [], "a larger panel would fit");
            }
            if (l.panelScale >= l.touchScale - 1e-6) {
                const small = (await hitAreas(page, "#frmView")).filter((a) => a.w < 43.9 || a.h < 43.9).map((a) => `${a.id} ${a.w.toFixed(1)}×${a.h.toFixed(1)}`);
                assert.deepEqual(small, [], "hit areas under 44 pixels");
            }
            // A second opening finds the same place.
            await closeDialog(page, "frmView");
            await openDialog(page, "frmView");
            assert.deepEqual((await layout(page)).panel, l.panel);
            assert.deepEqual(errors, []);
            await page.close();
        });
    }

    test("turning the tablet with the panel open keeps the drawing area clear", async () => {
        const { page } = await openPage(session, { width: 1024, height: 768, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
        await openDialog(page, "frmView");
        assertClear(await layout(page), "landscape");
        await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
        await page.waitForFunction(() => document.documentElement.dataset.arrangement === "stacked");
        const upright = await layout(page);
        assertClear(upright, "upright");
        assert.equal(upright.panelScale, upright.touchScale);
        await page.close();
    });

    for (const screen of desktopScreens) {
        test(`without a touch screen (${screen.name} ${screen.width}×${screen.height}) the panel opens at the classic place`, async () => {
            const { page } = await openPage(session, { width: screen.width, height: screen.height, deviceScaleFactor: 1 });
            await openDialog(page, "frmView");
            const l = await layout(page);
            assert.equal(l.panel.left, l.controls.left);
            assert.equal(l.panel.top, l.controls.top);
            assert.equal(l.panelScale, l.mainScale);
            await page.close();
        });
    }

    test("a modal dialog on a touch screen keeps the classic place", async () => {
        const { page } = await openPage(session, { width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
        await openDialog(page, "frmUgoki");
        const l = await layout(page, "frmUgoki");
        assert.equal(l.panel.left, l.controls.left);
        assert.equal(l.panel.top, l.controls.top);
        assert.equal(l.panelScale, l.mainScale); // larger than its touch scale already
        await page.close();
    });
});

describe("the panel's place clear of an area", () => {
    // A panel of 100 × 80 design pixels: 100 s + 2 CSS pixels square at scale s, with its title
    // strip and border; a window of 1000 × 800.
    const request = (over: Partial<ClearRequest>): ClearRequest => ({
        area: { left: 500, top: 0, right: 1000, bottom: 800 },
        viewport: { width: 1000, height: 800 },
        design: { w: 100, h: 80 },
        wanted: 2,
        least: 1,
        classic: { left: 0, top: 300, scale: 2 },
        dpr: 1,
        ...over,
    });
    const cases: { name: string; over: Partial<ClearRequest>; place: { left: number; top: number; scale: number } | null }[] = [
        { name: "beside the area at the wanted scale, at the classic place", over: {}, place: { left: 0, top: 300, scale: 2 } },
        { name: "not even the least scale fits: none", over: { area: { left: 150, top: 0, right: 1000, bottom: 800 }, least: 1.5 }, place: null },
        { name: "the area fills the window: none", over: { area: { left: 0, top: 0, right: 1000, bottom: 800 } }, place: null },
        {
            name: "room on both sides: the side nearer the classic place",
            over: { area: { left: 300, top: 0, right: 700, bottom: 800 }, classic: { left: 750, top: 100, scale: 2 } },
            place: { left: 750, top: 100, scale: 2 },
        },
        {
            name: "below the area, from the first whole pixel under it",
            over: { area: { left: 0, top: 100, right: 1000, bottom: 333.3 }, classic: { left: 40, top: 200, scale: 2 } },
            place: { left: 40, top: 334, scale: 2 },
        },
        {
            name: "left of an area on a half device pixel: its right edge stays outside",
            over: { area: { left: 100.3, top: 0, right: 1000, bottom: 800 }, wanted: 0.5, least: 0.5, classic: { left: 90, top: 0, scale: 0.5 }, dpr: 2 },
            place: { left: 47.5, top: 0, scale: 0.5 },
        },
    ];
    for (const c of cases) test(c.name, () => assert.deepEqual(clearPlace(request(c.over)), c.place));

    test("the strip too narrow for the wanted scale: the largest scale that fits it", () => {
        const place = clearPlace(request({ area: { left: 150, top: 0, right: 1000, bottom: 800 } }));
        assert.ok(place && place.scale > 1 && place.scale < 2, JSON.stringify(place));
        const size = panelSize({ w: 100, h: 80 }, place.scale);
        assert.ok(place.left === 0 && size.width <= 150 && size.width > 149.9, `${size.width} CSS pixels wide`);
    });
});
