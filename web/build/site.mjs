// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// What makes the page an installable, offline site: the manifest, and the
// service worker with the list of every file and its hash.

import { createHash } from "node:crypto";

export function sha256(bytes) {
    return createHash("sha256").update(bytes).digest("hex");
}

export function manifestText(tables, webTexts) {
    const icon = (src, size, purpose) => ({ src, sizes: `${size}x${size}`, type: "image/png", purpose });
    return (
        JSON.stringify(
            {
                id: "./",
                name: tables.identity.nameZh,
                short_name: tables.identity.name,
                description: webTexts.description,
                lang: "zh-CN",
                dir: "ltr",
                start_url: "./",
                scope: "./",
                display: "standalone",
                background_color: "#ffffff",
                theme_color: tables.themeColour,
                // The 192-pixel icon is the one any browser needs to install the
                // page; a launcher that wants more draws the maskable one.
                icons: [icon("icon-192.png", 192, "any"), icon("icon-maskable-512.png", 512, "maskable")],
            },
            null,
            2,
        ) + "\n"
    );
}

// What the page posts to a waiting worker when the player accepts the new
// version; the worker then takes over and the page reloads.
export const takeOverMessage = "take-over";

// The worker's script: the site's files with their hashes and a cache name
// made from all of them, in front of the worker's code (web/src/sw.js, less
// its licence lines, which the script's own head repeats). Any changed file
// changes this script, so a deployment installs a worker of its own.
export function serviceWorkerScript(files, workerSource) {
    const workerCode = workerSource.replace(/^(\/\/ SPDX[^\n]*\n)+\n?/, "");
    const list = [...files.entries()]
        .filter(([name]) => name !== "sw.js")
        .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
        .map(([name, bytes]) => [name, sha256(bytes)]);
    const cache = "tollimar-" + sha256(list.map(([n, h]) => `${n}\0${h}\n`).join("")).slice(0, 20);
    const site = JSON.stringify({ cache, takeOverMessage, files: list }, null, 1);
    // REUSE-IgnoreStart
    return `// SPDX-FileCopyrightText: 2026 The Tollimar developers\n// SPDX-License-Identifier: MIT\n\nconst site = ${site};\n\n${workerCode}`;
    // REUSE-IgnoreEnd
}
