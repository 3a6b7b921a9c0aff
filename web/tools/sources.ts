// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the few tables of the desktop's window code that the browser shares: the main window's
// commands (MainCommands.cpp), the Enter chains of the dialogs (keys->Chain / keys->Link /
// keys->SelectAllOnFocus) and the pictures of the main window. Each reader fails loudly when the
// code no longer has the shape it expects, so a change on the desktop side cannot be missed.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import type { Command } from "../src/layout/FormTypes.ts";

function uiNames(list: string): string[] {
    return [...list.matchAll(/ui_->(\w+)/g)].map((m) => m[1]);
}

// The unit of a form: the source file that includes the form's generated header (the forms keep
// their names, frmIdou.ui; their units are named for what they show, TranslationWindow.cpp).
function unitOf(windows: string, form: string): string {
    const header = `#include "ui_${form}.h"`;
    const units = readdirSync(windows).filter(
        (f) => f.endsWith(".cpp") && readFileSync(path.join(windows, f), "utf8").includes(header),
    );
    if (units.length !== 1) throw new Error(`src/windows: ${units.length} units include ui_${form}.h, not one`);
    return path.join(windows, units[0]);
}

export function readCommands(windows: string): Command[] {
    const source = readFileSync(path.join(windows, "MainCommands.cpp"), "utf8");
    const rows = [
        ...source.matchAll(/\{"(\w+)",\s*(?:u"([^"]*)"|nullptr),\s*"([^"]*)",\s*&MainWindow::\w+(?:,\s*(true|false))?(?:,\s*&MainWindow::(\w+))?\}/g),
    ];
    if (rows.length < 7) throw new Error("MainCommands.cpp: the command table was not found");
    return rows.map((m) => ({
        name: m[1],
        text: m[2] ?? null,
        keys: m[3].split(";").filter(Boolean),
        separatorBefore: m[4] === "true",
        checkable: m[5] !== undefined,
    }));
}

export interface KeyTables {
    chains: string[][];
    selectAll: string[];
}

// The chains of one form's unit (TranslationWindow.cpp for frmIdou, and so on).
export function readKeys(windows: string, form: string): KeyTables {
    const file = unitOf(windows, form);
    const source = readFileSync(file, "utf8");
    const chains: string[][] = [];
    for (const m of source.matchAll(/keys->Chain\(\{([^}]*)\}\)/g)) chains.push(uiNames(m[1]));
    for (const m of source.matchAll(/keys->Link\(ui_->(\w+),\s*ui_->(\w+)\)/g)) chains.push([m[1], m[2]]);
    const selectAll: string[] = [];
    for (const m of source.matchAll(/for \(QLineEdit\* (\w+) : \{([^}]*)\}\)\s*keys->SelectAllOnFocus\(\1\)/g))
        selectAll.push(...uiNames(m[2]));
    if (/keys->/.test(source) && chains.length === 0 && selectAll.length === 0)
        throw new Error(`${file}: uses DialogKeys in a way this reader does not know`);
    return { chains, selectAll };
}

// Picture name -> SVG name (without .svg), from the main window's table and the file dialogs' set-up.
export function readPictures(windows: string): Record<string, Record<string, string>> {
    const main = readFileSync(unitOf(windows, "frmMain"), "utf8");
    const mainPictures: Record<string, string> = {};
    for (const m of main.matchAll(/\{&Ui::frmMain::(\w+),\s*":\/icons\/([\w-]+)\.svg"\}/g)) mainPictures[m[1]] = m[2];
    if (Object.keys(mainPictures).length === 0) throw new Error("MainWindow.cpp: the picture table was not found");
    const fileDialog = readFileSync(path.join(windows, "FileDialogSetUp.h"), "utf8");
    const filePictures: Record<string, string> = {};
    for (const m of fileDialog.matchAll(/ui\.(\w+)->SetPicture\(QStringLiteral\(":\/icons\/([\w-]+)\.svg"\)\)/g))
        filePictures[m[1]] = m[2];
    if (Object.keys(filePictures).length === 0) throw new Error("FileDialogSetUp.h: the pictures were not found");
    return { frmMain: mainPictures, frmLoad: filePictures, frmSave: filePictures };
}
