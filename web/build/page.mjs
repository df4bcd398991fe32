// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The page's HTML, made from the window tables: one element per window whose
// id is the window's name, each visible field an input named as in its table;
// a field that a calculation writes is a result, read-only.
// Scripts and styles are files of their own; the policy below allows nothing
// else.

import { colourClass, readableOnWhite } from "./colour.mjs";
import { isRecipeText, recipeRows, turnedGrid } from "./furniture.mjs";
import { htmlElement, htmlText } from "./html.mjs";
import { takeOverMessage } from "./site.mjs";
import { fieldCaptions, windowBlocks } from "./layout.mjs";

export const contentSecurityPolicy = [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self'",
    "img-src 'self'",
    "connect-src 'self'",
    "manifest-src 'self'",
    "worker-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    "frame-src 'none'",
    "require-trusted-types-for 'script'",
    "trusted-types worker-address",
].join("; ");

const black = "#000000";

function fieldId(window, name) {
    return `${window.name}-${name}`;
}

// The colours the page draws labels in, each made readable on white.
export function colourRules(tables) {
    const colours = new Set();
    for (const window of tables.windows)
        for (const control of window.controls) if (control.colour !== black) colours.add(control.colour);
    return [...colours]
        .sort()
        .map((c) => `.${colourClass(c)} { color: ${readableOnWhite(c)}; }`)
        .join("\n");
}

function colourAttribute(control) {
    return control.colour === black ? null : colourClass(control.colour);
}

// A field's box is as wide as its text (the script keeps `size` in step), so
// that a unit stays beside its field wherever the engine does not size the
// box by its content.
const fieldSize = 6;

function fieldItem(window, item, context) {
    const { field, caption, unit } = item;
    const id = fieldId(window, field.name);
    const result = context.resultsOf(window).has(field.name);
    const unitId = unit ? `${id}-unit` : null;
    const tipId = field.recoveryTip ? `${id}-tip` : null;
    const input = htmlElement("input", {
        id,
        name: field.name,
        type: "text",
        class: result ? "result" : null,
        readonly: result,
        size: fieldSize,
        inputmode: result ? null : "decimal",
        autocomplete: "off",
        spellcheck: "false",
        enterkeyhint: result ? null : field.defaultButton ? "go" : "done",
        "aria-label": field.accessibleName || null,
        "aria-describedby": [unitId, tipId].filter(Boolean).join(" ") || null,
        "data-default": result ? null : field.defaultButton || null,
    });
    const parts = [];
    if (caption)
        parts.push(htmlElement("label", { for: id, class: colourAttribute(caption) }, htmlText(caption.caption)));
    parts.push(input);
    if (unit)
        parts.push(
            htmlElement(
                "span",
                { id: unitId, class: ["unit", colourAttribute(unit)].filter(Boolean).join(" ") },
                htmlText(unit.caption),
            ),
        );
    return htmlElement("div", { class: "field" }, parts);
}

// The recovery hours told as hours, minutes, seconds and a clock time, under
// the field's line; the page fills in the desktop tip's wording.
function tipHtml(window, field, tables) {
    const tip = tables.recoveryTip;
    return htmlElement("p", {
        id: `${fieldId(window, field.name)}-tip`,
        class: "tip",
        "data-for": field.name,
        "data-sentence": tip.sentence,
        "data-today": tip.today,
        "data-tomorrow": tip.tomorrow,
        "data-this-year": tip.thisYear,
        "data-other-year": tip.otherYear,
    });
}

// A calculator's button says in its accessible name which calculation it
// runs (two of them read 计算); after a calculation, a share button beside it
// offers the calculation's address.
function buttonItem(window, control, context, heading) {
    const handler = control.handler;
    if (handler === "ExitProgram") return ""; // a page has no program to end
    const opens = handler.startsWith("Open") ? handler.slice(4) : null;
    if (opens && !context.windowNames.has(opens)) throw new Error(`${control.name} opens no window: ${handler}`);
    const calculator = context.calculatorsOf(window).has(control.name);
    const button = htmlElement(
        "button",
        {
            type: "button",
            name: control.name,
            "data-handler": opens ? null : handler,
            "data-opens": opens,
            "aria-haspopup": opens ? "dialog" : null,
            "aria-label": calculator ? `${heading} ${control.caption}` : null,
        },
        htmlText(control.caption),
    );
    if (!calculator) return button;
    const share = htmlElement(
        "button",
        {
            type: "button",
            class: "share",
            "data-share-for": control.name,
            "aria-label": `${heading} ${context.webTexts.share}`,
            hidden: true,
        },
        htmlText(context.webTexts.share),
    );
    return button + share;
}

function linkItem(item, tables) {
    if (item.handler !== "OpenPortalAddress") throw new Error(`unknown link handler ${item.handler}`);
    return htmlElement(
        "a",
        {
            href: `https://${tables.portal.address}/`,
            rel: "noopener noreferrer",
            target: "_blank",
            class: colourAttribute(item.label),
        },
        htmlText(item.label.caption),
    );
}

function recipeTable(text, webTexts) {
    const rows = recipeRows(text).map((row) =>
        htmlElement(
            "tr",
            {},
            htmlElement("th", { scope: "row" }, htmlText(row.name)),
            htmlElement("td", {}, htmlText(row.materials.join(" + "))),
        ),
    );
    return htmlElement(
        "table",
        { class: "recipes" },
        htmlElement(
            "thead",
            {},
            htmlElement(
                "tr",
                {},
                htmlElement("th", { scope: "col" }, htmlText(webTexts.furnitureName)),
                htmlElement("th", { scope: "col" }, htmlText(webTexts.furnitureRecipe)),
            ),
        ),
        htmlElement("tbody", {}, rows),
    );
}

function gridTable(text) {
    const [heading, ...rows] = turnedGrid(text);
    return htmlElement(
        "table",
        { class: "limits" },
        htmlElement(
            "thead",
            {},
            htmlElement(
                "tr",
                {},
                heading.map((word) => htmlElement("th", { scope: "col" }, htmlText(word))),
            ),
        ),
        htmlElement(
            "tbody",
            {},
            rows.map(([kind, ...counts]) =>
                htmlElement(
                    "tr",
                    {},
                    htmlElement("th", { scope: "row" }, htmlText(kind)),
                    counts.map((count) => htmlElement("td", {}, htmlText(count))),
                ),
            ),
        ),
    );
}

function tabsItem(window, item, webTexts) {
    const titles = item.control.caption.split("|");
    const tabId = (page) => `${window.name}-${item.control.name}-tab${page}`;
    const panelId = (page) => `${window.name}-${item.control.name}-page${page}`;
    const tabs = titles.map((title, page) =>
        htmlElement(
            "button",
            {
                type: "button",
                role: "tab",
                id: tabId(page),
                "aria-controls": panelId(page),
                "aria-selected": page === 0 ? "true" : "false",
            },
            htmlText(title),
        ),
    );
    const panels = titles.map((_, page) => {
        const labels = item.pages.filter((label) => label.page === page);
        const content = labels.map((label) =>
            htmlElement(
                "div",
                { class: "page-text", "data-name": label.name },
                isRecipeText(label.caption) ? recipeTable(label.caption, webTexts) : gridTable(label.caption),
            ),
        );
        return htmlElement(
            "div",
            {
                role: "tabpanel",
                id: panelId(page),
                "aria-labelledby": tabId(page),
                tabindex: "0",
                hidden: page !== 0,
            },
            content,
        );
    });
    return htmlElement(
        "div",
        { class: "tabs" },
        htmlElement("div", { role: "tablist", "aria-label": window.caption }, tabs),
        panels,
    );
}

function pictureItem(window, item, pictures) {
    const picture = pictures.get(item.control.caption);
    return htmlElement("img", {
        src: picture.file,
        width: picture.width,
        height: picture.height,
        alt: window.caption,
        class: "picture",
        loading: "lazy", // in a closed window until the player opens it
    });
}

function itemHtml(window, item, context, heading) {
    switch (item.type) {
        case "field":
            return fieldItem(window, item, context);
        case "button":
            return buttonItem(window, item.control, context, heading);
        case "link":
            return linkItem(item, context.tables);
        case "separator":
            return htmlElement("hr", { class: "separator" });
        case "label":
            return htmlElement(
                "p",
                { class: ["text", colourAttribute(item.control)].filter(Boolean).join(" ") },
                htmlText(item.control.caption),
            );
        case "picture":
            return pictureItem(window, item, context.pictures);
        case "tabs":
            return tabsItem(window, item, context.webTexts);
    }
    throw new Error(`no page element for ${item.type}`);
}

function lineHtml(window, line, context, heading, rowCaptions) {
    const inline = line.items.map((item) => itemHtml(window, item, context, heading));
    const tips = line.items
        .filter((item) => item.type === "field" && item.field.recoveryTip)
        .map((item) => tipHtml(window, item.field, context.tables));
    const row = rowCaptions.has(fieldCaptions(line));
    return [htmlElement("div", { class: row ? "line row" : "line" }, inline), ...tips];
}

// Lines whose fields have the same captions, three or more, are rows of a
// list; on a narrow screen their captions stand once, above the first row.
function rowCaptionsOf(blocks) {
    const counts = new Map();
    for (const line of blocks.flatMap((block) => (block.type === "line" ? [block.line] : block.lines))) {
        const captions = fieldCaptions(line);
        if (captions !== "") counts.set(captions, (counts.get(captions) ?? 0) + 1);
    }
    return new Set([...counts].filter(([, count]) => count >= 3).map(([captions]) => captions));
}

function rowHeadHtml(line) {
    const cells = line.items.map((item) =>
        htmlElement("span", {}, item.type === "field" && item.caption ? htmlText(item.caption.caption) : ""),
    );
    return htmlElement("div", { class: "line row-head", "aria-hidden": "true" }, cells);
}

function blockHtml(window, block, context, rowCaptions, headed) {
    if (block.type === "line") {
        const head = rowCaptions.has(fieldCaptions(block.line)) && !headed.has(fieldCaptions(block.line));
        if (head) headed.add(fieldCaptions(block.line));
        return [
            head ? rowHeadHtml(block.line) : "",
            lineHtml(window, block.line, context, window.caption, rowCaptions),
        ];
    }
    const headingId = `${window.name}-${block.group.name}`;
    return htmlElement(
        "section",
        { class: "group", "aria-labelledby": headingId },
        htmlElement("h2", { id: headingId }, htmlText(block.group.caption)),
        block.lines.flatMap((line) => lineHtml(window, line, context, block.group.caption, rowCaptions)),
    );
}

const holdsInput = (block, results) =>
    (block.type === "line" ? [block.line] : block.lines).some((line) =>
        line.items.some((item) => item.type === "field" && !results.has(item.field.name)),
    );

// The window's blocks; in a window other than the main one, what follows its
// last input (the totals and the buttons) stays in view at its foot, however
// long the list above it.
function windowContent(window, context, foot) {
    const blocks = windowBlocks(window);
    const rowCaptions = rowCaptionsOf(blocks);
    const headed = new Set();
    const html = (list) => list.map((block) => blockHtml(window, block, context, rowCaptions, headed));
    const announcer = htmlElement("p", {
        class: "announce",
        role: "status",
        "data-separator": context.webTexts.resultSeparator,
    });
    const results = context.resultsOf(window);
    if (context.calculatorsOf(window).size === 0) return html(blocks);
    const lastInput = blocks.findLastIndex((block) => holdsInput(block, results));
    if (!foot || lastInput < 0 || lastInput === blocks.length - 1) return [html(blocks), announcer];
    return [
        html(blocks.slice(0, lastInput + 1)),
        htmlElement("div", { class: "window-foot" }, html(blocks.slice(lastInput + 1))),
        announcer,
    ];
}

function scratchNames(window) {
    return window.controls
        .filter((c) => c.kind === "EditBox" && !c.visible)
        .map((c) => c.name)
        .join(" ");
}

function mainWindowHtml(window, context) {
    return htmlElement(
        "main",
        { id: window.name, class: "window", "data-scratch": scratchNames(window) },
        htmlElement("h1", { class: "caption" }, htmlText(window.caption)),
        windowContent(window, context, false),
    );
}

function secondaryWindowHtml(window, context) {
    const headingId = `${window.name}-caption`;
    return htmlElement(
        "dialog",
        { id: window.name, class: "window", "aria-labelledby": headingId, "data-scratch": scratchNames(window) },
        htmlElement(
            "div",
            { class: "dialog-head" },
            htmlElement("h2", { id: headingId }, htmlText(window.caption)),
            htmlElement(
                "button",
                { type: "button", class: "close", "data-close": true },
                htmlText(context.webTexts.close),
            ),
        ),
        windowContent(window, context, true),
    );
}

// The buttons of a window that some of its fields run on Enter: its calculators.
function calculatorButtons(window) {
    return new Set(window.controls.filter((c) => c.kind === "EditBox" && c.defaultButton).map((c) => c.defaultButton));
}

// modules: the page's script files, fetched at once rather than import by
// import. writtenBy(handler): the names of the fields a calculation writes.
export function pageHtml(tables, webTexts, pictures, modules, writtenBy) {
    const windowNames = new Set(tables.windows.map((w) => w.name));
    const calculatorsOf = (window) => calculatorButtons(window);
    const resultsOf = (window) =>
        new Set(
            window.controls
                .filter((c) => calculatorButtons(window).has(c.name))
                .flatMap((button) => writtenBy(button.handler)),
        );
    const context = { tables, webTexts, pictures, windowNames, calculatorsOf, resultsOf };
    const [main, ...secondary] = tables.windows;
    const head = [
        htmlElement("meta", { charset: "utf-8" }),
        htmlElement("meta", { "http-equiv": "Content-Security-Policy", content: contentSecurityPolicy }),
        htmlElement("meta", { name: "viewport", content: "width=device-width, initial-scale=1" }),
        htmlElement("meta", { name: "referrer", content: "no-referrer" }),
        htmlElement("title", {}, htmlText(tables.identity.nameZh)),
        htmlElement("meta", { name: "description", content: webTexts.description }),
        htmlElement("meta", { name: "theme-color", content: tables.themeColour }),
        htmlElement("link", { rel: "manifest", href: "manifest.webmanifest" }),
        htmlElement("link", { rel: "icon", href: "icon-192.png", type: "image/png" }),
        htmlElement("link", { rel: "apple-touch-icon", href: "icon-192.png" }),
        htmlElement("link", { rel: "stylesheet", href: "style.css" }),
        htmlElement("link", {
            rel: "preload",
            href: "calculations.wasm",
            as: "fetch",
            type: "application/wasm",
            crossorigin: "anonymous",
        }),
        modules.map((module) => htmlElement("link", { rel: "modulepreload", href: module })),
        htmlElement("script", { type: "module", src: "main.js" }),
    ];
    const status = htmlElement("p", {
        id: "status",
        class: "status",
        role: "status",
        "data-offline-ready": webTexts.offlineReady,
        "data-calculations-failed": webTexts.calculationsFailed,
        "data-click-failed": webTexts.clickFailed,
        "data-share-copied": webTexts.shareCopied,
        "data-share-failed": webTexts.shareFailed,
    });
    const update = htmlElement(
        "div",
        { id: "update", class: "update", role: "status", hidden: true },
        htmlElement("p", {}, htmlText(webTexts.updateReady)),
        htmlElement("button", { type: "button", "data-message": takeOverMessage }, htmlText(webTexts.updateAccept)),
    );
    const body = [
        mainWindowHtml(main, context),
        secondary.map((w) => secondaryWindowHtml(w, context)),
        htmlElement(
            "footer",
            {},
            update,
            status,
            htmlElement("noscript", {}, htmlElement("p", {}, htmlText(webTexts.needsScript))),
        ),
    ];
    return (
        "<!doctype html>\n" +
        htmlElement("html", { lang: "zh-CN" }, htmlElement("head", {}, head), htmlElement("body", {}, body)) +
        "\n"
    );
}
