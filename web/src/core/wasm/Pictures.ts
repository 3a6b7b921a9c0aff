// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets from the browser: the picture the pupil sees (the report panel above the drawing
// area, 324 x 371 logical pixels, the drawing area from row 72 so that it covers the panel's last
// row, as on the desktop), as a PNG file, on the clipboard, or printed on an A4 page with its
// title, the report lines and the record's table; and the core's A4 worksheet (Worksheet.ts),
// printed or saved as SVG.
import type { CoreHost } from "../CoreApi.ts";
import type { CoreSession } from "./CoreModule.ts";
import { describeControls } from "./ControlDescriptions.ts";
import { askWorksheet, worksheetElement } from "./Worksheet.ts";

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

// Asks for the kind of picture (PNG or SVG) or the worksheet, in a dialog of its own; null when
// cancelled.
function askKind(session: CoreSession): Promise<"png" | "svg" | "worksheet" | null> {
    return new Promise((resolve) => {
        const dialog = document.createElement("dialog");
        dialog.className = "export-choice";
        dialog.setAttribute("aria-label", "画像として保存");
        const heading = Object.assign(document.createElement("p"), { textContent: "画像の種類を選んでください。" });
        const button = (text: string, kind: "png" | "svg" | "worksheet" | null) => {
            const b = Object.assign(document.createElement("button"), { type: "button", textContent: text });
            b.addEventListener("click", () => {
                dialog.close();
                dialog.remove();
                resolve(kind);
            });
            return b;
        };
        const buttons = { png: button("PNG（画像）", "png"), svg: button("SVG（図）", "svg"), worksheet: button("ワークシート（A4 の SVG）", "worksheet"), cancel: button("キャンセル", null) };
        describeControls(session, "exportChoice", buttons);
        dialog.append(heading, buttons.png, buttons.svg, buttons.worksheet, buttons.cancel);
        dialog.addEventListener("cancel", () => {
            dialog.remove();
            resolve(null);
        });
        document.body.append(dialog);
        dialog.showModal();
    });
}

export async function exportPicture(session: CoreSession, host: CoreHost, currentRatio: number): Promise<void> {
    const kind = await askKind(session);
    if (kind === "png") {
        const blob = await pngBlob(pictureCanvas(session, 2, currentRatio));
        await host.saveToDevice(`${pictureName(session)}.png`, new Uint8Array(await blob.arrayBuffer()), "image/png");
    } else if (kind === "svg") {
        await host.saveToDevice(`${pictureName(session)}.svg`, session.svgPicture().slice(), "image/svg+xml");
    } else if (kind === "worksheet") {
        const choice = await askWorksheet(session, "save");
        if (choice) await host.saveToDevice(`${pictureName(session)}のワークシート.svg`, session.worksheetSvg(choice).slice(), "image/svg+xml");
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

// 印刷…: the worksheet's choices, then the browser's print of the worksheet or of the page of the
// picture and the table (see the print style sheet).
export async function printPicture(session: CoreSession, currentRatio: number): Promise<void> {
    const choice = await askWorksheet(session, "print");
    if (!choice) return;
    const page = document.getElementById("print-page") ?? Object.assign(document.createElement("section"), { id: "print-page" });
    page.className = "";
    if (choice.worksheet) {
        // The sheet keeps its own margins: the page has none (the named pages of the style sheet).
        page.className = choice.landscape ? "worksheet landscape" : "worksheet";
        page.replaceChildren(worksheetElement(session, choice));
        document.body.append(page);
        window.print();
        page.remove();
        return;
    }
    const title = Object.assign(document.createElement("h1"), { textContent: session.figureName() || "フィグラン" });
    const image = new Image();
    // A blob: address, which the page's security policy allows for images (a data: one it blocks).
    const address = URL.createObjectURL(await pngBlob(pictureCanvas(session, 4, currentRatio)));
    image.src = address;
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
        URL.revokeObjectURL(address);
    };
    if (image.complete) print();
    else image.addEventListener("load", print, { once: true });
}
