// SPDX-License-Identifier: GPL-3.0-or-later
// The app's one page: the main window and the dialogs made from the forms, the drawing area's
// text, its menu and the message box.
import type { Command } from "../src/layout/FormTypes.ts";
import { contentSecurityPolicy } from "./csp.ts";
import { escapeHtml, type Markup } from "./markup.ts";

function ariaKeys(keys: string[]) {
    return keys.map((k) => k.replace(/^Ctrl\+/, "Control+")).join(" ");
}

function menu(commands: Command[]): string {
    const items = commands.map((c, i) => {
        const separator = c.separatorBefore && i > 0 ? `<hr role="separator">` : "";
        return (
            `${separator}<button type="button" role="${c.checkable ? `menuitemcheckbox" aria-checked="false` : "menuitem"}" tabindex="-1" data-command="${c.name}"${c.keys.length ? ` aria-keyshortcuts="${ariaKeys(c.keys)}"` : ""}>` +
            `<span>${escapeHtml(c.text ?? "")}</span><span class="keys" aria-hidden="true">${escapeHtml(c.keys[0] ?? "")}</span></button>`
        );
    });
    return `<div id="coodMenu" role="menu" aria-label="描画欄のメニュー" hidden>${items.join("")}</div>`;
}

export interface PageFiles {
    boot: string;
    script: string;
    style: string;
    title: string;
}

// The head asks for the core's code, the style sheet and the page's script at once, before the
// first script (src/boot.ts) runs; the page's script comes last, as a classic one, and runs as
// soon as it and the page are in.
export function makePage(markup: Markup, commands: Command[], files: PageFiles): string {
    return `<!doctype html>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">
<meta http-equiv="Content-Security-Policy" content="${contentSecurityPolicy}">
<title>${escapeHtml(files.title)}</title>
<meta name="application-name" content="フィグラン">
<meta name="apple-mobile-web-app-title" content="フィグラン">
<meta name="mobile-web-app-capable" content="yes">
<meta name="theme-color" content="#1f3f9f">
<meta name="color-scheme" content="light">
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/figuran.svg" type="image/svg+xml">
<link rel="apple-touch-icon" href="icons/figuran-180.png">
<link rel="preload" href="figuran-core.wasm" as="fetch" type="application/wasm" crossorigin>
<link rel="preload" href="${files.style}" as="style">
<link rel="preload" href="${files.script}" as="script">
<script src="${files.boot}"></script>
<link rel="stylesheet" href="${files.style}">
</head>
<body>
<div id="stage">${markup.main}</div>
<section id="frmMain-text" class="visually-hidden" aria-label="描画欄の図">
<p id="cood-figure">図形はまだ表示されていません。</p>
<ul id="cood-report" aria-label="表示欄" aria-live="polite"></ul>
<ul id="cood-vertices" aria-label="頂点の座標"></ul>
</section>
${markup.dialogs.join("\n")}
${menu(commands)}
<dialog id="msgBox" aria-labelledby="msgBox-title" aria-describedby="msgBox-text"><div class="title" id="msgBox-title"></div><div class="body"><span class="icon" role="img" hidden></span><p class="text" id="msgBox-text"></p></div><div class="buttons"></div></dialog>
<script src="${files.script}"></script>
<noscript><p>フィグランを使うには、JavaScript を有効にしてください。</p></noscript>
</body>
</html>
`;
}
