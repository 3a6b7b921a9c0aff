// SPDX-License-Identifier: GPL-3.0-or-later
// Where a modeless panel (見え方) opens on a touch screen. It opens larger there, as every dialog
// whose controls stand too close for a finger does, but the pupil keeps dragging in the drawing
// area while it is open: so it opens in a free part of the window beside, above or below the
// drawing area (over the main window's controls, which it may cover: it is not modal). It takes
// the touch scale when that fits there, else the largest scale that fits but never less than the
// main window's; only where none fits does it open at the classic place. Without a touch screen
// it opens at the classic place, as every dialog does.
import { classicPlace, onTouchScreen, putDialog, touchScaleOf, type DialogPlace, type Fit } from "./Fit.ts";

export interface Box {
    left: number;
    top: number;
    right: number;
    bottom: number;
}

export interface ClearRequest {
    area: Box; // what the panel must leave visible, in CSS pixels
    viewport: { width: number; height: number };
    design: { w: number; h: number }; // the panel's client size in design pixels
    wanted: number; // the scale it opens at where it fits
    least: number; // the smallest scale it may take
    classic: DialogPlace; // where it would open otherwise: the free place nearest to it is taken
    dpr: number;
}

// The title strip (design pixels) and the border (CSS pixels, both sides together).
const titleStrip = 20;
const border = 2;
// Room for the layout's rounding of the panel's computed size (1/64 CSS pixel).
const slack = 1 / 32;

export const panelSize = (design: { w: number; h: number }, scale: number) => ({
    width: design.w * scale + border,
    height: (design.h + titleStrip) * scale + border,
});

// The panel's place clear of the area, or null when no free part holds it at the least scale.
// The free parts are the window's strips left of, right of, above and below the area, with their
// inner edges on whole device pixels outside it; the largest scale wins, then the place nearest
// to the classic one.
export function clearPlace(request: ClearRequest): DialogPlace | null {
    const { area, viewport, design, wanted, least, classic, dpr } = request;
    const outwardLow = (v: number) => Math.floor(v * dpr + 1e-9) / dpr;
    const outwardHigh = (v: number) => Math.ceil(v * dpr - 1e-9) / dpr;
    const inward = (v: number) => Math.floor(v * dpr + 1e-9) / dpr;
    const strips: Box[] = [
        { left: 0, top: 0, right: outwardLow(area.left), bottom: viewport.height },
        { left: outwardHigh(area.right), top: 0, right: viewport.width, bottom: viewport.height },
        { left: 0, top: 0, right: viewport.width, bottom: outwardLow(area.top) },
        { left: 0, top: outwardHigh(area.bottom), right: viewport.width, bottom: viewport.height },
    ];
    let best: (DialogPlace & { distance: number }) | null = null;
    for (const strip of strips) {
        const room = {
            w: strip.right - strip.left - border - slack,
            h: strip.bottom - strip.top - border - slack,
        };
        if (room.w <= 0 || room.h <= 0) continue;
        const scale = Math.min(wanted, room.w / design.w, room.h / (design.h + titleStrip));
        if (scale < least - 1e-9) continue;
        const size = panelSize(design, scale);
        const clamp = (v: number, low: number, high: number) => Math.max(low, Math.min(v, high));
        const left = clamp(inward(classic.left), strip.left, inward(strip.right - size.width - slack));
        const top = clamp(inward(classic.top), strip.top, inward(strip.bottom - size.height - slack));
        const distance = Math.hypot(left - classic.left, top - classic.top);
        if (!best || scale > best.scale + 1e-9 || (Math.abs(scale - best.scale) <= 1e-9 && distance < best.distance))
            best = { left, top, scale, distance };
    }
    return best && { left: best.left, top: best.top, scale: best.scale };
}

export function placePanel(dialog: HTMLElement, fit: Fit) {
    const classic = classicPlace(dialog, fit);
    if (!onTouchScreen()) {
        putDialog(dialog, classic);
        return;
    }
    const viewport = document.documentElement;
    const size = { width: viewport.clientWidth, height: viewport.clientHeight };
    const design = { w: Number(dialog.dataset.w), h: Number(dialog.dataset.h) };
    const area = document.getElementById("frmMain-pctCood")!.getBoundingClientRect();
    const clear = clearPlace({
        area,
        viewport: size,
        design,
        wanted: Math.max(fit.scale, touchScaleOf(dialog)),
        least: fit.scale,
        classic,
        dpr: window.devicePixelRatio || 1,
    });
    putDialog(dialog, clear ?? classic);
}
