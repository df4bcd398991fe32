// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// On a phone's screen: nothing overflows, every unit stays by its field,
// everything can be touched, and the results come into view after a
// calculation.

import { keys } from "../../webdriver.mjs";
import { expectEqual, expectSameNames } from "../expect.mjs";
import { buttonSelector as button, fieldSelector as field } from "../pageFacts.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function definePhoneCases(defineCase, page) {
    const { mainName } = page;
    const gems = page.example("gems");
    const batchName = page.windowOf("CalculateGemBatch");
    // Every window on a narrow screen, with long texts in the fields: nothing
    // wider than the screen, no text cut, every control big enough to touch,
    // each unit on its field's line, and nothing over anything else (what the
    // window's foot covers as the list scrolls under it aside).
    function layoutProblems(t, unitsChecked) {
        return t.browser.run(
            `
        const problems = [];
        const root = document.documentElement;
        if (root.scrollWidth > root.clientWidth) problems.push('the page scrolls sideways: ' + root.scrollWidth);
        for (const e of document.querySelectorAll('body *')) {
            const box = e.getBoundingClientRect();
            // What is there for a screen reader alone is clipped on purpose.
            if (box.width === 0 || e.closest('[hidden], dialog:not([open])') || getComputedStyle(e).clipPath !== 'none') continue;
            const name = e.tagName + ' ' + (e.name || e.id || e.textContent.slice(0, 20));
            // A list's row holds two fields side by side on a phone: a long text
            // typed into one scrolls in its box; a result is never cut.
            const scrolls = e.matches('.row input:not([readonly])');
            if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible' && !scrolls || e.tagName === 'INPUT' && !scrolls && e.scrollWidth > e.clientWidth + 1)
                problems.push(name + ' cut: ' + e.scrollWidth + ' > ' + e.clientWidth);
            if (box.right > root.clientWidth + 0.5 || box.left < -0.5) problems.push(name + ' out of the screen: ' + box.left + '..' + box.right);
            if (e.matches('input, button, a') && (box.width < 48 || box.height < 48)) problems.push(name + ' too small: ' + box.width + 'x' + box.height);
        }
        for (const unit of arguments[0] ? document.querySelectorAll('.unit') : []) {
            if (unit.closest('[hidden], dialog:not([open])')) continue;
            const input = unit.parentElement.querySelector('input').getBoundingClientRect(), box = unit.getBoundingClientRect();
            if (box.top >= input.bottom || box.bottom <= input.top) problems.push('the unit ' + unit.textContent + ' of ' + unit.id + ' under its field');
        }
        const front = document.querySelector('dialog[open]') ?? document.body;
        const leaves = [...front.querySelectorAll('label, input, button, a, .unit, p:not(.announce), th, td, img')]
            .filter((e) => e.getBoundingClientRect().width > 0 && !e.closest('[hidden]') && (front !== document.body || !e.closest('dialog')));
        const foot = front.querySelector('.window-foot');
        for (let i = 0; i < leaves.length; ++i) {
            for (let j = i + 1; j < leaves.length; ++j) {
                if (foot && foot.contains(leaves[i]) !== foot.contains(leaves[j])) continue;
                const a = leaves[i].getBoundingClientRect(), b = leaves[j].getBoundingClientRect();
                if (leaves[i].contains(leaves[j]) || leaves[j].contains(leaves[i])) continue;
                if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1)
                    problems.push(leaves[i].tagName + ' ' + leaves[i].textContent.slice(0, 12) + ' overlaps ' + leaves[j].tagName + ' ' + leaves[j].textContent.slice(0, 12));
            }
        }
        return problems;`,
            unitsChecked,
        );
    }

    for (const width of [360, 375]) {
        defineCase(
            `at ${width} pixels nothing overflows, every unit stays by its field, everything can be touched`,
            async (t) => {
                await t.setViewport(width, 640);
                try {
                    const problems = [];
                    // Each window as it opens, and those with fields with long texts too.
                    const windows = page
                        .otherWindows()
                        .flatMap((window) => [
                            [false, window],
                            ...(page.shownFields(window).length ? [[true, window]] : []),
                        ]);
                    for (const [long, window] of [[false, null], [true, null], ...windows]) {
                        const opener = window && page.openerOf(window);
                        await t.openPage();
                        const where = `${window ?? mainName}${long ? " with long texts" : ""}`;
                        if (opener) await t.browser.click(button(mainName, opener));
                        if (long) {
                            // Through the fields' own input events, so that each box fits its text.
                            await t.browser.run(
                                `for (const i of document.querySelectorAll(arguments[0])) {
                        i.value = i.readOnly ? '1.7976931348623157e+308' : '-1.0416666666666667';
                        i.dispatchEvent(new Event('input'));
                    }`,
                                opener ? "dialog[open] input" : `#${mainName} input`,
                            );
                            await t.browser.run(
                                `for (const i of document.querySelectorAll('input[readonly]')) i.size = Math.max(i.size, i.value.length + 1);`,
                            );
                        }
                        const tabs = await t.browser.run(
                            "return document.querySelectorAll('dialog[open] [role=tab]').length;",
                        );
                        for (const tab of tabs ? [...Array(tabs).keys()] : [null]) {
                            if (tab !== null)
                                await t.browser.run(
                                    "document.querySelectorAll('dialog[open] [role=tab]')[arguments[0]].click();",
                                    tab,
                                );
                            // A text too long for its line takes one of its own, its unit after it.
                            problems.push(
                                ...(await layoutProblems(t, !long)).map(
                                    (p) => `${where}${tab === null ? "" : ` page ${tab}`}: ${p}`,
                                ),
                            );
                        }
                    }
                    if (problems.length) throw new Error(problems.join("\n    "));
                } finally {
                    await t.wideViewport();
                }
            },
        );
    }

    defineCase(
        "made for a thumb at 360 x 640: results come into view, the share button, the batch's rows, totals and buttons",
        async (t) => {
            const { browser } = t;
            await t.setViewport(360, 640);
            try {
                await t.openPage();
                await t.typeInto(mainName, gems.pairs, keys.Enter);
                await t.expectResults(mainName, gems.results, "the gems");
                // The results in the page's order.
                const results = await browser.run(
                    "return [...document.querySelectorAll(`#${arguments[0]} input`)].map((i) => i.name).filter((n) => arguments[1].includes(n));",
                    mainName,
                    Object.keys(gems.results),
                );
                await browser.wait(
                    () =>
                        browser.run(
                            `const box = document.querySelector(arguments[0]).getBoundingClientRect();
                    return box.top >= 0 && box.bottom <= innerHeight;`,
                            field(mainName, results.at(-1)),
                        ),
                    "the last result on the screen",
                );
                const onScreen = await browser.run(
                    `return arguments[1].filter((name) => {
            const box = document.querySelector('#' + arguments[0] + ' input[name="' + name + '"]').getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight; });`,
                    mainName,
                    results,
                );
                if (onScreen.length < 5)
                    throw new Error(`results on the screen after the calculation: ${onScreen.join(" ")}`);
                // The share button gives the address every engine opens to the
                // same results ("a shared address fills its calculator and computes").
                await browser.run(
                    "window.shared = []; navigator.share = async (data) => { window.shared.push(data); };",
                );
                await browser.click(`#${mainName} button[data-share-for="${page.buttonFor(mainName, gems.handler)}"]`);
                await browser.wait(() => browser.run("return window.shared.length > 0;"), "the share sheet");
                const [{ url }] = await browser.run("return window.shared;");
                expectEqual(new URL(url).hash, gems.fragment, "the shared address's fragment");
                // Every button that opens a window on one line, wherever the
                // table puts it, and none inside a calculator.
                const openers = await browser.run(
                    `const openers = [...document.querySelectorAll('#' + arguments[0] + ' button[data-opens]')];
            return openers.map((b) => [b.name, b.closest('.line') === openers[0].closest('.line'), !!b.closest('.group')]);`,
                    mainName,
                );
                expectEqual(
                    openers.sort(),
                    page
                        .otherWindows()
                        .map((window) => [page.openerOf(window), true, false])
                        .sort(),
                    "the window buttons: on the first one's line, in no group",
                );
                await browser.click(button(mainName, page.openerOf(batchName)));
                // The batch reads each gem's level and then its price.
                const inputs = page.inputsOf("CalculateGemBatch");
                const gemRows = inputs.filter((_, at) => at % 2 === 0).map((level, at) => [level, inputs[2 * at + 1]]);
                const rows = await browser.run(
                    `return arguments[1].map(([level, price]) => {
            const box = (name) => document.querySelector('#' + arguments[0] + ' input[name="' + name + '"]').getBoundingClientRect();
            return Math.abs(box(level).top - box(price).top) < 2 && box(level).right <= box(price).left;
        });`,
                    batchName,
                    gemRows,
                );
                const apart = gemRows.filter((_, at) => !rows[at]).map(([level, price]) => `${level} and ${price}`);
                expectEqual(apart, [], "gems whose level and price are not side by side");
                const reachable = await browser.run(
                    `const dialog = document.getElementById(arguments[0]).getBoundingClientRect();
            return [...document.querySelectorAll('#' + arguments[0] + ' .window-foot :is(input, button:not([hidden]))')].map((e) => {
                const box = e.getBoundingClientRect();
                return [e.name || e.textContent, box.top >= dialog.top && box.bottom <= Math.min(dialog.bottom, innerHeight)];
            });`,
                    batchName,
                );
                expectSameNames(
                    reachable.map(([name]) => name).sort(),
                    [...page.shownWrites("CalculateGemBatch"), ...page.shownButtons(batchName)].sort(),
                    "the window's foot",
                );
                const below = reachable.filter(([, seen]) => !seen).map(([name]) => name);
                expectEqual(below, [], "the totals and buttons off the screen before any scrolling");
            } finally {
                await t.wideViewport();
            }
        },
    );
}
