// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps every file of the app (the build lists them, with a version made
// from their contents) so that after one visit the app opens and works without a network. A new
// build is a new version: its files are fetched whole before it takes over, then the old ones
// are dropped.
/// <reference lib="webworker" />
declare const PRECACHE: string[];
declare const VERSION: string;

const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `figuran-${VERSION}`;

worker.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(cacheName);
            await cache.addAll(PRECACHE.map((path) => new Request(path, { cache: "reload" })));
            await worker.skipWaiting();
        })(),
    );
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        (async () => {
            for (const name of await caches.keys()) if (name.startsWith("figuran-") && name !== cacheName) await caches.delete(name);
            await worker.clients.claim();
        })(),
    );
});

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== worker.location.origin) return;
    event.respondWith(
        (async () => {
            const cache = await caches.open(cacheName);
            // A page of the app is the app's one page.
            const key = request.mode === "navigate" ? new URL("./", worker.registration.scope).href : request;
            const cached = await cache.match(key, { ignoreSearch: request.mode === "navigate" });
            if (cached) return cached;
            return fetch(request);
        })(),
    );
});
