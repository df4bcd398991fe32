// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The service worker keeps every file of the site, so that after one visit
// the page opens and calculates without a network. A new deployment reaches
// an open page too: the page asks for one when it loads and whenever it is
// shown again; once the new worker has filled its cache, a notice offers the
// new version, and on the player's word that worker takes over and the page
// loads again, once.

// The page's policy admits one script address, the worker's (Trusted Types).
const workerAddress = "sw.js";

function trustedWorkerAddress() {
    const trustedTypes = /** @type {any} */ (window).trustedTypes;
    if (!trustedTypes) return workerAddress;
    const policy = trustedTypes.createPolicy("worker-address", {
        createScriptURL: (address) => {
            if (address !== workerAddress) throw new TypeError(`not the worker: ${address}`);
            return address;
        },
    });
    return policy.createScriptURL(workerAddress);
}

/**
 * @param {ServiceWorkerRegistration} registration
 * @param {HTMLElement} notice the notice, hidden, with its button
 */
function offerUpdates(registration, notice) {
    const accept = /** @type {HTMLButtonElement} */ (notice.querySelector("button"));
    let accepted = false;
    const offer = (worker) => {
        // The first worker of a visit takes over by itself; only a newer one is offered.
        if (!worker || !navigator.serviceWorker.controller) return;
        accept.onclick = () => {
            accepted = true;
            worker.postMessage(accept.dataset.message);
        };
        notice.hidden = false;
    };
    offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
            if (worker.state === "installed") offer(worker);
        });
    });
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (!accepted) return;
        accepted = false;
        window.location.reload();
    });
    const check = () => registration.update().catch(() => {});
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") check();
    });
    check();
}

/**
 * @param {HTMLElement} status the status line
 * @param {HTMLElement} notice the update notice
 */
export async function keepOffline(status, notice) {
    if (!("serviceWorker" in navigator)) return;
    try {
        const registration = await navigator.serviceWorker.register(trustedWorkerAddress(), {
            type: "classic",
            updateViaCache: "none",
        });
        offerUpdates(registration, notice);
        await navigator.serviceWorker.ready;
        if (status.textContent === "") status.textContent = status.dataset.offlineReady;
    } catch {
        // Without the worker the page still works while online.
    }
}
