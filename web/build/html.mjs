// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Writing HTML from data: every text and attribute value is escaped here, so
// nothing from the tables can become markup.

const TextEscapes = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function Escape(text) {
    return String(text).replace(/[&<>"']/g, (c) => TextEscapes[c]);
}

// An element: attributes whose value is false, null or undefined are left
// out, true writes the bare attribute; children are HTML already made here.
export function Element(tag, attributes = {}, ...children) {
    let html = `<${tag}`;
    for (const [name, value] of Object.entries(attributes)) {
        if (value === false || value === null || value === undefined) continue;
        html += value === true ? ` ${name}` : ` ${name}="${Escape(value)}"`;
    }
    html += ">";
    if (VoidElements.has(tag)) return html;
    return html + children.flat(Infinity).join("") + `</${tag}>`;
}

export function Text(text) {
    return Escape(text);
}

const VoidElements = new Set(["input", "img", "meta", "link", "hr", "br"]);
