// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' boxes and hit areas as the page lays them out, in CSS pixels.
import type { Page } from "puppeteer-core";

export interface Box {
    id: string;
    left: number;
    top: number;
    right: number;
    bottom: number;
}

// Each pressable control's hit area: its box grown by its invisible ::after rectangle.
export function hitAreas(page: Page, root: string): Promise<(Box & { w: number; h: number; crowded: boolean })[]> {
    return page.evaluate((r) => {
        return [...document.querySelectorAll<HTMLElement>(`${r} .hit`)]
            .filter((e) => e.offsetParent !== null && !e.hidden)
            .map((e) => {
                const b = e.getBoundingClientRect();
                const after = getComputedStyle(e, "::after");
                const grow = (v: string) => Math.max(0, -parseFloat(v) || 0);
                const style = getComputedStyle(e);
                const cap = (name: string) => parseFloat(style.getPropertyValue(name)) * parseFloat(style.getPropertyValue("--u"));
                const left = b.left - grow(after.left);
                const right = b.right + grow(after.right);
                const top = b.top - grow(after.top);
                const bottom = b.bottom + grow(after.bottom);
                // Crowded: a neighbour stands so close that the area stops half way to it.
                const crowded =
                    (bottom - top < 43.9 && (grow(after.top) >= cap("--ct") - 0.01 || grow(after.bottom) >= cap("--cb") - 0.01)) ||
                    (right - left < 43.9 && (grow(after.left) >= cap("--cl") - 0.01 || grow(after.right) >= cap("--cr") - 0.01));
                return { id: e.id, left, right, top, bottom, w: right - left, h: bottom - top, crowded };
            });
    }, root);
}
