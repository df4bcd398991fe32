// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The web page's requests to the bridge (web/wasm/Requests.h) as arbitrary
// bytes: whatever they hold, the bridge reads nothing outside them, and a
// request that is done gives a reply of whole records, control names and
// texts in pairs; any other leaves the reply empty.
//
// Input: the request's bytes, as the page would put them into the buffer.
#include "Requests.h"

#include "Records.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "requests: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reply = "left from an earlier request";
    const web::RequestStatus status = web::RunRequest(std::span(data, size), reply);
    if (status != web::Done) {
        if (!reply.empty())
            Fail("a refused request left a reply");
        return 0;
    }
    web::RecordReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()));
    std::size_t records = 0;
    while (!reader.atEnd()) {
        if (!reader.next())
            Fail("the reply is not whole records");
        ++records;
    }
    if (records % 2 != 0)
        Fail("the reply holds a control name without its text");
    return 0;
}
