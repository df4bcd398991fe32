// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Shared addresses: a calculation in the fragment fills its calculator and
// computes, opened or pasted into the open page; a malformed, hostile or
// over-long one fills nothing.

import { expectEqual, expectTexts, pause } from "../expect.mjs";
import { buttonSelector as button, fieldSelector as field, fragmentOfPairs } from "../pageFacts.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineAddressCases(defineCase, page) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    const oneGem = page.example("oneGem");
    const batchName = oneGem.window;
    const [limit, current] = page.inputsOf(recovery.handler);
    const [level, price] = page.inputsOf(gems.handler);
    const firstResult = (example) => Object.keys(example.results)[0];

    defineCase("a shared address fills its calculator and computes", async (t) => {
        await t.openPage(recovery.fragment);
        await t.expectResults(mainName, recovery.results, "the hours");
        await t.openPage(oneGem.fragment);
        await t.expectResults(batchName, oneGem.results, "the totals");
        expectEqual(
            await t.browser.run("return document.getElementById(arguments[0]).open;", batchName),
            true,
            "the batch window",
        );
        expectTexts(
            await t.textsOf(batchName, page.inputsOf(oneGem.handler).slice(0, 2)),
            Object.fromEntries(oneGem.pairs),
            "the batch's inputs",
        );
    });

    // Nothing filled, no window opened, for each fragment.
    async function fillsNothing(t, fragments) {
        for (const fragment of fragments) {
            await t.openPage(fragment);
            await pause(50);
            const filled = await t.browser.run(
                "return [...document.querySelectorAll('input')].filter((i) => i.value !== '').map((i) => i.name);",
            );
            if (filled.length) throw new Error(`${fragment.slice(0, 60)} filled ${filled.join(" ")}`);
            if (await t.browser.run("return document.querySelector('dialog[open]') !== null;"))
                throw new Error(`${fragment.slice(0, 60)} opened a window`);
        }
    }

    defineCase("malformed and hostile fragments fill nothing", async (t) => {
        const unknown = "编辑框99";
        if (page.tables.windows.some((w) => w.controls.some((c) => c.name === unknown)))
            throw new Error(`${unknown} is a control now: the case needs a name that none has`);
        const [scratch] = page.scratchFields(mainName);
        const [hours] = page.shownWrites(recovery.handler);
        const furnitureName = page.windowWith("TabControl");
        await fillsNothing(t, [
            `#${limit}=600&${unknown}=1`, // a field the calculator has not
            `#${limit}=600&${hours}=5`, // a result is no input
            `#${scratch}=1`, // a scratch field
            `#${limit}=1&${limit}=2`, // one name twice
            `#${limit}=1&${level}=8`, // two calculators
            `#window=Nope&${limit}=1`,
            `#window=${mainName}&window=${batchName}&${limit}=1`,
            `#window=${furnitureName}&${limit}=1`,
            "#%E0%A4%A&%ZZ=%",
            "#" + encodeURIComponent("<img src=x onerror=alert(1)>") + "=1",
            "#__proto__=1&constructor=2",
            "#" + "a=1&".repeat(1200),
        ]);
        const levelOnly = [[level, "8"]];
        await t.openPage(fragmentOfPairs(levelOnly));
        await t.browser.run("location.hash = arguments[0] + '&x=<b>';", fragmentOfPairs(levelOnly));
        await pause(50);
        expectTexts(
            await t.textsOf(mainName, [level, ...page.shownWrites(gems.handler)]),
            { [level]: "8", ...page.resultsFor(gems.handler, levelOnly) },
            "a hostile hash change after a good one",
        );
    });

    defineCase("a shared text of the longest allowed length opens, one longer does not", async (t) => {
        const [[, levelText], ...rest] = gems.pairs;
        const longest = levelText.padStart(64, "0");
        await t.openPage(fragmentOfPairs([[level, longest], ...rest]));
        await t.expectResults(mainName, gems.results, "the gems from 64 characters");
        expectEqual(await t.browser.value(field(mainName, level)), longest, level);
        await fillsNothing(t, [fragmentOfPairs([[level, "0" + longest], ...rest])]);
    });

    defineCase("a fragment over the length limit is refused for its length alone", async (t) => {
        // Every input of the batch, each 64 zeros and a 5, as %30: every pair
        // valid, and the same pairs written plainly open.
        /** @type {[string, string][]} */
        const pairs = page.inputsOf(oneGem.handler).map((name) => [name, "0".repeat(63) + "5"]);
        const plain = fragmentOfPairs(pairs, batchName);
        const escaped = plain.replace(/=0+5/g, (run) => "=" + "%30".repeat(run.length - 2) + "5");
        if (plain.length > 4096 || escaped.length <= 4096)
            throw new Error(`lengths ${plain.length}, ${escaped.length}`);
        await t.openPage(plain);
        await t.expectResults(batchName, page.resultsFor(oneGem.handler, pairs), "the totals");
        await fillsNothing(t, [escaped]);
    });

    defineCase("an Enter that ends an input method's composition does not compute", async (t) => {
        await t.openPage();
        await t.typeInto(mainName, gems.pairs);
        await t.browser.run(
            `const input = document.querySelector(arguments[0]);
        input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, bubbles: true, cancelable: true }));
        input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', keyCode: 229, bubbles: true, cancelable: true }));`,
            field(mainName, price),
        );
        await pause(100);
        expectEqual(
            await t.browser.value(field(mainName, firstResult(gems))),
            "",
            `${firstResult(gems)} after composing Enters`,
        );
        await t.browser.run(
            "document.querySelector(arguments[0]).dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));",
            field(mainName, price),
        );
        await t.expectResults(mainName, gems.results, "the gems after a plain Enter");
    });

    defineCase(
        "an address pasted into the open page empties its calculator first and closes another window",
        async (t) => {
            const limitOnly = page.example("recoveryLimitOnly");
            await t.openPage();
            await t.typeInto(mainName, [
                [limit, "999"],
                [current, "5"],
            ]);
            await t.browser.click(button(mainName, page.openerOf(page.windowWith("TabControl"))));
            await t.browser.run("location.hash = arguments[0];", limitOnly.fragment);
            // 600 points missing, not 595: the current value was emptied first.
            await t.expectResults(
                mainName,
                { ...limitOnly.results, [limit]: "600", [current]: "" },
                "the recovery time",
            );
            expectEqual(
                await t.browser.run("return document.querySelector('dialog[open]')?.id ?? null;"),
                null,
                "the open window",
            );
            await t.browser.run("location.hash = arguments[0];", gems.fragment);
            await t.browser.wait(
                async () =>
                    (await t.browser.value(field(mainName, firstResult(gems)))) === gems.results[firstResult(gems)],
                "the gems",
            );
            await t.expectResults(mainName, gems.results, "the gems");
        },
    );
}
