// SPDX-License-Identifier: GPL-3.0-or-later
// Runs first, before the page is laid out: asks for the core's code (compiled while it streams
// in) and hands over the catalogue (its index and figures, which the first figure needs: the
// build puts their bytes here, so they cost no request). The page's script takes them from
// figuranBoot; the help texts it fetches when they are read.

declare const CATALOGUE_FILES: Record<string, string>; // name -> the file's bytes in base64

const boot = {
    core: WebAssembly.compileStreaming(fetch("figuran-core.wasm", { credentials: "same-origin" })),
    // Still in base64: a file is decoded when the core reads it (most are not read at the start).
    files: new Map<string, string>(Object.entries(CATALOGUE_FILES)),
};
// A failure here shows when the page's script awaits it.
boot.core.catch(() => undefined);
(globalThis as unknown as { figuranBoot: typeof boot }).figuranBoot = boot;
