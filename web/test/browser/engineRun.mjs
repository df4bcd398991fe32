// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// One engine's run of the suite: its browser, the server it talks to, the
// screen's size and the helpers every case uses to open the page and read it.

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

import { serve } from "../../serve.mjs";
import { expectTexts, pause } from "./expect.mjs";

// axe-core, served beside the site: the page's policy admits scripts of its
// own origin, and a module import is no Trusted Types sink (WebKit holds
// even the driver's scripts to the policy, so an eval of it would fail).
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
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
// One engine's run: its browser, its own server (the offline case stops it)
// and the deployment that server serves.
export class EngineRun {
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
            'return arguments[1].map((n) => document.querySelector(`#${arguments[0]} input[name="${n}"]`)?.value ?? null);',
            window,
            names,
        );
    }

    // The texts of a window's fields, {name: text}.
    async textsOf(window, names) {
        const texts = await this.valuesOf(window, names);
        return Object.fromEntries(names.map((name, at) => [name, texts[at]]));
    }

    // Types each [field, text] of `pairs` into its field of `window`, with
    // real key events, and `last` (Enter, say) after the last text.
    async typeInto(window, pairs, last = "") {
        for (const [at, [name, text]] of pairs.entries())
            await this.browser.type(`#${window} input[name="${name}"]`, text + (at === pairs.length - 1 ? last : ""));
    }

    // Waits for a calculation's first result, then expects every field it
    // shows to hold the text of `results` ({name: text}).
    async expectResults(window, results, what) {
        const names = Object.keys(results);
        await this.waitValue(`#${window} input[name="${names[0]}"]`, what);
        expectTexts(await this.textsOf(window, names), results, what);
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
