// SPDX-License-Identifier: GPL-3.0-or-later
// One window's controls as the core sees them: named as in the form, read into FormFields,
// changed by ControlUpdates, and set back to the design when a dialog starts afresh.
import type { ControlUpdate, FormFields, FormName } from "../core/CoreApi.ts";
import { ListBox, type ListBoxEvents } from "./ListBox.ts";

export class FormView {
    readonly lists = new Map<string, ListBox>();

    constructor(
        readonly name: FormName,
        readonly root: HTMLElement,
        listEvents: (control: string) => ListBoxEvents,
    ) {
        for (const element of root.querySelectorAll<HTMLElement>("[role=listbox][data-c]")) {
            const control = element.dataset.c!;
            this.lists.set(control, new ListBox(element, listEvents(control)));
        }
    }

    // The element of a control: for an option button its <input>.
    control(name: string): HTMLElement | null {
        return this.root.querySelector<HTMLElement>(`[data-c="${CSS.escape(name)}"]`);
    }

    // The element that is placed and shown (an option button's label).
    outer(name: string): HTMLElement | null {
        return document.getElementById(`${this.name}-${name}`);
    }

    fields(): FormFields {
        const fields: FormFields = { texts: {}, checked: {}, lists: {} };
        for (const box of this.root.querySelectorAll<HTMLInputElement | HTMLTextAreaElement>("input[type=text][data-c], textarea[data-c], input[type=number][data-c]"))
            fields.texts[box.dataset.c!] = box.value;
        for (const option of this.root.querySelectorAll<HTMLInputElement>("input[type=radio][data-c], input[type=checkbox][data-c]"))
            fields.checked[option.dataset.c!] = option.checked;
        for (const [name, list] of this.lists) fields.lists[name] = { index: list.selectedIndex, text: list.selectedText };
        for (const table of this.root.querySelectorAll<HTMLElement>(".table[data-c]")) {
            const rows = [...table.querySelectorAll("tbody tr")];
            (fields.rows ??= {})[table.dataset.c!] = rows.flatMap((r, i) => (r.classList.contains("selected") ? [i] : []));
        }
        for (const select of this.root.querySelectorAll<HTMLSelectElement>("select[data-c]"))
            fields.lists[select.dataset.c!] = { index: select.selectedIndex, text: select.selectedOptions[0]?.text ?? "" };
        return fields;
    }

    update(name: string, change: ControlUpdate) {
        const element = this.control(name);
        const outer = this.outer(name) ?? element;
        if (!element || !outer) {
            console.warn(`${this.name}: no control ${name}`);
            return;
        }
        const list = this.lists.get(name);
        if (change.items !== undefined) {
            if (list) list.setItems(change.items);
            else if (element instanceof HTMLSelectElement) element.replaceChildren(...change.items.map((t) => new Option(t)));
        }
        if (change.entry !== undefined) list?.setEntry(change.entry.index, change.entry.text);
        if (change.removeEntry !== undefined) list?.removeEntry(change.removeEntry);
        if (change.selected !== undefined) {
            if (list) list.select(change.selected);
            else if (element instanceof HTMLSelectElement) element.selectedIndex = change.selected;
        }
        if (change.text !== undefined) {
            if (element instanceof HTMLInputElement && (element.type === "radio" || element.type === "checkbox"))
                outer.querySelector("span")!.textContent = change.text;
            else if (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement) element.value = change.text;
            else element.textContent = change.text;
        }
        if (change.checked !== undefined && element instanceof HTMLInputElement) element.checked = change.checked;
        if (change.hidden !== undefined) outer.hidden = change.hidden;
        if (change.disabled !== undefined && "disabled" in element) (element as HTMLInputElement).disabled = change.disabled;
        if (change.rows !== undefined) {
            const table = outer.querySelector("table");
            if (table) {
                const [header, ...rows] = change.rows;
                const row = (cells: string[], tag: "th" | "td") => {
                    const tr = document.createElement("tr");
                    for (const cell of cells) {
                        const td = document.createElement(tag);
                        td.textContent = cell;
                        tr.append(td);
                    }
                    return tr;
                };
                table.tHead!.replaceChildren(...(header ? [row(header, "th")] : []));
                table.tBodies[0].replaceChildren(...rows.map((r) => row(r, "td")));
            }
        }
    }

    // Back to the design: texts, selections, visibility, empty lists.
    reset() {
        for (const box of this.root.querySelectorAll<HTMLInputElement>("input[type=text], input[type=number]")) box.value = box.defaultValue;
        for (const option of this.root.querySelectorAll<HTMLInputElement>("input[type=radio], input[type=checkbox]")) option.checked = option.defaultChecked;
        for (const box of this.root.querySelectorAll<HTMLTextAreaElement>("textarea")) box.value = box.defaultValue;
        for (const element of this.root.querySelectorAll<HTMLElement>(".c")) element.hidden = element.hasAttribute("data-hidden-at-design");
        for (const list of this.lists.values()) list.setItems([]);
    }
}
