// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The service worker. The build puts `site` in front of this code: the cache's
// name, made from the hashes of all files, and every file with its SHA-256.
// A worker fills its own cache, whole and checked, before it can take over;
// one whose install fails leaves no cache behind, and the next visit tries
// again. A new deployment's worker waits until the page, told by it, asks it
// to take over (the player accepts the page's notice); it then removes the
// caches of earlier deployments. A page is never served a mix of old and new
// files.

/** @type {ServiceWorkerGlobalScope} */
const worker = /** @type {any} */ (self);
const cachePrefix = "tollimar-";

async function hexDigest(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
}

async function fillCache() {
    // What an install cut short left is no part of this one.
    await caches.delete(site.cache);
    const cache = await caches.open(site.cache);
    for (const [name, hash] of site.files) {
        // Past the browser's HTTP cache, which may still hold the deployment before.
        const response = await fetch(new Request(name, { cache: "reload" }));
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        const bytes = await response.clone().arrayBuffer();
        if ((await hexDigest(bytes)) !== hash) throw new Error(`${name} is not this deployment's`);
        await cache.put(name, response);
    }
}

async function install() {
    try {
        await fillCache();
    } catch (error) {
        await caches.delete(site.cache);
        throw error;
    }
}

worker.addEventListener("install", (event) => event.waitUntil(install()));

worker.addEventListener("message", (event) => {
    if (event.data === site.takeOverMessage) event.waitUntil(worker.skipWaiting());
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        (async () => {
            for (const name of await caches.keys()) {
                if (name.startsWith(cachePrefix) && name !== site.cache) await caches.delete(name);
            }
            await worker.clients.claim();
        })(),
    );
});

async function answer(request) {
    const cache = await caches.open(site.cache);
    // The site's folder itself is the page; any other address not of the
    // site goes to the network.
    const folder = new URL(request.url).pathname === new URL(worker.registration.scope).pathname;
    const cached =
        (await cache.match(request, { ignoreSearch: true })) ?? (folder ? await cache.match("index.html") : undefined);
    return cached ?? fetch(request);
}

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== worker.location.origin) return;
    event.respondWith(answer(request));
});
