// SPDX-License-Identifier: GPL-3.0-or-later
// Runs first, before the page is laid out: asks for the core's code (compiled while it streams
// in) and the program's own files (the catalogue, the help texts), so that they come while the
// browser lays out the windows. The page's script takes them from figuranBoot.
declare const PROGRAM_FILES: string[];

const boot = {
    core: WebAssembly.compileStreaming(fetch("figuran-core.wasm", { credentials: "same-origin" })),
    files: new Map<string, Promise<Uint8Array | null>>(
        PROGRAM_FILES.map((name) => [
            name,
            fetch(`data/${encodeURIComponent(name)}`).then(async (r) => (r.ok ? new Uint8Array(await r.arrayBuffer()) : null)),
        ]),
    ),
};
// A failure here shows when the page's script awaits it.
boot.core.catch(() => undefined);
for (const file of boot.files.values()) file.catch(() => undefined);
(globalThis as unknown as { figuranBoot: typeof boot }).figuranBoot = boot;
