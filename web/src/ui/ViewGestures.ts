// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's fingers, mouse and wheel on the view (CoreApi's viewGesture): one finger or
// the mouse drags (turns the 3D view, moves the flat one; the middle button or Shift moves the
// plane), two fingers pinch and move it, the wheel scales about the pointer. The core decides
// whether the view takes a press: in the classic view it does only while the 見え方 panel is
// open, so a press otherwise stays the drawing area's as ever (its long press opens the menu).
import type { CoreApi } from "../core/CoreApi.ts";

// The drawing area's design size: the core counts in its pixels.
const designWidth = 323;
const wheelStep = 1.25; // the scale per notch (100 CSS pixels of wheel)

interface Finger {
    x: number;
    y: number;
}

export class ViewGestures {
    private readonly fingers = new Map<number, Finger>();
    private state: "idle" | "beginning" | "active" = "idle";
    private moving = false;

    constructor(
        private readonly surface: HTMLElement,
        private readonly core: CoreApi,
        private readonly modalOpen: () => boolean,
    ) {
        surface.addEventListener("pointerdown", (event) => this.down(event));
        surface.addEventListener("pointermove", (event) => this.move(event));
        for (const type of ["pointerup", "pointercancel"]) surface.addEventListener(type, (event) => this.up(event as PointerEvent));
        surface.addEventListener("wheel", (event) => this.wheel(event), { passive: false });
    }

    // Design pixels of the drawing area at a point of the page.
    private design(x: number, y: number): Finger {
        const r = this.surface.getBoundingClientRect();
        const per = r.width > 0 ? designWidth / r.width : 1;
        return { x: (x - r.left) * per, y: (y - r.top) * per };
    }

    private down(event: PointerEvent) {
        if ((event.button !== 0 && event.button !== 1) || this.modalOpen()) return;
        this.fingers.set(event.pointerId, this.design(event.clientX, event.clientY));
        if (this.state !== "idle") return;
        this.moving = event.button === 1 || event.shiftKey;
        this.state = "beginning";
        const id = event.pointerId;
        void this.core.viewGesture({ kind: "begin" }).then((taken) => {
            if (!taken) {
                this.state = "idle";
                this.fingers.clear();
                return;
            }
            this.state = "active";
            try {
                if (this.fingers.has(id)) this.surface.setPointerCapture(id);
            } catch {
                // the pointer is gone already: its up ends the gesture
            }
            if (this.fingers.size === 0) this.end();
        });
        if (event.button === 1) event.preventDefault(); // no autoscroll
    }

    private move(event: PointerEvent) {
        const before = this.fingers.get(event.pointerId);
        if (!before) return;
        const at = this.design(event.clientX, event.clientY);
        if (this.state !== "active") {
            this.fingers.set(event.pointerId, at);
            return;
        }
        const others = [...this.fingers.entries()].filter(([id]) => id !== event.pointerId).map(([, f]) => f);
        this.fingers.set(event.pointerId, at);
        if (others.length === 0) {
            const dx = at.x - before.x;
            const dy = at.y - before.y;
            if (dx === 0 && dy === 0) return;
            void this.core.viewGesture({ kind: this.moving ? "move" : "drag", dx, dy });
            return;
        }
        // Two fingers: the plane follows their middle and scales by their spread.
        const other = others[0];
        const middleBefore = { x: (before.x + other.x) / 2, y: (before.y + other.y) / 2 };
        const middle = { x: (at.x + other.x) / 2, y: (at.y + other.y) / 2 };
        const spreadBefore = Math.hypot(before.x - other.x, before.y - other.y);
        const spread = Math.hypot(at.x - other.x, at.y - other.y);
        void this.core.viewGesture({ kind: "move", dx: middle.x - middleBefore.x, dy: middle.y - middleBefore.y });
        if (spreadBefore > 0 && spread > 0 && spread !== spreadBefore)
            void this.core.viewGesture({ kind: "pinch", factor: spread / spreadBefore, x: middle.x, y: middle.y });
    }

    private up(event: PointerEvent) {
        if (!this.fingers.delete(event.pointerId)) return;
        if (this.fingers.size === 0 && this.state === "active") this.end();
    }

    private end() {
        this.state = "idle";
        this.fingers.clear();
        void this.core.viewGesture({ kind: "end" });
    }

    private wheel(event: WheelEvent) {
        // Ctrl with the wheel is the browser's zoom (and a pinch on a touchpad).
        if (event.ctrlKey || this.modalOpen() || event.deltaY === 0) return;
        event.preventDefault();
        const pixels = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? event.deltaY * 33 : event.deltaY;
        const at = this.design(event.clientX, event.clientY);
        void this.core.viewGesture({ kind: "wheel", factor: Math.pow(wheelStep, -pixels / 100), x: at.x, y: at.y });
    }
}
