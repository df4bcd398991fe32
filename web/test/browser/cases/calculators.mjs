// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The calculators: the worked examples typed with real key events, the
// batch of gems, the clears, and the history they leave alone.

import { keys } from "../../webdriver.mjs";
import { expectEqual, expectTexts } from "../expect.mjs";
import { buttonSelector as button, fieldSelector as field } from "../pageFacts.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineCalculatorCases(defineCase, page) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    const batch = page.example("batch");
    const batchName = batch.window;

    defineCase("recovery time: 600 and 100, the button clicked; the tip's words stay whole", async (t) => {
        const { browser } = t;
        const tipId = `${mainName}-${page.tipField(mainName)}-tip`;
        // However the sentence wraps, no word of it (the hours, a number) is split over two lines.
        const splitWords = () =>
            browser.run(
                `
        const text = document.getElementById(arguments[0]).firstChild;
        return [...text.data.matchAll(/[\\u4e00-\\u9fff]+|[\\d.:]+/g)].filter((word) => {
            const range = document.createRange();
            range.setStart(text, word.index);
            range.setEnd(text, word.index + word[0].length);
            return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1;
        }).map((word) => word[0]);`,
                tipId,
            );
        const hours = recovery.results[page.tipField(mainName)];
        const tipPattern = page.tipPattern({ hoursText: hours, hours: 5, minutes: 12, seconds: 30 });
        for (const width of [1280, 360]) {
            if (width === 360) await t.setViewport(360, 640);
            try {
                await t.openPage();
                await t.typeInto(mainName, recovery.pairs);
                await browser.click(button(mainName, page.buttonFor(mainName, recovery.handler)));
                await t.expectResults(mainName, recovery.results, "the hours");
                const tip = await browser.run("return document.getElementById(arguments[0]).textContent;", tipId);
                if (!tipPattern.test(tip)) throw new Error(`tip: ${tip}, not ${tipPattern}`);
                expectEqual(await splitWords(), [], `words split at ${width} pixels`);
                expectEqual(await browser.run("return location.hash;"), recovery.fragment, "the fragment");
            } finally {
                if (width === 360) await t.wideViewport();
            }
        }
    });

    defineCase("gem synthesis: level 8 at 1.5, Enter in the price field", async (t) => {
        await t.openPage();
        await t.typeInto(mainName, gems.pairs, keys.Enter);
        await t.expectResults(mainName, gems.results, "the gems");
        expectEqual(await t.browser.run("return location.hash;"), gems.fragment, "the fragment");
    });

    defineCase("a calculation adds no history entry", async (t) => {
        const [level] = page.inputsOf(gems.handler);
        await t.openPage();
        const before = await t.browser.run("return history.length;");
        for (const text of ["3", "4", "5"]) {
            await t.setValues(field(mainName, level), "");
            await t.browser.type(field(mainName, level), text + keys.Enter);
        }
        expectEqual(await t.browser.run("return history.length;"), before, "history length");
    });

    defineCase("batch: three gems and their totals", async (t) => {
        await t.openPage();
        await t.browser.click(button(mainName, page.openerOf(batchName)));
        expectEqual(
            await t.browser.run("return document.getElementById(arguments[0]).open;", batchName),
            true,
            "the batch window",
        );
        await t.typeInto(batchName, batch.pairs);
        await t.browser.click(button(batchName, page.buttonFor(batchName, batch.handler)));
        await t.expectResults(batchName, batch.results, "the totals");
        const hash = await t.browser.run("return location.hash;");
        expectEqual(new URLSearchParams(hash.slice(1)).get("window"), batchName, "the window in the fragment");
    });

    // Each clear empties every field its window shows (which its declaration
    // lists, and the page must show no other) and leaves the other window's.
    defineCase("a clear empties every field of its own window and no other", async (t) => {
        const { browser } = t;
        const textsOfWindow = (window) =>
            browser.run(
                "return Object.fromEntries([...document.querySelectorAll(`#${arguments[0]} input`)].map((i) => [i.name, i.value]));",
                window,
            );
        const all = (window, text) => Object.fromEntries(page.shownFields(window).map((name) => [name, text]));
        const [batchField] = page.inputsOf(batch.handler);
        await t.openPage();
        await t.setValues(`#${mainName} input`, "7");
        await browser.click(button(mainName, page.openerOf(batchName)));
        await t.setValues(`#${batchName} input`, "3");
        await browser.click(button(batchName, page.buttonFor(batchName, "ClearBatchFields")));
        await browser.wait(async () => (await browser.value(field(batchName, batchField))) === "", "the batch clear");
        expectTexts(await textsOfWindow(batchName), all(batchName, ""), "the batch window after its clear");
        expectTexts(await textsOfWindow(mainName), all(mainName, "7"), "the main window after the batch's clear");
        await browser.click(`#${batchName} button[data-close]`);
        await t.setValues(field(batchName, batchField), "4");
        await browser.click(button(mainName, page.buttonFor(mainName, "ClearMainFields")));
        await browser.wait(
            async () => (await browser.value(field(mainName, page.inputsOf(recovery.handler)[0]))) === "",
            "the main clear",
        );
        expectTexts(await textsOfWindow(mainName), all(mainName, ""), "the main window after its clear");
        expectEqual(await browser.value(field(batchName, batchField)), "4", "a batch field after the main clear");
    });
}
