// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
// @ts-check

// The calculations module's requests and replies are runs of records: a byte
// count (32 bits, little-endian) and that many bytes (web/wasm/Records.h).
// The page and the tests that hold the module to the native build share
// this one reading and writing of them.

const encoder = new TextEncoder();

// Texts go in as UTF-8; bytes go in as they are.
export function encodeRecords(records) {
    const encoded = records.map((record) => (record instanceof Uint8Array ? record : encoder.encode(record)));
    const bytes = new Uint8Array(encoded.reduce((size, e) => size + 4 + e.length, 0));
    const view = new DataView(bytes.buffer);
    let at = 0;
    for (const e of encoded) {
        view.setUint32(at, e.length, true);
        bytes.set(e, at + 4);
        at += 4 + e.length;
    }
    return bytes;
}

// Each record's bytes, as views into `bytes`. A count that reaches past the
// end is refused rather than read short.
export function decodeRecords(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const records = [];
    for (let at = 0; at < bytes.length;) {
        if (bytes.length - at < 4) throw new RangeError(`a record's count is cut at byte ${at}`);
        const size = view.getUint32(at, true);
        if (size > bytes.length - at - 4) throw new RangeError(`a record at byte ${at} reaches past the end`);
        records.push(bytes.subarray(at + 4, at + 4 + size));
        at += 4 + size;
    }
    return records;
}
