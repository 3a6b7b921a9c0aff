// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' browser: Debian's headless Chromium driven by puppeteer-core, with a fresh profile,
// and the built app served on 127.0.0.1.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer, { type Browser, type Page, type Viewport } from "puppeteer-core";
import { webFolder } from "../tools/paths.ts";
import { startServer, type StaticServer } from "./server.ts";

export const builtApp = () => path.resolve(process.env.FIGURAN_WEB_BUILD ?? path.join(webFolder(), "..", "build-web"));

export function findChromium(): string {
    for (const variable of ["FIGURAN_CHROMIUM", "CHROMIUM", "CHROME_PATH"]) {
        const value = process.env[variable];
        if (value) return value;
    }
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            const found = execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
            if (found) return found;
        } catch {
            // not this one
        }
    }
    if (existsSync("/usr/bin/chromium")) return "/usr/bin/chromium";
    throw new Error("no Chromium found: install the package chromium or set FIGURAN_CHROMIUM");
}

export interface Session {
    browser: Browser;
    server: StaticServer;
    url: string;
    close(): Promise<void>;
}

export async function openSession(options: { serve?: string } = {}): Promise<Session> {
    const server = await startServer(options.serve ?? builtApp());
    const profile = mkdtempSync(path.join(os.tmpdir(), "figuran-chromium-"));
    const args = [
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--lang=ja",
    ];
    // Only root needs it: Chromium's sandbox refuses to run as root.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    // The profile is passed as --user-data-dir by puppeteer.
    const browser = await puppeteer.launch({
        executablePath: findChromium(),
        headless: true,
        args,
        userDataDir: profile,
        defaultViewport: null,
        protocolTimeout: 60_000,
    });
    return {
        browser,
        server,
        url: server.url,
        close: async () => {
            await browser.close();
            await server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

export interface Watched {
    page: Page;
    errors: string[]; // console errors, uncaught exceptions, failed requests
    requests: string[]; // every URL the page asked for
}

export async function openPage(session: Session, viewport: Viewport = { width: 1024, height: 768 }, path_ = ""): Promise<Watched> {
    const context = session.browser.defaultBrowserContext();
    const page = await context.newPage();
    const errors: string[] = [];
    const requests: string[] = [];
    page.on("console", (message) => {
        if (message.type() === "error") errors.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => errors.push(`exception: ${error}`));
    page.on("requestfailed", (request) => errors.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
    page.on("request", (request) => requests.push(request.url()));
    await page.setViewport(viewport);
    await page.goto(session.url + path_, { waitUntil: "load" });
    await ready(page);
    return { page, errors, requests };
}

export async function ready(page: Page) {
    await page.waitForFunction(() => (globalThis as { figuran?: { ready?: Promise<void> } }).figuran !== undefined);
    await page.evaluate(() => (globalThis as unknown as { figuran: { ready: Promise<void> } }).figuran.ready);
}
