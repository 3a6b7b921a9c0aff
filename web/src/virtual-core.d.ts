// SPDX-License-Identifier: GPL-3.0-or-later
// emscripten's script of the core (figuran-core.js of the WebAssembly build), which the build
// bundles into the page's script (tools/build.ts).
declare module "virtual:core-module" {
    import type { CoreModule } from "./core/wasm/CoreModule.ts";
    const createCore: (options?: {
        locateFile?: (name: string) => string;
        instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
    }) => Promise<CoreModule>;
    export default createCore;
}
