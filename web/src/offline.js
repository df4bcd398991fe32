// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The service worker keeps every file of the site, so that after one visit
// the page opens and calculates without a network.
// The page's policy admits one script address, the worker's (Trusted Types).
const WorkerAddress = "sw.js";

function TrustedWorkerAddress() {
    if (!window.trustedTypes) return WorkerAddress;
    const policy = window.trustedTypes.createPolicy("worker-address", {
        createScriptURL: (address) => {
            if (address !== WorkerAddress) throw new TypeError(`not the worker: ${address}`);
            return address;
        },
    });
    return policy.createScriptURL(WorkerAddress);
}

export async function KeepOffline(status) {
    if (!("serviceWorker" in navigator)) return;
    try {
        await navigator.serviceWorker.register(TrustedWorkerAddress(), { type: "classic", updateViaCache: "none" });
        await navigator.serviceWorker.ready;
        status.textContent = status.dataset.offlineReady;
    } catch {
        // Without the worker the page still works while online.
    }
}
