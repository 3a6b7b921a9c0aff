// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the classic program as the build reads them from the Designer forms
// (src/windows/*.ui): controls, captions, positions and sizes in design pixels (15 twips each).

export type ControlKind =
    | "button" // QPushButton
    | "radio" // QRadioButton
    | "check" // QCheckBox
    | "label" // QLabel
    | "text" // QLineEdit
    | "group" // QGroupBox: a frame with a caption that holds controls
    | "list" // a list box (QListWidget and its kinds)
    | "combo" // QComboBox (the drive list)
    | "scroll" // QScrollBar
    | "surface" // a drawing surface (the drawing area and the report panel)
    | "picture" // a picture beside a button
    | "textarea" // QPlainTextEdit
    | "table" // QTableView
    | "spin" // QSpinBox
    | "spacer"
    | "layout"; // a box layout that places its items itself

export interface Rect {
    x: number;
    y: number;
    w: number;
    h: number;
}

export interface Control {
    name: string;
    kind: ControlKind;
    qtClass: string;
    rect?: Rect; // relative to the parent control; absent for items of a layout
    text?: string;
    checked?: boolean;
    hidden?: boolean;
    align?: "left" | "center" | "right";
    wrap?: boolean;
    framed?: boolean;
    readOnly?: boolean;
    min?: number;
    max?: number;
    step?: number;
    page?: number;
    value?: number;
    buddy?: string;
    children?: Control[];
    direction?: "row" | "column"; // layouts
    spacing?: number;
    margins?: [number, number, number, number]; // top, right, bottom, left
}

export interface Form {
    name: string;
    title: string;
    width: number;
    height: number;
    controls: Control[];
}

// What the running app needs to know of the forms besides their markup.
export interface FormFacts {
    name: string;
    title: string;
    width: number;
    height: number;
    // Enter in a box moves the focus to the next control of its chain.
    chains: string[][];
    // Boxes that select their whole text when they get the focus.
    selectAll: string[];
}

export interface Command {
    name: string; // "actUndo"
    text: string | null; // the menu text; null for a key without a menu entry
    keys: string[]; // "Ctrl+Z", "Ctrl+Shift+Z"
    separatorBefore: boolean;
    checkable: boolean; // a choice the menu shows ticked or not
}
