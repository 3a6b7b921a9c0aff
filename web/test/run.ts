// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests: builds the app (unless --no-build), then runs every suite with node's test
// runner against the built folder served on 127.0.0.1 and Debian's headless Chromium.
// Usage: node tools/ts-run.mjs test/run.ts [--no-build] [--only NAME]
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { build } from "esbuild";
import { webFolder } from "../tools/paths.ts";

const web = webFolder();
if (!process.argv.includes("--no-build")) execFileSync("npm", ["run", "--silent", "build"], { cwd: web, stdio: ["ignore", "ignore", "inherit"] });
const only = process.argv.indexOf("--only");
const suites = readdirSync(path.join(web, "test"))
    .filter((f) => f.endsWith(".test.ts"))
    .filter((f) => only < 0 || f.includes(process.argv[only + 1]))
    .sort();
const cache = path.join(web, "node_modules", ".cache", "web-tests");
for (const suite of suites) {
    const out = path.join(cache, suite.replace(/\.ts$/, ".mjs"));
    await build({ entryPoints: [path.join(web, "test", suite)], outfile: out, bundle: true, platform: "node", format: "esm", target: "node20", packages: "external", sourcemap: "inline", logLevel: "warning" });
    await import(pathToFileURL(out).href);
}
