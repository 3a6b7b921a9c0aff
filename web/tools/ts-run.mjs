// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a TypeScript program of the build or the tests under Node: esbuild bundles it (its npm
// packages stay outside the bundle) into node_modules/.cache and Node imports the result.
// Usage: node tools/ts-run.mjs FILE.ts [arguments...]
import { build } from "esbuild";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const entry = path.resolve(process.argv[2]);
const cache = path.join(web, "node_modules", ".cache", "ts-run");
mkdirSync(cache, { recursive: true });
const out = path.join(cache, path.relative(web, entry).replace(/[\\/]/g, "_").replace(/\.ts$/, ".mjs"));
await build({
    entryPoints: [entry],
    outfile: out,
    bundle: true,
    platform: "node",
    format: "esm",
    target: "node20",
    packages: "external",
    sourcemap: "inline",
    logLevel: "warning",
});
process.env.FIGURAN_WEB = web; // bundled programs find the web folder by it
process.argv.splice(1, 2, entry);
await import(pathToFileURL(out).href);
