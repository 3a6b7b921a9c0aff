// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the built app on this machine and prints its address.
// Usage: node tools/ts-run.mjs test/serve.ts [--dir DIR] [--port N]
import path from "node:path";
import { webFolder } from "../tools/paths.ts";
import { startServer } from "./server.ts";

const arg = (name: string) => {
    const at = process.argv.indexOf(name);
    return at > 0 ? process.argv[at + 1] : undefined;
};
const dir = path.resolve(arg("--dir") ?? path.join(webFolder(), "..", "build-web"));
const port = Number(arg("--port") ?? 8080);
// "localhost" is a secure context, so the service worker and offline use work there too.
const server = await startServer(dir, port, "127.0.0.1");
const url = server.url.replace("127.0.0.1", "localhost");
console.log(`フィグラン: ${url}  (${dir}; Ctrl+C で終わります)`);
