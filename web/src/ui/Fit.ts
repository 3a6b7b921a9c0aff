// SPDX-License-Identifier: GPL-3.0-or-later
// Fits the classic 640 × 376 design to the window: one scale for every control (--u, CSS pixels
// per design pixel), the main window centred. A window much taller than wide (a tablet held
// upright) shows the report panel and the drawing area above the controls, which is larger.
// The drawing surfaces are placed on whole device pixels and get a backing store of their
// design size × scale × devicePixelRatio, so the core draws them sharp at every ratio.

export type Arrangement = "side" | "stacked";

export interface Fit {
    scale: number;
    arrangement: Arrangement;
    width: number; // CSS pixels of the main window
    height: number;
    left: number;
    top: number;
    ratio: number; // device pixels per design pixel: scale × devicePixelRatio
}

interface MainSizes {
    sideW: number;
    sideH: number;
    stackedW: number;
    stackedH: number;
    viewX: number;
    viewH: number;
}

function sizesOf(main: HTMLElement): MainSizes {
    const n = (key: string) => Number(main.dataset[key]);
    return { sideW: n("sideW"), sideH: n("sideH"), stackedW: n("stackedW"), stackedH: n("stackedH"), viewX: n("viewX"), viewH: n("viewH") };
}

// Stacked only when it is clearly larger: a nearly square window keeps the classic arrangement.
export function chooseFit(viewportW: number, viewportH: number, sizes: MainSizes, dpr: number): Fit {
    const side = Math.min(viewportW / sizes.sideW, viewportH / sizes.sideH);
    const stacked = Math.min(viewportW / sizes.stackedW, viewportH / sizes.stackedH);
    const arrangement: Arrangement = stacked > side * 1.1 ? "stacked" : "side";
    const scale = arrangement === "side" ? side : stacked;
    const width = (arrangement === "side" ? sizes.sideW : sizes.stackedW) * scale;
    const height = (arrangement === "side" ? sizes.sideH : sizes.stackedH) * scale;
    const snap = (v: number) => Math.floor(v * dpr) / dpr;
    return {
        scale,
        arrangement,
        width,
        height,
        left: snap((viewportW - width) / 2),
        top: snap((viewportH - height) / 2),
        ratio: scale * dpr,
    };
}

const snapTo = (v: number, dpr: number) => Math.round(v * dpr) / dpr;

// The device pixels a canvas of logical size takes at ratio, as the core counts them (rounded
// up; a size that is whole but for rounding stays whole).
export const deviceExtent = (size: number, ratio: number) => Math.ceil(size * ratio - 1e-9);

// first: the page's first fit, which takes the window's size without a layout of the page (the
// page never scrolls, so it has no scroll bars to leave out, and nothing is zoomed yet): its
// style and layout then come once, with the frame, and not twice, forced from here.
export function applyFit(main: HTMLElement, first = false): Fit {
    const dpr = window.devicePixelRatio || 1;
    const viewport = document.documentElement;
    const sizes = sizesOf(main);
    const width = first ? window.innerWidth : viewport.clientWidth;
    const height = first ? window.innerHeight : viewport.clientHeight;
    const fit = chooseFit(width, height, sizes, dpr);
    viewport.style.setProperty("--u", `${fit.scale}px`);
    viewport.dataset.arrangement = fit.arrangement;
    const stage = document.getElementById("stage")!;
    stage.style.setProperty("left", `${fit.left}px`);
    stage.style.setProperty("top", `${fit.top}px`);
    main.style.setProperty("--w", String(fit.width / fit.scale));
    main.style.setProperty("--h", String(fit.height / fit.scale));

    // The report panel and the drawing area on whole device pixels.
    const view = document.getElementById("frmMain-view")!;
    const viewX = fit.arrangement === "side" ? snapTo(sizes.viewX * fit.scale, dpr) : 0;
    view.style.setProperty("left", `${viewX}px`);
    view.style.setProperty("top", "0px");
    const controls = document.getElementById("frmMain-controls")!;
    controls.style.setProperty("top", fit.arrangement === "side" ? "0px" : `${snapTo(sizes.viewH * fit.scale, dpr)}px`);
    for (const canvas of view.querySelectorAll<HTMLCanvasElement>("canvas.surface")) sizeSurface(canvas, fit, dpr);
    return fit;
}

function sizeSurface(canvas: HTMLCanvasElement, fit: Fit, dpr: number) {
    const w = Number(canvas.dataset.w);
    const h = Number(canvas.dataset.h);
    const x = Number(canvas.dataset.x);
    const y = Number(canvas.dataset.y);
    const backingW = deviceExtent(w, fit.ratio);
    const backingH = deviceExtent(h, fit.ratio);
    canvas.style.setProperty("left", `${snapTo(x * fit.scale, dpr)}px`);
    canvas.style.setProperty("top", `${snapTo(y * fit.scale, dpr)}px`);
    canvas.style.setProperty("width", `${backingW / dpr}px`);
    canvas.style.setProperty("height", `${backingH / dpr}px`);
    if (canvas.width !== backingW || canvas.height !== backingH) {
        canvas.width = backingW;
        canvas.height = backingH;
        canvas.dispatchEvent(new Event("resized"));
    }
}

// A dialog's place: its corner in CSS pixels and its scale (--u).
export interface DialogPlace {
    left: number;
    top: number;
    scale: number;
}

// The scale a dialog opens at on a touch screen where its controls stand too close for a finger
// at the main window's scale (data-touch-u, from the build); 0 elsewhere.
export function touchScaleOf(dialog: HTMLElement): number {
    return onTouchScreen() ? Number(dialog.dataset.touchU) || 0 : 0;
}

export const onTouchScreen = () => matchMedia("(any-pointer: coarse)").matches;

// A dialog at the main window's corner (of its controls, when stacked), at the main window's
// scale and wholly inside the window. On a touch screen a dialog whose controls stand too close
// for a finger at that scale opens larger (data-touch-u, from the build: the scale at which every
// hit area reaches 44 pixels), as far as the window allows: it is modal, so it may cover the
// main window.
export function classicPlace(dialog: HTMLElement, fit: Fit): DialogPlace {
    const viewport = document.documentElement;
    const w = Number(dialog.dataset.w);
    const h = Number(dialog.dataset.h) + 20 + 2; // the title strip and the border
    const touch = touchScaleOf(dialog);
    const scale = Math.min(Math.max(fit.scale, touch), viewport.clientWidth / (w + 2), viewport.clientHeight / h);
    const controls = document.getElementById("frmMain-controls")!.getBoundingClientRect();
    const left = Math.max(0, Math.min(controls.left, viewport.clientWidth - (w + 2) * scale));
    const top = Math.max(0, Math.min(controls.top, viewport.clientHeight - h * scale));
    return { left, top, scale };
}

export function putDialog(dialog: HTMLElement, place: DialogPlace) {
    dialog.style.setProperty("--u", `${place.scale}px`);
    dialog.style.setProperty("left", `${place.left}px`);
    dialog.style.setProperty("top", `${place.top}px`);
}

export function placeDialog(dialog: HTMLElement, fit: Fit) {
    putDialog(dialog, classicPlace(dialog, fit));
}
