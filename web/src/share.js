// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A calculation in the address's fragment, which no server ever sees: its
// inputs as control name = text pairs, as URLSearchParams writes them, and,
// for a window other than the main one, which window (window=BatchWindow).
// Reading is strict: a fragment that is too long, names a field the
// calculator does not have, or names one twice fills nothing.

export const WindowKey = "window";
const MostFragment = 4096;
const MostText = 64;

export function FragmentOf(windowName, mainWindowName, inputs) {
    const params = new URLSearchParams();
    if (windowName !== mainWindowName) params.append(WindowKey, windowName);
    for (const input of inputs) if (input.value !== "") params.append(input.name, input.value);
    return inputs.some((input) => input.value !== "") ? params.toString() : "";
}

// calculators: [{windowName, button, names: Set}]. The calculator whose
// inputs take every pair, and the pairs as [[name, text]]; null for anything else.
export function ReadFragment(hash, mainWindowName, calculators) {
    const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
    if (fragment === "" || fragment.length > MostFragment) return null;
    const params = new URLSearchParams(fragment);
    const windows = params.getAll(WindowKey);
    if (windows.length > 1) return null;
    const windowName = windows[0] ?? mainWindowName;
    params.delete(WindowKey);
    const pairs = [...params];
    if (pairs.length === 0) return null;
    const names = new Set(pairs.map(([name]) => name));
    if (names.size !== pairs.length || pairs.some(([, text]) => text.length > MostText)) return null;
    const calculator = calculators.find((c) => c.windowName === windowName && [...names].every((n) => c.names.has(n)));
    return calculator ? { calculator, pairs } : null;
}

// Writes the fragment in place: the address changes, the history does not grow.
export function ReplaceFragment(fragment) {
    const address = new URL(window.location.href);
    address.hash = fragment;
    const text = fragment === "" ? address.href.replace(/#$/, "") : address.href;
    if (text !== window.location.href) window.history.replaceState(window.history.state, "", text);
}
