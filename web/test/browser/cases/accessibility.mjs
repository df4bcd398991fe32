// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What a person who does not see the screen or has no mouse is given: the
// fields' names and captions, results that read as results, what a screen
// reader is told, the keyboard, and axe-core's rules.

import { keys } from "../../webdriver.mjs";
import { onlyChromium } from "../case.mjs";
import { webTexts } from "../../../texts.mjs";
import { expectEqual, expectSameNames, pause } from "../expect.mjs";
import { buttonSelector as button, fieldSelector as field } from "../pageFacts.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineAccessibilityCases(defineCase, page) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    const levelOnly = page.example("oneGemLevelOnly");
    const batchName = levelOnly.window;
    const furnitureName = page.windowWith("TabControl");
    const windows = page.tables.windows.map((w) => w.name);
    // Every field the page shows, as "window field".
    const everyField = windows.flatMap((window) => page.shownFields(window).map((name) => `${window} ${name}`));
    const [windowOf, nameOf] = [(key) => key.split(" ")[0], (key) => key.split(" ")[1]];
    // The fields a calculation writes, in every window, as "window field".
    const results = new Set(
        page
            .calculateButtons()
            .flatMap(({ window, handler }) => page.shownWrites(handler).map((n) => `${window} ${n}`)),
    );

    // What one calculation announces: each of its results the window shows,
    // in the page's order, named as a screen reader names the field, with its
    // text and its unit.
    async function announcementOf(t, example) {
        const order = await t.browser.run(
            "return [...document.querySelectorAll(`#${arguments[0]} input`)].map((i) => i.name);",
            example.window,
        );
        return order
            .filter((name) => name in example.results && example.results[name] !== "")
            .map(
                (name) =>
                    `${page.accessibleName(example.window, name)} ${example.results[name]}${page.unitOf(example.window, name)}`,
            )
            .join(webTexts.resultSeparator);
    }

    // The page finds each field's caption from where the table places the
    // labels; the name a screen reader gives the field is made from the
    // labels its row names, and the two must agree.
    defineCase("every field is captioned by the label its table places before it", async (t) => {
        await t.openPage();
        const fields = await t.browser.run(`return [...document.querySelectorAll('input')].map((i) =>
        [i.closest('.window').id + ' ' + i.name, i.getAttribute('aria-label'), document.querySelector('label[for="' + i.id + '"]')?.textContent ?? null]);`);
        expectSameNames(fields.map(([key]) => key).sort(), [...everyField].sort(), "the fields the page shows");
        const wrong = fields
            .filter(
                ([key, name, caption]) =>
                    name !== page.accessibleName(windowOf(key), nameOf(key)) ||
                    caption !== page.captionBefore(windowOf(key), nameOf(key)),
            )
            .map(([key, name, caption]) => `${key} named ${name}, captioned ${caption}`);
        expectEqual(wrong, [], "fields whose name or caption is not their table's");
    });

    defineCase("results read as results: read-only, unlike an input, taken whole by one tap", async (t) => {
        const { browser } = t;
        const [tapped] = Object.keys(gems.results);
        const text = gems.results[tapped];
        await t.openPage(gems.fragment);
        await t.expectResults(mainName, gems.results, "the gems");
        const kinds = await browser.run(`return [...document.querySelectorAll('input')].map((i) =>
        [i.closest('.window').id + ' ' + i.name, i.readOnly, i.getAttribute('inputmode'), getComputedStyle(i).backgroundColor + ' ' + getComputedStyle(i).borderTopColor]);`);
        const wrong = kinds.filter(([name, readOnly, mode]) =>
            results.has(name) ? !readOnly || mode !== null : readOnly || mode !== "decimal",
        );
        expectEqual(wrong, [], "fields read-only exactly where a calculation writes them, the keypad only for inputs");
        const looks = new Set(kinds.map(([name, , , look]) => `${results.has(name)} ${look}`));
        expectEqual(looks.size, 2, `one look for results and another for inputs: ${[...looks].join("; ")}`);
        // Typed into, a result keeps its text; tapped, it is selected whole.
        await browser.click(field(mainName, tapped));
        await browser.keys("9", "9");
        expectEqual(await browser.value(field(mainName, tapped)), text, "a result after typing into it");
        const selection = await browser.run(
            "const i = document.activeElement; return [i.name, i.selectionStart, i.selectionEnd, i.value.length];",
        );
        expectEqual(selection, [tapped, 0, text.length, text.length], "the selection after one tap");
        expectEqual(await browser.run("return location.hash;"), gems.fragment, "the shared address: inputs only");
    });

    defineCase(
        "what a screen reader is told: units, which calculation a button runs, read-only results, one announcement",
        async (t) => {
            const { browser } = t;
            await t.openPage();
            const described = await browser.run(`return [...document.querySelectorAll('input')].map((i) => [
        i.closest('.window').id + ' ' + i.name,
        (i.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean).map((id) => document.getElementById(id).textContent).join(' ').trim()]);`);
            const wrongUnits = described
                .filter(([key, unit]) => unit !== page.unitOf(windowOf(key), nameOf(key)))
                .map(
                    ([key, unit]) =>
                        `${key} described as ${JSON.stringify(unit)}, not ${JSON.stringify(page.unitOf(windowOf(key), nameOf(key)))}`,
                );
            expectEqual(wrongUnits, [], "units in the fields' descriptions");
            const names = await browser.run(
                "return [...document.querySelectorAll('button[data-handler^=Calculate]')].map((b) => [b.textContent, b.getAttribute('aria-label')]);",
            );
            expectEqual(
                names,
                page.calculateButtons().map(({ caption, accessibleName }) => [caption, accessibleName]),
                "the calculate buttons: caption and name",
            );
            // Every change of a live region, counted through one calculation.
            await browser.run(
                `window.announced = [];
        const announcer = document.querySelector('#' + arguments[0] + ' > .announce');
        new MutationObserver((changes) => changes.forEach(() => window.announced.push(announcer.textContent)))
            .observe(announcer, { childList: true, characterData: true, subtree: true });
        window.liveRegions = [...document.querySelectorAll('[aria-live], [role=status]')].map((e) => e.id || e.className);`,
                mainName,
            );
            await t.typeInto(mainName, gems.pairs, keys.Enter);
            await t.expectResults(mainName, gems.results, "the gems");
            await pause(100);
            expectEqual(
                await browser.run("return window.announced;"),
                [await announcementOf(t, gems)],
                "what one calculation announces",
            );
            const calculatorWindows = new Set(page.calculateButtons().map(({ window }) => window));
            expectEqual(
                await browser.run("return window.liveRegions;"),
                [...Array(calculatorWindows.size).fill("announce"), "update", "status"],
                "the live regions: one per window with a calculator, the update notice and the status line",
            );
        },
    );

    defineCase(
        "Chromium's accessibility tree: names, roles, read-only results and the live region",
        async (t) => {
            const { browser } = t;
            await t.openPage(gems.fragment);
            await t.expectResults(mainName, gems.results, "the gems");
            const announcement = await announcementOf(t, gems);
            const { nodes } = await browser.cdp("Accessibility.getFullAXTree");
            const text = (v) => v?.value ?? "";
            const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
            const shown = nodes.filter((n) => !n.ignored);
            const buttons = shown.filter((n) => text(n.role) === "button").map((n) => text(n.name));
            const calculators = page.calculateButtons().filter(({ window }) => window === mainName);
            const gemsButton = calculators.find(({ handler }) => handler === gems.handler);
            for (const name of [
                ...calculators.map(({ accessibleName }) => accessibleName),
                `${gemsButton.heading} ${webTexts.share}`,
            ]) {
                if (!buttons.includes(name)) throw new Error(`no button named ${name}: ${buttons.join(", ")}`);
            }
            const boxes = shown.filter((n) => text(n.role) === "textbox");
            const box = (name) => boxes.find((n) => text(n.name) === page.accessibleName(mainName, name));
            // Each field as the tree tells it: [field, read-only, description].
            const told = (names) =>
                names.map((name) => {
                    const found = box(name);
                    if (!found) return [name, `no textbox named ${page.accessibleName(mainName, name)}`, ""];
                    return [name, property(found, "readonly") ?? false, text(found.description)];
                });
            const expected = (names, readOnly) => names.map((name) => [name, readOnly, page.unitOf(mainName, name)]);
            const shownResults = page.shownWrites(gems.handler);
            expectEqual(told(shownResults), expected(shownResults, true), "results: read-only, with their units");
            const inputs = page.inputsOf(gems.handler);
            expectEqual(told(inputs), expected(inputs, false), "inputs: editable, with their units");
            // A live region's words are those of its text's nodes.
            const byId = new Map(nodes.map((n) => [n.nodeId, n]));
            const words = (node) =>
                [
                    text(node.role) === "StaticText" ? text(node.name) : "",
                    ...(node.childIds ?? []).map((id) => words(byId.get(id))),
                ].join("");
            const live = shown.filter((n) => property(n, "live") === "polite" && text(n.role) === "status");
            const said = live.map(words).filter((name) => name.includes(announcement));
            if (said.length !== 1)
                throw new Error(`the results' live region, for ${announcement}: ${JSON.stringify(live.map(words))}`);
        },
        onlyChromium,
    );

    defineCase("keyboard only: Tab reaches every control, Enter in a field computes", async (t) => {
        const { browser } = t;
        const wanted = [...page.shownFields(mainName), ...page.shownButtons(mainName)];
        await t.openPage();
        await browser.run("document.activeElement.blur();");
        const reached = [];
        for (let i = 0; i < 3 * wanted.length && !wanted.every((name) => reached.includes(name)); ++i) {
            await browser.keys(keys.Tab);
            reached.push(await browser.run("const e = document.activeElement; return e.name || e.textContent;"));
        }
        const never = wanted.filter((name) => !reached.includes(name));
        if (never.length) throw new Error(`Tab never reached ${never.join(" ")}: ${reached.join(" ")}`);
        // The inputs one after another, Tab between them.
        const [[first]] = recovery.pairs;
        await browser.run("document.querySelector(arguments[0]).focus();", field(mainName, first));
        await browser.keys(
            ...recovery.pairs.flatMap(([, text], at) => [...(at ? [keys.Tab] : []), ...text]),
            keys.Enter,
        );
        await t.expectResults(mainName, recovery.results, "the hours by keys");
    });

    defineCase(
        "keyboard only: Enter on a button opens its window, Escape closes it, Enter chooses a tab",
        async (t) => {
            const { browser } = t;
            await t.openPage();
            await browser.run(
                "document.querySelector(arguments[0]).focus();",
                button(mainName, page.openerOf(batchName)),
            );
            await browser.keys(keys.Enter);
            expectEqual(
                await browser.run("return document.activeElement.closest('dialog')?.id;"),
                batchName,
                "the focus",
            );
            const [[first, typed]] = levelOnly.pairs;
            await browser.run("document.querySelector(arguments[0]).focus();", field(batchName, first));
            await browser.keys(...typed, keys.Enter);
            await t.expectResults(batchName, levelOnly.results, "the totals by keys");
            await browser.keys(keys.Escape);
            expectEqual(
                await browser.run("return document.getElementById(arguments[0]).open;", batchName),
                false,
                "after Escape",
            );
            await browser.run(
                "document.querySelector(arguments[0]).focus();",
                button(mainName, page.openerOf(furnitureName)),
            );
            await browser.keys(keys.Enter, keys.Tab, keys.Tab, keys.Enter);
            const chosen = await browser.run(
                `const e = document.activeElement, tabs = [...document.querySelectorAll('#' + arguments[0] + ' [role=tab]')];
        return [tabs.indexOf(e), e.getAttribute('aria-selected'), document.getElementById(e.getAttribute('aria-controls')).hidden];`,
                furnitureName,
            );
            expectEqual(chosen, [1, "true", false], "the second tab chosen by Tab, Tab, Enter");
        },
        (t) =>
            t.engine === "firefox"
                ? "Firefox's remote agent gives a button the key events of Enter and Space, but not the click they make for a person"
                : null,
    );

    defineCase("axe-core finds no violations in any window", async (t) => {
        const problems = [];
        for (const window of [null, ...page.otherWindows()]) {
            await t.openPage(window ? "" : gems.fragment);
            if (window) await t.browser.click(button(mainName, page.openerOf(window)));
            else await t.expectResults(mainName, gems.results, "the gems");
            const result = await t.browser.runAsync(`
            const done = arguments[arguments.length - 1];
            import('./axe.min.js')
                .then(() => axe.run(document, { resultTypes: ['violations'] }))
                .then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))),
                      (e) => done(['axe: ' + e]));`);
            problems.push(...result.map((v) => `${window ?? mainName}: ${v}`));
        }
        if (problems.length) throw new Error(problems.join("\n    "));
    });
}
