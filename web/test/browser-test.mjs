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
//   node web/test/browser-test.mjs <site folder> [--engines chromium,webkit,firefox]
//        [--only <part of a name>] [--screenshots <folder>]

import { cpSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { serviceWorkerScript } from "../build/site.mjs";
import { serve } from "../serve.mjs";
import { FirefoxBrowser } from "./firefox.mjs";
import { removeScratch, scratchFolder } from "./processes.mjs";
import { keys, WebDriverBrowser } from "./webdriver.mjs";

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: {
        screenshots: { type: "string" },
        only: { type: "string" },
        engines: { type: "string", default: "chromium,webkit,firefox" },
    },
});
const site = positionals[0];
if (!site) {
    console.error(
        "usage: node web/test/browser-test.mjs <site folder> [--engines a,b] [--only name] [--screenshots dir]",
    );
    process.exit(2);
}
const engineNames = options.engines.split(",");

const field = (window, name) => `#${window} input[name="${name}"]`;
const button = (window, name) => `#${window} button[name="${name}"]`;
const mainName = "MainWindow",
    batchName = "BatchWindow";
const gemResults = ["编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框14", "编辑框15", "编辑框16"];

const mainFields = ["编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", ...gemResults];
const batchInputs = Array.from({ length: 22 }, (_, i) => `编辑框${i + 1}`);
const batchTotals = ["编辑框23", "编辑框24", "编辑框25"];
const fragmentOfPairs = (pairs) => "#" + new URLSearchParams(pairs);
const recoveryExample = fragmentOfPairs({ 编辑框1: "600", 编辑框2: "100" });
const gemExample = fragmentOfPairs({ 编辑框4: "8", 编辑框5: "1.5" });
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// JSON with object keys in order, so that objects compare by content.
function canonical(value) {
    return JSON.stringify(value, (key, v) =>
        v && typeof v === "object" && !Array.isArray(v) ? Object.fromEntries(Object.entries(v).sort()) : v,
    );
}

function expectEqual(actual, expected, what) {
    const a = canonical(actual),
        e = canonical(expected);
    if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

class Skip extends Error {}

// axe-core, served beside the site: the page's policy admits scripts of its
// own origin, and a module import is no Trusted Types sink (WebKit holds
// even the driver's scripts to the policy, so an eval of it would fail).
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The deployments the update cases serve: the site as built (A), the same
// with another title (B), and B with one file changed after its worker listed
// the hashes (a broken deployment).
function makeDeployments(folder) {
    const root = scratchFolder("tollimar-deployments-");
    const workerSource = readFileSync(new URL("../src/sw.js", import.meta.url), "utf8");
    const titleOf = (html) => html.match(/<title>([^<]*)<\/title>/)[1];
    const titleA = titleOf(readFileSync(join(folder, "index.html"), "utf8"));
    const titleB = `${titleA} B`;
    const b = join(root, "b");
    cpSync(folder, b, { recursive: true });
    const page = readFileSync(join(b, "index.html"), "utf8").replace(
        `<title>${titleA}</title>`,
        `<title>${titleB}</title>`,
    );
    writeFileSync(join(b, "index.html"), page);
    const files = new Map(readdirSync(b).map((name) => [name, readFileSync(join(b, name))]));
    writeFileSync(join(b, "sw.js"), serviceWorkerScript(files, workerSource));
    const broken = join(root, "broken");
    cpSync(b, broken, { recursive: true });
    writeFileSync(
        join(broken, "style.css"),
        readFileSync(join(b, "style.css"), "utf8") + "\n/* not this deployment's */\n",
    );
    return { root, a: folder, b, broken, titleA, titleB };
}

// WebKitGTK's window is never narrower than its toolbar allows (447 pixels
// here); a narrower screen is a frame of that width in a page of the tests'.
const narrowFrame = `<!doctype html><meta charset="utf-8"><title>frame</title>
<style>body { margin: 0 } iframe { border: 0; display: block }</style>
<script>
const wanted = new URLSearchParams(location.search);
const frame = document.createElement("iframe");
frame.width = wanted.get("width");
frame.height = wanted.get("height");
frame.src = "./" + location.hash;
document.documentElement.append(frame);
</script>`;

/** @typedef {{ name: string, run: (t: EngineRun) => Promise<void>, skip?: (t: EngineRun) => string | null }} BrowserCase */
/** @type {BrowserCase[]} */
const cases = [];
const defineCase = (name, run, skip = undefined) => cases.push({ name, run, skip });
const onlyChromium = (t) => (t.engine === "chromium" ? null : "it reads Chromium's DevTools protocol");

// One engine's run: its browser, its own server (the offline case stops it)
// and the deployment that server serves.
class EngineRun {
    constructor(engine, browser, deployments) {
        this.engine = engine;
        this.browser = browser;
        this.deployments = deployments;
        this.folder = deployments.a;
        this.serverOptions = {
            cacheSeconds: 0,
            extraFiles: new Map([
                ["/narrow-frame.html", narrowFrame],
                ["/axe.min.js", axeSource],
            ]),
        };
        this.server = null;
        this.address = "";
        this.viewport = { width: 1280, height: 900 };
        this.framed = false;
    }

    async startServer() {
        this.server = await serve(() => this.folder, 0, this.serverOptions);
        const { port } = /** @type {import("node:net").AddressInfo} */ (this.server.address());
        this.address = `http://127.0.0.1:${port}/`;
    }

    async stopServer() {
        if (!this.server) return;
        await new Promise((done) => this.server.close(done));
        this.server.closeAllConnections?.();
        this.server = null;
    }

    // The screen's size in CSS pixels, for the pages opened after this (in
    // Chromium a phone's, with two device pixels to one, unless told).
    async setViewport(width, height, scale = width < 600 ? 2 : 1) {
        this.viewport = { width, height };
        if (this.engine === "chromium") {
            await this.browser.cdp("Emulation.setDeviceMetricsOverride", {
                width,
                height,
                deviceScaleFactor: scale,
                mobile: width < 600,
            });
        } else if (this.engine === "firefox" || width >= 447) {
            await this.browser.setWindow(width, height);
        }
    }

    async wideViewport() {
        if (this.engine === "chromium") await this.browser.cdp("Emulation.clearDeviceMetricsOverride");
        await this.setViewport(1280, 900);
    }

    // A fresh load of the page (a change of fragment alone would not reload it).
    async openPage(fragment = "") {
        const { width, height } = this.viewport;
        if (this.framed) await this.browser.enterFrame(null);
        this.framed = this.engine === "webkit" && width < 447;
        await this.browser.go("about:blank");
        if (this.framed) {
            await this.browser.go(`${this.address}narrow-frame.html?width=${width}&height=${height}${fragment}`);
            await this.browser.wait(() => this.browser.run("return !!document.querySelector('iframe');"), "the frame");
            await this.browser.enterFrame("iframe");
        } else {
            await this.browser.go(this.address + fragment);
        }
        await this.waitReady();
    }

    waitReady() {
        return this.browser.wait(
            () => this.browser.run("return document.body?.dataset.calculations === 'ready';"),
            "the calculations",
        );
    }

    valuesOf(window, names) {
        return this.browser.run(
            'return arguments[1].map((n) => document.querySelector(`#${arguments[0]} input[name="${n}"]`).value);',
            window,
            names,
        );
    }

    async waitValue(css, what) {
        await this.browser.wait(async () => (await this.browser.value(css)) !== "", what);
        return this.browser.value(css);
    }

    // Writes a field's text as a script would, for results that take no typing.
    setValues(css, text) {
        return this.browser.run(
            "for (const i of document.querySelectorAll(arguments[0])) i.value = arguments[1];",
            css,
            text,
        );
    }

    async screenshotOfPage() {
        if (!this.framed) return this.browser.screenshot();
        await this.browser.enterFrame(null);
        const shot = await this.browser.elementScreenshot("iframe");
        await this.browser.enterFrame("iframe");
        return shot;
    }

    // Makes the screen as tall as the page, for a screenshot of all of it.
    async fitHeight() {
        const height = await this.browser.run("return document.documentElement.scrollHeight;");
        if (this.framed) {
            await this.browser.enterFrame(null);
            await this.browser.run("document.querySelector('iframe').height = arguments[0];", height);
            // The window's toolbar takes some of its height.
            await this.browser.setWindow(1280, height + 100);
            await pause(500); // WebKitGTK paints a resized window a moment later
            await this.browser.enterFrame("iframe");
        } else {
            await this.setViewport(this.viewport.width, height, 1);
        }
    }

    // Until the page is under a service worker (its first load registers one).
    async waitControlled() {
        await this.browser.wait(
            () => this.browser.run("return navigator.serviceWorker.controller !== null || (location.reload(), false);"),
            "the service worker",
            20000,
        );
        await this.waitReady();
    }
}

// First, while the browser's profile has no worker of the site yet.
defineCase("a first visit keeps the site offline and offers no update", async (t) => {
    await t.openPage();
    const ready = await t.browser.run("return document.getElementById('status').dataset.offlineReady;");
    await t.browser.wait(
        async () => (await t.browser.run("return document.getElementById('status').textContent;")) === ready,
        "the worker ready",
        20000,
    );
    expectEqual(await t.browser.run("return document.getElementById('update').hidden;"), true, "the notice hidden");
});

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
    expectEqual(await t.browser.run("return document.getElementById('BatchWindow').open;"), true, "the batch window");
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
    expectEqual(await t.valuesOf(batchName, [...batchInputs, ...batchTotals]), Array(25).fill(""), "after its 清空");
    expectEqual(await t.valuesOf(mainName, mainFields), Array(12).fill("7"), "main fields after the batch 清空");
    await browser.click("#BatchWindow button[data-close]");
    await t.setValues(field(batchName, "编辑框1"), "4");
    await browser.click(button(mainName, "按钮7"));
    await browser.wait(async () => (await browser.value(field(mainName, "编辑框1"))) === "", "the main clear");
    expectEqual(await t.valuesOf(mainName, mainFields), Array(12).fill(""), "main fields after its 清空");
    expectEqual(await browser.value(field(batchName, "编辑框1")), "4", "batch field after the main 清空");
});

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
    if (!unitOf[mainName + " 编辑框3"].startsWith("小时")) throw new Error(`编辑框3: ${unitOf[mainName + " 编辑框3"]}`);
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

defineCase("the furniture pages: one at a time, all their rows, no name broken inside", async (t) => {
    await t.setViewport(360, 640);
    try {
        await t.openPage();
        await t.browser.click(button(mainName, "按钮4"));
        const pages = await t.browser.run(`
        const tabs = [...document.querySelectorAll('#FurnitureWindow [role="tab"]')];
        return tabs.map((tab) => {
            tab.click();
            const shown = [...document.querySelectorAll('#FurnitureWindow [role="tabpanel"]')].filter((p) => !p.hidden);
            return { title: tab.textContent, shown: shown.length, rows: shown[0].querySelectorAll('tbody tr').length,
                     first: shown[0].querySelector('tbody tr').textContent,
                     last: [...shown[0].querySelector('tbody tr:last-child').children].map((c) => c.textContent) };
        });`);
        expectEqual(
            pages.map((p) => [p.title, p.shown, p.rows]),
            [
                ["一级家具", 1, 16],
                ["二级家具", 1, 22],
                ["家具上限", 1, 10],
            ],
            "pages",
        );
        expectEqual(pages[0].first, "黑麻垂曼帘普通木材类 + 普通布料类 + 印染工艺", "the first recipe");
        expectEqual(pages[1].last, ["桦木地板", "普通木材类 + 灵巧手艺 + 闲杂材料二"], "the last level-2 recipe");
        expectEqual(pages[2].last, ["地板", "1", "1", "1"], "the floors' limits");
        const bed = await t.browser.run(`return [...document.querySelectorAll('#FurnitureWindow .limits tbody tr')]
        .find((r) => r.firstChild.textContent === '床').textContent;`);
        expectEqual(bed, "床112", "the beds by grade");
        // At 360 pixels every name (a run of Chinese between " + ") stays on one line.
        const broken = await t.browser.run(`
        const broken = [];
        for (const tab of document.querySelectorAll('#FurnitureWindow [role="tab"]')) {
            tab.click();
            for (const cell of document.querySelectorAll('#FurnitureWindow [role="tabpanel"]:not([hidden]) :is(td, th)')) {
                const text = cell.firstChild;
                if (!text) continue;
                for (const word of text.data.matchAll(/[^ +]+/g)) {
                    const range = document.createRange();
                    range.setStart(text, word.index);
                    range.setEnd(text, word.index + word[0].length);
                    if (new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1) broken.push(word[0]);
                }
            }
        }
        return broken;`);
        expectEqual(broken, [], "names broken over two lines");
    } finally {
        await t.wideViewport();
    }
});

defineCase(
    "the author picture: the GIF's two frames, looping",
    async (t) => {
        await t.openPage();
        await t.browser.click(button(mainName, "按钮3"));
        const picture = await t.browser.runAsync(`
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
        expectEqual(
            picture,
            { width: 346, height: 262, frames: 2, loops: true, differ: true, shown: true },
            "the picture",
        );
    },
    (t) => (t.engine === "webkit" ? "WebKitGTK has no ImageDecoder to count the GIF's frames" : null),
);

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
    expectEqual(await t.browser.run("return document.getElementById('BatchWindow').open;"), true, "the batch window");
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
    if (plain.length > 4096 || escaped.length <= 4096) throw new Error(`lengths ${plain.length}, ${escaped.length}`);
    await t.openPage(plain);
    expectEqual(await t.waitValue(field(batchName, "编辑框24"), "the totals"), String(11 * 260), "the batch's stamina");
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
    expectEqual(await t.waitValue(field(mainName, "编辑框6"), "the results"), "2470", "编辑框6 after a plain Enter");
});

defineCase("an address pasted into the open page empties its calculator first and closes another window", async (t) => {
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
    await t.browser.wait(async () => (await t.browser.value(field(mainName, "编辑框6"))) === "2470", "the gems");
});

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
        expectEqual(await browser.run("return document.activeElement.closest('dialog')?.id;"), batchName, "the focus");
        await browser.run("document.querySelector(arguments[0]).focus();", field(batchName, "编辑框1"));
        await browser.keys(..."5", keys.Enter);
        expectEqual(await t.waitValue(field(batchName, "编辑框24"), "the totals"), "260", "the stamina by keys");
        await browser.keys(keys.Escape);
        expectEqual(await browser.run("return document.getElementById('BatchWindow').open;"), false, "after Escape");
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
                for (const [long, opener] of [
                    [false, null],
                    [true, null],
                    [false, "按钮6"],
                    [true, "按钮6"],
                    [false, "按钮4"],
                    [false, "按钮3"],
                ]) {
                    await t.openPage();
                    const where = `${opener ?? mainName}${long ? " with long texts" : ""}`;
                    if (opener) await t.browser.click(button(mainName, opener));
                    if (long) {
                        // Through the fields' own input events, so that each box fits its text.
                        await t.browser.run(
                            `for (const i of document.querySelectorAll(arguments[0])) {
                        i.value = i.readOnly ? '1.7976931348623157e+308' : '-1.0416666666666667';
                        i.dispatchEvent(new Event('input'));
                    }`,
                            opener ? "dialog[open] input" : "#MainWindow input",
                        );
                        await t.browser.run(
                            `for (const i of document.querySelectorAll('input[readonly]')) i.size = Math.max(i.size, i.value.length + 1);`,
                        );
                    }
                    const tabs = await t.browser.run(
                        "return document.querySelectorAll('dialog[open] [role=tab]').length;",
                    );
                    for (const tab of tabs ? [0, 1, 2] : [null]) {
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
    "made for a thumb at 360 x 640: results come into view, 分享, the batch's rows, totals and buttons",
    async (t) => {
        const { browser } = t;
        await t.setViewport(360, 640);
        try {
            await t.openPage();
            await browser.type(field(mainName, "编辑框4"), "8");
            await browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
            await t.waitValue(field(mainName, "编辑框6"), "the results");
            await browser.wait(
                () =>
                    browser.run(
                        `const box = document.querySelector(arguments[0]).getBoundingClientRect();
                    return box.top >= 0 && box.bottom <= innerHeight;`,
                        field(mainName, "编辑框16"),
                    ),
                "the last result on the screen",
            );
            const onScreen = await browser.run(
                `return arguments[0].filter((name) => {
            const box = document.querySelector('#MainWindow input[name="' + name + '"]').getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight; });`,
                gemResults,
            );
            if (onScreen.length < 5) throw new Error(`results on the screen after 计算: ${onScreen.join(" ")}`);
            // 分享 gives the address every engine opens to the same results
            // ("a shared address fills its calculator and computes").
            await browser.run("window.shared = []; navigator.share = async (data) => { window.shared.push(data); };");
            await browser.click(`#${mainName} button[data-share-for="按钮2"]`);
            await browser.wait(() => browser.run("return window.shared.length > 0;"), "the share sheet");
            const [{ url }] = await browser.run("return window.shared;");
            expectEqual(new URL(url).hash, gemExample, "the shared address's fragment");
            // 作者资料 with the other window buttons, on their line.
            const openers = await browser.run(`return [...document.querySelectorAll('#MainWindow button[data-opens]')]
            .map((b) => [b.textContent, b.closest('.line') === document.querySelector('#MainWindow button[name="按钮4"]').closest('.line'), !!b.closest('.group')]);`);
            expectEqual(
                openers,
                [
                    ["家具配方", true, false],
                    ["综合计算", true, false],
                    ["作者资料", true, false],
                ],
                "the window buttons",
            );
            await browser.click(button(mainName, "按钮6"));
            const rows = await browser.run(
                `return arguments[0].map((n, i) => {
            const level = document.querySelector('#BatchWindow input[name="编辑框' + (i + 1) + '"]').getBoundingClientRect();
            const price = document.querySelector('#BatchWindow input[name="编辑框' + (i + 12) + '"]').getBoundingClientRect();
            return Math.abs(level.top - price.top) < 2 && level.right <= price.left;
        });`,
                Array(11).fill(0),
            );
            expectEqual(rows, Array(11).fill(true), "each gem's level and price side by side");
            const reachable =
                await browser.run(`const dialog = document.getElementById('BatchWindow').getBoundingClientRect();
            return [...document.querySelectorAll('#BatchWindow .window-foot :is(input, button:not([hidden]))')].map((e) => {
                const box = e.getBoundingClientRect();
                return [e.name || e.textContent, box.top >= dialog.top && box.bottom <= Math.min(dialog.bottom, innerHeight)];
            });`);
            expectEqual(
                reachable,
                [
                    ["编辑框23", true],
                    ["编辑框24", true],
                    ["编辑框25", true],
                    ["按钮1", true],
                    ["按钮2", true],
                ],
                "the totals and buttons on the screen before any scrolling",
            );
        } finally {
            await t.wideViewport();
        }
    },
);

// After a click that fails, the status line says so in the page's words,
// and the next click computes.
async function failureReported(t, makeItFail, undo) {
    await t.openPage();
    await makeItFail();
    await t.browser.click(button(mainName, "按钮1"));
    const expected = await t.browser.run("return document.getElementById('status').dataset.clickFailed;");
    await t.browser.wait(
        async () => (await t.browser.run("return document.getElementById('status').textContent;")) === expected,
        "the failure on the status line",
    );
    await undo();
    await t.setValues(field(mainName, "编辑框1"), "600");
    await t.browser.type(field(mainName, "编辑框2"), "100" + keys.Enter);
    expectEqual(await t.waitValue(field(mainName, "编辑框3"), "the hours"), "5.208333333333333", "the next click");
}

defineCase("a failure inside a click reaches the status line", (t) =>
    failureReported(
        t,
        () =>
            t.browser.run(
                `document.querySelector(arguments[0]).value = '600';
                window.keptReplaceState = History.prototype.replaceState;
                History.prototype.replaceState = () => { throw new Error('refused'); };`,
                field(mainName, "编辑框1"),
            ),
        () => t.browser.run("History.prototype.replaceState = window.keptReplaceState;"),
    ),
);

defineCase(
    "a request too large for the module reaches the status line",
    (t) =>
        failureReported(
            t,
            () =>
                t.browser.run(
                    "document.querySelector(arguments[0]).value = '1'.repeat(17 << 20);",
                    field(mainName, "编辑框1"),
                ),
            async () => {},
        ),
    (t) => (t.engine === "webkit" ? "WebKit keeps at most 524288 characters in a field, which the module takes" : null),
);

// Nothing of the page asks for the display mode, so the share button is the
// same in the installed app, which has no address bar.
defineCase("share: the address handed to the system's share sheet", async (t) => {
    const { browser } = t;
    await t.openPage();
    expectEqual(
        await browser.run("return document.querySelector('button.share:not([hidden])');"),
        null,
        "a share button before any calculation",
    );
    await browser.run("window.shared = []; navigator.share = async (data) => { window.shared.push(data); };");
    await browser.type(field(mainName, "编辑框4"), "8");
    await browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
    await t.waitValue(field(mainName, "编辑框6"), "the results");
    await browser.click(`#${mainName} button[data-share-for="按钮2"]`);
    await browser.wait(() => browser.run("return window.shared.length > 0;"), "the share sheet");
    const [shared] = await browser.run("return window.shared;");
    expectEqual(shared.url, await browser.run("return location.href;"), "the shared address");
    if (!shared.url.endsWith(gemExample)) throw new Error(`shared ${shared.url}`);
});

// Without navigator.share: a calculation, 分享, and the confirmation; the
// address that went to the clipboard.
async function shareByClipboard(t) {
    const { browser } = t;
    await t.openPage();
    if (t.engine === "chromium") {
        await browser.cdp("Browser.grantPermissions", {
            origin: t.address.replace(/\/$/, ""),
            permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"],
        });
    }
    await browser.run(`delete Navigator.prototype.share; window.copied = [];
        const write = navigator.clipboard.writeText.bind(navigator.clipboard);
        navigator.clipboard.writeText = (text) => { window.copied.push(text); return write(text); };`);
    await browser.type(field(mainName, "编辑框1"), "600");
    await browser.type(field(mainName, "编辑框2"), "100" + keys.Enter);
    await t.waitValue(field(mainName, "编辑框3"), "the hours");
    await browser.click(`#${mainName} button[data-share-for="按钮1"]`);
    const confirmation = await browser.run("return document.getElementById('status').dataset.shareCopied;");
    await browser.wait(
        async () => (await browser.run("return document.getElementById('status').textContent;")) === confirmation,
        "the confirmation",
    );
    const address = await browser.run("return location.href;");
    if (!address.endsWith(recoveryExample)) throw new Error(`the address ${address}`);
    expectEqual(await browser.run("return window.copied;"), [address], "the address written to the clipboard");
    return address;
}

defineCase("share without a share sheet: the address copied, with a confirmation", shareByClipboard);

defineCase(
    "share without a share sheet: the copied address read back from the clipboard",
    async (t) => {
        const address = await shareByClipboard(t);
        const read = await t.browser.runAsync(
            "const done = arguments[arguments.length - 1]; navigator.clipboard.readText().then(done, (e) => done('error: ' + e));",
        );
        expectEqual(read, address, "the clipboard read back");
    },
    (t) =>
        t.engine === "webkit"
            ? "WebKit lets a page read the clipboard only through the paste button a person taps"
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

defineCase("the page asks nothing of any other origin", async (t) => {
    await t.openPage();
    const foreign = await t.browser.run(
        "return performance.getEntriesByType('resource').map((e) => e.name).filter((n) => new URL(n).origin !== location.origin);",
    );
    expectEqual(foreign, [], "requests to other origins");
    const links = await t.browser.run("return [...document.querySelectorAll('a')].map((a) => [a.protocol, a.rel]);");
    expectEqual(
        links.every(([protocol, rel]) => protocol === "https:" && rel === "noopener noreferrer"),
        true,
        `links ${JSON.stringify(links)}`,
    );
});

defineCase(
    "the page logs no error and breaks no policy",
    async (t) => {
        await t.browser.logs();
        await t.openPage(gemExample);
        await t.waitValue(field(mainName, "编辑框6"), "the results");
        await t.browser.click(button(mainName, "按钮3"));
        await pause(200);
        const errors = (await t.browser.logs()).filter((l) => l.level === "SEVERE" && !l.message.includes("favicon"));
        expectEqual(
            errors.map((e) => e.message),
            [],
            "console errors",
        );
    },
    (t) => (t.engine === "webkit" ? "WebKit's driver gives no console" : null),
);

defineCase(
    "installable: chromium finds nothing missing, and every icon is the size the manifest says",
    async (t) => {
        const { browser } = t;
        await t.openPage();
        const { installabilityErrors } = await browser.cdp("Page.getInstallabilityErrors");
        expectEqual(
            installabilityErrors.map((e) => e.errorId),
            [],
            "installability errors",
        );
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
        expectEqual(
            icons,
            [
                {
                    purpose: "any",
                    sizes: "192x192",
                    drawn: "192x192",
                    corner: 0,
                    partial: true,
                    cornerColour: "rgb(0, 0, 0)",
                },
                {
                    purpose: "maskable",
                    sizes: "512x512",
                    drawn: "512x512",
                    corner: 255,
                    partial: false,
                    cornerColour: blue,
                },
            ],
            "the manifest's icons",
        );
        expectEqual(theme, { manifest: "rgb(23, 67, 140)", meta: blue, button: blue }, "the theme colour");
    },
    onlyChromium,
);

// The style names the CJK face the build installs; fontconfig would draw
// the Chinese in whatever face it found instead, and say nothing.
defineCase(
    "the Chinese is drawn in Noto Sans CJK SC, the face the style names",
    async (t) => {
        const { browser } = t;
        await t.openPage();
        await browser.cdp("DOM.enable");
        await browser.cdp("CSS.enable");
        const { root } = await browser.cdp("DOM.getDocument", { depth: -1 });
        const faces = {};
        for (const selector of ["#MainWindow h2", `#MainWindow button[name="按钮1"]`, "#MainWindow .unit"]) {
            const { nodeId } = await browser.cdp("DOM.querySelector", { nodeId: root.nodeId, selector });
            const { fonts } = await browser.cdp("CSS.getPlatformFontsForNode", { nodeId });
            faces[selector] = fonts.map((font) => font.familyName);
        }
        expectEqual(
            faces,
            {
                "#MainWindow h2": ["Noto Sans CJK SC"],
                '#MainWindow button[name="按钮1"]': ["Noto Sans CJK SC"],
                "#MainWindow .unit": ["Noto Sans CJK SC"],
            },
            "the faces drawn",
        );
    },
    onlyChromium,
);

if (options.screenshots) {
    defineCase("screenshots at 360 and 1280 pixels", async (t) => {
        for (const width of [360, 1280]) {
            await t.setViewport(width, 800, 1);
            await t.openPage();
            await t.browser.type(field(mainName, "编辑框1"), "600");
            await t.browser.type(field(mainName, "编辑框2"), "100" + keys.Enter);
            await t.browser.type(field(mainName, "编辑框4"), "8");
            await t.browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
            await t.waitValue(field(mainName, "编辑框6"), "the results");
            await t.browser.run("document.activeElement.blur(); scrollTo(0, 0);");
            await t.fitHeight();
            await pause(100);
            const name = t.engine === "chromium" ? `web-${width}.png` : `web-${t.engine}-${width}.png`;
            writeFileSync(join(options.screenshots, name), await t.screenshotOfPage());
        }
        await t.wideViewport();
    });
}

// The state of the page's worker registration and the site's caches, once
// any install under way has ended.
function workerState(t) {
    return t.browser.runAsync(`
        const done = arguments[arguments.length - 1];
        (async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const installing = registration.installing;
            if (installing) await new Promise((settled) => {
                const check = () => ['installed', 'redundant', 'activated'].includes(installing.state) && settled();
                installing.addEventListener('statechange', check);
                check();
            });
            return { waiting: registration.waiting !== null, caches: await caches.keys(),
                     notice: !document.getElementById('update').hidden, title: document.title };
        })().then(done, (e) => done(String(e)));`);
}

const cacheName = (folder) => readFileSync(join(folder, "sw.js"), "utf8").match(/"cache": "([^"]+)"/)[1];

// The files are served as cacheable for a whole hour from here on, so a
// worker that took a file from the browser's HTTP cache would get the broken
// deployment's and fail the fixed one's hashes.
defineCase(
    "a new deployment: a broken one leaves the page working and nothing behind, a good one is offered and taken",
    async (t) => {
        const { browser, deployments } = t;
        t.folder = deployments.a;
        await t.openPage();
        await t.waitControlled();
        const cacheA = cacheName(deployments.a);
        expectEqual(
            await workerState(t),
            { waiting: false, caches: [cacheA], notice: false, title: deployments.titleA },
            "A",
        );
        t.serverOptions.cacheSeconds = 3600;
        try {
            t.folder = deployments.broken;
            await browser.runAsync(
                "const done = arguments[arguments.length - 1]; navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(), () => done());",
            );
            expectEqual(
                await workerState(t),
                { waiting: false, caches: [cacheA], notice: false, title: deployments.titleA },
                "after the broken B",
            );
            await browser.type(field(mainName, "编辑框4"), "8");
            await browser.type(field(mainName, "编辑框5"), "1.5" + keys.Enter);
            expectEqual(await t.waitValue(field(mainName, "编辑框6"), "the results"), "2470", "A computing");
            // The fixed deployment, on the next visit.
            t.folder = deployments.b;
            await t.openPage();
            await browser.wait(
                () => browser.run("return !document.getElementById('update').hidden;"),
                "the notice",
                20000,
            );
            expectEqual(await browser.run("return document.title;"), deployments.titleA, "the title beside the notice");
            await browser.click("#update button");
            await browser.wait(
                async () => (await browser.run("return document.title;")) === deployments.titleB,
                "B's title",
                20000,
            );
            await t.waitReady();
            await browser.wait(
                async () => canonical((await workerState(t)).caches) === canonical([cacheName(deployments.b)]),
                "B's cache alone",
            );
        } finally {
            t.serverOptions.cacheSeconds = 0;
        }
    },
);

defineCase("a new deployment reaches a page that stays open, when it is shown again", async (t) => {
    const { browser, deployments } = t;
    // B serves and controls after the case before; A comes as the next deployment.
    await t.openPage();
    await t.waitControlled();
    const before = await browser.run("return document.title;");
    const next = before === deployments.titleB ? deployments.a : deployments.b;
    t.folder = next;
    await browser.run("document.dispatchEvent(new Event('visibilitychange'));");
    await browser.wait(() => browser.run("return !document.getElementById('update').hidden;"), "the notice", 20000);
    await browser.click("#update button");
    const title = next === deployments.a ? deployments.titleA : deployments.titleB;
    await browser.wait(async () => (await browser.run("return document.title;")) === title, "the new title", 20000);
    await t.waitReady();
    await browser.type(field(mainName, "编辑框1"), "600");
    await browser.type(field(mainName, "编辑框2"), "100" + keys.Enter);
    expectEqual(
        await t.waitValue(field(mainName, "编辑框3"), "the hours"),
        "5.208333333333333",
        "the new version computing",
    );
});

// Last: the server goes away, and the page still opens and computes.
defineCase("offline: after one visit the page reloads and computes without the server", async (t) => {
    await t.openPage();
    await t.waitControlled();
    await t.stopServer();
    await t.browser.go(t.address + recoveryExample);
    await t.browser.run("location.reload();");
    await t.waitReady();
    expectEqual(
        await t.waitValue(field(mainName, "编辑框3"), "the hours offline"),
        "5.208333333333333",
        "编辑框3 offline",
    );
});

async function startBrowser(engine) {
    if (engine === "firefox") return FirefoxBrowser.start({ width: 1280, height: 900 });
    return WebDriverBrowser.start({ engine: /** @type {"chromium" | "webkit"} */ (engine), width: 1280, height: 900 });
}

// Runs the chosen cases in one engine; resolves to its lines of output and counts.
async function runEngine(engine, deployments, chosen) {
    const lines = [];
    const counts = { passed: 0, failed: 0, skipped: 0 };
    let browser;
    try {
        browser = await startBrowser(engine);
    } catch (error) {
        lines.push(`FAIL ${engine}: the browser did not start: ${error.message}`);
        counts.failed = chosen.length;
        return { engine, lines, counts, version: "" };
    }
    const t = new EngineRun(engine, browser, deployments);
    try {
        await t.startServer();
        for (const { name, run, skip } of chosen) {
            const reason = skip?.(t) ?? null;
            if (reason) {
                ++counts.skipped;
                lines.push(`SKIP ${engine}: ${name} (${reason})`);
                continue;
            }
            const started = Date.now();
            try {
                await run(t);
                ++counts.passed;
                lines.push(`PASS ${engine}: ${name} [${((Date.now() - started) / 1000).toFixed(1)} s]`);
            } catch (error) {
                if (error instanceof Skip) {
                    ++counts.skipped;
                    lines.push(`SKIP ${engine}: ${name} (${error.message})`);
                    continue;
                }
                ++counts.failed;
                lines.push(`FAIL ${engine}: ${name}\n    ${error.message}`);
                if (t.framed) await browser.enterFrame(null).catch(() => {});
                await t.wideViewport().catch(() => {});
            }
        }
    } finally {
        await t.stopServer();
        await browser.quit();
    }
    return { engine, lines, counts, version: browser.version };
}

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
