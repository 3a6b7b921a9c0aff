// SPDX-License-Identifier: GPL-3.0-or-later
// A core that cannot be loaded (its file damaged or missing on the server, or a browser that
// refuses to compile it) once left the page blank for ever: now a box says so, with the reason,
// and the page says what to do.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, rmSync, unlinkSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { describe, test } from "node:test";
import { builtApp, openSession } from "./browser.ts";

const breakings: { name: string; reason: RegExp; harm(folder: string): void }[] = [
    { name: "damaged", reason: /magic/i, harm: (folder) => writeFileSync(path.join(folder, "figuran-core.wasm"), "<html>not found</html>") },
    { name: "missing", reason: /\S/, harm: (folder) => unlinkSync(path.join(folder, "figuran-core.wasm")) },
];

describe("a core that cannot be loaded", () => {
    for (const breaking of breakings) {
        test(`a ${breaking.name} core says so instead of leaving the page blank`, async () => {
            const folder = mkdtempSync(path.join(os.tmpdir(), "figuran-broken-"));
            cpSync(builtApp(), folder, { recursive: true });
            breaking.harm(folder);
            const session = await openSession({ serve: folder });
            try {
                const page = await session.browser.newPage();
                const exceptions: string[] = [];
                page.on("pageerror", (error) => exceptions.push(String(error)));
                await page.setViewport({ width: 1024, height: 768 });
                await page.goto(session.url, { waitUntil: "load" });
                await page.waitForSelector("dialog#msgBox[open]");
                const text = await page.$eval("#msgBox-text", (p) => p.textContent ?? "");
                assert.match(text, /^フィグランを始められませんでした。\n/);
                const reason = /（(.*)）$/s.exec(text)?.[1] ?? "";
                assert.match(reason, breaking.reason);
                assert.equal(await page.$eval("#msgBox-title", (t) => t.textContent), "フィグラン");

                await page.click("#msgBox .buttons button");
                await page.waitForSelector("dialog#msgBox:not([open])");
                const shown = await page.evaluate(() => ({
                    unstarted: document.body.classList.contains("unstarted"),
                    stage: getComputedStyle(document.getElementById("stage")!).display,
                    words: getComputedStyle(document.body, "::after").content,
                }));
                assert.deepEqual(shown, { unstarted: true, stage: "none", words: '"フィグランを始められませんでした。ページを読み込み直してください。"' });
                // The program's keys find no program and do nothing.
                await page.keyboard.down("Control");
                await page.keyboard.press("z");
                await page.keyboard.up("Control");
                await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
                assert.deepEqual(exceptions, []);
            } finally {
                await session.close();
                rmSync(folder, { recursive: true, force: true });
            }
        });
    }
});
