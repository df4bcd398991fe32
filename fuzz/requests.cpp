// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The web page's requests to the bridge (web/wasm/Requests.h) as arbitrary
// bytes: whatever they hold, the bridge reads nothing outside them, and a
// request that is done gives a reply of whole records, control names and
// texts in pairs; any other leaves the reply empty. The same bytes as a
// recovery tip's request give no record or a wait's four parts in decimal
// digits that agree with each other.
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
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "requests: %s\n", what);
    std::abort();
}

// A wait's parts as the reply writes them: decimal digits each, minutes and
// seconds below 60, and the total their sum.
void CheckWaitReply(const std::string& reply) {
    web::RecordReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()));
    std::vector<std::int64_t> parts;
    while (!reader.atEnd()) {
        const std::optional<std::string_view> text = reader.next();
        if (!text || text->empty() || text->size() > 16 ||
            text->find_first_not_of("0123456789") != std::string_view::npos)
            Fail("a wait's part is no whole number of at most 16 digits");
        std::int64_t value = 0;
        for (const char digit : *text)
            value = value * 10 + (digit - '0');
        parts.push_back(value);
    }
    if (parts.empty())
        return;
    if (parts.size() != 4)
        Fail("a wait has other than four parts");
    if (parts[2] >= 60 || parts[3] >= 60 || parts[0] != parts[1] * 3600 + parts[2] * 60 + parts[3])
        Fail("a wait's parts do not add up to its total");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reply = "left from an earlier request";
    if (web::RunRecoveryWaitRequest(std::span(data, size), reply) == web::Done)
        CheckWaitReply(reply);
    else if (!reply.empty())
        Fail("a refused recovery wait left a reply");

    reply = "left from an earlier request";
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
