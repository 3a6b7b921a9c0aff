// SPDX-License-Identifier: GPL-3.0-or-later
// Runs first, before the page is laid out: asks for the core's code (compiled while it streams
// in) and hands over the catalogue (its index and figures, which the first figure needs: the
// build puts their bytes here, so they cost no request). The page's script takes them from
// figuranBoot; the help texts it fetches when they are read.

declare const CATALOGUE_FILES: Record<string, string>; // name -> the file's bytes in base64

const bytesOf = (base64: string) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

const boot = {
    core: WebAssembly.compileStreaming(fetch("figuran-core.wasm", { credentials: "same-origin" })),
    files: new Map<string, Promise<Uint8Array | null>>(
        Object.entries(CATALOGUE_FILES).map(([name, base64]) => [name, Promise.resolve(bytesOf(base64))]),
    ),
};
// A failure here shows when the page's script awaits it.
boot.core.catch(() => undefined);
(globalThis as unknown as { figuranBoot: typeof boot }).figuranBoot = boot;
