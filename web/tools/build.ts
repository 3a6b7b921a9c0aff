// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the browser front end into a folder of plain static files (default: build-web/ at the
// top of the repository): the page made from the desktop's forms with their pictures, one script,
// one style sheet, the app icons, the manifest, the program's data files and the service worker
// that keeps them all for offline use.
// Usage: node tools/ts-run.mjs tools/build.ts [--out DIR]
import { initWasm, Resvg } from "@resvg/resvg-wasm";
import { build, type Plugin } from "esbuild";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import type { Form } from "../src/layout/FormTypes.ts";
import { readForm } from "./forms.ts";
import { webFolder } from "./paths.ts";
import { makeMarkup } from "./markup.ts";
import { makePage } from "./page.ts";
import { inlinePicture } from "./pictures.ts";
import { readCommands, readKeys, readPictures } from "./sources.ts";
import * as web from "./webForms.ts";

const webDir = webFolder();
const repo = path.dirname(webDir);
const windows = path.join(repo, "src", "windows");
const outArg = process.argv.indexOf("--out");
const out = path.resolve(outArg > 0 ? process.argv[outArg + 1] : path.join(repo, "build-web"));
// Everything a first visit loads, compressed: the WebAssembly core comes on top of it later.
const firstVisitLimit = 400 * 1024;

const hash = (bytes: string | Uint8Array) => createHash("sha256").update(bytes).digest("hex");

// The forms, main window first, then the dialogs in the order the program opens them.
const order = ["frmMain", "frmIdou", "frmRotate", "frmScale", "frmTaisho", "frmSettei", "frmEdit", "frmLoad", "frmSave", "frmHelp", "frmKiroku", "frmView", "frmKijun", "frmUgoki"];
const uiFiles = readdirSync(windows).filter((f) => f.endsWith(".ui")).map((f) => f.slice(0, -3));
for (const name of uiFiles) if (!order.includes(name)) throw new Error(`src/windows/${name}.ui: the browser does not show this form yet`);
const forms: Form[] = order.map((name) => readForm(path.join(windows, `${name}.ui`)));
const keys = Object.fromEntries(order.map((name) => [name, readKeys(windows, name)]));
const pictures = readPictures(windows);
const allCommands = readCommands(windows);
const commands = web.webCommands.map((name) => {
    const command = allCommands.find((c) => c.name === name);
    if (!command) throw new Error(`MainCommands.cpp has no ${name}`);
    return { ...command, keys: command.keys.filter((k) => !web.browserKeys.includes(k)) };
});
const iconDir = path.join(windows, "icons");
const shown = [...new Set(Object.values(pictures).flatMap((p) => Object.values(p)))].sort();
const art = Object.fromEntries(shown.map((name) => [name, inlinePicture(name, readFileSync(path.join(iconDir, `${name}.svg`), "utf8"))]));
const markup = makeMarkup(forms, keys, pictures, art);

const formsModule = [
    `export const facts = ${JSON.stringify(markup.facts)};`,
    `export const commands = ${JSON.stringify(commands)};`,
    `export const extraChains = ${JSON.stringify(web.extraChains)};`,
    `export const keptDialogs = ${JSON.stringify(web.keptDialogs)};`,
    `export const modelessDialogs = ${JSON.stringify(web.modelessDialogs)};`,
    `export const opens = ${JSON.stringify(web.opens)};`,
    `export const closers = ${JSON.stringify(web.closers)};`,
].join("\n");

const virtualForms: Plugin = {
    name: "virtual-forms",
    setup(b) {
        b.onResolve({ filter: /^virtual:forms$/ }, () => ({ path: "forms", namespace: "virtual" }));
        b.onLoad({ filter: /.*/, namespace: "virtual" }, () => ({ contents: formsModule, loader: "js" }));
    },
};

// The core as WebAssembly, built by emscripten (scripts/build-web builds it first into
// build-wasm/web/, or FIGURAN_CORE_MODULE names the folder): its code beside the page, its script
// bundled into the page's script.
const coreDir = path.resolve(process.env.FIGURAN_CORE_MODULE ?? path.join(repo, "build-wasm", "web"));
const coreFile = (name: string) => {
    const file = path.join(coreDir, name);
    if (!existsSync(file)) throw new Error(`${file} is missing: scripts/build-web builds the core first`);
    return file;
};
const coreModule: Plugin = {
    name: "core-module",
    setup(b) {
        b.onResolve({ filter: /^virtual:core-module$/ }, () => ({ path: coreFile("figuran-core.js") }));
    },
};

const browsers = ["es2020", "chrome100", "safari15", "firefox100"];

rmSync(out, { recursive: true, force: true });
mkdirSync(path.join(out, "icons"), { recursive: true });
const files = new Map<string, Uint8Array>(); // path in the folder -> bytes
const put = (name: string, bytes: string | Uint8Array) => files.set(name, typeof bytes === "string" ? new TextEncoder().encode(bytes) : bytes);

// The script: a classic one at the end of the page, so that it runs as soon as it and the page
// are in, before the first frame (a module would wait for a frame of the unfitted page). The
// core's factory asks import.meta.url for where it lies; the page's address is that place.
const script = await build({
    entryPoints: [path.join(webDir, "src", "main.ts")],
    bundle: true,
    format: "iife",
    define: { "import.meta.url": "document.baseURI" },
    target: browsers,
    minify: true,
    write: false,
    outdir: out,
    legalComments: "none",
    plugins: [virtualForms, coreModule],
    logLevel: "warning",
});
const scriptBytes = script.outputFiles[0].contents;
const scriptName = `app-${hash(scriptBytes).slice(0, 12)}.js`;
put(scriptName, scriptBytes);

// The first script: it starts the core coming and carries the catalogue (src/boot.ts).
const dataDir = path.join(repo, "data");
const dataNames = readdirSync(dataDir).filter((n) => statSync(path.join(dataDir, n)).isFile()).sort();
const catalogue = Object.fromEntries(
    dataNames.filter((n) => /\.(ind|dat)$/i.test(n)).map((n) => [n, readFileSync(path.join(dataDir, n)).toString("base64")]),
);
const bootScript = await build({
    entryPoints: [path.join(webDir, "src", "boot.ts")],
    bundle: true,
    format: "iife",
    target: browsers,
    minify: true,
    write: false,
    outdir: out,
    legalComments: "none",
    define: { CATALOGUE_FILES: JSON.stringify(catalogue) },
    logLevel: "warning",
});
const bootBytes = bootScript.outputFiles[0].contents;
const bootName = `boot-${hash(bootBytes).slice(0, 12)}.js`;
put(bootName, bootBytes);

// The style sheet: the look, the classic colours and the places from the forms.
const css = ["app.css", "classic.css"].map((f) => readFileSync(path.join(webDir, "src", "styles", f), "utf8")).join("\n") + "\n" + markup.css;
const style = await build({
    stdin: { contents: css, loader: "css", resolveDir: path.join(webDir, "src", "styles") },
    minify: true,
    target: browsers,
    write: false,
    outfile: path.join(out, "app.css"),
    logLevel: "warning",
});
const styleBytes = style.outputFiles[0].contents;
const styleName = `app-${hash(styleBytes).slice(0, 12)}.css`;
put(styleName, styleBytes);

// The app icon, as SVG and drawn into PNG for home screens (the forms' pictures are in the page).
put("icons/figuran.svg", readFileSync(path.join(iconDir, "figuran.svg")));
const require = createRequire(path.join(webDir, "package.json"));
await initWasm(readFileSync(require.resolve("@resvg/resvg-wasm/index_bg.wasm")));
const iconSvg = readFileSync(path.join(iconDir, "figuran.svg"), "utf8");
const pngSizes = [180, 192, 512];
for (const size of pngSizes) {
    const png = new Resvg(iconSvg, { fitTo: { mode: "width", value: size }, background: "#ffffff" }).render().asPng();
    put(`icons/figuran-${size}.png`, png);
}

// The manifest.
const manifest = {
    name: "フィグラン",
    short_name: "フィグラン",
    description: "学校の図形学習のためのプログラム",
    lang: "ja",
    dir: "ltr",
    start_url: "./",
    scope: "./",
    id: "./",
    display: "standalone",
    orientation: "any",
    background_color: "#ffffff",
    theme_color: "#1f3f9f",
    icons: [
        { src: "icons/figuran.svg", sizes: "any", type: "image/svg+xml", purpose: "any" },
        ...pngSizes.map((s) => ({ src: `icons/figuran-${s}.png`, sizes: `${s}x${s}`, type: "image/png", purpose: "any" })),
    ],
};
put("manifest.webmanifest", JSON.stringify(manifest, null, 1));

put("figuran-core.wasm", readFileSync(coreFile("figuran-core.wasm")));

// The program's files beside it: the catalogue and the help texts, read by the core.
for (const name of dataNames) put(`data/${name}`, readFileSync(path.join(dataDir, name)));

// The page.
const title = forms[0].title;
put("index.html", makePage(markup, commands, { boot: bootName, script: scriptName, style: styleName, title }));

// The service worker keeps every file; its version is made from all of them.
const names = [...files.keys()].sort();
const version = hash(names.map((n) => `${n}:${hash(files.get(n)!)}`).join("\n")).slice(0, 16);
const precache = names.map((n) => (n === "index.html" ? "./" : n));
const worker = await build({
    entryPoints: [path.join(webDir, "src", "sw", "ServiceWorker.ts")],
    bundle: true,
    format: "iife",
    target: browsers,
    minify: true,
    write: false,
    outfile: path.join(out, "sw.js"),
    define: { PRECACHE: JSON.stringify(precache), VERSION: JSON.stringify(version) },
    logLevel: "warning",
});
put("sw.js", worker.outputFiles[0].contents);

for (const [name, bytes] of files) {
    mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
    writeFileSync(path.join(out, name), bytes);
}
writeFileSync(path.join(out, "VERSION"), `${version}\n`);

// Sizes, compressed as a server would send them.
let gzipTotal = 0;
let brotliTotal = 0;
let rawTotal = 0;
const rows: string[] = [];
for (const name of [...files.keys()].sort()) {
    const bytes = files.get(name)!;
    const gz = gzipSync(bytes, { level: 9 }).byteLength;
    const br = brotliCompressSync(bytes).byteLength;
    const sent = /\.(png)$/.test(name) ? bytes.byteLength : gz; // PNG is sent as it is
    rawTotal += bytes.byteLength;
    gzipTotal += sent;
    brotliTotal += /\.(png)$/.test(name) ? bytes.byteLength : br;
    rows.push(`${String(bytes.byteLength).padStart(8)} ${String(sent).padStart(8)} ${String(br).padStart(8)}  ${name}`);
}
const report = [`   bytes     gzip   brotli  file`, ...rows, `${String(rawTotal).padStart(8)} ${String(gzipTotal).padStart(8)} ${String(brotliTotal).padStart(8)}  (all files: a first visit loads them all)`].join("\n");
console.log(report);
console.log(`built ${files.size} files into ${out} (version ${version})`);
if (gzipTotal > firstVisitLimit) throw new Error(`a first visit would load ${gzipTotal} bytes compressed, more than ${firstVisitLimit}`);

