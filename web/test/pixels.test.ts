// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons (tests/pixels/script.json, view-script.json) played through the browser's windows and
// through the desktop's (by the desktop tool figure_pixels, built with the desktop program): the
// drawing area's pixels without texts must be the same, bit for bit, since both draw with the one
// core.
// The tool is build/bin/figure_pixels, or the one named by FIGURAN_PIXELS_TOOL.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, type Session } from "./browser.ts";
import { webFolder } from "../tools/paths.ts";

type Step =
    | { click: string }
    | { list: string; index: number }
    | { set: string; text: string }
    | { dialog: string; opener: string; close: string; do: Step[] }
    | { panel: string; command: string; close: string; do: Step[] };

const repository = path.resolve(webFolder(), "..");
const scriptFolder = path.join(repository, "tests", "pixels");
const tool = process.env.FIGURAN_PIXELS_TOOL ?? path.join(repository, "build", "bin", "figure_pixels");

type InPage = {
    figuran: {
        core: { inner: { whenIdle(): Promise<void>; core: { pixelsWithoutTexts(): { width: number; height: number; pixels: Uint8Array } } } };
        setMessageBoxResponder(answer: ((request: { style: number }) => number) | null): void;
    };
};
// The page's globals, as seen in the page: functions handed to page.evaluate call g() there, and
// the test defines it in its page.
const g = () => globalThis as unknown as InPage;

async function idle(page: Page) {
    await page.evaluate(() => g().figuran.core.inner.whenIdle());
}

// The same steps as the desktop tool plays: controls are `form-control`, text boxes their `-box`.
async function play(page: Page, form: string, steps: Step[]) {
    for (const step of steps) {
        if ("panel" in step) {
            await page.evaluate((name) => (globalThis as unknown as { figuran: { app: { command(n: string): Promise<void> } } }).figuran.app.command(name), step.command);
            await page.waitForSelector(`dialog#${step.panel}[open]`);
            await idle(page);
            await play(page, step.panel, step.do);
            await page.click(`#${step.panel}-${step.close}`);
            await page.waitForSelector(`dialog#${step.panel}:not([open])`);
        } else if ("dialog" in step) {
            await page.click(`#${form}-${step.opener}`);
            await page.waitForSelector(`dialog#${step.dialog}[open]`);
            await idle(page);
            await play(page, step.dialog, step.do);
            await page.click(`#${step.dialog}-${step.close}`);
            await page.waitForSelector(`dialog#${step.dialog}:not([open])`);
        } else if ("list" in step) {
            await page.click(`#${form}-${step.list} [data-index="${step.index}"]`);
        } else if ("set" in step) {
            await page.$eval(`#${form}-${step.set}-box`, (box, text) => ((box as HTMLInputElement).value = text as string), step.text);
        } else {
            await page.click(`#${form}-${step.click}`);
        }
        await idle(page);
    }
}

function desktopPixels(scriptPath: string): { width: number; height: number; pixels: Buffer } {
    const folder = mkdtempSync(path.join(tmpdir(), "figuran-pixels-"));
    try {
        const out = path.join(folder, "desktop.rgba");
        const size = execFileSync(tool, [scriptPath, out], { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        const [width, height] = size.trim().split(" ").map(Number);
        return { width: width!, height: height!, pixels: readFileSync(out) };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

describe("the browser and the desktop draw alike", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    // The classic lesson, and one in the 見え方 panel (turned, projected, fitted, with hidden edges).
    for (const [what, file] of [["one lesson", "script.json"], ["a lesson in the view panel", "view-script.json"]]) {
        test(`${what} through both front ends leaves the same pixels`, async () => {
            const scriptPath = path.join(scriptFolder, file);
            assert.ok(existsSync(tool), `the desktop tool ${tool} is built with the desktop program (scripts/test builds it first)`);
            const desktop = desktopPixels(scriptPath);
            const { page } = await openPage(session);
            await page.evaluate(() => {
                (globalThis as unknown as { g: () => unknown }).g = () => globalThis;
                g().figuran.setMessageBoxResponder((request) => (request.style % 16 === 4 || request.style % 16 === 3 ? 6 : request.style % 16 === 5 ? 4 : 1));
            });
            const script = JSON.parse(readFileSync(scriptPath, "utf8")) as { steps: Step[] };
            await play(page, "frmMain", script.steps);
            const browser = await page.evaluate(() => {
                const image = g().figuran.core.inner.core.pixelsWithoutTexts();
                return { width: image.width, height: image.height, pixels: Array.from(image.pixels) };
            });
            await page.close();
            assert.deepEqual([browser.width, browser.height], [desktop.width, desktop.height]);
            const differing = browser.pixels.findIndex((value, i) => value !== desktop.pixels[i]);
            assert.equal(differing, -1, `first differing pixel at ${Math.floor(differing / 4) % desktop.width}, ${Math.floor(differing / 4 / desktop.width)}`);
            assert.ok(desktop.pixels.some((value, i) => i % 4 === 0 && value !== 0xff), "the lesson drew something");
        });
    }
});
