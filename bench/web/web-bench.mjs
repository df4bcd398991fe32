#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The web page's figures: the site's transfer gzipped (every file, as the
// service worker fetches them all), Lighthouse's mobile scores, and the time
// from navigation to the first computed result (a shared address, which
// computes as soon as the module is there) on a 4x slower CPU, beside an
// empty page under the same throttling.
//
//   node bench/web/web-bench.mjs <site folder> [runs]

import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

import { serve } from "../../web/serve.mjs";
import { WebDriverBrowser } from "../../web/test/webdriver.mjs";

const [site, runsText = "7"] = process.argv.slice(2);
if (!site) {
    console.error("usage: node bench/web/web-bench.mjs <site folder> [runs]");
    process.exit(2);
}
const runs = Number(runsText);
const kb = (bytes) => (bytes / 1024).toFixed(1);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Transfer: each file gzipped at level 9, as a server compressing would send it.
let raw = 0,
    gzipped = 0;
const packedSize = new Map();
const files = readdirSync(site)
    .sort()
    .map((name) => {
        const bytes = readFileSync(join(site, name));
        const packed = gzipSync(bytes, { level: 9 }).length;
        raw += bytes.length;
        gzipped += packed;
        packedSize.set(name, packed);
        return /** @type {[string, number, number]} */ ([name, bytes.length, packed]);
    });
console.log("file                              bytes   gzipped");
for (const [name, bytes, packed] of files)
    console.log(`${name.padEnd(28)} ${String(bytes).padStart(10)} ${String(packed).padStart(9)}`);
console.log(`site: ${files.length} files, ${kb(raw)} KiB, ${kb(gzipped)} KiB gzipped (goal: at most 150 KB)`);

// Time to the first result, and an empty page's load, both at 4x CPU throttling.
const empty = mkdtempSync(join(tmpdir(), "tollimar-empty-page-"));
writeFileSync(join(empty, "index.html"), '<!doctype html><html lang="en"><title>empty</title></html>\n');
const pageServer = await serve(site),
    emptyServer = await serve(empty);
const fragment = "#" + new URLSearchParams({ 编辑框1: "600", 编辑框2: "100" });

async function timedRun(address, script) {
    const browser = await WebDriverBrowser.start({ engine: "chromium", width: 360, height: 640 });
    try {
        await browser.cdp("Emulation.setCPUThrottlingRate", { rate: 4 });
        await browser.go(address);
        return await browser.wait(() => browser.run(script), "the figure", 30000);
    } finally {
        await browser.quit();
    }
}

const firstResult = [],
    pageLoad = [],
    emptyLoad = [];
for (let run = 0; run < runs; ++run) {
    const page = await timedRun(
        `http://127.0.0.1:${pageServer.address().port}/${fragment}`,
        `
        const mark = performance.getEntriesByName('tollimar:first-result')[0];
        const nav = performance.getEntriesByType('navigation')[0];
        return mark && nav.loadEventEnd > 0 && [mark.startTime, nav.loadEventEnd,
            performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))];`,
    );
    firstResult.push(page[0]);
    if (run === 0) {
        const loaded = ["index.html", ...new Set(page[2])].filter((name) => packedSize.has(name));
        const sum = loaded.reduce((total, name) => total + packedSize.get(name), 0);
        console.log(
            `first load, before the worker fetches the rest: ${loaded.length} files, ${kb(sum)} KiB gzipped (${loaded.join(" ")})`,
        );
    }
    pageLoad.push(page[1]);
    emptyLoad.push(
        await timedRun(
            `http://127.0.0.1:${emptyServer.address().port}/`,
            `
        const nav = performance.getEntriesByType('navigation')[0];
        return nav.loadEventEnd > 0 && nav.loadEventEnd;`,
        ),
    );
}
pageServer.close();
emptyServer.close();
rmSync(empty, { recursive: true, force: true });
console.log(
    `4x CPU, ${runs} runs, medians: first result ${median(firstResult).toFixed(0)} ms after navigation` +
        ` (page's load event ${median(pageLoad).toFixed(0)} ms); empty page's load event ${median(emptyLoad).toFixed(0)} ms`,
);

// Lighthouse: the mobile profile with its default (simulated) throttling.
// Lighthouse, pinned, lives in bench/web/node_modules (bench/web/package-lock.json).
const fromBench = createRequire(new URL("./package.json", import.meta.url));
const load = async (name) => import(pathToFileURL(fromBench.resolve(name)).href);
const { default: lighthouse } = await load("lighthouse");
const { launch } = await load("chrome-launcher");
const server = await serve(site);
const profile = mkdtempSync(join(tmpdir(), "tollimar-lighthouse-"));
const flags = [
    "--headless=new",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
const chrome = await launch({
    chromePath: process.env.CHROME_PATH ?? "/usr/bin/chromium",
    chromeFlags: flags,
    userDataDir: profile,
});
try {
    const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`, {
        port: chrome.port,
        output: "json",
        logLevel: "error",
        onlyCategories: ["performance", "accessibility", "best-practices"],
    });
    const scores = Object.fromEntries(
        Object.entries(result.lhr.categories).map(([id, c]) => [id, Math.round(c.score * 100)]),
    );
    console.log(
        `lighthouse ${result.lhr.lighthouseVersion} (mobile, simulated throttling): performance ${scores.performance},` +
            ` accessibility ${scores.accessibility}, best practices ${scores["best-practices"]}`,
    );
    for (const [id, audit] of Object.entries(result.lhr.audits)) {
        if (audit.score !== null && audit.score < 0.9 && audit.scoreDisplayMode !== "informative")
            console.log(`  below 0.9: ${id} (${audit.displayValue ?? audit.score})`);
    }
    for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index"]) {
        console.log(`  ${id}: ${result.lhr.audits[id].displayValue}`);
    }
} finally {
    await chrome.kill();
    server.close();
    rmSync(profile, { recursive: true, force: true });
}
