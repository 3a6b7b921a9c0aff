// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the Designer forms of the desktop program (src/windows/*.ui) into Form records.
import { readFileSync } from "node:fs";
import type { Control, ControlKind, Form, Rect } from "../src/layout/FormTypes.ts";
import { child, children, parseXml, type XmlElement } from "./xml.ts";

const kindOfClass: Record<string, ControlKind> = {
    QPushButton: "button",
    QRadioButton: "radio",
    QCheckBox: "check",
    QLabel: "label",
    QLineEdit: "text",
    QGroupBox: "group",
    QListWidget: "list",
    ClickList: "list",
    FolderList: "list",
    FileList: "list",
    QComboBox: "combo",
    DriveList: "combo",
    QScrollBar: "scroll",
    "rt::SurfaceWidget": "surface",
    ImageBox: "picture",
    QPlainTextEdit: "textarea",
    QTableView: "table",
    QSpinBox: "spin",
};

function properties(widget: XmlElement): Map<string, XmlElement> {
    const map = new Map<string, XmlElement>();
    for (const p of children(widget, "property")) {
        const value = p.children[0];
        if (value) map.set(p.attributes.name, value);
    }
    return map;
}

function rectOf(value: XmlElement): Rect {
    const n = (name: string) => Number(child(value, name)?.text ?? NaN);
    const rect = { x: n("x"), y: n("y"), w: n("width"), h: n("height") };
    if (Object.values(rect).some((v) => !Number.isFinite(v))) throw new Error("geometry without numbers");
    return rect;
}

function alignmentOf(set: string): Control["align"] {
    if (/AlignHCenter|AlignCenter\b/.test(set)) return "center";
    if (/AlignRight/.test(set)) return "right";
    return "left";
}

function readWidget(widget: XmlElement, file: string): Control {
    const qtClass = widget.attributes.class;
    const kind = kindOfClass[qtClass];
    if (!kind) throw new Error(`${file}: no web control for ${qtClass} (${widget.attributes.name})`);
    const props = properties(widget);
    const control: Control = { name: widget.attributes.name, kind, qtClass };
    const geometry = props.get("geometry");
    if (geometry) control.rect = rectOf(geometry);
    const text = props.get("text") ?? props.get("title");
    if (text) control.text = text.text;
    if (props.get("checked")?.text === "true") control.checked = true;
    if (props.get("visible")?.text === "false") control.hidden = true;
    if (props.get("readOnly")?.text === "true") control.readOnly = true;
    const alignment = props.get("alignment");
    if (alignment) control.align = alignmentOf(alignment.text);
    else if (kind === "label") control.align = "left";
    if (props.get("wordWrap")?.text === "true") control.wrap = true;
    if (props.get("frameShape")?.text === "QFrame::Box") control.framed = true;
    for (const key of ["minimum", "maximum", "singleStep", "pageStep", "value"] as const) {
        const v = props.get(key);
        if (!v) continue;
        const n = Number(v.text);
        if (key === "minimum") control.min = n;
        else if (key === "maximum") control.max = n;
        else if (key === "singleStep") control.step = n;
        else if (key === "pageStep") control.page = n;
        else control.value = n;
    }
    const buddy = props.get("buddy");
    if (buddy) control.buddy = buddy.text;
    const inner = readChildren(widget, file);
    if (inner.length) control.children = inner;
    return control;
}

function readLayout(layout: XmlElement, file: string): Control {
    const props = properties(layout);
    const number = (name: string) => Number(props.get(name)?.text ?? 0);
    const control: Control = {
        name: layout.attributes.name,
        kind: "layout",
        qtClass: layout.attributes.class,
        direction: layout.attributes.class === "QHBoxLayout" ? "row" : "column",
        spacing: number("spacing"),
        margins: [number("topMargin"), number("rightMargin"), number("bottomMargin"), number("leftMargin")],
        children: [],
    };
    if (!/^Q[HV]BoxLayout$/.test(control.qtClass)) throw new Error(`${file}: no web layout for ${control.qtClass}`);
    for (const item of children(layout, "item")) {
        const inner = item.children[0];
        if (!inner) continue;
        if (inner.name === "widget") control.children!.push(readWidget(inner, file));
        else if (inner.name === "layout") control.children!.push(readLayout(inner, file));
        else if (inner.name === "spacer") control.children!.push({ name: inner.attributes.name, kind: "spacer", qtClass: "spacer" });
    }
    return control;
}

function readChildren(widget: XmlElement, file: string): Control[] {
    const result: Control[] = [];
    for (const c of widget.children) {
        if (c.name === "widget") result.push(readWidget(c, file));
        else if (c.name === "layout") result.push(readLayout(c, file));
    }
    return result;
}

export function readForm(file: string): Form {
    const ui = parseXml(readFileSync(file, "utf8"));
    const top = child(ui, "widget");
    if (ui.name !== "ui" || !top) throw new Error(`${file}: not a Designer form`);
    const props = properties(top);
    const geometry = props.get("geometry");
    if (!geometry) throw new Error(`${file}: the form has no geometry`);
    const { w, h } = rectOf(geometry);
    return {
        name: top.attributes.name,
        title: props.get("windowTitle")?.text ?? "",
        width: w,
        height: h,
        controls: readChildren(top, file),
    };
}

// Every control of a form, depth first, with the control that holds it.
export function* allControls(controls: Control[], parent: Control | null = null): Generator<[Control, Control | null]> {
    for (const c of controls) {
        yield [c, parent];
        if (c.children) yield* allControls(c.children, c);
    }
}
