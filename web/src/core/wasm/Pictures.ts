// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets from the browser: the picture the pupil sees (the report panel above the drawing
// area, 324 x 371 logical pixels, the drawing area from row 72 so that it covers the panel's last
// row, as on the desktop), as a PNG file, on the clipboard, or printed on an A4 page with its
// title, the report lines and the record's table.
import type { CoreHost } from "../CoreApi.ts";
import type { CoreSession } from "./CoreModule.ts";

const pictureWidth = 324;
const pictureHeight = 371;
const drawingAreaTop = 72;

// The picture at scale device pixels per logical pixel.
export function pictureCanvas(session: CoreSession, scale: number, currentRatio: number): HTMLCanvasElement {
    session.setRatio(scale);
    try {
        const canvas = document.createElement("canvas");
        canvas.width = Math.ceil(pictureWidth * scale);
        canvas.height = Math.ceil(pictureHeight * scale);
        const context = canvas.getContext("2d")!;
        context.fillStyle = "#ffffff";
        context.fillRect(0, 0, canvas.width, canvas.height);
        const put = (index: number, top: number) => {
            const picture = session.picture(index);
            context.putImageData(new ImageData(new Uint8ClampedArray(picture.pixels), picture.width, picture.height), 0, Math.round(top * scale));
        };
        put(1, 0);
        put(0, drawingAreaTop); // over the panel's last row
        return canvas;
    } finally {
        session.setRatio(currentRatio);
    }
}

function pngBlob(canvas: HTMLCanvasElement): Promise<Blob> {
    return new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"));
}

function pictureName(session: CoreSession): string {
    const name = session.figureName().replace(/\.[^.]*$/, "");
    return name || "図";
}

// Asks for the kind of picture (PNG or SVG), in a dialog of its own; null when cancelled.
function askKind(): Promise<"png" | "svg" | null> {
    return new Promise((resolve) => {
        const dialog = document.createElement("dialog");
        dialog.className = "export-choice";
        dialog.setAttribute("aria-label", "画像として保存");
        const heading = Object.assign(document.createElement("p"), { textContent: "画像の種類を選んでください。" });
        const button = (text: string, kind: "png" | "svg" | null) => {
            const b = Object.assign(document.createElement("button"), { type: "button", textContent: text });
            b.addEventListener("click", () => {
                dialog.close();
                dialog.remove();
                resolve(kind);
            });
            return b;
        };
        dialog.append(heading, button("PNG（画像）", "png"), button("SVG（図）", "svg"), button("キャンセル", null));
        dialog.addEventListener("cancel", () => {
            dialog.remove();
            resolve(null);
        });
        document.body.append(dialog);
        dialog.showModal();
    });
}

export async function exportPicture(session: CoreSession, host: CoreHost, currentRatio: number): Promise<void> {
    const kind = await askKind();
    if (kind === "png") {
        const blob = await pngBlob(pictureCanvas(session, 2, currentRatio));
        await host.saveToDevice(`${pictureName(session)}.png`, new Uint8Array(await blob.arrayBuffer()), "image/png");
    } else if (kind === "svg") {
        await host.saveToDevice(`${pictureName(session)}.svg`, session.svgPicture().slice(), "image/svg+xml");
    }
}

export async function copyPicture(session: CoreSession, host: CoreHost, currentRatio: number): Promise<void> {
    const blob = await pngBlob(pictureCanvas(session, 2, currentRatio));
    try {
        await navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]);
    } catch {
        await host.messageBox({ text: "図をコピーできませんでした", style: 48, title: "確認" });
    }
}

// The printed page: the browser's print, with the page made for it (see the print style sheet).
export function printPicture(session: CoreSession, currentRatio: number): void {
    const page = document.getElementById("print-page") ?? Object.assign(document.createElement("section"), { id: "print-page" });
    const title = Object.assign(document.createElement("h1"), { textContent: session.figureName() || "フィグラン" });
    const image = new Image();
    image.src = pictureCanvas(session, 4, currentRatio).toDataURL("image/png");
    image.alt = session.figureName();
    const report = document.createElement("ul");
    for (const line of session.description().report) report.append(Object.assign(document.createElement("li"), { textContent: line }));
    const table = document.createElement("table");
    if (session.recordSize() > 0) {
        const row = (cells: string[], tag: "th" | "td") => {
            const tr = document.createElement("tr");
            for (const cell of cells) tr.append(Object.assign(document.createElement(tag), { textContent: cell }));
            return tr;
        };
        table.append(row(session.recordHeader(), "th"));
        for (let i = 0; i < session.recordSize(); ++i) table.append(row(session.recordRow(i), "td"));
    }
    page.replaceChildren(title, image, report, table);
    document.body.append(page);
    const print = () => {
        window.print();
        page.remove();
    };
    if (image.complete) print();
    else image.addEventListener("load", print, { once: true });
}
