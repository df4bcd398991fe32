// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The windows without a calculator: the furniture pages and the picture.

import { expectEqual } from "../expect.mjs";
import { buttonSelector as button } from "../pageFacts.mjs";

// The rows the page shows for one text of a furniture page: a recipe line
// ("name = a + b") as its piece and its materials; the limits grid turned, a
// kind of furniture to a row and a house grade to a column.
function furnitureRows(text) {
    const lines = text.split(/\r?\n/).filter((line) => !/^[\s_]*$/.test(line));
    if (lines.every((line) => line.includes("=")))
        return lines.map((line) => {
            const [name, materials] = line.split("=");
            return [
                name.trim(),
                materials
                    .split("+")
                    .map((m) => m.trim())
                    .join(" + "),
            ];
        });
    const grid = lines.map((line) => line.trim().split(/\s+/));
    return grid[0].slice(1).map((_, kind) => grid.map((row) => row[kind + 1]));
}

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineWindowCases(defineCase, page) {
    const { mainName } = page;
    const furnitureName = page.windowWith("TabControl");
    const authorName = page.windowWith("PictureBox");
    // Each tab's title and the rows of every text on its page, from the table.
    const furniturePages = () => {
        const controls = page.window(furnitureName).controls;
        const tabs = controls.find((c) => c.kind === "TabControl");
        return tabs.caption.split("|").map((title, at) => ({
            title,
            shown: 1,
            rows: controls
                .filter((c) => c.container === tabs.name && c.page === at)
                .flatMap((c) => furnitureRows(c.caption)),
        }));
    };

    defineCase("the furniture pages: one at a time, all their rows, no name broken inside", async (t) => {
        await t.setViewport(360, 640);
        try {
            await t.openPage();
            await t.browser.click(button(mainName, page.openerOf(furnitureName)));
            const pages = await t.browser.run(
                `
        const tabs = [...document.querySelectorAll('#' + arguments[0] + ' [role="tab"]')];
        return tabs.map((tab) => {
            tab.click();
            const shown = [...document.querySelectorAll('#' + arguments[0] + ' [role="tabpanel"]')].filter((p) => !p.hidden);
            return { title: tab.textContent, shown: shown.length,
                     rows: [...shown[0].querySelectorAll('tbody tr')].map((row) => [...row.children].map((c) => c.textContent)) };
        });`,
                furnitureName,
            );
            const expected = furniturePages();
            expectEqual(
                pages.map((p) => [p.title, p.shown, p.rows.length]),
                expected.map((p) => [p.title, p.shown, p.rows.length]),
                "the pages: title, pages shown, rows",
            );
            for (const [at, { title, rows }] of expected.entries()) {
                const wrong = rows
                    .map((row, r) => [row, pages[at].rows[r]])
                    .filter(([want, got]) => want.join("|") !== got.join("|"))
                    .map(([want, got]) => `${got.join(" ")} where the table says ${want.join(" ")}`);
                expectEqual(wrong, [], `the rows of ${title}`);
            }
            // At 360 pixels every name (a run of Chinese between " + ") stays on one line.
            const broken = await t.browser.run(
                `
        const broken = [];
        for (const tab of document.querySelectorAll('#' + arguments[0] + ' [role="tab"]')) {
            tab.click();
            for (const cell of document.querySelectorAll('#' + arguments[0] + ' [role="tabpanel"]:not([hidden]) :is(td, th)')) {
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
        return broken;`,
                furnitureName,
            );
            expectEqual(broken, [], "names broken over two lines");
        } finally {
            await t.wideViewport();
        }
    });

    defineCase(
        "the author picture: the GIF's two frames, looping",
        async (t) => {
            await t.openPage();
            await t.browser.click(button(mainName, page.openerOf(authorName)));
            const picture = await t.browser.runAsync(
                `
        const done = arguments[arguments.length - 1];
        (async () => {
            const img = document.querySelector('#' + arguments[0] + ' img');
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
        })().then(done, (e) => done(String(e)));`,
                authorName,
            );
            expectEqual(
                picture,
                { width: 346, height: 262, frames: 2, loops: true, differ: true, shown: true },
                "the picture",
            );
        },
        (t) => (t.engine === "webkit" ? "WebKitGTK has no ImageDecoder to count the GIF's frames" : null),
    );
}
