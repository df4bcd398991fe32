// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Sharing a calculation: through the system's share sheet, or the address
// copied where there is none.

import { keys } from "../../webdriver.mjs";
import { expectEqual } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineSharingCases(defineCase, page) {
    const { mainName } = page;
    const recovery = page.example("recovery");
    const gems = page.example("gems");
    const shareFor = (example) => `#${mainName} button[data-share-for="${page.buttonFor(mainName, example.handler)}"]`;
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
        await t.typeInto(mainName, gems.pairs, keys.Enter);
        await t.expectResults(mainName, gems.results, "the gems");
        await browser.click(shareFor(gems));
        await browser.wait(() => browser.run("return window.shared.length > 0;"), "the share sheet");
        const [shared] = await browser.run("return window.shared;");
        expectEqual(shared.url, await browser.run("return location.href;"), "the shared address");
        if (!shared.url.endsWith(gems.fragment)) throw new Error(`shared ${shared.url}`);
    });

    // Without navigator.share: a calculation, the share button, and the confirmation; the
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
        await t.typeInto(mainName, recovery.pairs, keys.Enter);
        await t.expectResults(mainName, recovery.results, "the hours");
        await browser.click(shareFor(recovery));
        const confirmation = await browser.run("return document.getElementById('status').dataset.shareCopied;");
        await browser.wait(
            async () => (await browser.run("return document.getElementById('status').textContent;")) === confirmation,
            "the confirmation",
        );
        const address = await browser.run("return location.href;");
        if (!address.endsWith(recovery.fragment)) throw new Error(`the address ${address}`);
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
}
