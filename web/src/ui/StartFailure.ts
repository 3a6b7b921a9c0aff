// SPDX-License-Identifier: GPL-3.0-or-later
// When the program cannot start in this browser: its core's code could not be fetched, compiled
// or started (a file missing or damaged on the server, a browser too old for WebAssembly under
// the page's security policy). It says so, with the reason, instead of leaving the page blank.
import { messageBox } from "./MessageBox.ts";

export const startFailedText = (reason: string) =>
    "フィグランを始められませんでした。\n" +
    "ページを読み込み直してください。それでも始まらないときは、ブラウザを新しくするか、先生や管理者に知らせてください。\n" +
    `（${reason}）`;

export function sayStartFailed(error: unknown): Promise<number> {
    const reason = error instanceof Error ? error.message : String(error);
    document.body.classList.add("unstarted");
    return messageBox({ text: startFailedText(reason), style: 16, title: "" });
}
