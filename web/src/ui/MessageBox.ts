// SPDX-License-Identifier: GPL-3.0-or-later
// The one way to show a message box: a modal <dialog> with the classic buttons of its style
// number. Tests (and anything else that must not wait for a person) install a responder that
// answers instead of the pupil.
import type { MessageBoxRequest } from "../core/CoreApi.ts";

export const programTitle = "フィグラン";

export const IdOk = 1;
export const IdCancel = 2;
export const IdAbort = 3;
export const IdRetry = 4;
export const IdIgnore = 5;
export const IdYes = 6;
export const IdNo = 7;

interface BoxButton {
    result: number;
    caption: string; // as a Japanese desktop shows it; & marks the access key
}

// The buttons of a style (its low bits), in the order they stand.
export function buttonsOf(style: number): BoxButton[] {
    const ok = { result: IdOk, caption: "OK" };
    const cancel = { result: IdCancel, caption: "キャンセル" };
    const abort = { result: IdAbort, caption: "中止(&A)" };
    const retry = { result: IdRetry, caption: "再試行(&R)" };
    const ignore = { result: IdIgnore, caption: "無視(&I)" };
    const yes = { result: IdYes, caption: "はい(&Y)" };
    const no = { result: IdNo, caption: "いいえ(&N)" };
    switch (style & 0x0f) {
        case 1: return [ok, cancel];
        case 2: return [abort, retry, ignore];
        case 3: return [yes, no, cancel];
        case 4: return [yes, no];
        case 5: return [retry, cancel];
        default: return [ok];
    }
}

const icons: Record<number, { name: string; glyph: string; label: string }> = {
    16: { name: "critical", glyph: "×", label: "エラー" },
    32: { name: "question", glyph: "?", label: "質問" },
    48: { name: "exclamation", glyph: "!", label: "警告" },
    64: { name: "information", glyph: "i", label: "情報" },
};

export type MessageBoxResponder = (request: MessageBoxRequest) => number | Promise<number>;
let responder: MessageBoxResponder | null = null;

// Replaces the boxes by a script (tests); null shows them again.
export function setMessageBoxResponder(answer: MessageBoxResponder | null) {
    responder = answer;
}

let queue: Promise<unknown> = Promise.resolve();

export function messageBox(request: MessageBoxRequest): Promise<number> {
    const resolved = { ...request, title: request.title || programTitle };
    if (responder) return Promise.resolve(responder(resolved));
    // One box at a time, as a modal box is.
    const shown = queue.then(() => showBox(resolved));
    queue = shown.catch(() => undefined);
    return shown;
}

function showBox(request: MessageBoxRequest): Promise<number> {
    const box = document.getElementById("msgBox") as HTMLDialogElement;
    const title = box.querySelector(".title")!;
    const text = box.querySelector(".text")!;
    const icon = box.querySelector<HTMLElement>(".icon")!;
    const row = box.querySelector(".buttons")!;
    title.textContent = request.title;
    text.textContent = request.text.replace(/\r\n/g, "\n");
    const kind = icons[request.style & 0x70];
    icon.hidden = !kind;
    icon.className = `icon ${kind?.name ?? ""}`;
    icon.textContent = kind?.glyph ?? "";
    icon.setAttribute("aria-label", kind?.label ?? "");
    row.replaceChildren();
    const buttons = buttonsOf(request.style);
    const escape = buttons.find((b) => b.result === IdCancel) ?? (buttons.length === 1 ? buttons[0] : null);
    const previousFocus = document.activeElement as HTMLElement | null;
    return new Promise((resolve) => {
        const finish = (result: number) => {
            box.removeEventListener("keydown", keys);
            box.removeEventListener("cancel", cancel);
            box.close();
            previousFocus?.focus?.();
            resolve(result);
        };
        const elements = buttons.map((b) => {
            const button = document.createElement("button");
            button.type = "button";
            const key = /&(.)/.exec(b.caption)?.[1];
            button.textContent = b.caption.replace("&", "");
            if (key) {
                button.accessKey = key.toLowerCase();
                button.setAttribute("aria-keyshortcuts", key.toUpperCase());
            }
            button.dataset.result = String(b.result);
            button.addEventListener("click", () => finish(b.result));
            row.append(button);
            return { button, key: key?.toLowerCase(), result: b.result };
        });
        const keys = (event: KeyboardEvent) => {
            if (event.isComposing) return;
            if (event.key === "Escape") {
                event.preventDefault();
                if (escape) finish(escape.result);
                return;
            }
            const match = elements.find((e) => e.key && e.key === event.key.toLowerCase() && !event.ctrlKey && !event.metaKey);
            if (match) {
                event.preventDefault();
                finish(match.result);
            }
        };
        const cancel = (event: Event) => event.preventDefault();
        box.addEventListener("keydown", keys);
        box.addEventListener("cancel", cancel);
        box.showModal();
        elements[0].button.focus();
    });
}
