// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end's start: the windows, the browser folder, the core (WebAssembly), and the
// service worker that keeps the app offline.
import type { CoreApi } from "./core/CoreApi.ts";
import { RecordingCore } from "./core/RecordingCore.ts";
import { prefetchCore } from "./core/wasm/CoreModule.ts";
import { WasmCore } from "./core/WasmCore.ts";
import { BrowserFolder } from "./storage/BrowserFolder.ts";
import { pickDeviceFiles, saveToDevice } from "./storage/DeviceFiles.ts";
import { App } from "./ui/App.ts";
import { messageBox, setMessageBoxResponder } from "./ui/MessageBox.ts";

// The core's script comes beside the windows' set-up (its code is on its way already).
prefetchCore();
const core: CoreApi = new RecordingCore(new WasmCore());
const folder = new BrowserFolder();
const app = new App(core, folder);

const ready = app.start();

// For tests and for the lead's work on the core: the app's parts, from the console or a script.
Object.assign(globalThis, {
    figuran: { app, core, folder, messageBox, setMessageBoxResponder, pickDeviceFiles, saveToDevice, ready },
});

// The service worker fetches every file of the app to keep it for offline use: once the first
// figure is on the screen, so that it does not compete with it.
// (A hidden page gets no frames.)
const afterFirstFrame = () => {
    if (document.visibilityState === "hidden") setTimeout(registerServiceWorker, 0);
    else requestAnimationFrame(() => setTimeout(registerServiceWorker, 0));
};
ready.then(afterFirstFrame, afterFirstFrame);

function registerServiceWorker() {
    if ("serviceWorker" in navigator && (location.protocol === "https:" || location.hostname === "localhost" || location.hostname === "127.0.0.1")) {
        navigator.serviceWorker.register("sw.js", { scope: "./" }).catch((error) => console.warn("offline use is not available:", error));
    }
}
