// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the dialogs: modal (but the 見え方 panel), at the main window's corner (the
// 見え方 panel on a touch screen clear of the drawing area: PanelPlace.ts), kept (only hidden,
// with their contents) or started afresh at every opening as the classic windows were.
import type { FormName } from "../core/CoreApi.ts";
import { keptDialogs, modelessDialogs } from "virtual:forms";
import { placeDialog, type Fit } from "./Fit.ts";
import type { FormView } from "./FormView.ts";
import { placePanel } from "./PanelPlace.ts";

export class Dialogs {
    private readonly openedOnce = new Set<FormName>();
    private readonly stack: FormName[] = [];
    onOpened: (form: FormName) => void = () => {};
    onClosed: (form: FormName, byCore: boolean) => void = () => {};
    onEscape: (form: FormName) => void = () => {};

    constructor(
        private readonly views: Map<FormName, FormView>,
        private readonly fit: () => Fit,
    ) {
        for (const view of views.values()) {
            if (!(view.root instanceof HTMLDialogElement)) continue;
            const dialog = view.root;
            // Esc closes a dialog as its 閉じる or キャンセル does (onEscape presses it), never by
            // the browser's own closing.
            const form = [...views.entries()].find(([, v]) => v === view)![0];
            dialog.addEventListener("cancel", (event) => event.preventDefault());
            dialog.addEventListener("keydown", (event) => {
                if (event.key !== "Escape" || event.isComposing) return;
                event.preventDefault();
                if (this.top() === form) this.onEscape(form);
            });
        }
    }

    isOpen(form: FormName) {
        return this.stack.includes(form);
    }

    top(): FormName | null {
        return this.stack[this.stack.length - 1] ?? null;
    }

    // The topmost open dialog that keeps the main window from the pupil.
    topModal(): FormName | null {
        return [...this.stack].reverse().find((form) => !modelessDialogs.includes(form)) ?? null;
    }

    open(form: FormName) {
        const view = this.views.get(form);
        if (!view || !(view.root instanceof HTMLDialogElement) || this.isOpen(form)) return;
        const kept = keptDialogs.includes(form);
        if (!kept || !this.openedOnce.has(form)) view.reset();
        this.openedOnce.add(form);
        this.place(form, view.root);
        if (modelessDialogs.includes(form)) view.root.show();
        else view.root.showModal();
        this.stack.push(form);
        const first = [...view.root.querySelectorAll<HTMLElement>("input, select, [role=listbox], textarea, button")].find((e) => e.getClientRects().length > 0);
        first?.focus();
        this.onOpened(form);
    }

    close(form: FormName, byCore = false) {
        const view = this.views.get(form);
        if (!view || !(view.root instanceof HTMLDialogElement) || !this.isOpen(form)) return;
        view.root.close();
        this.stack.splice(this.stack.indexOf(form), 1);
        this.onClosed(form, byCore);
    }

    replaceAll() {
        for (const form of this.stack) {
            const view = this.views.get(form);
            if (view) this.place(form, view.root);
        }
    }

    private place(form: FormName, root: HTMLElement) {
        if (modelessDialogs.includes(form)) placePanel(root, this.fit());
        else placeDialog(root, this.fit());
    }
}
