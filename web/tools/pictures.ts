// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' pictures as one SVG file: each picture is a view of it (icons/pictures.svg#translate),
// so the page asks for one file and the browser reads one SVG document, not one per picture. The
// pictures lie one below the other, each as its own file draws it.

export const spriteName = "icons/pictures.svg";

export const pictureUrl = (name: string) => `${spriteName}#${name}`;

export function makeSprite(pictures: [name: string, svg: string][]): string {
    let size: { w: number; h: number } | null = null;
    const parts: string[] = [];
    let y = 0;
    for (const [name, svg] of pictures) {
        const text = svg.replace(/<!--[\s\S]*?-->/g, "").trim();
        const open = /^<svg\b[^>]*>/.exec(text);
        if (!open || !text.endsWith("</svg>")) throw new Error(`${name}.svg: not one <svg> element`);
        const attribute = (key: string) => new RegExp(`\\s${key}="([^"]*)"`).exec(open[0])?.[1];
        const w = Number(attribute("width"));
        const h = Number(attribute("height"));
        if (!(w > 0 && h > 0) || attribute("viewBox") === undefined) throw new Error(`${name}.svg: the sprite needs its width, height and viewBox`);
        if (size && (size.w !== w || size.h !== h)) throw new Error(`${name}.svg: ${w}×${h}, the other pictures are ${size.w}×${size.h}`);
        size = { w, h };
        const inner = text.slice(open[0].length, -"</svg>".length).trim();
        const nested = open[0].replace(/\sxmlns="[^"]*"/, "").replace(/^<svg/, `<svg y="${y}"`);
        parts.push(`<view id="${name}" viewBox="0 ${y} ${w} ${h}"/>${nested}${inner}</svg>`);
        y += h;
    }
    if (!size) throw new Error("no pictures for the sprite");
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${size.w}" height="${size.h}" viewBox="0 0 ${size.w} ${size.h}">${parts.join("")}</svg>\n`;
}
