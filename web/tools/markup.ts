// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the Designer forms into the web app's markup and layout: one HTML element of the
// browser's own kind per control (button, input, radio group, list box, canvas, dialog), and a
// style sheet that places each at its design position times the scale (--u: CSS pixels per
// design pixel, set by the app when it fits itself to the window).
import type { Control, Form, FormFacts, Rect } from "../src/layout/FormTypes.ts";
import { allControls } from "./forms.ts";
import * as web from "./webForms.ts";

export function escapeHtml(text: string): string {
    return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]!);
}

export interface Markup {
    main: string; // the main window
    dialogs: string[];
    css: string; // their places and sizes
    facts: FormFacts[];
}

interface Context {
    form: Form;
    siblings: Map<Control, { list: Control[]; bounds: { w: number; h: number } | null }>;
    css: string[];
    pictures: Record<string, string>;
    art: Record<string, string>; // a picture's name -> its inline SVG
    // The largest scale any pressable control of the form needs for a 44-pixel hit area.
    touchScale: number;
}

const id = (form: string, control: string) => `${form}-${control}`;

function place(ctx: Context, elementId: string, rect: Rect, caps = "") {
    ctx.css.push(`#${elementId}{--x:${rect.x};--y:${rect.y};--w:${rect.w};--h:${rect.h}${caps}}`);
}

const pressable = (c: Control, form: string) =>
    ["button", "radio", "check", "text", "list", "combo", "scroll", "spin"].includes(c.kind) ||
    (c.kind === "picture" && !!web.pictureActions[form]?.[c.name]) ||
    (c.kind === "label" && !!web.pressableLabels[form]?.includes(c.name));

// How far a control's hit area may grow on each side: half way to the nearest control that can
// be pressed beside it (so that hit areas never overlap), and not beyond its window's edge.
export interface HitCaps {
    top: number;
    bottom: number;
    left: number;
    right: number;
}

export function hitCaps(control: Control, siblings: Control[], form: string, bounds: { w: number; h: number } | null): HitCaps {
    const a = control.rect!;
    let top = bounds ? a.y : 999;
    let bottom = bounds ? bounds.h - (a.y + a.h) : 999;
    let left = bounds ? a.x : 999;
    let right = bounds ? bounds.w - (a.x + a.w) : 999;
    for (const other of siblings) {
        if (other === control || !other.rect || !pressable(other, form)) continue;
        const b = other.rect;
        const overlapX = b.x < a.x + a.w && b.x + b.w > a.x;
        const overlapY = b.y < a.y + a.h && b.y + b.h > a.y;
        if (overlapX && b.y + b.h <= a.y) top = Math.min(top, (a.y - (b.y + b.h)) / 2);
        if (overlapX && b.y >= a.y + a.h) bottom = Math.min(bottom, (b.y - (a.y + a.h)) / 2);
        if (overlapY && b.x + b.w <= a.x) left = Math.min(left, (a.x - (b.x + b.w)) / 2);
        if (overlapY && b.x >= a.x + a.w) right = Math.min(right, (b.x - (a.x + a.w)) / 2);
    }
    const clamp = (v: number) => Math.max(0, v);
    return { top: clamp(top), bottom: clamp(bottom), left: clamp(left), right: clamp(right) };
}

const capsCss = (caps: HitCaps) => `;--ct:${caps.top};--cb:${caps.bottom};--cl:${caps.left};--cr:${caps.right}`;

// The scale (CSS pixels per design pixel) at which a control's hit area, grown to its caps,
// reaches a finger's 44 pixels both ways.
export const touchScaleOf = (rect: Rect, caps: HitCaps) => 44 / Math.min(rect.w + caps.left + caps.right, rect.h + caps.top + caps.bottom);

function nameAttributes(ctx: Context, control: Control): string {
    const form = ctx.form.name;
    const own = web.ownNames[form]?.[control.name];
    if (own) return ` aria-label="${escapeHtml(own)}"`;
    const labels = web.labelledBy[form]?.[control.name];
    if (!labels) return "";
    return ` aria-labelledby="${labels.map((l) => (l === "title" ? `${form}-title` : id(form, l))).join(" ")}"`;
}

function hiddenAttribute(control: Control) {
    return control.hidden ? " hidden data-hidden-at-design" : "";
}

// A box, a drop-down list or a scroll bar sits in a label of its size, whose larger invisible
// rectangle gives it its hit area (a box draws no ::after of its own).
function field(control: Control, elementId: string, inner: string): string {
    return `<label id="${elementId}" class="c hit field"${hiddenAttribute(control)}>${inner}</label>`;
}

function controlHtml(ctx: Context, control: Control, parent: Control | null): string {
    const form = ctx.form.name;
    const elementId = id(form, control.name);
    if (control.rect) {
        const near = ctx.siblings.get(control);
        const caps = near && pressable(control, form) ? hitCaps(control, near.list, form, near.bounds) : null;
        if (caps) ctx.touchScale = Math.max(ctx.touchScale, touchScaleOf(control.rect, caps));
        place(ctx, elementId, control.rect, caps ? capsCss(caps) : "");
    }
    const positioned = control.rect ? "c " : "";
    const text = escapeHtml(control.text ?? "");
    const align = control.align ? ` a-${control.align}` : "";
    switch (control.kind) {
        case "button":
            return `<button type="button" id="${elementId}" class="${positioned}hit" data-c="${control.name}"${hiddenAttribute(control)}>${text}</button>`;
        case "radio":
        case "check": {
            const group = `${form}-${parent?.name ?? "options"}`;
            const type = control.kind === "radio" ? `radio" name="${group}` : "checkbox";
            return (
                `<label id="${elementId}" class="${positioned}hit option"${hiddenAttribute(control)}>` +
                `<input type="${type}" id="${elementId}-box" data-c="${control.name}"${control.checked ? " checked" : ""}>` +
                `<span>${text}</span></label>`
            );
        }
        case "label": {
            if (web.pressableLabels[form]?.includes(control.name))
                return `<button type="button" id="${elementId}" class="${positioned}hit label-button${align}" data-c="${control.name}">${text}</button>`;
            const classes = `${positioned}label${align}${control.wrap ? " wrap" : ""}${control.framed ? " framed" : ""}`;
            if (control.buddy)
                return `<label id="${elementId}" class="${classes}" for="${id(form, control.buddy)}">${text}</label>`;
            return `<span id="${elementId}" class="${classes}" data-c="${control.name}">${text}</span>`;
        }
        case "text": {
            const numeric = web.numberBoxes[form]?.includes(control.name);
            const keyboard = numeric ? ` inputmode="decimal"` : ` inputmode="text"`;
            return field(
                control,
                elementId,
                `<input type="text" id="${elementId}-box" class="box" data-c="${control.name}" value="${text}"` +
                    `${keyboard} autocomplete="off" autocapitalize="off" spellcheck="false" enterkeyhint="next"` +
                    `${nameAttributes(ctx, control)}>`,
            );
        }
        case "group": {
            const inner = (control.children ?? []).map((c) => controlHtml(ctx, c, control)).join("");
            const radios = (control.children ?? []).some((c) => c.kind === "radio");
            return (
                `<div id="${elementId}" class="${positioned}group" role="${radios ? "radiogroup" : "group"}" aria-labelledby="${elementId}-caption">` +
                `<span class="caption" id="${elementId}-caption">${text}</span>${inner}</div>`
            );
        }
        case "list":
            return `<div id="${elementId}" class="${positioned}list" role="listbox" tabindex="0" data-c="${control.name}"${nameAttributes(ctx, control)}></div>`;
        case "combo":
            return field(control, elementId, `<select id="${elementId}-box" class="combo" data-c="${control.name}"${nameAttributes(ctx, control)}></select>`);
        case "scroll":
            return field(
                control,
                elementId,
                `<input type="range" id="${elementId}-box" class="scroll" data-c="${control.name}" min="${control.min ?? 0}" max="${control.max ?? 100}"` +
                    ` step="${control.step ?? 1}" value="${control.value ?? control.min ?? 0}"${nameAttributes(ctx, control)}>`,
            );
        case "surface": {
            const w = control.rect?.w ?? 0;
            const h = control.rect?.h ?? 0;
            const described = control.name === "pctCood" ? ` aria-describedby="${form}-text"` : "";
            const focusable = control.name === "pctCood" ? ` tabindex="0"` : "";
            // Its place too, so that the page fits it without asking for the page's style.
            const at = `data-x="${control.rect?.x ?? 0}" data-y="${control.rect?.y ?? 0}"`;
            return `<canvas id="${elementId}" class="${positioned}surface" width="${w}" height="${h}" ${at} data-w="${w}" data-h="${h}" role="img"${focusable}${nameAttributes(ctx, control)}${described}></canvas>`;
        }
        case "picture": {
            const svg = ctx.pictures[control.name];
            const image = svg ? ctx.art[svg] : "";
            const action = web.pictureActions[form]?.[control.name];
            if (action === "own")
                return `<button type="button" id="${elementId}" class="${positioned}picture hit" data-c="${control.name}"${nameAttributes(ctx, control)}>${image}</button>`;
            if (action)
                return `<div id="${elementId}" class="${positioned}picture hit same" data-same="${action.same}">${image}</div>`;
            return `<div id="${elementId}" class="${positioned}picture">${image}</div>`;
        }
        case "textarea":
            return `<textarea id="${elementId}" class="${positioned}box" data-c="${control.name}"${control.readOnly ? " readonly" : ""}${nameAttributes(ctx, control)}></textarea>`;
        case "table":
            return `<div id="${elementId}" class="${positioned}table" tabindex="0" role="region" data-c="${control.name}"${nameAttributes(ctx, control)}><table><thead></thead><tbody></tbody></table></div>`;
        case "spin":
            return `<input type="number" id="${elementId}" class="${positioned}box" data-c="${control.name}" min="${control.min ?? 0}" max="${control.max ?? 99}" value="${control.value ?? 0}" inputmode="numeric">`;
        case "spacer":
            return `<span class="spacer"></span>`;
        case "layout": {
            const [t, r, b, l] = control.margins ?? [0, 0, 0, 0];
            ctx.css.push(`#${elementId}{gap:calc(${control.spacing ?? 0}*var(--u));padding:calc(${t}*var(--u)) calc(${r}*var(--u)) calc(${b}*var(--u)) calc(${l}*var(--u))}`);
            const inner = (control.children ?? []).map((c) => controlHtml(ctx, c, parent)).join("");
            return `<div id="${elementId}" class="layout ${control.direction}">${inner}</div>`;
        }
    }
}

function extent(controls: Control[]): { right: number; bottom: number } {
    let right = 0;
    let bottom = 0;
    for (const c of controls) {
        if (!c.rect) continue;
        right = Math.max(right, c.rect.x + c.rect.w);
        bottom = Math.max(bottom, c.rect.y + c.rect.h);
    }
    return { right, bottom };
}

function mainWindow(ctx: Context): string {
    const left = ctx.form.controls.filter((c) => !c.rect || c.rect.x < web.mainViewLeft);
    const right = ctx.form.controls.filter((c) => c.rect && c.rect.x >= web.mainViewLeft);
    const leftSize = extent(left);
    const rightSize = extent(right);
    const viewWidth = rightSize.right - web.mainViewLeft;
    // The right part's controls are placed in the part: their x is made relative to it.
    const shifted = right.map((c) => ({ ...c, rect: { ...c.rect!, x: c.rect!.x - web.mainViewLeft } }));
    const menu = web.menuButtonRect;
    const menuRect = { ...menu, x: menu.x - web.mainViewLeft };
    place(ctx, "frmMain-menu", menuRect);
    ctx.css.push(
        `#frmMain-controls{--x:0;--y:0;--w:${web.mainViewLeft};--h:${leftSize.bottom}}`,
        `#frmMain-view{--x:${web.mainViewLeft};--y:0;--w:${viewWidth};--h:${rightSize.bottom}}`,
        `[data-arrangement=stacked] #frmMain-view{--x:0;--y:0}`,
        `[data-arrangement=stacked] #frmMain-controls{--x:0;--y:${rightSize.bottom}}`,
    );
    const title = escapeHtml(ctx.form.title);
    return (
        `<main id="frmMain" class="form main" data-form="frmMain" data-side-w="${ctx.form.width}" data-side-h="${ctx.form.height}"` +
        ` data-stacked-w="${Math.max(web.mainViewLeft, viewWidth)}" data-stacked-h="${rightSize.bottom + leftSize.bottom}"` +
        ` data-view-w="${viewWidth}" data-view-h="${rightSize.bottom}" data-view-x="${web.mainViewLeft}">` +
        `<h1 class="visually-hidden" id="frmMain-title">${title}</h1>` +
        `<div id="frmMain-controls" class="c part">${left.map((c) => controlHtml(ctx, c, null)).join("")}</div>` +
        `<div id="frmMain-view" class="c part">${shifted.map((c) => controlHtml(ctx, c, null)).join("")}` +
        `<button type="button" id="frmMain-menu" class="c hit menu-button" aria-haspopup="menu" aria-expanded="false" aria-controls="coodMenu" aria-label="描画欄のメニュー">` +
        `<svg viewBox="0 0 24 24" aria-hidden="true" focusable="false"><path d="M5 7h14M5 12h14M5 17h14"/></svg></button></div>` +
        `</main>`
    );
}

function dialog(ctx: Context, extras: Control[]): string {
    const form = ctx.form;
    const inner = form.controls.map((c) => controlHtml(ctx, c, null)).join("");
    const more = extras.map((e) => controlHtml(ctx, e, null)).join("");
    const layout = form.controls.some((c) => c.kind === "layout") ? " laid-out" : "";
    ctx.css.push(`#${form.name}{--w:${form.width};--h:${form.height}}`);
    return (
        `<dialog id="${form.name}" class="form${layout}" data-form="${form.name}" data-w="${form.width}" data-h="${form.height}" data-touch-u="${ctx.touchScale.toFixed(3)}" aria-labelledby="${form.name}-title">` +
        `<div class="title" id="${form.name}-title">${escapeHtml(form.title)}</div>` +
        `<div class="client">${inner}${more}</div></dialog>`
    );
}

export function makeMarkup(
    forms: Form[],
    keys: Record<string, { chains: string[][]; selectAll: string[] }>,
    pictures: Record<string, Record<string, string>>,
    art: Record<string, string>,
): Markup {
    const css: string[] = [];
    let main = "";
    const dialogs: string[] = [];
    const facts: FormFacts[] = [];
    for (const form of forms) {
        const siblings: Context["siblings"] = new Map();
        const extras: Control[] = (web.extraControls[form.name] ?? []).map((e) => ({ ...e, qtClass: "web" }));
        const note = (list: Control[], bounds: { w: number; h: number } | null) => {
            for (const c of list) {
                siblings.set(c, { list, bounds });
                if (c.children && c.kind === "group") note(c.children, { w: c.rect!.w, h: c.rect!.h });
            }
        };
        if (form.name === "frmMain") {
            note(form.controls.filter((c) => !c.rect || c.rect.x < web.mainViewLeft), null);
        } else {
            note([...form.controls, ...extras], { w: form.width, h: form.height });
        }
        const ctx: Context = { form, css, pictures: pictures[form.name] ?? {}, art, siblings, touchScale: 0 };
        if (form.name === "frmMain") main = mainWindow(ctx);
        else dialogs.push(dialog(ctx, extras));
        const names = new Set([...allControls(form.controls)].map(([c]) => c.name));
        const own = keys[form.name] ?? { chains: [], selectAll: [] };
        for (const chain of own.chains)
            for (const n of chain) if (!names.has(n)) throw new Error(`${form.name}: the chain names ${n}, which the form lacks`);
        const boxes = (chain: string[]) => chain.filter((n) => [...allControls(form.controls)].some(([c]) => c.name === n && c.kind === "text"));
        facts.push({
            name: form.name,
            title: form.title,
            width: form.width,
            height: form.height,
            chains: own.chains,
            selectAll: [...new Set([...own.selectAll, ...own.chains.flatMap(boxes)])],
        });
    }
    return { main, dialogs, css: css.join("\n"), facts };
}
