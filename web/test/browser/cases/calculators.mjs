// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The calculators: the worked examples typed with real key events, the
// batch of gems, the clears, and the history they leave alone.

import { keys } from "../../webdriver.mjs";
import { expectEqual } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineCalculatorCases(defineCase, page) {
    const {
        field,
        button,
        mainName,
        batchName,
        gemResults,
        mainFields,
        batchInputs,
        batchTotals,
        recoveryExample,
        gemExample,
    } = page;
    defineCase("recovery time: 600 and 100, the button clicked; the tip's words stay whole", async (t) => {
        const { browser } = t;
        // However the sentence wraps, no word of it (小时, 回满, a number) is split over two lines.
        const splitWords = () =>
            browser.run(`
        const text = document.getElementById('MainWindow-编辑框3-tip').firstChild;
        return [...text.data.matchAll(/[\\u4e00-\\u9fff]+|[\\d.:]+/g)].filter((word) => {
            const range = document.createRange();
            range.setStart(text, word.index);
            range.setEnd(text, word.index + word[0].length);
            return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1;
        }).map((word) => word[0]);`);
        for (const width of [1280, 360]) {
            if (width === 360) await t.setViewport(360, 640);
            try {
                await t.openPage();
                await browser.type(field(mainName, "编辑框1"), "600");
                await browser.type(field(mainName, "编辑框2"), "100");
                await browser.click(button(mainName, "按钮1"));
                expectEqual(await t.waitValue(field(mainName, "编辑框3"), "the hours"), "5.208333333333333", "编辑框3");
                const tip = await browser.run("return document.getElementById('MainWindow-编辑框3-tip').textContent;");
                if (!/^5\.208333333333333 小时 = 5 小时 12 分 30 秒，约 (明天 )?\d\d:\d\d 回满$/.test(tip))
                    throw new Error(`tip: ${tip}`);
                expectEqual(await splitWords(), [], `words split at ${width} pixels`);
                expectEqual(await browser.run("return location.hash;"), recoveryExample, "the fragment");
            } finally {
                if (width === 360) await t.wideViewport();
            }
        }
    });

    defineCase("gem synthesis: level 8 at 1.5, Enter in the price field", async (t) => {
        await t.openPage();
        await t.browser.type(field(mainName, "编辑框4"), "8");
        await t.browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
        await t.waitValue(field(mainName, "编辑框6"), "the results");
        expectEqual(
            await t.valuesOf(mainName, gemResults),
            ["2470", "128", "192", "250", "64", "32", "16"],
            "stamina, level-1 gems, cost, price, level-2 to 4 gems",
        );
        expectEqual(await t.browser.run("return location.hash;"), gemExample, "the fragment");
    });

    defineCase("a calculation adds no history entry", async (t) => {
        await t.openPage();
        const before = await t.browser.run("return history.length;");
        for (const level of ["3", "4", "5"]) {
            await t.setValues(field(mainName, "编辑框4"), "");
            await t.browser.type(field(mainName, "编辑框4"), level + keys.Enter);
        }
        expectEqual(await t.browser.run("return history.length;"), before, "history length");
    });

    defineCase("batch: three gems and their totals", async (t) => {
        await t.openPage();
        await t.browser.click(button(mainName, "按钮6"));
        expectEqual(
            await t.browser.run("return document.getElementById('BatchWindow').open;"),
            true,
            "the batch window",
        );
        const rows = [
            ["5", "1.5"],
            ["3", "0.75"],
            ["8", "2.25"],
        ];
        for (const [at, [level, price]] of rows.entries()) {
            await t.browser.type(field(batchName, `编辑框${at + 1}`), level);
            await t.browser.type(field(batchName, `编辑框${at + 12}`), price);
        }
        await t.browser.click(button(batchName, "按钮1"));
        await t.waitValue(field(batchName, "编辑框23"), "the totals");
        expectEqual(await t.valuesOf(batchName, batchTotals), ["148", "2770", "315"], "gems, stamina, cost");
        const hash = await t.browser.run("return location.hash;");
        expectEqual(new URLSearchParams(hash.slice(1)).get("window"), batchName, "the window in the fragment");
    });

    defineCase("清空 clears every field of its own window and no other", async (t) => {
        const { browser } = t;
        await t.openPage();
        await t.setValues(`#${mainName} input`, "7");
        await browser.click(button(mainName, "按钮6"));
        await t.setValues(`#${batchName} input`, "3");
        await browser.click(button(batchName, "按钮2"));
        await browser.wait(async () => (await browser.value(field(batchName, "编辑框1"))) === "", "the batch clear");
        expectEqual(
            await t.valuesOf(batchName, [...batchInputs, ...batchTotals]),
            Array(25).fill(""),
            "after its 清空",
        );
        expectEqual(await t.valuesOf(mainName, mainFields), Array(12).fill("7"), "main fields after the batch 清空");
        await browser.click("#BatchWindow button[data-close]");
        await t.setValues(field(batchName, "编辑框1"), "4");
        await browser.click(button(mainName, "按钮7"));
        await browser.wait(async () => (await browser.value(field(mainName, "编辑框1"))) === "", "the main clear");
        expectEqual(await t.valuesOf(mainName, mainFields), Array(12).fill(""), "main fields after its 清空");
        expectEqual(await browser.value(field(batchName, "编辑框1")), "4", "batch field after the main 清空");
    });
}
