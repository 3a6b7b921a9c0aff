// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's speed, as ratios from one run in Debian's headless Chromium:
// - the first figure: from navigation to the frame that shows the first catalogue figure, against
//   a floor page that paints one canvas line, served the same way; the median of 21 alternating
//   runs each, every run in a fresh browser context (a first visit);
// - a 10,000-pass 連続変形 of the cube: the frames a second the drawing area shows while it runs,
//   and how long taps in the middle of it wait for the page.
// (What a first visit loads, compressed, is the build's own count: scripts/build-web prints it.)
// Usage: node tools/ts-run.mjs bench/speed.ts [--runs N]
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { openSession } from "../test/browser.ts";
import { startServer } from "../test/server.ts";
import { webFolder } from "../tools/paths.ts";
import { firstFigureMark, firstVisitMarks, median } from "./firstVisit.ts";

const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 21;

const floorDir = mkdtempSync(path.join(os.tmpdir(), "figuran-floor-"));
for (const name of ["floor.html", "floor.js"]) copyFileSync(path.join(webFolder(), "bench", name), path.join(floorDir, name));
const floor = await startServer(floorDir);
const session = await openSession();

// Milliseconds from navigation to the frame marked figuran-first-figure.
const firstFigure = async (url: string) => (await firstVisitMarks(session.browser, url))[firstFigureMark];

async function longRun() {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(session.url, { waitUntil: "load" });
    await page.evaluate(() => (globalThis as unknown as { figuran: { ready: Promise<void> } }).figuran.ready);
    await page.evaluate(async () => {
        type G = { figuran: { app: { dialogs: { open(f: string): void } }; setMessageBoxResponder(a: (() => number) | null): void }; latencies: number[]; frames: number };
        const g = globalThis as unknown as G;
        g.figuran.setMessageBoxResponder(() => 1);
        g.figuran.app.dialogs.open("frmSettei");
        await new Promise((r) => setTimeout(r, 100));
        const set = (id: string, text: string) => ((document.getElementById(id) as HTMLInputElement).value = text);
        set("frmSettei-txtNrepeat-box", "10000");
        // A mirror in x keeps the cube's size over the passes.
        set("frmSettei-Text7-box", "-1");
        set("frmSettei-Text8-box", "1");
        set("frmSettei-Text9-box", "1");
        // Every picture the core puts on the drawing area is a frame shown.
        const context = (document.getElementById("frmMain-pctCood") as HTMLCanvasElement).getContext("2d")!;
        g.frames = 0;
        const put = context.putImageData.bind(context);
        context.putImageData = ((...args: Parameters<typeof put>) => {
            g.frames += 1;
            put(...args);
        }) as typeof context.putImageData;
        // How long a tap waits for the page: from the moment the browser made its event.
        g.latencies = [];
        // (On the document: a tap on a box lands on the hit area of its label.)
        document.addEventListener("pointerdown", (e) => g.latencies.push(performance.now() - e.timeStamp));
    });
    const target = (await (await page.$("#frmSettei-txtCMD-box"))!.boundingBox())!;
    const running = () => page.evaluate(() => (globalThis as unknown as { figuran: { core: { inner: { driverRunning(): boolean } } } }).figuran.core.inner.driverRunning());
    const start = Date.now();
    await page.evaluate(() => (document.getElementById("frmSettei-cmdOK") as HTMLButtonElement).click());
    let taps = 0;
    while (await running()) {
        await page.mouse.click(target.x + target.width / 2, target.y + target.height / 2);
        ++taps;
        await new Promise((r) => setTimeout(r, 50));
    }
    const seconds = (Date.now() - start) / 1000;
    const result = await page.evaluate(() => {
        const g = globalThis as unknown as { latencies: number[]; frames: number };
        return { frames: g.frames, latencies: g.latencies };
    });
    await page.close();
    return { seconds, taps, ...result };
}

try {
    const app: number[] = [];
    const bare: number[] = [];
    for (let i = 0; i < runs; ++i) {
        app.push(await firstFigure(session.url));
        bare.push(await firstFigure(`${floor.url}floor.html`));
    }
    const appMs = median(app);
    const floorMs = median(bare);
    console.log(`first figure: ${appMs.toFixed(1)} ms, floor page ${floorMs.toFixed(1)} ms, ratio ${(appMs / floorMs).toFixed(2)} (median of ${runs} alternating runs)`);
    const run = await longRun();
    const worst = Math.max(0, ...run.latencies);
    console.log(`10,000 passes of RS: ${run.seconds.toFixed(2)} s, ${run.frames} frames, ${(run.frames / run.seconds).toFixed(1)} frames a second; ${run.latencies.length} of ${run.taps} taps answered, the slowest in ${worst.toFixed(1)} ms`);
} finally {
    await session.close();
    await floor.close();
    rmSync(floorDir, { recursive: true, force: true });
}
