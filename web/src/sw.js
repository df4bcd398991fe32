// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The service worker. The build puts `Site` in front of this code: the cache's
// name, made from the hashes of all files, and every file with its SHA-256.
// A worker fills its own cache, whole and checked, before it takes over, and
// then removes the caches of earlier deployments: a page is never served a
// mix of old and new files.

const CachePrefix = "tollimar-";

async function Hex(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
}

async function FillCache() {
    const cache = await caches.open(Site.cache);
    for (const [name, hash] of Site.files) {
        const response = await fetch(new Request(name, { cache: "reload" }));
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        const bytes = await response.clone().arrayBuffer();
        // A file of another deployment, from a cache on the way, fails the install.
        if ((await Hex(bytes)) !== hash) throw new Error(`${name} is not this deployment's`);
        await cache.put(name, response);
    }
}

self.addEventListener("install", (event) => event.waitUntil(FillCache()));

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(CachePrefix) && name !== Site.cache) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

async function Answer(request) {
    const cache = await caches.open(Site.cache);
    // The site's folder itself is the page.
    const cached = (await cache.match(request, { ignoreSearch: true })) ??
        (request.mode === "navigate" ? await cache.match("index.html") : undefined);
    return cached ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(Answer(request));
});
