#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// A small static server for the built site on 127.0.0.1, with the types a
// browser needs (the calculations module as application/wasm):
//
//   node web/serve.mjs <site folder> [port]     (port 0 or none: any free one)
//
// An address that is malformed, leads out of the folder or is too long is
// answered with a 4xx, and the server goes on serving.

import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

export const contentTypes = {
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
const compressible = new Set([".html", ".js", ".css", ".wasm", ".webmanifest", ".json"]);

// No file of the site has a longer address; anything longer is no request for one.
export const longestAddress = 1024;

// The file an address names inside `root`, or the status to answer instead.
function fileFor(root, url) {
    if (url.length > longestAddress) return { status: 414 };
    let path;
    try {
        path = decodeURIComponent(new URL(url, "http://localhost").pathname);
    } catch {
        return { status: 400 };
    }
    if (path.includes("\0")) return { status: 400 };
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(root + sep)) return { status: 404 };
    return { file };
}

/**
 * Resolves to the listening server; its address is server.address().
 * @param {string | (() => string)} folder the site, or a function that names
 *     the folder to serve at each request (the browser suite's deployments)
 * @param {number} port
 * @param {{ cacheSeconds?: number, extraFiles?: Map<string, string> }} options
 *     cacheSeconds: how long a browser may keep a file without asking again
 *     (none by default), read at each request; extraFiles: files served
 *     beside the site (a test's own), by address
 */
export function serve(folder, port = 0, options = {}) {
    const rootNow = () => resolve(typeof folder === "function" ? folder() : folder);
    const server = createServer(async (request, response) => {
        try {
            const extraPath = new URL(request.url ?? "", "http://localhost").pathname;
            const extra = options.extraFiles?.get(extraPath);
            if (extra !== undefined) {
                response.writeHead(200, {
                    "Content-Type": contentTypes[extname(extraPath)],
                    "Cache-Control": "no-cache",
                });
                response.end(extra);
                return;
            }
            const { file, status } = fileFor(rootNow(), request.url ?? "");
            const type = file && contentTypes[extname(file)];
            if (request.method !== "GET" && request.method !== "HEAD") {
                response.writeHead(405, { Allow: "GET, HEAD" }).end();
                return;
            }
            if (!type) {
                response.writeHead(status ?? 404).end();
                return;
            }
            let bytes = await readFile(file);
            const headers = {
                "Content-Type": type,
                "Cache-Control": options.cacheSeconds > 0 ? `max-age=${options.cacheSeconds}` : "no-cache",
                "X-Content-Type-Options": "nosniff",
            };
            if (compressible.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
                bytes = gzipSync(bytes);
                headers["Content-Encoding"] = "gzip";
                headers.Vary = "Accept-Encoding";
            }
            headers["Content-Length"] = bytes.length;
            response.writeHead(200, headers);
            response.end(request.method === "HEAD" ? undefined : bytes);
        } catch {
            if (!response.headersSent) response.writeHead(404);
            response.end();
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
    const server = await serve(folder, Number(port));
    const { port: listening } = /** @type {import("node:net").AddressInfo} */ (server.address());
    console.log(`http://127.0.0.1:${listening}/`);
}
