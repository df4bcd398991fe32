// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// What the module offers the page (web/src/calculations.js), through its
// memory and a handful of functions:
//   tollimar_request(size)  a buffer for a request of size bytes; 0 if too large
//   tollimar_run(size)      runs the request in that buffer (its first size
//                           bytes); 0 when done, else a RequestStatus
//   tollimar_handlers()     puts the handlers' names into the reply; their count
//   tollimar_recovery_wait(size)  tells the recovery hours' text in that
//                           buffer as a wait, as tollimar_run runs a request
//   tollimar_reply(), tollimar_reply_size()  where the reply is, and its length
// Requests and replies are as Requests.h says. Nothing the page sends can
// reach outside the buffers.
#include "Handlers.h"
#include "Records.h"
#include "Requests.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Far beyond any window's texts, and well inside a 32-bit memory.
constexpr std::uint32_t MaxRequestBytes = 16U << 20U;

std::vector<std::uint8_t> request(1);
std::string reply;

} // namespace

extern "C" {

__attribute__((export_name("tollimar_request"))) std::uint8_t* TollimarRequest(std::uint32_t size) {
    if (size > MaxRequestBytes)
        return nullptr;
    request.assign(std::max<std::uint32_t>(size, 1), 0); // never a null buffer
    return request.data();
}

__attribute__((export_name("tollimar_run"))) std::int32_t TollimarRun(std::uint32_t size) {
    reply.clear();
    if (size > request.size())
        return web::RequestStatus::TooLarge;
    return web::RunRequest(std::span(request).first(size), reply);
}

__attribute__((export_name("tollimar_recovery_wait"))) std::int32_t
TollimarRecoveryWait(std::uint32_t size) {
    reply.clear();
    if (size > request.size())
        return web::RequestStatus::TooLarge;
    return web::RunRecoveryWaitRequest(std::span(request).first(size), reply);
}

__attribute__((export_name("tollimar_handlers"))) std::int32_t TollimarHandlers() {
    reply.clear();
    for (const web::Handler& handler : web::Handlers())
        web::AppendRecord(reply, handler.name);
    return static_cast<std::int32_t>(web::Handlers().size());
}

__attribute__((export_name("tollimar_reply"))) const char* TollimarReply() {
    return reply.data();
}

__attribute__((export_name("tollimar_reply_size"))) std::uint32_t TollimarReplySize() {
    return static_cast<std::uint32_t>(reply.size());
}

} // extern "C"
