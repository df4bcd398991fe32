// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// From a window table to the page's reading order. The desktop places every
// control in pixels; the page flows instead, so it keeps what the pixels
// say: which label captions a field (the one ending just left of it), which
// names its unit (the one starting just right of it), which label a link area
// lies over, which group box a control stands in, and which controls share a
// line. Lines keep the table's top-to-bottom, left-to-right order.

const captionReach = 12; // pixels between a caption's right edge and its field
const overlap = 8; // how far a label's box may run into its field's
const lineSlack = 10; // centres this close stand on one line

function centre(rect) {
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
}

function contains(outer, point) {
    return (
        point.x >= outer.left &&
        point.x <= outer.left + outer.width &&
        point.y >= outer.top &&
        point.y <= outer.top + outer.height
    );
}

function intersectionArea(a, b) {
    const width = Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left);
    const height = Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Each control's rectangle in the window's client area.
function absoluteRects(controls) {
    const byName = new Map(controls.map((c) => [c.name, c]));
    const rects = new Map();
    const rectOf = (control) => {
        if (rects.has(control)) return rects.get(control);
        let left = control.left,
            top = control.top;
        if (control.container) {
            const outer = rectOf(byName.get(control.container));
            left += outer.left;
            top += outer.top;
        }
        const rect = { left, top, width: control.width, height: control.height };
        rects.set(control, rect);
        return rect;
    };
    for (const control of controls) rectOf(control);
    return rects;
}

// The nearest label on the field's line whose edge lies within reach of
// `edge`, measured by `distance`.
function nearestLabel(labels, rects, fieldRect, distance) {
    let best = null,
        bestDistance = Infinity;
    for (const label of labels) {
        const rect = rects.get(label);
        if (Math.abs(centre(rect).y - centre(fieldRect).y) > lineSlack) continue;
        const d = distance(rect);
        if (d < -overlap || d > captionReach) continue;
        if (Math.abs(d) < bestDistance) {
            best = label;
            bestDistance = Math.abs(d);
        }
    }
    return best;
}

// The items of a window, each with the rectangle it is ordered by:
//   field:  an edit box with its caption and unit labels (either may be null)
//   button, label, separator, picture, tabs: one control each
//   link:   a label with the handler of the link area laid over it
export function windowItems(window) {
    const controls = window.controls;
    const rects = absoluteRects(controls);
    const shown = controls.filter((c) => c.visible);
    const freeLabels = new Set(shown.filter((c) => c.kind === "Label" && c.container !== tabControlName(controls, c)));
    const items = [];

    const fields = shown.filter((c) => c.kind === "EditBox");
    // Captions first: a label between two fields captions the one on its right.
    const captions = new Map();
    for (const field of fields) {
        const rect = rects.get(field);
        const caption = nearestLabel(freeLabels, rects, rect, (r) => rect.left - (r.left + r.width));
        if (caption) {
            captions.set(field, caption);
            freeLabels.delete(caption);
        }
    }
    for (const field of fields) {
        const rect = rects.get(field);
        const unit = nearestLabel(freeLabels, rects, rect, (r) => r.left - (rect.left + rect.width));
        if (unit) freeLabels.delete(unit);
        items.push({ type: "field", rect, field, caption: captions.get(field) ?? null, unit: unit ?? null });
    }

    for (const area of shown.filter((c) => c.kind === "TransparentLabel" && c.handler)) {
        const areaRect = rects.get(area);
        let covered = null,
            coveredArea = 0;
        for (const label of freeLabels) {
            const a = intersectionArea(areaRect, rects.get(label));
            if (a > coveredArea) {
                covered = label;
                coveredArea = a;
            }
        }
        if (!covered) continue;
        freeLabels.delete(covered);
        items.push({ type: "link", rect: rects.get(covered), label: covered, handler: area.handler });
    }

    for (const label of freeLabels) {
        const separator = label.fit === "Clip" && /^-+$/.test(label.caption);
        items.push({ type: separator ? "separator" : "label", rect: rects.get(label), control: label });
    }
    for (const control of shown) {
        const rect = rects.get(control);
        if (control.kind === "Button") items.push({ type: "button", rect, control });
        if (control.kind === "PictureBox") items.push({ type: "picture", rect, control });
        if (control.kind === "TabControl") {
            const pages = controls.filter((c) => c.container === control.name);
            items.push({ type: "tabs", rect, control, pages });
        }
    }
    return { items, rects };
}

// The tab control a label stands on, if any (its labels are the pages' content).
function tabControlName(controls, label) {
    const container = controls.find((c) => c.name === label.container);
    return container && container.kind === "TabControl" ? container.name : undefined;
}

function linesOf(items) {
    const sorted = [...items].sort((a, b) => centre(a.rect).y - centre(b.rect).y || a.rect.left - b.rect.left);
    const lines = [];
    for (const item of sorted) {
        const line = lines.at(-1);
        if (line && centre(item.rect).y - line.centre <= lineSlack) line.items.push(item);
        else lines.push({ centre: centre(item.rect).y, top: item.rect.top, items: [item] });
    }
    for (const line of lines) line.items.sort((a, b) => a.rect.left - b.rect.left);
    return lines;
}

// The window as blocks from top to bottom: each group box with the lines of
// what stands in it, and the lines of the client area between them.
const opensWindow = (item) => item.type === "button" && item.control.handler?.startsWith("Open");

// The window as blocks from top to bottom: each group box with the lines of
// what stands in it, and the lines of the client area between them. A button
// that opens a window joins the line of the window's other such buttons,
// after the last of them, wherever the table put it: on a page that flows,
// one inside a calculator would stand among its results.
export function windowBlocks(window) {
    const { items, rects } = windowItems(window);
    const groups = window.controls.filter((c) => c.kind === "GroupBox" && c.visible);
    const inGroup = new Map(groups.map((g) => [g, []]));
    const loose = [];
    const movedOpeners = [];
    for (const item of items) {
        // The innermost group box around the item's centre: the smallest one.
        const around = groups
            .filter((g) => contains(rects.get(g), centre(item.rect)))
            .sort((a, b) => a.width * a.height - b.width * b.height)[0];
        if (around && opensWindow(item)) movedOpeners.push(item);
        else if (around) inGroup.get(around).push(item);
        else loose.push(item);
    }
    const looseLines = linesOf(loose);
    const openersLine = looseLines.find((line) => line.items.some(opensWindow));
    if (openersLine) {
        const last = openersLine.items.findLastIndex(opensWindow);
        openersLine.items.splice(last + 1, 0, ...movedOpeners);
    } else {
        for (const item of movedOpeners)
            inGroup.get(groups.find((g) => contains(rects.get(g), centre(item.rect)))).push(item);
    }
    const blocks = groups.map((group) => ({
        type: "group",
        top: rects.get(group).top,
        group,
        lines: linesOf(inGroup.get(group)),
    }));
    for (const line of looseLines) blocks.push({ type: "line", top: line.top, line });
    return blocks.sort((a, b) => a.top - b.top);
}

// The captions of a line's fields, in order: lines with the same ones are rows
// of one list (the batch window's eleven gems).
export function fieldCaptions(line) {
    return line.items
        .filter((item) => item.type === "field")
        .map((item) => item.caption?.caption ?? "")
        .join("\n");
}
