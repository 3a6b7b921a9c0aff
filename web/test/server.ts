// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny static file server for the built app, as a school's web server would serve it: the
// right MIME types (.wasm, .webmanifest too) and the app's Content-Security-Policy header.
// It listens on 127.0.0.1 only.
import { createReadStream, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import path from "node:path";
import { contentSecurityPolicy, headerOnlyPolicy } from "../tools/csp.ts";

export const mimeTypes: Record<string, string> = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=shift_jis",
    ".ind": "application/octet-stream",
    ".dat": "application/octet-stream",
    ".usd": "application/octet-stream",
};

export interface StaticServer {
    url: string; // ends with "/"
    server: Server;
    requests: string[]; // every path asked for
    close(): Promise<void>;
}

export function startServer(folder: string, port = 0, host = "127.0.0.1"): Promise<StaticServer> {
    const root = path.resolve(folder);
    const requests: string[] = [];
    const server = createServer((request, response) => {
        const url = new URL(request.url ?? "/", "http://localhost");
        requests.push(url.pathname);
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if (statSync(file).isDirectory()) file = path.join(file, "index.html");
            const size = statSync(file).size;
            const type = mimeTypes[path.extname(file).toLowerCase()] ?? "application/octet-stream";
            const headers: Record<string, string | number> = {
                "Content-Type": type,
                "Content-Length": size,
                "X-Content-Type-Options": "nosniff",
                "Cache-Control": /\.(html|webmanifest)$|sw\.js$/.test(file) ? "no-cache" : "public, max-age=3600",
            };
            if (type.startsWith("text/html")) headers["Content-Security-Policy"] = `${contentSecurityPolicy}; ${headerOnlyPolicy}`;
            if (file.endsWith("sw.js")) headers["Service-Worker-Allowed"] = "/";
            response.writeHead(200, headers);
            if (request.method === "HEAD") response.end();
            else createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
        }
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, host, () => {
            const address = server.address() as AddressInfo;
            resolve({
                url: `http://${host}:${address.port}/`,
                server,
                requests,
                close: () =>
                    new Promise((done) => {
                        server.closeAllConnections();
                        server.close(() => done());
                    }),
            });
        });
    });
}
