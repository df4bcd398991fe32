// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A calculation in the address's fragment, which no server ever sees: its
// inputs as control name = text pairs, as URLSearchParams writes them, and,
// for a window other than the main one, which window (window=BatchWindow).
// Reading is strict: a fragment that is too long, names a field the
// calculator does not have, or names one twice fills nothing.

export const windowKey = "window";
const mostFragment = 4096;
const mostText = 64;

export function fragmentOf(windowName, mainWindowName, inputs) {
    const params = new URLSearchParams();
    if (windowName !== mainWindowName) params.append(windowKey, windowName);
    for (const input of inputs) if (input.value !== "") params.append(input.name, input.value);
    return inputs.some((input) => input.value !== "") ? params.toString() : "";
}

// calculators: [{windowName, button, names: Set}]. The calculator whose
// inputs take every pair, and the pairs as [[name, text]]; null for anything else.
export function readFragment(hash, mainWindowName, calculators) {
    const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
    if (fragment === "" || fragment.length > mostFragment) return null;
    const params = new URLSearchParams(fragment);
    const windows = params.getAll(windowKey);
    if (windows.length > 1) return null;
    const windowName = windows[0] ?? mainWindowName;
    params.delete(windowKey);
    const pairs = [...params];
    if (pairs.length === 0) return null;
    const names = new Set(pairs.map(([name]) => name));
    if (names.size !== pairs.length || pairs.some(([, text]) => text.length > mostText)) return null;
    const calculator = calculators.find((c) => c.windowName === windowName && [...names].every((n) => c.names.has(n)));
    return calculator ? { calculator, pairs } : null;
}

// The page's address with `fragment`, or without any.
export function addressWith(fragment) {
    const address = new URL(window.location.href);
    address.hash = fragment;
    return fragment === "" ? address.href.replace(/#$/, "") : address.href;
}

// Writes the fragment in place: the address changes, the history does not grow.
export function replaceFragment(fragment) {
    const text = addressWith(fragment);
    if (text !== window.location.href) window.history.replaceState(window.history.state, "", text);
}

// Hands the address to the system's share sheet where the engine has one
// (true: shared, or the player closed the sheet), else puts it on the
// clipboard (false). Throws when neither works.
export async function shareAddress(address, title) {
    if (typeof navigator.share === "function") {
        try {
            await navigator.share({ title, url: address });
            return true;
        } catch (error) {
            if (error?.name === "AbortError") return true;
            // Refused (no user gesture left, a policy): the clipboard instead.
        }
    }
    await navigator.clipboard.writeText(address);
    return false;
}
