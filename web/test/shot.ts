// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots of the built app, for a person to look at: the main window and each dialog.
// Usage: node tools/ts-run.mjs test/shot.ts OUT_DIR [WIDTHxHEIGHT] [RATIO]
import { mkdirSync } from "node:fs";
import path from "node:path";
import { openPage, openSession } from "./browser.ts";
import { dialogNames, openDialog, closeDialog } from "./helpers.ts";

const out = path.resolve(process.argv[2] ?? "shots");
const [width, height] = (process.argv[3] ?? "1024x768").split("x").map(Number);
const deviceScaleFactor = Number(process.argv[4] ?? 1);
mkdirSync(out, { recursive: true });
const session = await openSession();
try {
    const { page } = await openPage(session, { width, height, deviceScaleFactor });
    await page.screenshot({ path: path.join(out, `frmMain-${width}x${height}.png`) });
    for (const form of dialogNames) {
        await openDialog(page, form);
        await page.screenshot({ path: path.join(out, `${form}-${width}x${height}.png`) });
        await closeDialog(page, form);
    }
} finally {
    await session.close();
}
