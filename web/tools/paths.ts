// SPDX-License-Identifier: GPL-3.0-or-later
// The web folder, for the build's and the tests' programs (tools/ts-run.mjs runs them bundled
// from another folder, and tells it in FIGURAN_WEB).
import path from "node:path";

export function webFolder(): string {
    const folder = process.env.FIGURAN_WEB;
    if (!folder) throw new Error("run this program with tools/ts-run.mjs");
    return path.resolve(folder);
}
