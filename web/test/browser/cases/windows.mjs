// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The windows without a calculator: the furniture pages and the picture.

import { expectEqual } from "../expect.mjs";

/** @param {import("../case.mjs").DefineCase} defineCase @param {import("../pageFacts.mjs").PageFacts} page */
export function defineWindowCases(defineCase, page) {
    const { button, mainName } = page;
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
}
