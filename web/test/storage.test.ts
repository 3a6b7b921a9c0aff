// SPDX-License-Identifier: GPL-3.0-or-later
// The browser folder in the real browser: files kept byte for byte, replaced whole, a full
// storage refused with a clear error and nothing lost, two tabs saving at once, and copies to
// and from the device's files.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { openPage, openSession, ready, type Session } from "./browser.ts";
import { openDialog } from "./helpers.ts";

type Folder = {
    list(): Promise<{ name: string; size: number }[]>;
    read(name: string): Promise<Uint8Array | null>;
    write(name: string, bytes: Uint8Array): Promise<void>;
    remove(name: string): Promise<void>;
};
type InPage = { figuran: { folder: Folder } };

// Every byte value, then a pattern: a figure file in Shift-JIS has bytes of all kinds.
const sample = (length: number, seed: number) => Array.from({ length }, (_, i) => (i < 256 ? i : (i * 31 + seed * 7) & 0xff));

async function clear(page: Page) {
    await page.evaluate(async () => {
        const f = (globalThis as unknown as InPage).figuran.folder;
        for (const file of await f.list()) await f.remove(file.name);
    });
}

describe("the browser folder", () => {
    let session: Session;
    let page: Page;
    before(async () => {
        session = await openSession();
        page = (await openPage(session)).page;
    });
    after(async () => {
        await session.close();
    });

    test("a file written is listed and read back byte for byte, also after a reload", async () => {
        await clear(page);
        const bytes = sample(4000, 1);
        await page.evaluate(async (b) => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            await f.write("三角形.usd", new Uint8Array(b));
            await f.write("tri.usd", new Uint8Array([0x40, 0x41, 0x0d, 0x0a]));
        }, bytes);
        await page.reload({ waitUntil: "load" });
        const back = await page.evaluate(async () => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            return { list: await f.list(), bytes: [...((await f.read("三角形.usd")) ?? [])], none: await f.read("nothing.usd"), upper: [...((await f.read("TRI.USD")) ?? [])] };
        });
        assert.deepEqual(back.list.map((f) => [f.name, f.size]), [["tri.usd", 4], ["三角形.usd", 4000]]);
        assert.deepEqual(back.bytes, bytes);
        assert.equal(back.none, null);
        assert.deepEqual(back.upper, [0x40, 0x41, 0x0d, 0x0a], "names are found without regard to case");
    });

    test("a write replaces the file whole; a name with a folder in it is refused", async () => {
        const result = await page.evaluate(async () => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            await f.write("a.usd", new Uint8Array(100_000).fill(1));
            await f.write("a.usd", new Uint8Array(10).fill(2));
            const bytes = (await f.read("a.usd"))!;
            let refused = "";
            try {
                await f.write("../x.usd", new Uint8Array([1]));
            } catch (e) {
                refused = `${(e as { kind: string }).kind}: ${(e as Error).message}`;
            }
            return { length: bytes.length, all2: bytes.every((b) => b === 2), refused, listed: (await f.list()).filter((x) => x.name === "a.usd").length };
        });
        assert.deepEqual(result, { length: 10, all2: true, refused: "name: ファイル名が正しくありません。", listed: 1 });
    });

    test("a full storage gives a clear error and loses nothing already saved", async () => {
        // A browser profile of its own whose origin gets a small quota before its first use.
        const context = await session.browser.createBrowserContext();
        const small = await context.newPage();
        const client = await small.createCDPSession();
        await client.send("Storage.overrideQuotaForOrigin", { origin: new URL(session.url).origin, quotaSize: 1024 * 1024 });
        await small.goto(session.url, { waitUntil: "load" });
        await ready(small);
        const kept = sample(2000, 3);
        await small.evaluate(async (b) => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            await f.write("kept.usd", new Uint8Array(b));
        }, kept);
        const outcome = await small.evaluate(async () => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            const big = new Uint8Array(4 * 1024 * 1024);
            for (let i = 0; i < big.length; i += 4096) crypto.getRandomValues(big.subarray(i, i + 4096)); // not compressible
            const failures: string[] = [];
            for (const name of ["kept.usd", "new.usd"]) {
                try {
                    await f.write(name, big);
                    failures.push(`${name}: written`);
                } catch (e) {
                    failures.push(`${name}: ${(e as { kind: string }).kind}`);
                }
            }
            return { failures, message: await f.write("x.usd", big).then(() => "", (e: Error) => e.message), list: (await f.list()).map((x) => x.name), kept: [...((await f.read("kept.usd")) ?? [])] };
        });
        assert.deepEqual(outcome.failures, ["kept.usd: full", "new.usd: full"]);
        assert.match(outcome.message, /保存領域がいっぱいです/);
        assert.deepEqual(outcome.list, ["kept.usd"], "no half-written file appears");
        assert.deepEqual(outcome.kept, kept, "the old file is whole");
        await context.close();
    });

    test("two tabs saving at once leave every file whole", async () => {
        await clear(page);
        const other = (await openPage(session)).page;
        const writes = (tab: number) =>
            async function (this: void, t: number) {
                const f = (globalThis as unknown as InPage).figuran.folder;
                const jobs: Promise<void>[] = [];
                for (let round = 0; round < 20; round++) {
                    // Every write of a tab fills its file with one value and a length of its own.
                    const fill = t * 100 + round;
                    jobs.push(f.write("shared.usd", new Uint8Array(50_000 + fill).fill(fill & 0xff)));
                    jobs.push(f.write(`tab${t}-${round}.usd`, new Uint8Array(1000 + round).fill(t)));
                }
                await Promise.all(jobs);
            }.call(undefined, tab);
        await Promise.all([page.evaluate(writes, 1), other.evaluate(writes, 2)].map((p, i) => p.then(() => i)));
        const state = await page.evaluate(async () => {
            const f = (globalThis as unknown as InPage).figuran.folder;
            const shared = (await f.read("shared.usd"))!;
            const files = await f.list();
            const whole: boolean[] = [];
            for (const file of files.filter((x) => x.name.startsWith("tab"))) {
                const [, t, round] = /^tab(\d)-(\d+)\.usd$/.exec(file.name)!;
                const bytes = (await f.read(file.name))!;
                whole.push(bytes.length === 1000 + Number(round) && bytes.every((b) => b === Number(t)));
            }
            const fill = shared.length - 50_000;
            return { count: files.length, whole, shared: { fill, uniform: shared.every((b) => b === (fill & 0xff)), sizeMatches: (await f.list()).find((x) => x.name === "shared.usd")!.size === shared.length } };
        });
        assert.equal(state.count, 41);
        assert.ok(state.whole.length === 40 && state.whole.every(Boolean));
        assert.ok(state.shared.uniform && state.shared.sizeMatches, "the shared file is one whole write");
        assert.ok([...Array(20).keys()].some((r) => state.shared.fill === 100 + r || state.shared.fill === 200 + r));
        await other.close();
    });

    test("import from the device and export to it are byte-exact copies", async () => {
        await clear(page);
        const dir = mkdtempSync(path.join(os.tmpdir(), "figuran-files-"));
        try {
            const bytes = Buffer.from(sample(3000, 9));
            const source = path.join(dir, "ひし形.usd");
            writeFileSync(source, bytes);
            await openDialog(page, "frmLoad");
            const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#frmLoad-cmdImport")]);
            await chooser.accept([source]);
            await page.waitForSelector("#frmLoad-File1 [role=option]");
            const stored = await page.evaluate(async () => [...((await (globalThis as unknown as InPage).figuran.folder.read("ひし形.usd")) ?? [])]);
            assert.deepEqual(Buffer.from(stored), bytes);
            assert.equal(await page.$eval("#frmLoad-File1 [aria-selected=true]", (o) => o.textContent), "ひし形.usd");

            // Export through the system's save dialog where the browser has one…
            await page.evaluate(() => {
                const w = window as unknown as { saved: number[]; savedName: string; showSaveFilePicker: unknown };
                w.saved = [];
                w.showSaveFilePicker = async (options: { suggestedName: string }) => {
                    w.savedName = options.suggestedName;
                    return { createWritable: async () => ({ write: async (data: Uint8Array) => w.saved.push(...data), close: async () => {} }) };
                };
            });
            await page.click("#frmLoad-cmdExport");
            await page.waitForFunction(() => (window as unknown as { saved: number[] }).saved.length === 3000);
            const picked = await page.evaluate(() => ({ name: (window as unknown as { savedName: string }).savedName, bytes: (window as unknown as { saved: number[] }).saved }));
            assert.equal(picked.name, "ひし形.usd");
            assert.deepEqual(Buffer.from(picked.bytes), bytes);

            // …else as a download.
            await page.evaluate(() => delete (window as unknown as { showSaveFilePicker?: unknown }).showSaveFilePicker);
            const client = await page.createCDPSession();
            await client.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir, eventsEnabled: true });
            const done = new Promise<void>((resolve) =>
                client.on("Browser.downloadProgress", (e: { state: string }) => {
                    if (e.state === "completed") resolve();
                }),
            );
            const downloaded = path.join(dir, "ひし形.usd");
            rmSync(downloaded);
            await page.click("#frmLoad-cmdExport");
            await done;
            assert.ok(existsSync(downloaded) && statSync(downloaded).size === bytes.length);
            assert.deepEqual(readFileSync(downloaded), bytes);
            await client.detach();
            await page.click("#frmLoad-cmdCancel");
        } finally {
            rmSync(dir, { recursive: true, force: true });
        }
    });
});
