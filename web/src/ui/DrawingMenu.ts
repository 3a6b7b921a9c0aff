// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's menu (元に戻す, やり直し, 記録…, …): opened by its button, by a long press
// on the drawing area (no right click needed), by the context-menu key or a right click; and the
// commands' keys (Ctrl+Z, Ctrl+Y, Ctrl+L, Ctrl+E, Ctrl+P, …) wherever the focus is in the main
// window.
import type { CommandName } from "../core/CoreApi.ts";
import { commands } from "virtual:forms";

const longPressMs = 500;
const slop = 10; // CSS pixels a finger may move during a long press

export class DrawingMenu {
    private readonly menu: HTMLElement;
    private readonly button: HTMLButtonElement;
    private returnFocus: HTMLElement | null = null;
    private press: { id: number; x: number; y: number; timer: number } | null = null;
    private suppressClickUntil = 0;

    constructor(
        private readonly surface: HTMLElement,
        private readonly run: (name: CommandName) => void,
        private readonly modalOpen: () => boolean,
    ) {
        this.menu = document.getElementById("coodMenu")!;
        this.button = document.getElementById("frmMain-menu") as HTMLButtonElement;
        this.button.addEventListener("click", () => {
            if (this.isOpen) this.close();
            else {
                const r = this.button.getBoundingClientRect();
                this.open(r.right, r.bottom, this.button, "end");
            }
        });
        this.menu.addEventListener("click", (event) => {
            const item = (event.target as HTMLElement).closest<HTMLButtonElement>("[role=menuitem], [role=menuitemcheckbox]");
            if (!item) return;
            this.close();
            this.run(item.dataset.command as CommandName);
        });
        this.menu.addEventListener("keydown", (event) => this.menuKey(event));
        document.addEventListener("pointerdown", (event) => {
            if (this.isOpen && !this.menu.contains(event.target as Node) && event.target !== this.button && !this.button.contains(event.target as Node))
                this.close(false);
        }, true);
        this.menu.addEventListener("focusout", (event) => {
            if (this.isOpen && !this.menu.contains(event.relatedTarget as Node) && event.relatedTarget !== this.button && event.relatedTarget !== null) this.close(false);
        });
        this.watchSurface();
        document.addEventListener("keydown", (event) => this.commandKey(event));
        window.addEventListener("resize", () => this.close(false));
    }

    get isOpen() {
        return !this.menu.hidden;
    }

    open(x: number, y: number, from: HTMLElement, align: "start" | "end" = "start") {
        this.returnFocus = from;
        this.menu.hidden = false;
        this.button.setAttribute("aria-expanded", "true");
        const viewport = document.documentElement;
        const rect = this.menu.getBoundingClientRect();
        const left = align === "end" ? x - rect.width : x;
        this.menu.style.setProperty("left", `${Math.max(0, Math.min(left, viewport.clientWidth - rect.width))}px`);
        this.menu.style.setProperty("top", `${Math.max(0, Math.min(y, viewport.clientHeight - rect.height))}px`);
        this.items()[0]?.focus();
    }

    close(restoreFocus = true) {
        if (!this.isOpen) return;
        this.menu.hidden = true;
        this.button.setAttribute("aria-expanded", "false");
        if (restoreFocus) this.returnFocus?.focus();
    }

    private items() {
        return [...this.menu.querySelectorAll<HTMLButtonElement>("[role=menuitem], [role=menuitemcheckbox]")];
    }

    private menuKey(event: KeyboardEvent) {
        const items = this.items();
        const at = items.indexOf(document.activeElement as HTMLButtonElement);
        let next = -1;
        switch (event.key) {
            case "Escape": event.preventDefault(); this.close(); return;
            case "Tab": this.close(false); return;
            case "ArrowDown": next = (at + 1) % items.length; break;
            case "ArrowUp": next = (at - 1 + items.length) % items.length; break;
            case "Home": next = 0; break;
            case "End": next = items.length - 1; break;
            default: return;
        }
        event.preventDefault();
        items[next].focus();
    }

    private watchSurface() {
        const s = this.surface;
        const cancel = () => {
            if (this.press) clearTimeout(this.press.timer);
            this.press = null;
        };
        s.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || this.modalOpen()) return;
            cancel();
            const { clientX: x, clientY: y, pointerId: id } = event;
            this.press = {
                id, x, y,
                timer: window.setTimeout(() => {
                    this.press = null;
                    this.suppressClickUntil = performance.now() + 800;
                    this.open(x, y, s);
                }, longPressMs),
            };
        });
        s.addEventListener("pointermove", (event) => {
            if (this.press && event.pointerId === this.press.id && Math.hypot(event.clientX - this.press.x, event.clientY - this.press.y) > slop) cancel();
        });
        for (const type of ["pointerup", "pointercancel", "pointerleave"]) s.addEventListener(type, cancel);
        // The finger that opened the menu lifts over it: that lift must not press the entry
        // under it (nor move the focus), so the mouse events a browser makes of it are dropped.
        s.addEventListener("touchend", (event) => {
            if (performance.now() < this.suppressClickUntil) event.preventDefault();
        }, { passive: false });
        // A right click, the context-menu key, and the long press of browsers that report it so.
        s.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            cancel();
            if (this.isOpen || this.modalOpen()) return;
            if (performance.now() < this.suppressClickUntil) return;
            const r = s.getBoundingClientRect();
            const keyboard = event.clientX === 0 && event.clientY === 0;
            this.open(keyboard ? r.left + 8 : event.clientX, keyboard ? r.top + 8 : event.clientY, s);
        });
        s.addEventListener("keydown", (event) => {
            if ((event.key === "F10" && event.shiftKey) || event.key === "ContextMenu") {
                event.preventDefault();
                const r = s.getBoundingClientRect();
                this.open(r.left + 8, r.top + 8, s);
            }
        });
    }

    private commandKey(event: KeyboardEvent) {
        if (event.isComposing || this.modalOpen() || !(event.ctrlKey || event.metaKey) || event.altKey) return;
        const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
        const pressed = `Ctrl+${event.shiftKey ? "Shift+" : ""}${key}`;
        const command = commands.find((c) => c.keys.includes(pressed));
        if (!command) return;
        if (command.name === "actCopyPicture") {
            // A text box or a selection takes Ctrl+C for its text first.
            const active = document.activeElement;
            if (active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement) return;
            if (String(window.getSelection() ?? "") !== "") return;
        }
        event.preventDefault();
        this.close(false);
        this.run(command.name as CommandName);
    }
}
