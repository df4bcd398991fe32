// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The page as a whole: a failure reported on the status line, nothing asked
// of another origin, no error logged, what makes it installable, the face
// its Chinese is drawn in, and the screenshots when asked.

import { writeFileSync } from "node:fs";
import { join } from "node:path";

import { keys } from "../../webdriver.mjs";
import { onlyChromium } from "../case.mjs";
import { expectEqual, pause } from "../expect.mjs";
import { buttonSelector as button, fieldSelector as field } from "../pageFacts.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function definePageCases(defineCase, page, options) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    const [[limit, limitText], ...restOfRecovery] = recovery.pairs;
    const recoveryButton = page.buttonFor(mainName, recovery.handler);
    // After a click that fails, the status line says so in the page's words,
    // and the next click computes.
    async function failureReported(t, makeItFail, undo) {
        await t.openPage();
        await makeItFail();
        await t.browser.click(button(mainName, recoveryButton));
        const expected = await t.browser.run("return document.getElementById('status').dataset.clickFailed;");
        await t.browser.wait(
            async () => (await t.browser.run("return document.getElementById('status').textContent;")) === expected,
            "the failure on the status line",
        );
        await undo();
        await t.setValues(field(mainName, limit), limitText);
        await t.typeInto(mainName, restOfRecovery, keys.Enter);
        await t.expectResults(mainName, recovery.results, "the next click");
    }

    defineCase("a failure inside a click reaches the status line", (t) =>
        failureReported(
            t,
            () =>
                t.browser.run(
                    `document.querySelector(arguments[0]).value = arguments[1];
                window.keptReplaceState = History.prototype.replaceState;
                History.prototype.replaceState = () => { throw new Error('refused'); };`,
                    field(mainName, limit),
                    limitText,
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
                        field(mainName, limit),
                    ),
                async () => {},
            ),
        (t) =>
            t.engine === "webkit" ? "WebKit keeps at most 524288 characters in a field, which the module takes" : null,
    );

    defineCase("the page asks nothing of any other origin", async (t) => {
        await t.openPage();
        const foreign = await t.browser.run(
            "return performance.getEntriesByType('resource').map((e) => e.name).filter((n) => new URL(n).origin !== location.origin);",
        );
        expectEqual(foreign, [], "requests to other origins");
        const links = await t.browser.run(
            "return [...document.querySelectorAll('a')].map((a) => [a.protocol, a.rel]);",
        );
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
            await t.openPage(gems.fragment);
            await t.expectResults(mainName, gems.results, "the gems");
            await t.browser.click(button(mainName, page.openerOf(page.windowWith("PictureBox"))));
            await pause(200);
            const errors = (await t.browser.logs()).filter(
                (l) => l.level === "SEVERE" && !l.message.includes("favicon"),
            );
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
            const selectors = [`#${mainName} h2`, button(mainName, recoveryButton), `#${mainName} .unit`];
            for (const selector of selectors) {
                const { nodeId } = await browser.cdp("DOM.querySelector", { nodeId: root.nodeId, selector });
                const { fonts } = await browser.cdp("CSS.getPlatformFontsForNode", { nodeId });
                faces[selector] = fonts.map((font) => font.familyName);
            }
            expectEqual(
                faces,
                Object.fromEntries(selectors.map((selector) => [selector, ["Noto Sans CJK SC"]])),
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
                await t.typeInto(mainName, recovery.pairs, keys.Enter);
                await t.typeInto(mainName, gems.pairs, keys.Enter);
                await t.expectResults(mainName, gems.results, "the gems");
                await t.browser.run("document.activeElement.blur(); scrollTo(0, 0);");
                await t.fitHeight();
                await pause(100);
                const name = t.engine === "chromium" ? `web-${width}.png` : `web-${t.engine}-${width}.png`;
                writeFileSync(join(options.screenshots, name), await t.screenshotOfPage());
            }
            await t.wideViewport();
        });
    }
}
