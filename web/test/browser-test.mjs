#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The web page in Debian's chromium, driven through chromedriver: the worked
// examples typed with real key events, the clears, the furniture pages, the
// picture, shared addresses, the keyboard, the layout at 360 pixels, axe-core,
// what chromium asks of an installable page and of its icons,
// and a reload with the server gone. Writes the two screenshots when asked.
//
//   node web/test/browser-test.mjs <site folder> [--screenshots <folder>] [--only <part of a name>]

import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { Serve } from "../serve.mjs";
import { Browser, Keys } from "./webdriver.mjs";

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: { screenshots: { type: "string" }, only: { type: "string" } },
});
const site = positionals[0];
if (!site) {
    console.error("usage: node web/test/browser-test.mjs <site folder> [--screenshots <folder>]");
    process.exit(2);
}

const field = (window, name) => `#${window} input[name="${name}"]`;
const button = (window, name) => `#${window} button[name="${name}"]`;
const Main = "MainWindow", Batch = "BatchWindow";

// JSON with object keys in order, so that objects compare by content.
function Canonical(value) {
    return JSON.stringify(value, (key, v) =>
        v && typeof v === "object" && !Array.isArray(v) ? Object.fromEntries(Object.entries(v).sort()) : v);
}

function Expect(actual, expected, what) {
    const a = Canonical(actual), e = Canonical(expected);
    if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

let server = await Serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.start({ width: 1280, height: 900 });
const cleanUp = async () => {
    await browser.quit();
    server?.close();
};
process.on("SIGINT", async () => {
    await cleanUp();
    process.exit(130);
});

// A fresh load of the page (a change of fragment alone would not reload it).
async function Open(fragment = "") {
    await browser.go("about:blank");
    await browser.go(address + fragment);
    await browser.wait(() => browser.run("return document.body.dataset.calculations === 'ready';"), "the calculations");
}

async function Values(window, names) {
    return browser.run("return arguments[1].map((n) => document.querySelector(`#${arguments[0]} input[name=\"${n}\"]`).value);", window, names);
}

async function AllInputsEmpty() {
    return browser.run("return [...document.querySelectorAll('input')].every((i) => i.value === '');");
}

const GemResults = ["编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框14", "编辑框15", "编辑框16"];
const MainFields = ["编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", ...GemResults];
const BatchInputs = Array.from({ length: 22 }, (_, i) => `编辑框${i + 1}`);
const BatchTotals = ["编辑框23", "编辑框24", "编辑框25"];

const cases = [];
const Case = (name, run) => cases.push({ name, run });

Case("recovery time: 600 and 100, the button clicked", async () => {
    await Open();
    await browser.type(field(Main, "编辑框1"), "600");
    await browser.type(field(Main, "编辑框2"), "100");
    await browser.click(button(Main, "按钮1"));
    await browser.wait(async () => (await browser.value(field(Main, "编辑框3"))) !== "", "the hours");
    Expect(await browser.value(field(Main, "编辑框3")), "5.208333333333333", "编辑框3");
    const tip = await browser.run("return document.getElementById('MainWindow-编辑框3-tip').textContent;");
    if (!/^5\.208333333333333 小时 = 5 小时 12 分 30 秒，约 (明天 )?\d\d:\d\d 回满$/.test(tip)) throw new Error(`tip: ${tip}`);
    // However the sentence wraps, no word of it (小时, 回满, a number) is split over two lines.
    const splitWords = async () => browser.run(`
        const text = document.getElementById('MainWindow-编辑框3-tip').firstChild;
        return [...text.data.matchAll(/[\\u4e00-\\u9fff]+|[\\d.:]+/g)].filter((word) => {
            const range = document.createRange();
            range.setStart(text, word.index);
            range.setEnd(text, word.index + word[0].length);
            return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1;
        }).map((word) => word[0]);`);
    Expect(await splitWords(), [], "words split at 1280 pixels");
    await browser.cdp("Emulation.setDeviceMetricsOverride", { width: 360, height: 640, deviceScaleFactor: 2, mobile: true });
    try {
        Expect(await splitWords(), [], "words split at 360 pixels");
    } finally {
        await browser.cdp("Emulation.clearDeviceMetricsOverride");
    }
    Expect(await browser.run("return location.hash;"), "#" + new URLSearchParams({ 编辑框1: "600", 编辑框2: "100" }), "the fragment");
});

Case("gem synthesis: level 8 at 1.5, Enter in the price field", async () => {
    await Open();
    await browser.type(field(Main, "编辑框4"), "8");
    await browser.type(field(Main, "编辑框5"), "1.5" + Keys.Enter);
    await browser.wait(async () => (await browser.value(field(Main, "编辑框6"))) !== "", "the results");
    Expect(await Values(Main, GemResults), ["2470", "128", "192", "250", "64", "32", "16"], "stamina, level-1 gems, cost, price, level-2 to 4 gems");
    Expect(await browser.run("return location.hash;"), "#" + new URLSearchParams({ 编辑框4: "8", 编辑框5: "1.5" }), "the fragment");
});

Case("a calculation adds no history entry", async () => {
    await Open();
    const before = await browser.run("return history.length;");
    for (const level of ["3", "4", "5"]) {
        await browser.run("document.querySelector(arguments[0]).value = '';", field(Main, "编辑框4"));
        await browser.type(field(Main, "编辑框4"), level + Keys.Enter);
    }
    Expect(await browser.run("return history.length;"), before, "history length");
});

Case("batch: three gems and their totals", async () => {
    await Open();
    await browser.click(button(Main, "按钮6"));
    Expect(await browser.run("return document.getElementById('BatchWindow').open;"), true, "the batch window open");
    const rows = [["5", "1.5"], ["3", "0.75"], ["8", "2.25"]];
    for (const [at, [level, price]] of rows.entries()) {
        await browser.type(field(Batch, `编辑框${at + 1}`), level);
        await browser.type(field(Batch, `编辑框${at + 12}`), price);
    }
    await browser.click(button(Batch, "按钮1"));
    await browser.wait(async () => (await browser.value(field(Batch, "编辑框23"))) !== "", "the totals");
    Expect(await Values(Batch, BatchTotals), ["148", "2770", "315"], "gems, stamina, cost");
    const hash = await browser.run("return location.hash;");
    Expect(new URLSearchParams(hash.slice(1)).get("window"), Batch, "the window in the fragment");
});

Case("清空 clears every field of its own window and no other", async () => {
    await Open();
    for (const name of MainFields) await browser.type(field(Main, name), "7");
    await browser.click(button(Main, "按钮6"));
    for (const name of [...BatchInputs, ...BatchTotals]) await browser.type(field(Batch, name), "3");
    await browser.click(button(Batch, "按钮2"));
    await browser.wait(async () => (await browser.value(field(Batch, "编辑框1"))) === "", "the batch clear");
    Expect(await Values(Batch, [...BatchInputs, ...BatchTotals]), Array(25).fill(""), "batch fields after its 清空");
    Expect(await Values(Main, MainFields), Array(12).fill("7"), "main fields after the batch 清空");
    await browser.click("#BatchWindow button[data-close]");
    await browser.run("document.querySelector(arguments[0]).value = '4';", field(Batch, "编辑框1"));
    await browser.click(button(Main, "按钮7"));
    await browser.wait(async () => (await browser.value(field(Main, "编辑框1"))) === "", "the main clear");
    Expect(await Values(Main, MainFields), Array(12).fill(""), "main fields after its 清空");
    Expect(await browser.value(field(Batch, "编辑框1")), "4", "batch field after the main 清空");
});

// The page finds each field's caption from where the table places the
// labels; the name a screen reader gives the field on the desktop is a
// column of its own, and the two must agree ("宝石1 目标等级" and "目标等级:").
Case("every field is captioned by the label its table places before it", async () => {
    await Open();
    const fields = await browser.run(`return [...document.querySelectorAll('input')].map((i) =>
        [i.closest('.window').id + ' ' + i.name, i.getAttribute('aria-label'), document.querySelector('label[for="' + i.id + '"]')?.textContent ?? null]);`);
    const wrong = fields.filter(([, name, caption]) => caption === null || !name.endsWith(caption.replace(/[:：]$/, "")));
    Expect(wrong, [], "fields whose caption is not their name");
    Expect(fields.length, 12 + 25, "visible fields");
});

Case("the furniture pages: one at a time, all their rows", async () => {
    await Open();
    await browser.click(button(Main, "按钮4"));
    const pages = await browser.run(`
        const tabs = [...document.querySelectorAll('#FurnitureWindow [role="tab"]')];
        return tabs.map((tab) => {
            tab.click();
            const shown = [...document.querySelectorAll('#FurnitureWindow [role="tabpanel"]')].filter((p) => !p.hidden);
            return { title: tab.textContent, shown: shown.length, rows: shown[0].querySelectorAll('tbody tr').length,
                     first: shown[0].querySelector('tbody tr').textContent,
                     last: [...shown[0].querySelector('tbody tr:last-child').children].map((c) => c.textContent) };
        });`);
    Expect(pages.map((p) => [p.title, p.shown, p.rows]), [["一级家具", 1, 16], ["二级家具", 1, 22], ["家具上限", 1, 10]], "pages");
    Expect(pages[0].first, "黑麻垂曼帘普通木材类 + 普通布料类 + 印染工艺", "the first recipe");
    Expect(pages[1].last, ["桦木地板", "普通木材类 + 灵巧手艺 + 闲杂材料二"], "the last level-2 recipe");
    Expect(pages[2].last, ["地板", "1", "1", "1"], "the floors' limits");
    const bed = await browser.run(`return [...document.querySelectorAll('#FurnitureWindow .limits tbody tr')]
        .find((r) => r.firstChild.textContent === '床').textContent;`);
    Expect(bed, "床112", "the beds by grade");
});

Case("the author picture: the GIF's two frames, looping", async () => {
    await Open();
    await browser.click(button(Main, "按钮3"));
    const picture = await browser.runAsync(`
        const done = arguments[arguments.length - 1];
        (async () => {
            const img = document.querySelector('#AuthorWindow img');
            await img.decode();
            const bytes = await (await fetch(img.src)).arrayBuffer();
            const decoder = new ImageDecoder({ data: bytes, type: 'image/gif' });
            await decoder.tracks.ready;
            const track = decoder.tracks.selectedTrack;
            const pixels = async (index) => {
                const { image } = await decoder.decode({ frameIndex: index });
                const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
                canvas.getContext('2d').drawImage(image, 0, 0);
                const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                image.close();
                return data;
            };
            const [a, b] = [await pixels(0), await pixels(1)];
            let differ = 0;
            for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) ++differ;
            return { width: img.naturalWidth, height: img.naturalHeight, frames: track.frameCount,
                     loops: track.repetitionCount === Infinity, differ: differ > 0, shown: img.getBoundingClientRect().width > 0 };
        })().then(done, (e) => done(String(e)));`);
    Expect(picture, { width: 346, height: 262, frames: 2, loops: true, differ: true, shown: true }, "the picture");
});

Case("a shared address fills its calculator and computes", async () => {
    await Open("#" + new URLSearchParams({ 编辑框1: "600", 编辑框2: "100" }));
    await browser.wait(async () => (await browser.value(field(Main, "编辑框3"))) !== "", "the hours");
    Expect(await browser.value(field(Main, "编辑框3")), "5.208333333333333", "编辑框3");
    const batch = new URLSearchParams([["window", Batch], ["编辑框1", "5"], ["编辑框12", "1.5"]]);
    await Open("#" + batch);
    await browser.wait(async () => (await browser.value(field(Batch, "编辑框23"))) !== "", "the totals");
    Expect(await browser.run("return document.getElementById('BatchWindow').open;"), true, "the batch window open");
    Expect(await Values(Batch, ["编辑框1", "编辑框12", ...BatchTotals]), ["5", "1.5", "16", "260", "24"], "the batch");
});

Case("malformed and hostile fragments fill nothing", async () => {
    const fragments = [
        "#编辑框1=600&编辑框99=1", // a field the calculator has not
        "#编辑框1=600&编辑框3=5", // a result is no input
        "#编辑框10=1", // a scratch field
        "#编辑框1=" + "9".repeat(65), // too long a text
        "#编辑框1=1&编辑框1=2", // one name twice
        "#编辑框1=1&编辑框4=8", // two calculators
        "#window=Nope&编辑框1=1",
        "#window=MainWindow&window=BatchWindow&编辑框1=1",
        "#window=FurnitureWindow&编辑框1=1",
        "#%E0%A4%A&%ZZ=%",
        "#" + encodeURIComponent("<img src=x onerror=alert(1)>") + "=1",
        "#__proto__=1&constructor=2",
        "#" + "a=1&".repeat(1200),
    ];
    for (const fragment of fragments) {
        await Open(fragment);
        await browser.run("return new Promise((r) => setTimeout(r, 50));");
        if (!(await AllInputsEmpty())) throw new Error(`${fragment.slice(0, 60)} filled a field`);
        if (await browser.run("return document.querySelector('dialog[open]') !== null;")) throw new Error(`${fragment} opened a window`);
    }
    await Open("#编辑框4=8");
    await browser.run("location.hash = '#编辑框4=8&x=<b>';");
    await browser.run("return new Promise((r) => setTimeout(r, 50));");
    Expect(await Values(Main, ["编辑框4", "编辑框6"]), ["8", "2470"], "a hostile hash change after a good address");
});

Case("keyboard only: Tab reaches every control, Enter runs it", async () => {
    await Open();
    await browser.run("document.activeElement.blur();");
    const reached = [];
    for (let i = 0; i < 40; ++i) {
        await browser.keys(Keys.Tab);
        reached.push(await browser.run("const e = document.activeElement; return e.name || e.textContent;"));
    }
    for (const name of [...MainFields, "按钮1", "按钮2", "按钮3", "按钮4", "按钮6", "按钮7"]) {
        if (!reached.includes(name)) throw new Error(`Tab never reached ${name}: ${reached.join(" ")}`);
    }
    await browser.run("document.querySelector(arguments[0]).focus();", field(Main, "编辑框1"));
    await browser.keys(..."600", Keys.Tab, ..."100", Keys.Enter);
    await browser.wait(async () => (await browser.value(field(Main, "编辑框3"))) !== "", "the hours");
    Expect(await browser.value(field(Main, "编辑框3")), "5.208333333333333", "编辑框3 by keys");
    await browser.run("document.querySelector(arguments[0]).focus();", button(Main, "按钮6"));
    await browser.keys(Keys.Enter);
    Expect(await browser.run("return document.activeElement.closest('dialog')?.id;"), Batch, "the focus in the batch window");
    await browser.run("document.querySelector(arguments[0]).focus();", field(Batch, "编辑框1"));
    await browser.keys(..."5", Keys.Enter);
    await browser.wait(async () => (await browser.value(field(Batch, "编辑框24"))) !== "", "the totals");
    Expect(await browser.value(field(Batch, "编辑框24")), "260", "the stamina by keys");
    await browser.keys("\uE00C"); // Escape closes the window
    Expect(await browser.run("return document.getElementById('BatchWindow').open;"), false, "the batch window after Escape");
    await browser.run("document.querySelector(arguments[0]).focus();", button(Main, "按钮4"));
    await browser.keys(Keys.Enter, Keys.Tab, Keys.Tab, Keys.Enter);
    const chosen = await browser.run(`const e = document.activeElement, tabs = [...document.querySelectorAll('#FurnitureWindow [role=tab]')];
        return [tabs.indexOf(e), e.getAttribute('aria-selected'), document.getElementById(e.getAttribute('aria-controls')).hidden];`);
    Expect(chosen, [1, "true", false], "the second tab chosen by Tab, Tab, Enter");
});

// Every window at 360 pixels, with long results in the fields: nothing wider
// than the screen, no text cut, every control big enough to touch.
async function LayoutProblems() {
    return browser.run(`
        const problems = [];
        const root = document.documentElement;
        if (root.scrollWidth > root.clientWidth) problems.push('the page scrolls sideways: ' + root.scrollWidth);
        for (const e of document.querySelectorAll('body *')) {
            const box = e.getBoundingClientRect();
            if (box.width === 0 || e.closest('[hidden], dialog:not([open])')) continue;
            const name = e.tagName + ' ' + (e.name || e.id || e.textContent.slice(0, 20));
            if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible' || e.tagName === 'INPUT' && e.scrollWidth > e.clientWidth + 1)
                problems.push(name + ' cut: ' + e.scrollWidth + ' > ' + e.clientWidth);
            if (box.right > root.clientWidth + 0.5 || box.left < -0.5) problems.push(name + ' out of the screen: ' + box.left + '..' + box.right);
            if (e.matches('input, button, a') && (box.width < 48 || box.height < 48)) problems.push(name + ' too small: ' + box.width + 'x' + box.height);
        }
        // No two controls or texts of the window in front lie over each other.
        const front = document.querySelector('dialog[open]') ?? document.body;
        const leaves = [...front.querySelectorAll('label, input, button, a, .unit, p, th, td, img')]
            .filter((e) => e.getBoundingClientRect().width > 0 && !e.closest('[hidden]') && (front !== document.body || !e.closest('dialog')));
        for (let i = 0; i < leaves.length; ++i) {
            for (let j = i + 1; j < leaves.length; ++j) {
                const a = leaves[i].getBoundingClientRect(), b = leaves[j].getBoundingClientRect();
                if (leaves[i].contains(leaves[j]) || leaves[j].contains(leaves[i])) continue;
                if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1)
                    problems.push(leaves[i].tagName + ' ' + leaves[i].textContent.slice(0, 12) + ' overlaps ' + leaves[j].tagName + ' ' + leaves[j].textContent.slice(0, 12));
            }
        }
        return problems;`);
}

Case("at 360 pixels nothing overflows and everything can be touched", async () => {
    await browser.cdp("Emulation.setDeviceMetricsOverride", { width: 360, height: 640, deviceScaleFactor: 2, mobile: true });
    try {
        await Open();
        await browser.run("for (const i of document.querySelectorAll('#MainWindow input')) i.value = '-1.0416666666666667';");
        const problems = await LayoutProblems();
        for (const button of ["按钮6", "按钮4", "按钮3"]) {
            await browser.run("document.querySelectorAll('dialog[open]').forEach((d) => d.close());");
            await browser.click(`#${Main} button[name="${button}"]`);
            await browser.run("for (const i of document.querySelectorAll('dialog[open] input')) i.value = '1.7976931348623157e+308';");
            for (const tab of await browser.run("return document.querySelectorAll('dialog[open] [role=tab]').length;") ? [0, 1, 2] : [null]) {
                if (tab !== null) await browser.run("document.querySelectorAll('dialog[open] [role=tab]')[arguments[0]].click();", tab);
                problems.push(...(await LayoutProblems()).map((p) => `${button}: ${p}`));
            }
        }
        if (problems.length) throw new Error(problems.join("\n    "));
    } finally {
        await browser.cdp("Emulation.clearDeviceMetricsOverride");
    }
});

Case("axe-core finds no violations in any window", async () => {
    const require = createRequire(import.meta.url);
    const axe = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
    const problems = [];
    for (const opener of [null, "按钮6", "按钮4", "按钮3"]) {
        await Open();
        if (opener) await browser.click(button(Main, opener));
        const result = await browser.runAsync(`
            const done = arguments[arguments.length - 1];
            (0, eval)(arguments[0]);
            axe.run(document, { resultTypes: ['violations'] }).then((r) => done(r.violations.map((v) =>
                v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))), (e) => done(['axe: ' + e]));`, axe);
        problems.push(...result.map((v) => `${opener ?? Main}: ${v}`));
    }
    if (problems.length) throw new Error(problems.join("\n    "));
});

Case("the page asks nothing of any other origin and breaks no policy", async () => {
    await Open();
    const foreign = await browser.run("return performance.getEntriesByType('resource').map((e) => e.name).filter((n) => new URL(n).origin !== location.origin);");
    Expect(foreign, [], "requests to other origins");
    const links = await browser.run("return [...document.querySelectorAll('a')].map((a) => [a.protocol, a.rel]);");
    Expect(links.every(([protocol, rel]) => protocol === "https:" && rel === "noopener noreferrer"), true, `links ${JSON.stringify(links)}`);
    const errors = (await browser.logs()).filter((l) => l.level === "SEVERE" && !l.message.includes("favicon"));
    Expect(errors.map((e) => e.message), [], "console errors");
});

Case("installable: chromium finds nothing missing, and every icon is the size the manifest says", async () => {
    await Open();
    const { installabilityErrors } = await browser.cdp("Page.getInstallabilityErrors");
    Expect(installabilityErrors.map((e) => e.errorId), [], "installability errors");
    const icons = await browser.runAsync(`
        const done = arguments[arguments.length - 1];
        (async () => {
            const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
            return Promise.all(manifest.icons.map(async ({ src, sizes, purpose }) => {
                const bitmap = await createImageBitmap(await (await fetch(src)).blob());
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context = canvas.getContext('2d');
                context.drawImage(bitmap, 0, 0);
                const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
                const alpha = pixels.filter((_, i) => i % 4 === 3);
                return { purpose, sizes, drawn: bitmap.width + 'x' + bitmap.height,
                         corner: alpha[0], partial: alpha.some((a) => a > 0 && a < 255),
                         cornerColour: 'rgb(' + pixels.slice(0, 3).join(', ') + ')' };
            }));
        })().then(done, (e) => done(String(e)));`);
    // The plain icon lies on nothing and keeps its soft edge; the maskable
    // one is a full square on the gem's blue, the page's theme.
    const theme = await browser.runAsync(`
        const done = arguments[arguments.length - 1];
        (async () => {
            const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
            const hex = (colour) => 'rgb(' + [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16)).join(', ') + ')';
            return { manifest: hex(manifest.theme_color),
                     meta: hex(document.querySelector('meta[name=theme-color]').content),
                     button: getComputedStyle(document.querySelector('button[data-handler^=Calculate]')).backgroundColor };
        })().then(done, (e) => done(String(e)));`);
    const blue = theme.manifest;
    Expect(icons, [
        { purpose: "any", sizes: "192x192", drawn: "192x192", corner: 0, partial: true, cornerColour: "rgb(0, 0, 0)" },
        { purpose: "maskable", sizes: "512x512", drawn: "512x512", corner: 255, partial: false, cornerColour: blue },
    ], "the manifest's icons");
    Expect(theme, { manifest: "rgb(23, 67, 140)", meta: blue, button: blue }, "the theme colour");
});

if (options.screenshots) {
    Case("screenshots at 360 and 1280 pixels", async () => {
        for (const [width, file] of [[360, "web-360.png"], [1280, "web-1280.png"]]) {
            await browser.cdp("Emulation.setDeviceMetricsOverride", { width, height: 800, deviceScaleFactor: 1, mobile: width < 600 });
            await Open();
            await browser.type(field(Main, "编辑框1"), "600");
            await browser.type(field(Main, "编辑框2"), "100" + Keys.Enter);
            await browser.type(field(Main, "编辑框4"), "8");
            await browser.type(field(Main, "编辑框5"), "1.5" + Keys.Enter);
            await browser.wait(async () => (await browser.value(field(Main, "编辑框6"))) !== "", "the results");
            await browser.run("document.activeElement.blur();");
            const height = await browser.run("return document.documentElement.scrollHeight;");
            await browser.cdp("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: width < 600 });
            writeFileSync(join(options.screenshots, file), await browser.screenshot());
        }
        await browser.cdp("Emulation.clearDeviceMetricsOverride");
    });
}

// Last: the server goes away, and the page still opens and computes.
Case("offline: after one visit the page reloads and computes without the server", async () => {
    await Open();
    await browser.wait(() => browser.run("return navigator.serviceWorker.controller !== null || (location.reload(), false);"), "the service worker", 20000);
    await browser.wait(() => browser.run("return document.body.dataset.calculations === 'ready';"), "the page under its worker");
    await new Promise((done) => server.close(done));
    server.closeAllConnections?.();
    server = null;
    await browser.go(address + "#" + new URLSearchParams({ 编辑框1: "600", 编辑框2: "100" }));
    await browser.run("location.reload();");
    await browser.wait(() => browser.run("return document.body?.dataset.calculations === 'ready';"), "the page offline");
    await browser.wait(async () => (await browser.value(field(Main, "编辑框3"))) !== "", "the hours offline");
    Expect(await browser.value(field(Main, "编辑框3")), "5.208333333333333", "编辑框3 offline");
});

let failed = 0;
const chosen = cases.filter(({ name }) => !options.only || name.includes(options.only));
try {
    for (const { name, run } of chosen) {
        try {
            await run();
            console.log(`PASS ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL ${name}\n    ${error.message}`);
        }
    }
} finally {
    await cleanUp();
}
console.log(`${chosen.length - failed} of ${chosen.length} browser cases passed`);
process.exit(failed ? 1 : 0);
