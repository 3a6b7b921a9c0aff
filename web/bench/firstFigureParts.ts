// SPDX-License-Identifier: GPL-3.0-or-later
// Where the first figure's time goes, against the floor of bench/speed.ts (a page that paints one
// canvas line): pages made from the built app that each do only part of its start, measured by
// turns with the app itself, every run a fresh browser context, the median of each.
// - compile: the floor page, painting its line only once the core's code is compiled;
// - window: the main window as the build writes it, shown without any script (no core);
// - window + compile: the same with the page's first script, which compiles the core's code;
// - app: the built app, to its first figure.
// Usage: node tools/ts-run.mjs bench/firstFigureParts.ts [RUNS] [BUILT_FOLDER]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { builtApp, openSession } from "../test/browser.ts";
import { startServer } from "../test/server.ts";
import { webFolder } from "../tools/paths.ts";
import { firstFigureMark, firstVisitMarks, median } from "./firstVisit.ts";

const runs = Number(process.argv[2] ?? 21);
const built = path.resolve(process.argv[3] ?? builtApp());

const folder = mkdtempSync(path.join(os.tmpdir(), "figuran-parts-"));
cpSync(built, folder, { recursive: true });
for (const name of ["floor.html", "floor.js"]) cpSync(path.join(webFolder(), "bench", name), path.join(folder, name));

const floorPage = readFileSync(path.join(folder, "floor.html"), "utf8");
const floorScript = readFileSync(path.join(folder, "floor.js"), "utf8");
writeFileSync(path.join(folder, "compile.html"), floorPage.replace('"floor.js"', '"compile.js"'));
writeFileSync(path.join(folder, "compile.js"), `WebAssembly.compileStreaming(fetch("figuran-core.wasm")).then(() => {\n${floorScript}\n});\n`);

// The window shown as laid out for a 1024-wide screen, without the fit's script.
const page = readFileSync(path.join(folder, "index.html"), "utf8").replace("<html lang=\"ja\">", '<html lang="ja" data-arrangement="side">');
const withoutApp = page
    .replace(/<link rel="preload" href="app-[^"]*\.js"[^>]*>/, "")
    .replace(/<script src="app-[^"]*\.js"><\/script>/, '<script src="shown.js"></script>');
if (withoutApp === page) throw new Error(`${built}: no page script found in index.html`);
writeFileSync(path.join(folder, "window-compile.html"), withoutApp);
writeFileSync(path.join(folder, "window.html"), withoutApp.replace(/<link rel="preload" href="figuran-core.wasm"[^>]*>/, "").replace(/<script src="boot-[^"]*\.js"><\/script>/, ""));
writeFileSync(
    path.join(folder, "shown.js"),
    `const boot = globalThis.figuranBoot;\n(boot ? boot.core : Promise.resolve()).then(() => requestAnimationFrame(() => performance.mark("${firstFigureMark}")));\n`,
);

const pages = ["floor.html", "compile.html", "window.html", "window-compile.html", ""];
const labels = ["floor", "compile", "window", "window + compile", "app"];
const server = await startServer(folder);
const session = await openSession();

try {
    const times: number[][] = pages.map(() => []);
    for (let i = 0; i < runs; ++i) for (let k = 0; k < pages.length; ++k) times[k].push((await firstVisitMarks(session.browser, server.url + pages[k]))[firstFigureMark]);
    const floor = median(times[0]);
    for (let k = 0; k < pages.length; ++k) {
        const ms = median(times[k]);
        console.log(`${labels[k].padEnd(17)} ${ms.toFixed(1).padStart(6)} ms  ${(ms / floor).toFixed(2)} × the floor`);
    }
    console.log(`(median of ${runs} runs by turns)`);
} finally {
    await session.close();
    await server.close();
    rmSync(folder, { recursive: true, force: true });
}
