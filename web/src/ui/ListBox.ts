// SPDX-License-Identifier: GPL-3.0-or-later
// A list box of the classic windows: entries, one selected, a click when the pupil selects one
// (by pointer or by the arrow keys) and a double click (also two taps on one entry).

export interface ListBoxEvents {
    click(index: number): void;
    dblclick(index: number): void;
}

const doubleTapMs = 500;

export class ListBox {
    private items: string[] = [];
    private selected = -1;
    private lastClick = { index: -1, time: 0 };
    private scrollPending = false;

    constructor(
        readonly element: HTMLElement,
        private readonly events: ListBoxEvents,
    ) {
        element.addEventListener("click", (event) => {
            const option = (event.target as HTMLElement).closest<HTMLElement>("[role=option]");
            if (!option) return;
            const index = Number(option.dataset.index);
            const now = event.timeStamp;
            const twice = this.lastClick.index === index && now - this.lastClick.time < doubleTapMs;
            this.lastClick = twice ? { index: -1, time: 0 } : { index, time: now };
            this.select(index);
            this.events.click(index);
            if (twice) this.events.dblclick(index);
        });
        element.addEventListener("keydown", (event) => this.key(event));
    }

    get selectedIndex() {
        return this.selected;
    }

    get selectedText() {
        return this.selected >= 0 ? (this.items[this.selected] ?? "") : "";
    }

    get length() {
        return this.items.length;
    }

    entries(): readonly string[] {
        return this.items;
    }

    setItems(items: string[]) {
        this.items = [...items];
        this.selected = -1;
        this.render();
    }

    setEntry(index: number, text: string) {
        if (index === this.items.length) this.items.push(text);
        else if (index >= 0 && index < this.items.length) this.items[index] = text;
        else return;
        this.render();
    }

    removeEntry(index: number) {
        if (index < 0 || index >= this.items.length) return;
        this.items.splice(index, 1);
        if (this.selected >= this.items.length) this.selected = this.items.length - 1;
        this.render();
    }

    // Selects an entry without an event (-1: none).
    select(index: number) {
        this.selected = index >= 0 && index < this.items.length ? index : -1;
        for (const option of this.element.children) {
            const on = Number((option as HTMLElement).dataset.index) === this.selected;
            option.setAttribute("aria-selected", String(on));
            option.classList.toggle("active", on);
        }
        if (this.selected >= 0) {
            const option = this.element.children[this.selected] as HTMLElement;
            this.element.setAttribute("aria-activedescendant", option.id);
            this.scrollToSelected();
        } else {
            this.element.removeAttribute("aria-activedescendant");
        }
    }

    // With the next frame, when the page is laid out for it anyway: at once it would lay the
    // page out an extra time (at the start, and for each of a run of arrow keys).
    private scrollToSelected() {
        if (this.scrollPending) return;
        this.scrollPending = true;
        requestAnimationFrame(() => {
            this.scrollPending = false;
            const option = this.selected >= 0 ? (this.element.children[this.selected] as HTMLElement | undefined) : undefined;
            option?.scrollIntoView?.({ block: "nearest" });
        });
    }

    private render() {
        const base = this.element.id;
        this.element.replaceChildren(
            ...this.items.map((text, index) => {
                const option = document.createElement("div");
                option.setAttribute("role", "option");
                option.id = `${base}-o${index}`;
                option.dataset.index = String(index);
                option.textContent = text;
                return option;
            }),
        );
        this.select(this.selected);
    }

    private key(event: KeyboardEvent) {
        const last = this.items.length - 1;
        if (last < 0) return;
        let next = this.selected;
        switch (event.key) {
            case "ArrowDown": next = Math.min(last, this.selected + 1); break;
            case "ArrowUp": next = Math.max(0, this.selected - 1); break;
            case "Home": next = 0; break;
            case "End": next = last; break;
            case "PageDown": next = Math.min(last, Math.max(0, this.selected) + 8); break;
            case "PageUp": next = Math.max(0, this.selected - 8); break;
            default: return;
        }
        event.preventDefault();
        if (next === this.selected) return;
        this.select(next);
        this.events.click(next);
    }
}
