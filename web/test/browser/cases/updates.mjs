// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The page's worker: a first visit, which runs before any other case while
// the browser's profile has no worker of the site yet; new deployments
// reaching an open page, and the page offline, which run last.

import { readFileSync } from "node:fs";
import { join } from "node:path";

import { keys } from "../../webdriver.mjs";
import { canonical, expectEqual } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineUpdateCases(defineCase, page) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    // The state of the page's worker registration and the site's caches, once
    // any install under way has ended.
    function workerState(t) {
        return t.browser.runAsync(`
        const done = arguments[arguments.length - 1];
        (async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const installing = registration.installing;
            if (installing) await new Promise((settled) => {
                const check = () => ['installed', 'redundant', 'activated'].includes(installing.state) && settled();
                installing.addEventListener('statechange', check);
                check();
            });
            return { waiting: registration.waiting !== null, caches: await caches.keys(),
                     notice: !document.getElementById('update').hidden, title: document.title };
        })().then(done, (e) => done(String(e)));`);
    }

    const cacheName = (folder) => readFileSync(join(folder, "sw.js"), "utf8").match(/"cache": "([^"]+)"/)[1];

    // The files are served as cacheable for a whole hour from here on, so a
    // worker that took a file from the browser's HTTP cache would get the broken
    // deployment's and fail the fixed one's hashes.
    defineCase(
        "a new deployment: a broken one leaves the page working and nothing behind, a good one is offered and taken",
        async (t) => {
            const { browser, deployments } = t;
            t.folder = deployments.a;
            await t.openPage();
            await t.waitControlled();
            const cacheA = cacheName(deployments.a);
            expectEqual(
                await workerState(t),
                { waiting: false, caches: [cacheA], notice: false, title: deployments.titleA },
                "A",
            );
            t.serverOptions.cacheSeconds = 3600;
            try {
                t.folder = deployments.broken;
                await browser.runAsync(
                    "const done = arguments[arguments.length - 1]; navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(), () => done());",
                );
                expectEqual(
                    await workerState(t),
                    { waiting: false, caches: [cacheA], notice: false, title: deployments.titleA },
                    "after the broken B",
                );
                await t.typeInto(mainName, gems.pairs, keys.Enter);
                await t.expectResults(mainName, gems.results, "A computing");
                // The fixed deployment, on the next visit.
                t.folder = deployments.b;
                await t.openPage();
                await browser.wait(
                    () => browser.run("return !document.getElementById('update').hidden;"),
                    "the notice",
                    20000,
                );
                expectEqual(
                    await browser.run("return document.title;"),
                    deployments.titleA,
                    "the title beside the notice",
                );
                await browser.click("#update button");
                await browser.wait(
                    async () => (await browser.run("return document.title;")) === deployments.titleB,
                    "B's title",
                    20000,
                );
                await t.waitReady();
                await browser.wait(
                    async () => canonical((await workerState(t)).caches) === canonical([cacheName(deployments.b)]),
                    "B's cache alone",
                );
            } finally {
                t.serverOptions.cacheSeconds = 0;
            }
        },
    );

    defineCase("a new deployment reaches a page that stays open, when it is shown again", async (t) => {
        const { browser, deployments } = t;
        // B serves and controls after the case before; A comes as the next deployment.
        await t.openPage();
        await t.waitControlled();
        const before = await browser.run("return document.title;");
        const next = before === deployments.titleB ? deployments.a : deployments.b;
        t.folder = next;
        await browser.run("document.dispatchEvent(new Event('visibilitychange'));");
        await browser.wait(() => browser.run("return !document.getElementById('update').hidden;"), "the notice", 20000);
        await browser.click("#update button");
        const title = next === deployments.a ? deployments.titleA : deployments.titleB;
        await browser.wait(async () => (await browser.run("return document.title;")) === title, "the new title", 20000);
        await t.waitReady();
        await t.typeInto(mainName, recovery.pairs, keys.Enter);
        await t.expectResults(mainName, recovery.results, "the new version computing");
    });

    // Last: the server goes away, and the page still opens and computes.
    defineCase("offline: after one visit the page reloads and computes without the server", async (t) => {
        await t.openPage();
        await t.waitControlled();
        await t.stopServer();
        await t.browser.go(t.address + recovery.fragment);
        // The reload begins after the script returns: until the old page is
        // gone, its results would pass for the reloaded page's.
        await t.browser.run("window.reloadAsked = true; location.reload();");
        await t.browser.wait(() => t.browser.run("return !window.reloadAsked;"), "the reloaded page");
        await t.waitReady();
        await t.expectResults(mainName, recovery.results, "the hours offline");
    });
}

/** @param {import("../case.mjs").DefineCase} defineCase */
export function defineFirstVisitCases(defineCase) {
    defineCase("a first visit keeps the site offline and offers no update", async (t) => {
        await t.openPage();
        const ready = await t.browser.run("return document.getElementById('status').dataset.offlineReady;");
        await t.browser.wait(
            async () => (await t.browser.run("return document.getElementById('status').textContent;")) === ready,
            "the worker ready",
            20000,
        );
        expectEqual(await t.browser.run("return document.getElementById('update').hidden;"), true, "the notice hidden");
    });
}
