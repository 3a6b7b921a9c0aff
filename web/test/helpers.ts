// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests do in the page: open a dialog, read the focus, answer boxes.
import type { Page } from "puppeteer-core";

export type Figuran = {
    app: {
        dialogs: { open(form: string): void; close(form: string): void; top(): string | null };
        command(name: string): Promise<void>;
    };
    core: { calls: { call: string; detail: unknown }[] };
    folder: {
        list(): Promise<{ name: string; size: number; modified: number }[]>;
        read(name: string): Promise<Uint8Array | null>;
        write(name: string, bytes: Uint8Array): Promise<void>;
        remove(name: string): Promise<void>;
        facts(name: string): Promise<unknown>;
    };
    messageBox(request: { text: string; style: number; title: string }): Promise<number>;
    setMessageBoxResponder(answer: ((request: unknown) => number) | null): void;
};
export const figuran = () => (globalThis as unknown as { figuran: Figuran }).figuran;

export const dialogNames = ["frmIdou", "frmRotate", "frmScale", "frmTaisho", "frmSettei", "frmEdit", "frmLoad", "frmSave", "frmHelp", "frmKiroku", "frmView"];

export async function openDialog(page: Page, form: string) {
    await page.evaluate((f) => (globalThis as unknown as { figuran: Figuran }).figuran.app.dialogs.open(f), form);
    await page.waitForSelector(`dialog#${form}[open]`);
}

export async function closeDialog(page: Page, form: string) {
    await page.evaluate((f) => (globalThis as unknown as { figuran: Figuran }).figuran.app.dialogs.close(f), form);
    await page.waitForSelector(`dialog#${form}:not([open])`);
}

export const focusedId = (page: Page) => page.evaluate(() => document.activeElement?.id ?? "");

export async function coreCalls(page: Page, call: string) {
    return page.evaluate((c) => (globalThis as unknown as { figuran: Figuran }).figuran.core.calls.filter((x) => x.call === c).map((x) => x.detail), call);
}
