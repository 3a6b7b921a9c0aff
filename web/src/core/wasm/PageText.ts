// SPDX-License-Identifier: GPL-3.0-or-later
// The canvases' text in the browser, for the core: the classic fonts by the system's Japanese
// fonts, measured in logical pixels, and each text drawn once into an alpha mask at the canvas's
// device resolution, which the core lays onto its pixels in list order.

// The classic families and the installed fonts that stand in for them: first the desktop's order
// (the classic font, then IPA's and Noto's, as on Linux and ChromeOS), then Apple's and
// Windows' others; the last of each list is always there. On Linux and ChromeOS every name
// before the installed one costs the page a lookup by the system, so the common ones come first.
const families: Record<string, { css: string; alwaysBold: boolean }> = {
    "ＭＳ Ｐゴシック": {
        css: '"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", "Hiragino Kaku Gothic ProN", "Hiragino Sans", "Yu Gothic", "Meiryo", "Noto Sans JP", sans-serif',
        alwaysBold: false,
    },
    "ＭＳ ゴシック": {
        css: '"MS Gothic", "ＭＳ ゴシック", "IPAGothic", "Noto Sans Mono CJK JP", "Noto Sans CJK JP", "Osaka-Mono", "Hiragino Kaku Gothic ProN", monospace',
        alwaysBold: false,
    },
    System: {
        css: '"IPAGothic", "Noto Sans CJK JP", "Hiragino Kaku Gothic ProN", "Hiragino Sans", "Yu Gothic", "Meiryo", "Noto Sans JP", sans-serif',
        alwaysBold: true,
    },
};

// Points at the classic 96 dots per inch: 13.5 pt is 18 px.
const pixelsPerPoint = 96 / 72;

export function fontCss(family: string, points: number, bold: boolean, scale = 1): string {
    const known = families[family];
    const size = (points > 0 ? points : 9) * pixelsPerPoint * scale;
    const weight = bold || known?.alwaysBold ? "bold " : "";
    return `${weight}${size}px ${known?.css ?? (family ? `"${family}", sans-serif` : "sans-serif")}`;
}

// The same font for an SVG picture: a CSS family list, its size in logical pixels, and boldness.
export function svgFont(family: string, points: number, bold: boolean): { family: string; pixels: number; bold: boolean } {
    const known = families[family];
    return { family: known?.css ?? (family ? `"${family}", sans-serif` : "sans-serif"), pixels: (points > 0 ? points : 9) * pixelsPerPoint, bold: bold || (known?.alwaysBold ?? false) };
}

export interface TextMask {
    width: number;
    height: number;
    alpha: Uint8Array;
}

export class PageText {
    private readonly context: CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

    constructor() {
        const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1) : document.createElement("canvas");
        const context = canvas.getContext("2d", { willReadFrequently: true } as CanvasRenderingContext2DSettings);
        if (!context) throw new Error("no 2D canvas for text");
        this.context = context as CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;
    }

    lineHeight(family: string, points: number, bold: boolean): number {
        this.context.font = fontCss(family, points, bold);
        const metrics = this.context.measureText("Ｍg");
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        return Math.ceil(Number.isFinite(height) && height > 0 ? height : points * pixelsPerPoint * 1.25);
    }

    advance(text: string, family: string, points: number, bold: boolean): number {
        this.context.font = fontCss(family, points, bold);
        return this.context.measureText(text).width;
    }

    widest(family: string, points: number, bold: boolean): number {
        this.context.font = fontCss(family, points, bold);
        return Math.max(this.context.measureText("Ｗ").width, this.context.measureText("W").width);
    }

    // The text at ratio device pixels per logical pixel, its top-left corner at (0, 0).
    mask(text: string, family: string, points: number, bold: boolean, ratio: number): TextMask {
        const font = fontCss(family, points, bold, ratio);
        const context = this.context;
        context.font = font;
        const metrics = context.measureText(text);
        const ascent = metrics.fontBoundingBoxAscent;
        const descent = metrics.fontBoundingBoxDescent;
        const width = Math.max(1, Math.ceil(metrics.width + 2 * ratio));
        const height = Math.max(1, Math.ceil((Number.isFinite(ascent + descent) ? ascent + descent : points * pixelsPerPoint * ratio * 1.25) + ratio));
        const canvas = context.canvas;
        if (canvas.width < width) canvas.width = width;
        if (canvas.height < height) canvas.height = height;
        context.clearRect(0, 0, width, height);
        context.font = font; // a resize forgets it
        context.fillStyle = "#000";
        context.textBaseline = "top";
        context.fillText(text, 0, 0);
        const rgba = context.getImageData(0, 0, width, height).data;
        const alpha = new Uint8Array(width * height);
        for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[4 * i + 3];
        return { width, height, alpha };
    }
}

// The fonts the first figure is drawn with (the drawing area's name and axes). The first use of
// a family has the system look up every name of its list, open the font file and read its
// glyphs, some milliseconds each time, and each size is set up anew: the page has it done while
// the core's code finishes compiling, so that the first drawing finds them open.
const firstFonts: [family: string, points: number, bold: boolean][] = [
    ["ＭＳ ゴシック", 14.25, true],
    ["System", 13.5, true],
];

// ratio: device pixels per logical pixel, at which the canvases' texts are drawn.
export function openFirstFonts(text: PageText, ratio: number) {
    for (const [family, points, bold] of firstFonts) {
        text.lineHeight(family, points, bold);
        text.mask("図形ファイル Ｏ５ｘｙz", family, points, bold, ratio);
    }
}
