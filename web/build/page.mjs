// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The page's HTML, made from the window tables: one element per window whose
// id is the window's name, each visible field an input named as in its table.
// Scripts and styles are files of their own; the policy below allows nothing
// else.

import { ColourClass, ReadableOnWhite } from "./colour.mjs";
import { IsRecipeText, RecipeRows, TurnedGrid } from "./furniture.mjs";
import { Element, Text } from "./html.mjs";
import { WindowBlocks } from "./layout.mjs";

export const ContentSecurityPolicy = [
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

const Black = "#000000";

function FieldId(window, name) {
    return `${window.name}-${name}`;
}

// The colours the page draws labels in, each made readable on white.
export function ColourRules(tables) {
    const colours = new Set();
    for (const window of tables.windows)
        for (const control of window.controls) if (control.colour !== Black) colours.add(control.colour);
    return [...colours].sort().map((c) => `.${ColourClass(c)} { color: ${ReadableOnWhite(c)}; }`).join("\n");
}

function ColourAttribute(control) {
    return control.colour === Black ? null : ColourClass(control.colour);
}

function FieldItem(window, item) {
    const { field, caption, unit } = item;
    const id = FieldId(window, field.name);
    const tipId = field.recoveryTip ? `${id}-tip` : null;
    const input = Element("input", {
        id,
        name: field.name,
        type: "text",
        inputmode: "decimal",
        autocomplete: "off",
        spellcheck: "false",
        enterkeyhint: field.defaultButton ? "go" : "done",
        "aria-label": field.accessibleName || null,
        "aria-describedby": tipId,
        "data-default": field.defaultButton || null,
    });
    const parts = [];
    if (caption) parts.push(Element("label", { for: id, class: ColourAttribute(caption) }, Text(caption.caption)));
    parts.push(input);
    if (unit) parts.push(Element("span", { class: ["unit", ColourAttribute(unit)].filter(Boolean).join(" ") }, Text(unit.caption)));
    return Element("div", { class: "field" }, parts);
}

// The recovery hours told as hours, minutes, seconds and a clock time, under
// the field's line; the page fills in the desktop tip's wording.
function TipHtml(window, field, tables) {
    const tip = tables.recoveryTip;
    return Element("p", {
        id: `${FieldId(window, field.name)}-tip`,
        class: "tip",
        "aria-live": "polite",
        "data-for": field.name,
        "data-sentence": tip.sentence,
        "data-today": tip.today,
        "data-tomorrow": tip.tomorrow,
        "data-this-year": tip.thisYear,
        "data-other-year": tip.otherYear,
    });
}

function ButtonItem(window, control, windowNames) {
    const handler = control.handler;
    if (handler === "ExitProgram") return ""; // a page has no program to end
    const opens = handler.startsWith("Open") ? handler.slice(4) : null;
    if (opens && !windowNames.has(opens)) throw new Error(`${control.name} opens no window: ${handler}`);
    return Element("button", {
        type: "button",
        name: control.name,
        "data-handler": opens ? null : handler,
        "data-opens": opens,
        "aria-haspopup": opens ? "dialog" : null,
    }, Text(control.caption));
}

function LinkItem(item, tables) {
    if (item.handler !== "OpenPortalAddress") throw new Error(`unknown link handler ${item.handler}`);
    return Element("a", {
        href: `https://${tables.portal.address}/`,
        rel: "noopener noreferrer",
        target: "_blank",
        class: ColourAttribute(item.label),
    }, Text(item.label.caption));
}

function RecipeTable(text, webTexts) {
    const rows = RecipeRows(text).map((row) => Element("tr", {},
        Element("th", { scope: "row" }, Text(row.name)),
        Element("td", {}, Text(row.materials.join(" + ")))));
    return Element("table", { class: "recipes" },
        Element("thead", {}, Element("tr", {},
            Element("th", { scope: "col" }, Text(webTexts.furnitureName)),
            Element("th", { scope: "col" }, Text(webTexts.furnitureRecipe)))),
        Element("tbody", {}, rows));
}

function GridTable(text) {
    const [heading, ...rows] = TurnedGrid(text);
    return Element("table", { class: "limits" },
        Element("thead", {}, Element("tr", {}, heading.map((word) => Element("th", { scope: "col" }, Text(word))))),
        Element("tbody", {}, rows.map(([kind, ...counts]) => Element("tr", {},
            Element("th", { scope: "row" }, Text(kind)),
            counts.map((count) => Element("td", {}, Text(count)))))));
}

function TabsItem(window, item, webTexts) {
    const titles = item.control.caption.split("|");
    const tabId = (page) => `${window.name}-${item.control.name}-tab${page}`;
    const panelId = (page) => `${window.name}-${item.control.name}-page${page}`;
    const tabs = titles.map((title, page) => Element("button", {
        type: "button",
        role: "tab",
        id: tabId(page),
        "aria-controls": panelId(page),
        "aria-selected": page === 0 ? "true" : "false",
    }, Text(title)));
    const panels = titles.map((_, page) => {
        const labels = item.pages.filter((label) => label.page === page);
        const content = labels.map((label) => Element("div", { class: "page-text", "data-name": label.name },
            IsRecipeText(label.caption) ? RecipeTable(label.caption, webTexts) : GridTable(label.caption)));
        return Element("div", {
            role: "tabpanel",
            id: panelId(page),
            "aria-labelledby": tabId(page),
            tabindex: "0",
            hidden: page !== 0,
        }, content);
    });
    return Element("div", { class: "tabs" },
        Element("div", { role: "tablist", "aria-label": window.caption }, tabs), panels);
}

function PictureItem(window, item, pictures) {
    const picture = pictures.get(item.control.caption);
    return Element("img", {
        src: picture.file,
        width: picture.width,
        height: picture.height,
        alt: window.caption,
        class: "picture",
        loading: "lazy", // in a closed window until the player opens it
    });
}

function ItemHtml(window, item, context) {
    switch (item.type) {
    case "field": return FieldItem(window, item);
    case "button": return ButtonItem(window, item.control, context.windowNames);
    case "link": return LinkItem(item, context.tables);
    case "separator": return Element("hr", { class: "separator" });
    case "label": return Element("p", { class: ["text", ColourAttribute(item.control)].filter(Boolean).join(" ") }, Text(item.control.caption));
    case "picture": return PictureItem(window, item, context.pictures);
    case "tabs": return TabsItem(window, item, context.webTexts);
    }
    throw new Error(`no page element for ${item.type}`);
}

function LineHtml(window, line, context) {
    const inline = line.items.map((item) => ItemHtml(window, item, context));
    const tips = line.items.filter((item) => item.type === "field" && item.field.recoveryTip)
        .map((item) => TipHtml(window, item.field, context.tables));
    return [Element("div", { class: "line" }, inline), ...tips];
}

function WindowContent(window, context) {
    return WindowBlocks(window).map((block) => {
        if (block.type === "line") return LineHtml(window, block.line, context);
        const headingId = `${window.name}-${block.group.name}`;
        return Element("section", { class: "group", "aria-labelledby": headingId },
            Element("h2", { id: headingId }, Text(block.group.caption)),
            block.lines.flatMap((line) => LineHtml(window, line, context)));
    });
}

function ScratchNames(window) {
    return window.controls.filter((c) => c.kind === "EditBox" && !c.visible).map((c) => c.name).join(" ");
}

function MainWindowHtml(window, context) {
    return Element("main", { id: window.name, class: "window", "data-scratch": ScratchNames(window) },
        Element("h1", { class: "caption" }, Text(window.caption)),
        WindowContent(window, context));
}

function SecondaryWindowHtml(window, context) {
    const headingId = `${window.name}-caption`;
    return Element("dialog", { id: window.name, class: "window", "aria-labelledby": headingId, "data-scratch": ScratchNames(window) },
        Element("div", { class: "dialog-head" },
            Element("h2", { id: headingId }, Text(window.caption)),
            Element("button", { type: "button", class: "close", "data-close": true }, Text(context.webTexts.close))),
        WindowContent(window, context));
}

// modules: the page's script files, fetched at once rather than import by import.
export function PageHtml(tables, webTexts, pictures, modules) {
    const windowNames = new Set(tables.windows.map((w) => w.name));
    const context = { tables, webTexts, pictures, windowNames };
    const [main, ...secondary] = tables.windows;
    const head = [
        Element("meta", { charset: "utf-8" }),
        Element("meta", { "http-equiv": "Content-Security-Policy", content: ContentSecurityPolicy }),
        Element("meta", { name: "viewport", content: "width=device-width, initial-scale=1" }),
        Element("meta", { name: "referrer", content: "no-referrer" }),
        Element("title", {}, Text(tables.identity.nameZh)),
        Element("meta", { name: "description", content: webTexts.description }),
        Element("meta", { name: "theme-color", content: tables.themeColour }),
        Element("link", { rel: "manifest", href: "manifest.webmanifest" }),
        Element("link", { rel: "icon", href: "icon-192.png", type: "image/png" }),
        Element("link", { rel: "apple-touch-icon", href: "icon-192.png" }),
        Element("link", { rel: "stylesheet", href: "style.css" }),
        Element("link", { rel: "preload", href: "calculations.wasm", as: "fetch", type: "application/wasm", crossorigin: "anonymous" }),
        modules.map((module) => Element("link", { rel: "modulepreload", href: module })),
        Element("script", { type: "module", src: "main.js" }),
    ];
    const status = Element("p", {
        id: "status",
        class: "status",
        role: "status",
        "data-offline-ready": webTexts.offlineReady,
        "data-calculations-failed": webTexts.calculationsFailed,
    });
    const body = [
        MainWindowHtml(main, context),
        secondary.map((w) => SecondaryWindowHtml(w, context)),
        Element("footer", {}, status, Element("noscript", {}, Element("p", {}, Text(webTexts.needsScript)))),
    ];
    return "<!doctype html>\n" + Element("html", { lang: "zh-CN" },
        Element("head", {}, head), Element("body", {}, body)) + "\n";
}
