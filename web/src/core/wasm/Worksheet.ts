// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet in the browser: its choices asked in a dialog of their own (what to print, the
// title, the paper's orientation, a grid, the report panel, a blank grid beside the figure), and
// the core's A4 page, an SVG document in millimetres, made ready for the browser's print.
import { describeControls } from "./ControlDescriptions.ts";
import type { CoreSession, WorksheetOptions } from "./CoreModule.ts";

export interface WorksheetChoice extends WorksheetOptions {
    worksheet: boolean; // else the page of the picture and the record's table
}

// Asks for the worksheet's choices, the figure's name the first title; null when cancelled.
// purpose "print" offers the page of the picture and the table instead; "save" asks only for the
// worksheet.
export function askWorksheet(session: CoreSession, purpose: "print" | "save"): Promise<WorksheetChoice | null> {
    const title = session.figureName();
    return new Promise((resolve) => {
        const dialog = document.createElement("dialog");
        dialog.className = "worksheet-choice";
        const heading = purpose === "print" ? "印刷" : "ワークシートを保存";
        dialog.setAttribute("aria-label", heading);
        const form = document.createElement("form");
        form.method = "dialog";
        const field = (label: string, control: HTMLInputElement) => {
            const wrapper = document.createElement("label");
            wrapper.append(control, label);
            return wrapper;
        };
        const check = (name: string, checked = false) =>
            Object.assign(document.createElement("input"), { type: "checkbox", name, checked });
        const radio = (group: string, value: string, checked: boolean) =>
            Object.assign(document.createElement("input"), { type: "radio", name: group, value, checked });
        const worksheet = radio("what", "worksheet", true);
        const picturePage = radio("what", "picture", false);
        const titleBox = Object.assign(document.createElement("input"), { type: "text", name: "title", value: title });
        const titleLabel = Object.assign(document.createElement("label"), { textContent: "タイトル: " });
        titleLabel.append(titleBox);
        const portrait = radio("orientation", "portrait", true);
        const landscape = radio("orientation", "landscape", false);
        const grid = check("grid");
        const panel = check("panel");
        const blankGrid = check("blankGrid");
        const what = document.createElement("fieldset");
        what.append(Object.assign(document.createElement("legend"), { textContent: "印刷するもの" }),
            field("ワークシート", worksheet), field("図と記録の表だけ", picturePage));
        const paper = document.createElement("fieldset");
        paper.append(Object.assign(document.createElement("legend"), { textContent: "用紙（A4）の向き" }),
            field("縦", portrait), field("横", landscape));
        const sheet = document.createElement("fieldset");
        sheet.append(Object.assign(document.createElement("legend"), { textContent: "ワークシート" }), titleLabel,
            paper, field("方眼を入れる", grid), field("表示欄を入れる", panel), field("となりに白紙の方眼を入れる", blankGrid));
        what.addEventListener("change", () => (sheet.disabled = !worksheet.checked));
        const ok = Object.assign(document.createElement("button"), { type: "submit", value: "ok", textContent: purpose === "print" ? "印刷" : "保存" });
        const cancel = Object.assign(document.createElement("button"), { type: "submit", value: "cancel", textContent: "キャンセル" });
        const buttons = document.createElement("p");
        buttons.append(ok, cancel);
        form.append(Object.assign(document.createElement("h2"), { textContent: heading }));
        if (purpose === "print") form.append(what);
        form.append(sheet, buttons);
        dialog.append(form);
        describeControls(session, "printChoices", { worksheet, picturePage, title: titleBox, portrait, landscape, grid, panel, blankGrid, ok, cancel });
        dialog.addEventListener("close", () => {
            dialog.remove();
            if (dialog.returnValue !== "ok") return resolve(null);
            resolve({
                worksheet: purpose === "save" || worksheet.checked,
                title: titleBox.value.trim(),
                landscape: landscape.checked,
                grid: grid.checked,
                panel: panel.checked,
                blankGrid: blankGrid.checked,
            });
        });
        document.body.append(dialog);
        dialog.showModal();
    });
}

// The core's page as an SVG element of its size in millimetres.
export function worksheetElement(session: CoreSession, options: WorksheetOptions): SVGSVGElement {
    const text = new TextDecoder().decode(session.worksheetSvg(options));
    const parsed = new DOMParser().parseFromString(text, "image/svg+xml");
    return document.importNode(parsed.documentElement, true) as unknown as SVGSVGElement;
}
