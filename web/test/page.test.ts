// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a first visit sees it: no error, nothing from another origin, its security policy,
// a name for every control, and no serious finding of axe-core.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import type { Page } from "puppeteer-core";
import { webFolder } from "../tools/paths.ts";
import { openPage, openSession, type Session } from "./browser.ts";
import { closeDialog, dialogNames, openDialog } from "./helpers.ts";

const axeSource = readFileSync(createRequire(path.join(webFolder(), "package.json")).resolve("axe-core/axe.min.js"), "utf8");

const interactiveRoles = new Set(["button", "radio", "checkbox", "textbox", "listbox", "combobox", "slider", "spinbutton", "menuitem", "option", "img", "image", "dialog", "radiogroup", "menu", "region", "group"]);

// Every control the accessibility tree shows, with its computed name.
async function namedControls(page: Page): Promise<{ role: string; name: string; id: string }[]> {
    const client = await page.createCDPSession();
    const { nodes } = (await client.send("Accessibility.getFullAXTree")) as { nodes: { role?: { value: string }; name?: { value: string }; ignored: boolean; backendDOMNodeId?: number }[] };
    const result: { role: string; name: string; id: string }[] = [];
    for (const node of nodes) {
        const role = node.role?.value ?? "";
        if (node.ignored || !interactiveRoles.has(role)) continue;
        let id = "";
        if (node.backendDOMNodeId) {
            const { object } = await client.send("DOM.resolveNode", { backendNodeId: node.backendDOMNodeId });
            const value = await client.send("Runtime.callFunctionOn", { objectId: object.objectId!, functionDeclaration: "function () { return this.id || (this.closest && this.closest('[id]') ? this.closest('[id]').id : ''); }", returnByValue: true });
            id = String(value.result.value ?? "");
        }
        result.push({ role, name: node.name?.value ?? "", id });
    }
    await client.detach();
    return result;
}

async function axe(page: Page, context = "document") {
    await page.evaluate(axeSource);
    const results = await page.evaluate(async (within) => {
        const a = (globalThis as unknown as { axe: { run(c: unknown, o: unknown): Promise<{ violations: { id: string; impact: string; nodes: { target: string[] }[] }[] }> } }).axe;
        const r = await a.run(within === "document" ? document : document.querySelector(within), { resultTypes: ["violations"] });
        return r.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.map((n) => n.target.join(" ")) }));
    }, context);
    return results.filter((v) => v.impact === "serious" || v.impact === "critical");
}

describe("the page", () => {
    let session: Session;
    before(async () => {
        session = await openSession();
    });
    after(async () => {
        await session.close();
    });

    test("loads with no console error, only from its own origin, under its security policy", async () => {
        const { page, errors, requests } = await openPage(session);
        // Every dialog opened once: their pictures and lists load too.
        for (const form of dialogNames) {
            await openDialog(page, form);
            await closeDialog(page, form);
        }
        assert.deepEqual(errors, []);
        const origin = new URL(session.url).origin;
        const foreign = requests.filter((url) => !url.startsWith(origin + "/") && !url.startsWith("data:") && !url.startsWith("blob:"));
        assert.deepEqual(foreign, []);
        assert.ok(requests.length > 3, "the page loads its files");
        const response = await page.reload({ waitUntil: "load" });
        const policy = response?.headers()["content-security-policy"] ?? "";
        // The service worker answers from its cache; the server's header is checked on the server's own answer.
        const meta = await page.$eval("meta[http-equiv=Content-Security-Policy]", (m) => m.getAttribute("content") ?? "");
        for (const text of [meta, ...(policy ? [policy] : [])]) {
            assert.match(text, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
            assert.match(text, /connect-src 'self'/);
            assert.doesNotMatch(text, /'unsafe-inline'|'unsafe-eval'/);
        }
        await page.close();
    });

    test("the server sends the policy, and the right types for .wasm and .webmanifest", async () => {
        const index = await fetch(session.url);
        assert.match(index.headers.get("content-security-policy") ?? "", /frame-ancestors 'none'/);
        const manifest = await fetch(session.url + "manifest.webmanifest");
        assert.equal(manifest.headers.get("content-type"), "application/manifest+json");
        const body = (await manifest.json()) as { name: string; lang: string; display: string; icons: { src: string }[] };
        assert.equal(body.name, "フィグラン");
        assert.equal(body.lang, "ja");
        assert.equal(body.display, "standalone");
        for (const icon of body.icons) assert.equal((await fetch(session.url + icon.src)).status, 200, icon.src);
        const { mimeTypes } = await import("./server.ts");
        assert.equal(mimeTypes[".wasm"], "application/wasm");
    });

    test("every control has its classic caption as its accessible name", async () => {
        const { page } = await openPage(session);
        const check = async (where: string) => {
            const controls = await namedControls(page);
            const unnamed = controls.filter((c) => c.name.trim() === "");
            assert.deepEqual(unnamed, [], `${where}: controls without a name`);
            return controls;
        };
        const main = await check("main window");
        const names = (role: string) => main.filter((c) => c.role === role).map((c) => c.name);
        for (const caption of ["消去", "ﾘｾｯﾄ", "使い方", "終 了", "表示", "編集", "LOAD", "SAVE", "平行移動", "回転移動", "対称移動", "拡大縮小", "連続変形"])
            assert.ok(names("button").includes(caption), `button ${caption}`);
        for (const caption of ["付ける", "なし", "消す", "残す", "２次元", "３次元"]) assert.ok(names("radio").includes(caption), `option ${caption}`);
        for (const caption of ["頂点の名前", "前の図形", "頂点の丸", "表示モード"]) assert.ok(names("radiogroup").includes(caption), `frame ${caption}`);
        assert.ok(names("listbox").includes("図形ファイル"));
        const images = [...names("img"), ...names("image")];
        assert.ok(images.includes("描画欄") && images.includes("表示欄"), JSON.stringify(main));
        const expected: Record<string, [string, string][]> = {
            frmIdou: [["textbox", "移動量"], ["textbox", "回数"], ["button", "実行"], ["button", "閉じる"], ["radio", "ｘ軸方向"]],
            frmRotate: [["textbox", "角度(度)"], ["radio", "ｚ軸回り"]],
            frmScale: [["textbox", "倍率"]],
            frmTaisho: [["radio", "任意の軸に対称"], ["radio", "原点について対称"]],
            frmSettei: [["textbox", "平行移動 ｘ"], ["textbox", "回転移動 角度（度）"], ["textbox", "連続変形 コマンド"], ["button", "拡大縮小［Ｓ］"]],
            frmEdit: [["textbox", "結線コマンド"], ["button", "追加"], ["button", "キャンセル"], ["listbox", "頂点の座標"]],
            frmLoad: [["textbox", "読み込みファイル名："], ["button", "ＯＫ"], ["listbox", "ファイル："], ["combobox", "ドライブ："], ["button", "取り込む…"]],
            frmSave: [["textbox", "保存ファイル名："], ["button", "Ｏ　Ｋ"]],
            frmHelp: [["textbox", "使　い　方"], ["button", "学習の仕方"]],
            frmKiroku: [["button", "コピー"], ["spinbutton", "小数点以下の桁数"], ["checkbox", "位置ごとに色を変える"]],
        };
        for (const form of dialogNames) {
            await openDialog(page, form);
            const controls = await check(form);
            for (const [role, name] of expected[form] ?? [])
                assert.ok(controls.some((c) => c.role === role && c.name === name), `${form}: ${role} "${name}" in ${JSON.stringify(controls.map((c) => `${c.role}:${c.name}`))}`);
            await closeDialog(page, form);
        }
        await page.close();
    });

    test("axe-core finds no serious or critical problem, in the main window and in every dialog", async () => {
        const { page } = await openPage(session);
        assert.deepEqual(await axe(page), [], "main window");
        for (const form of dialogNames) {
            await openDialog(page, form);
            assert.deepEqual(await axe(page, `#${form}`), [], form);
            await closeDialog(page, form);
        }
        await page.close();
    });

    test("the focus ring is at least 3 pixels wide", async () => {
        const { page } = await openPage(session);
        await page.keyboard.press("Tab");
        const ring = await page.evaluate(() => {
            const style = getComputedStyle(document.activeElement!);
            return { width: parseFloat(style.outlineWidth), style: style.outlineStyle };
        });
        assert.ok(ring.width >= 3 && ring.style !== "none", JSON.stringify(ring));
        await page.close();
    });
});
