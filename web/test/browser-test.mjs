#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The web page in three engines at once: Debian's chromium through
// chromedriver, WebKitGTK (Safari's engine) through WebKitWebDriver on an
// Xvfb display, and Firefox ESR over WebDriver BiDi. Every case runs in each
// engine that can run it; where one cannot, the case is a named skip with
// its reason. The cases: the worked examples typed with real key events, the
// clears, the furniture pages, the picture, shared addresses and sharing,
// results that read as results, what a screen reader is told, the keyboard,
// the layout at 360 and 375 pixels, axe-core, what chromium asks of an
// installable page, new deployments reaching an open page, and a reload with
// the server gone. Writes screenshots when asked.
//
// The cases take the page's windows, fields, buttons and captions from the
// window tables' JSON that the site was built from, and the calculations'
// declarations in it (web/test/browser/pageFacts.mjs).
//
//   node web/test/browser-test.mjs <site folder> <window tables JSON>
//        [--engines chromium,webkit,firefox] [--only <part of a name>] [--screenshots <folder>]
// (the tables are <native build>/web-data/tables.json)

import { parseArgs } from "node:util";

import { makeDeployments } from "./browser/deployments.mjs";
import { pageFacts } from "./browser/pageFacts.mjs";
import { runEngine } from "./browser/runner.mjs";
import { defineAccessibilityCases } from "./browser/cases/accessibility.mjs";
import { defineAddressCases } from "./browser/cases/addresses.mjs";
import { defineCalculatorCases } from "./browser/cases/calculators.mjs";
import { definePageCases } from "./browser/cases/page.mjs";
import { definePhoneCases } from "./browser/cases/phone.mjs";
import { defineSharingCases } from "./browser/cases/sharing.mjs";
import { defineUpdateCases, defineFirstVisitCases } from "./browser/cases/updates.mjs";
import { defineWindowCases } from "./browser/cases/windows.mjs";
import { removeScratch } from "./processes.mjs";

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: {
        screenshots: { type: "string" },
        only: { type: "string" },
        engines: { type: "string", default: "chromium,webkit,firefox" },
    },
});
const [site, tablesPath] = positionals;
if (!tablesPath) {
    console.error(
        "usage: node web/test/browser-test.mjs <site folder> <window tables JSON> [--engines a,b] [--only name] [--screenshots dir]",
    );
    process.exit(2);
}
const engineNames = options.engines.split(",");

/** @type {import("./browser/case.mjs").BrowserCase[]} */
const cases = [];
/** @type {import("./browser/case.mjs").DefineCase} */
const defineCase = (name, run, skip = undefined) => void cases.push({ name, run, skip });
const page = await pageFacts(tablesPath, site);
// The first visit first, while no worker of the site is there; the
// deployments and the page offline last.
defineFirstVisitCases(defineCase);
defineCalculatorCases(defineCase, page);
defineAddressCases(defineCase, page);
defineAccessibilityCases(defineCase, page);
defineWindowCases(defineCase, page);
definePhoneCases(defineCase, page);
defineSharingCases(defineCase, page);
definePageCases(defineCase, page, options);
defineUpdateCases(defineCase, page);

const chosen = cases.filter(({ name }) => !options.only || name.includes(options.only));
const deployments = makeDeployments(site);
let results;
try {
    // The engines at once, each in a browser and with a server of its own.
    results = await Promise.all(engineNames.map((engine) => runEngine(engine, deployments, chosen)));
} finally {
    removeScratch(deployments.root);
}
for (const { lines } of results) for (const line of lines) console.log(line);
for (const { engine, version, counts } of results) {
    console.log(`${engine}: ${counts.passed} passed, ${counts.failed} failed, ${counts.skipped} skipped`);
    if (version) console.log(`    (${engine} ${version})`);
}
process.exit(results.some(({ counts }) => counts.failed > 0) ? 1 : 0);
