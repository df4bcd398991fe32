#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A small static server for the built site on 127.0.0.1, with the types a
// browser needs (the calculations module as application/wasm):
//
//   node web/serve.mjs <site folder> [port]     (port 0 or none: any free one)

import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

export const Types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".gif": "image/gif",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
};

// Kinds of file worth compressing, as any web host would.
const Compressible = new Set([".html", ".js", ".css", ".wasm", ".webmanifest", ".json"]);

// Resolves to the listening server; its address is server.address().
export function Serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
        const type = Types[extname(file)];
        if ((request.method !== "GET" && request.method !== "HEAD") || !file.startsWith(root + sep) || !type) {
            response.writeHead(404).end();
            return;
        }
        try {
            let bytes = await readFile(file);
            const headers = { "Content-Type": type, "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff" };
            if (Compressible.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
                bytes = gzipSync(bytes);
                headers["Content-Encoding"] = "gzip";
                headers.Vary = "Accept-Encoding";
            }
            headers["Content-Length"] = bytes.length;
            response.writeHead(200, headers);
            response.end(request.method === "HEAD" ? undefined : bytes);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, "127.0.0.1", () => done(server));
    });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [folder, port = "0"] = process.argv.slice(2);
    if (!folder) {
        console.error("usage: node web/serve.mjs <site folder> [port]");
        process.exit(2);
    }
    const server = await Serve(folder, Number(port));
    console.log(`http://127.0.0.1:${server.address().port}/`);
}
