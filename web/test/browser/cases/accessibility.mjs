// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What a person who does not see the screen or has no mouse is given: the
// fields' names and captions, results that read as results, what a screen
// reader is told, the keyboard, and axe-core's rules.

import { keys } from "../../webdriver.mjs";
import { onlyChromium } from "../case.mjs";
import { expectEqual, pause } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineAccessibilityCases(defineCase, page) {
    const { field, button, mainName, batchName, gemResults, mainFields, batchTotals, gemExample } = page;
    // The page finds each field's caption from where the table places the
    // labels; the name a screen reader gives the field on the desktop is a
    // column of its own, and the two must agree ("宝石1 目标等级" and "目标等级:").
    defineCase("every field is captioned by the label its table places before it", async (t) => {
        await t.openPage();
        const fields = await t.browser.run(`return [...document.querySelectorAll('input')].map((i) =>
        [i.closest('.window').id + ' ' + i.name, i.getAttribute('aria-label'), document.querySelector('label[for="' + i.id + '"]')?.textContent ?? null]);`);
        const wrong = fields.filter(
            ([, name, caption]) => caption === null || !name.endsWith(caption.replace(/[:：]$/, "")),
        );
        expectEqual(wrong, [], "fields whose caption is not their name");
        expectEqual(fields.length, 12 + 25, "visible fields");
    });

    defineCase("results read as results: read-only, unlike an input, taken whole by one tap", async (t) => {
        const { browser } = t;
        await t.openPage(gemExample);
        await t.waitValue(field(mainName, "编辑框6"), "the results");
        const kinds = await browser.run(`return [...document.querySelectorAll('input')].map((i) =>
        [i.closest('.window').id + ' ' + i.name, i.readOnly, i.getAttribute('inputmode'), getComputedStyle(i).backgroundColor + ' ' + getComputedStyle(i).borderTopColor]);`);
        const results = new Set([...gemResults, "编辑框3"].map((n) => `${mainName} ${n}`));
        for (const n of batchTotals) results.add(`${batchName} ${n}`);
        const wrong = kinds.filter(([name, readOnly, mode]) =>
            results.has(name) ? !readOnly || mode !== null : readOnly || mode !== "decimal",
        );
        expectEqual(wrong, [], "fields read-only exactly where a calculation writes them, the keypad only for inputs");
        const looks = new Set(kinds.map(([name, , , look]) => `${results.has(name)} ${look}`));
        expectEqual(looks.size, 2, `one look for results and another for inputs: ${[...looks].join("; ")}`);
        // Typed into, a result keeps its text; tapped, it is selected whole.
        await browser.click(field(mainName, "编辑框6"));
        await browser.keys("9", "9");
        expectEqual(await browser.value(field(mainName, "编辑框6")), "2470", "a result after typing into it");
        const selection = await browser.run(
            "const i = document.activeElement; return [i.name, i.selectionStart, i.selectionEnd, i.value.length];",
        );
        expectEqual(selection, ["编辑框6", 0, 4, 4], "the selection after one tap");
        expectEqual(await browser.run("return location.hash;"), gemExample, "the shared address: inputs only");
    });

    defineCase("what a screen reader is told: units, which 计算, read-only results, one announcement", async (t) => {
        const { browser } = t;
        await t.openPage();
        const described = await browser.run(`return [...document.querySelectorAll('input')].map((i) => [
        i.closest('.window').id + ' ' + i.name,
        (i.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean).map((id) => document.getElementById(id).textContent).join(' ')]);`);
        const unitOf = Object.fromEntries(described);
        expectEqual(
            [mainName + " 编辑框5", mainName + " 编辑框7", mainName + " 编辑框8", batchName + " 编辑框12"].map(
                (n) => unitOf[n],
            ),
            ["万", "颗", "万", "万"],
            "units in the fields' descriptions",
        );
        if (!unitOf[mainName + " 编辑框3"].startsWith("小时"))
            throw new Error(`编辑框3: ${unitOf[mainName + " 编辑框3"]}`);
        const names = await browser.run(
            "return [...document.querySelectorAll('button[data-handler^=Calculate]')].map((b) => [b.textContent, b.getAttribute('aria-label')]);",
        );
        expectEqual(
            names,
            [
                ["计算", "体活恢复时间计算 计算"],
                ["计算", "宝石合成 计算"],
                ["计算", "综合计算 计算"],
            ],
            "the calculate buttons: caption and name",
        );
        // Every change of a live region, counted through one calculation.
        await browser.run(`window.announced = [];
        new MutationObserver((changes) => changes.forEach(() => window.announced.push(document.querySelector('#MainWindow > .announce').textContent)))
            .observe(document.querySelector('#MainWindow > .announce'), { childList: true, characterData: true, subtree: true });
        window.liveRegions = [...document.querySelectorAll('[aria-live], [role=status]')].map((e) => e.id || e.className);`);
        await browser.type(field(mainName, "编辑框4"), "8");
        await browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
        await t.waitValue(field(mainName, "编辑框6"), "the results");
        await pause(100);
        expectEqual(
            await browser.run("return window.announced;"),
            [
                "共需体力 2470，成本价钱 192万，推荐最低售价 250万，共需一级宝石 128颗，共需二级宝石 64颗，共需三级宝石 32颗，共需四级宝石 16颗",
            ],
            "what one calculation announces",
        );
        expectEqual(
            await browser.run("return window.liveRegions;"),
            ["announce", "announce", "update", "status"],
            "the live regions: one per window with a calculator, the update notice and the status line",
        );
    });

    defineCase(
        "Chromium's accessibility tree: names, roles, read-only results and the live region",
        async (t) => {
            const { browser } = t;
            await t.openPage(gemExample);
            await t.waitValue(field(mainName, "编辑框6"), "the results");
            const { nodes } = await browser.cdp("Accessibility.getFullAXTree");
            const text = (v) => v?.value ?? "";
            const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
            const shown = nodes.filter((n) => !n.ignored);
            const buttons = shown.filter((n) => text(n.role) === "button").map((n) => text(n.name));
            for (const name of ["体活恢复时间计算 计算", "宝石合成 计算", "宝石合成 分享"]) {
                if (!buttons.includes(name)) throw new Error(`no button named ${name}: ${buttons.join(", ")}`);
            }
            const boxes = shown.filter((n) => text(n.role) === "textbox");
            const box = (name) => boxes.find((n) => text(n.name) === name);
            const read = ["共需体力", "共需一级宝石", "成本价钱"].map((name) => [
                name,
                property(box(name), "readonly") ?? false,
                text(box(name)?.description),
            ]);
            expectEqual(
                read,
                [
                    ["共需体力", true, ""],
                    ["共需一级宝石", true, "颗"],
                    ["成本价钱", true, "万"],
                ],
                "results: read-only, with their units",
            );
            expectEqual(
                [property(box("一级宝石价格"), "readonly") ?? false, text(box("一级宝石价格")?.description)],
                [false, "万"],
                "an input: editable, with its unit",
            );
            // A live region's words are those of its text's nodes.
            const byId = new Map(nodes.map((n) => [n.nodeId, n]));
            const words = (node) =>
                [
                    text(node.role) === "StaticText" ? text(node.name) : "",
                    ...(node.childIds ?? []).map((id) => words(byId.get(id))),
                ].join("");
            const live = shown.filter((n) => property(n, "live") === "polite" && text(n.role) === "status");
            const said = live.map(words).filter((name) => name.includes("共需体力 2470"));
            if (said.length !== 1) throw new Error(`the results' live region: ${JSON.stringify(live.map(words))}`);
        },
        onlyChromium,
    );

    defineCase("keyboard only: Tab reaches every control, Enter in a field computes", async (t) => {
        const { browser } = t;
        await t.openPage();
        await browser.run("document.activeElement.blur();");
        const reached = [];
        for (let i = 0; i < 40; ++i) {
            await browser.keys(keys.Tab);
            reached.push(await browser.run("const e = document.activeElement; return e.name || e.textContent;"));
        }
        for (const name of [...mainFields, "按钮1", "按钮2", "按钮3", "按钮4", "按钮6", "按钮7"]) {
            if (!reached.includes(name)) throw new Error(`Tab never reached ${name}: ${reached.join(" ")}`);
        }
        await browser.run("document.querySelector(arguments[0]).focus();", field(mainName, "编辑框1"));
        await browser.keys(..."600", keys.Tab, ..."100", keys.Enter);
        expectEqual(await t.waitValue(field(mainName, "编辑框3"), "the hours"), "5.208333333333333", "编辑框3 by keys");
    });

    defineCase(
        "keyboard only: Enter on a button opens its window, Escape closes it, Enter chooses a tab",
        async (t) => {
            const { browser } = t;
            await t.openPage();
            await browser.run("document.querySelector(arguments[0]).focus();", button(mainName, "按钮6"));
            await browser.keys(keys.Enter);
            expectEqual(
                await browser.run("return document.activeElement.closest('dialog')?.id;"),
                batchName,
                "the focus",
            );
            await browser.run("document.querySelector(arguments[0]).focus();", field(batchName, "编辑框1"));
            await browser.keys(..."5", keys.Enter);
            expectEqual(await t.waitValue(field(batchName, "编辑框24"), "the totals"), "260", "the stamina by keys");
            await browser.keys(keys.Escape);
            expectEqual(
                await browser.run("return document.getElementById('BatchWindow').open;"),
                false,
                "after Escape",
            );
            await browser.run("document.querySelector(arguments[0]).focus();", button(mainName, "按钮4"));
            await browser.keys(keys.Enter, keys.Tab, keys.Tab, keys.Enter);
            const chosen =
                await browser.run(`const e = document.activeElement, tabs = [...document.querySelectorAll('#FurnitureWindow [role=tab]')];
        return [tabs.indexOf(e), e.getAttribute('aria-selected'), document.getElementById(e.getAttribute('aria-controls')).hidden];`);
            expectEqual(chosen, [1, "true", false], "the second tab chosen by Tab, Tab, Enter");
        },
        (t) =>
            t.engine === "firefox"
                ? "Firefox's remote agent gives a button the key events of Enter and Space, but not the click they make for a person"
                : null,
    );

    defineCase("axe-core finds no violations in any window", async (t) => {
        const problems = [];
        for (const opener of [null, "按钮6", "按钮4", "按钮3"]) {
            await t.openPage(opener ? "" : gemExample);
            if (opener) await t.browser.click(button(mainName, opener));
            else await t.waitValue(field(mainName, "编辑框6"), "the results");
            const result = await t.browser.runAsync(`
            const done = arguments[arguments.length - 1];
            import('./axe.min.js')
                .then(() => axe.run(document, { resultTypes: ['violations'] }))
                .then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))),
                      (e) => done(['axe: ' + e]));`);
            problems.push(...result.map((v) => `${opener ?? mainName}: ${v}`));
        }
        if (problems.length) throw new Error(problems.join("\n    "));
    });
}
