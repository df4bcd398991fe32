// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Shared addresses: a calculation in the fragment fills its calculator and
// computes, opened or pasted into the open page; a malformed, hostile or
// over-long one fills nothing.

import { expectEqual, pause } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineAddressCases(defineCase, page) {
    const {
        field,
        button,
        mainName,
        batchName,
        batchInputs,
        batchTotals,
        fragmentOfPairs,
        recoveryExample,
        gemExample,
    } = page;
    defineCase("a shared address fills its calculator and computes", async (t) => {
        await t.openPage(recoveryExample);
        expectEqual(await t.waitValue(field(mainName, "编辑框3"), "the hours"), "5.208333333333333", "编辑框3");
        const batch = new URLSearchParams([
            ["window", batchName],
            ["编辑框1", "5"],
            ["编辑框12", "1.5"],
        ]);
        await t.openPage("#" + batch);
        await t.waitValue(field(batchName, "编辑框23"), "the totals");
        expectEqual(
            await t.browser.run("return document.getElementById('BatchWindow').open;"),
            true,
            "the batch window",
        );
        expectEqual(
            await t.valuesOf(batchName, ["编辑框1", "编辑框12", ...batchTotals]),
            ["5", "1.5", "16", "260", "24"],
            "the batch",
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
        await fillsNothing(t, [
            "#编辑框1=600&编辑框99=1", // a field the calculator has not
            "#编辑框1=600&编辑框3=5", // a result is no input
            "#编辑框10=1", // a scratch field
            "#编辑框1=1&编辑框1=2", // one name twice
            "#编辑框1=1&编辑框4=8", // two calculators
            "#window=Nope&编辑框1=1",
            "#window=MainWindow&window=BatchWindow&编辑框1=1",
            "#window=FurnitureWindow&编辑框1=1",
            "#%E0%A4%A&%ZZ=%",
            "#" + encodeURIComponent("<img src=x onerror=alert(1)>") + "=1",
            "#__proto__=1&constructor=2",
            "#" + "a=1&".repeat(1200),
        ]);
        await t.openPage("#编辑框4=8");
        await t.browser.run("location.hash = '#编辑框4=8&x=<b>';");
        await pause(50);
        expectEqual(
            await t.valuesOf(mainName, ["编辑框4", "编辑框6"]),
            ["8", "2470"],
            "a hostile hash change after a good one",
        );
    });

    defineCase("a shared text of the longest allowed length opens, one longer does not", async (t) => {
        const longest = "0".repeat(63) + "8";
        await t.openPage(fragmentOfPairs({ 编辑框4: longest, 编辑框5: "1.5" }));
        expectEqual(await t.waitValue(field(mainName, "编辑框6"), "the results"), "2470", "编辑框6 from 64 characters");
        expectEqual(await t.browser.value(field(mainName, "编辑框4")), longest, "编辑框4");
        await fillsNothing(t, [fragmentOfPairs({ 编辑框4: "0" + longest, 编辑框5: "1.5" })]);
    });

    defineCase("a fragment over the length limit is refused for its length alone", async (t) => {
        // All 22 inputs of the batch, each 64 zeros and a 5, as %30: every pair
        // valid, and the same pairs written plainly open.
        const pairs = [["window", batchName], ...batchInputs.map((name) => [name, "0".repeat(63) + "5"])];
        const plain = "#" + new URLSearchParams(pairs);
        const escaped = plain.replace(/=0+5/g, (run) => "=" + "%30".repeat(run.length - 2) + "5");
        if (plain.length > 4096 || escaped.length <= 4096)
            throw new Error(`lengths ${plain.length}, ${escaped.length}`);
        await t.openPage(plain);
        expectEqual(
            await t.waitValue(field(batchName, "编辑框24"), "the totals"),
            String(11 * 260),
            "the batch's stamina",
        );
        await fillsNothing(t, [escaped]);
    });

    defineCase("an Enter that ends an input method's composition does not compute", async (t) => {
        await t.openPage();
        await t.browser.type(field(mainName, "编辑框4"), "8");
        await t.browser.type(field(mainName, "编辑框5"), "1.5");
        await t.browser.run(
            `const input = document.querySelector(arguments[0]);
        input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, bubbles: true, cancelable: true }));
        input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', keyCode: 229, bubbles: true, cancelable: true }));`,
            field(mainName, "编辑框5"),
        );
        await pause(100);
        expectEqual(await t.browser.value(field(mainName, "编辑框6")), "", "编辑框6 after composing Enters");
        await t.browser.run(
            "document.querySelector(arguments[0]).dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));",
            field(mainName, "编辑框5"),
        );
        expectEqual(
            await t.waitValue(field(mainName, "编辑框6"), "the results"),
            "2470",
            "编辑框6 after a plain Enter",
        );
    });

    defineCase(
        "an address pasted into the open page empties its calculator first and closes another window",
        async (t) => {
            await t.openPage();
            await t.browser.type(field(mainName, "编辑框1"), "999");
            await t.browser.type(field(mainName, "编辑框2"), "5");
            await t.browser.click(button(mainName, "按钮4"));
            await t.browser.run("location.hash = arguments[0];", fragmentOfPairs({ 编辑框1: "600" }));
            await t.waitValue(field(mainName, "编辑框3"), "the hours");
            // 600 points missing, not 595: 编辑框2 was emptied first.
            expectEqual(
                await t.valuesOf(mainName, ["编辑框1", "编辑框2", "编辑框3"]),
                ["600", "", "6.25"],
                "the recovery time",
            );
            expectEqual(
                await t.browser.run("return document.querySelector('dialog[open]')?.id ?? null;"),
                null,
                "the open window",
            );
            await t.browser.run("location.hash = arguments[0];", gemExample);
            await t.browser.wait(
                async () => (await t.browser.value(field(mainName, "编辑框6"))) === "2470",
                "the gems",
            );
        },
    );
}
