// SPDX-License-Identifier: GPL-3.0-or-later
// Installable and offline: after one visit the service worker holds every file, and the app
// opens again with the server gone and the browser offline.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { builtApp, openPage, openSession, ready, type Session } from "./browser.ts";
import { openDialog } from "./helpers.ts";

describe("offline", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    test("after one visit the app opens and works with the server stopped and the browser offline", async () => {
        const { page, errors } = await openPage(session);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const version = readFileSync(path.join(builtApp(), "VERSION"), "utf8").trim();
        const cached = await page.evaluate(async (v) => {
            const cache = await caches.open(`figuran-${v}`);
            return (await cache.keys()).map((r) => new URL(r.url).pathname);
        }, version);
        for (const file of ["/", "/manifest.webmanifest", "/icons/figuran.svg", "/icons/figuran-192.png", "/data/index.ind", "/data/usage.txt"])
            assert.ok(cached.includes(file), `${file} is kept`);
        assert.ok(cached.some((f) => /^\/app-[0-9a-f]+\.js$/.test(f)) && cached.some((f) => /^\/app-[0-9a-f]+\.css$/.test(f)));

        await session.server.close();
        await page.setOfflineMode(true);
        await page.reload({ waitUntil: "load" });
        await ready(page);
        assert.ok(await page.$("#frmMain-cmdIdou"));
        await page.click("#frmMain-cmdIdou");
        await page.waitForSelector("dialog#frmIdou[open]");
        // The pictures came with the page: each drawn at its control's size.
        const pictures = await page.$$eval("#frmMain .picture .art", (arts) => arts.map((a) => a.getBoundingClientRect().width > 0 && a.childElementCount > 0));
        assert.ok(pictures.length > 10 && pictures.every(Boolean));
        // The core's data files too.
        const index = await page.evaluate(async () => (await fetch("data/index.ind")).status);
        assert.equal(index, 200);
        // A page opened fresh, offline, in the same browser.
        const second = await session.browser.newPage();
        await second.setOfflineMode(true);
        await second.goto(session.url, { waitUntil: "load" });
        await ready(second);
        assert.ok(await second.$("#frmMain-pctCood"));
        await openDialog(second, "frmHelp");
        assert.deepEqual(errors, []);
    });
});
