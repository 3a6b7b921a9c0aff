// SPDX-License-Identifier: GPL-3.0-or-later
// Compares built folders of the browser version on the first-figure measure of bench/speed.ts:
// the floor page and each folder by turns, every run a fresh browser context, and for each
// folder the median time to the first figure, its ratio to the floor's, and the medians of the
// app's own marks on the way (where the time goes). Shows what a change buys on a noisy machine
// better than two separate runs of bench/speed.ts.
// Usage: node tools/ts-run.mjs bench/compare.ts RUNS FOLDER... (e.g. build-web and a copy of it
// built before the change: scripts/build-web --out /tmp/before)
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { openSession } from "../test/browser.ts";
import { startServer, type StaticServer } from "../test/server.ts";
import { webFolder } from "../tools/paths.ts";
import { firstFigureMark, firstVisitMarks, median } from "./firstVisit.ts";

const runs = Number(process.argv[2]);
const folders = process.argv.slice(3);
if (!(runs > 0) || folders.length === 0) {
    console.error("usage: bench/compare.ts RUNS FOLDER...");
    process.exit(2);
}

// The marks the app sets on its way to the first figure (src/core/WasmCore.ts).
const marks = ["figuran-start", "figuran-core-loaded", "figuran-session", "figuran-catalogue", "figuran-drawn", "figuran-first-figure"];

const floorDir = mkdtempSync(path.join(os.tmpdir(), "figuran-floor-"));
for (const name of ["floor.html", "floor.js"]) copyFileSync(path.join(webFolder(), "bench", name), path.join(floorDir, name));
const servers: StaticServer[] = [await startServer(floorDir)];
for (const folder of folders) servers.push(await startServer(folder));
const urls = [`${servers[0].url}floor.html`, ...servers.slice(1).map((s) => s.url)];
const session = await openSession();


try {
    const times: Record<string, number>[][] = urls.map(() => []);
    for (let i = 0; i < runs; ++i) for (let k = 0; k < urls.length; ++k) times[k].push(await firstVisitMarks(session.browser, urls[k]));
    const floor = median(times[0].map((t) => t[firstFigureMark]));
    console.log(`floor page: ${floor.toFixed(1)} ms (median of ${runs})`);
    for (let k = 1; k < urls.length; ++k) {
        const first = median(times[k].map((t) => t[firstFigureMark]));
        const parts = marks.map((m) => `${m.replace("figuran-", "")} ${median(times[k].map((t) => t[m] ?? NaN)).toFixed(1)}`).join(", ");
        console.log(`${folders[k - 1]}: ${first.toFixed(1)} ms, ratio ${(first / floor).toFixed(2)}; marks: ${parts}`);
    }
} finally {
    await session.close();
    for (const server of servers) await server.close();
    rmSync(floorDir, { recursive: true, force: true });
}
