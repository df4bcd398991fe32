// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The tables' text colours on the page. Pure red on white, as the desktop
// draws it, is too faint to read for many (4.0:1); the page keeps each hue
// and darkens it just enough for the 4.5:1 that small text needs.

const minimumContrast = 4.6; // a little over 4.5, for rounding in the browser

function linearChannel(channel) {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

/** @param {number[]} channels */
function luminance([r, g, b]) {
    return 0.2126 * linearChannel(r) + 0.7152 * linearChannel(g) + 0.0722 * linearChannel(b);
}

function channelsOf(hex) {
    return [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
}

function hexOf(channels) {
    return "#" + channels.map((c) => c.toString(16).padStart(2, "0")).join("");
}

// The colour to draw `hex` in on a white background.
export function readableOnWhite(hex) {
    let channels = channelsOf(hex);
    while (1.05 / (luminance(channels) + 0.05) < minimumContrast) {
        channels = channels.map((c) => Math.max(0, c - 1));
    }
    return hexOf(channels);
}

// A class name per colour, for a style sheet (the page allows no inline style).
export function colourClass(hex) {
    return "colour-" + hex.slice(1).toLowerCase();
}
