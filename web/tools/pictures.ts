// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' pictures written into the page itself, each as its own file draws it: no request,
// and no SVG document of its own for the browser to read and set up before the first frame (one
// file of views cost the main window's first frame some 8 ms more than pictures in the page).

// The picture of name.svg as an element of the page that fills its control.
export function inlinePicture(name: string, svg: string): string {
    const text = svg.replace(/<!--[\s\S]*?-->/g, "").trim();
    const open = /^<svg\b[^>]*>/.exec(text);
    if (!open || !text.endsWith("</svg>")) throw new Error(`${name}.svg: not one <svg> element`);
    const viewBox = /\sviewBox="([^"]*)"/.exec(open[0])?.[1];
    if (viewBox === undefined) throw new Error(`${name}.svg: the picture needs its viewBox`);
    if (/\sid=|url\(#|<style|\shref=/.test(text)) throw new Error(`${name}.svg: ids, references and styles would clash in the page`);
    const inner = text.slice(open[0].length, -"</svg>".length).trim();
    return `<svg class="art" viewBox="${viewBox}" aria-hidden="true" focusable="false">${inner}</svg>`;
}
