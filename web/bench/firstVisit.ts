// SPDX-License-Identifier: GPL-3.0-or-later
// A first visit, as the first-figure benchmarks measure it: the page opened in a fresh browser
// context (nothing cached, no service worker) on a 1024 × 768 screen, until it sets the mark
// figuran-first-figure; the marks it set on the way, in milliseconds from navigation.
import type { Browser } from "puppeteer-core";

export const firstFigureMark = "figuran-first-figure";

export async function firstVisitMarks(browser: Browser, url: string): Promise<Record<string, number>> {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 1024, height: 768 });
        await page.goto(url, { waitUntil: "load" });
        await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, { timeout: 60_000 }, firstFigureMark);
        return await page.evaluate(() => Object.fromEntries(performance.getEntriesByType("mark").map((m) => [m.name, m.startTime])));
    } finally {
        await context.close();
    }
}

export const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
