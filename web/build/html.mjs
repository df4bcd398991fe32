// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// Writing HTML from data: every text and attribute value is escaped here, so
// nothing from the tables can become markup.

const textEscapes = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function escapeHtml(text) {
    return String(text).replace(/[&<>"']/g, (c) => textEscapes[c]);
}

// An element: attributes whose value is false, null or undefined are left
// out, true writes the bare attribute; children are HTML already made here.
export function htmlElement(tag, attributes = {}, ...children) {
    let html = `<${tag}`;
    for (const [name, value] of Object.entries(attributes)) {
        if (value === false || value === null || value === undefined) continue;
        html += value === true ? ` ${name}` : ` ${name}="${escapeHtml(value)}"`;
    }
    html += ">";
    if (voidElements.has(tag)) return html;
    return html + children.flat(Infinity).join("") + `</${tag}>`;
}

export function htmlText(text) {
    return escapeHtml(text);
}

const voidElements = new Set(["input", "img", "meta", "link", "hr", "br"]);
