// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace web {

enum RequestStatus : std::int32_t {
    Done = 0,
    UnknownHandler = 1,
    Malformed = 2, // not whole records, or a control without its text
    TooLarge = 3,
};

// One click of the page: the request is records (Records.h), a handler's
// name, then control names and texts in turn, the window's texts before the
// click (a later text for the same control wins). The reply gets records of
// control names and texts in turn: every text the handler wrote, in order.
// A request that is not Done leaves the reply empty.
RequestStatus RunRequest(std::span<const std::uint8_t> request, std::string& reply);

// The recovery hours' text told as a wait (calc/RecoveryWait.h), for the
// page's tip: the request is one record, the text; the reply is four records
// of decimal digits, the total seconds, hours, minutes and seconds, or no
// record when the text gives no wait. Anything but one whole record is
// Malformed and leaves the reply empty.
RequestStatus RunRecoveryWaitRequest(std::span<const std::uint8_t> request, std::string& reply);

} // namespace web
