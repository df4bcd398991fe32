// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#include "Requests.h"

#include "Handlers.h"
#include "Records.h"
#include "ScriptFields.h"
#include "calc/RecoveryWait.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace web {

// Decodes the page's records, runs the calculation they ask for and encodes the results. Each
// function clears the reply first and appends only after its last check, so an early return leaves
// no partial output.
RequestStatus RunRequest(std::span<const std::uint8_t> request, std::string& reply) {
    reply.clear();
    RecordReader reader(request);
    const std::optional<std::string_view> name = reader.next();
    if (!name)
        return Malformed;
    // Looked up before the fields are read, so an unknown name is reported even if later records
    // are broken.
    const Handler* handler = FindHandler(*name);
    if (handler == nullptr)
        return UnknownHandler;
    ScriptFields fields;
    while (!reader.atEnd()) {
        const std::optional<std::string_view> control = reader.next();
        // A missing control leaves text empty too, so one test covers both halves of the pair.
        const std::optional<std::string_view> text = control ? reader.next() : std::nullopt;
        if (!text)
            return Malformed;
        // put, unlike setText, keeps the inputs out of the writes sent back.
        fields.put(*control, *text);
    }
    handler->run(fields);
    for (const auto& [control, text] : fields.writes()) {
        AppendRecord(reply, control);
        AppendRecord(reply, text);
    }
    return Done;
}

RequestStatus RunRecoveryWaitRequest(std::span<const std::uint8_t> request, std::string& reply) {
    reply.clear();
    RecordReader reader(request);
    const std::optional<std::string_view> text = reader.next();
    if (!text || !reader.atEnd())
        return Malformed;
    const std::optional<calc::RecoveryWait> wait = calc::ReadRecoveryWait(*text);
    if (!wait)
        return Done;
    // The list needs a single type, hence the casts. A wait of 1 h 30 min 0 s gives 5400, 1, 30,
    // 0.
    for (const std::int64_t part :
         {wait->totalSeconds, wait->hours, static_cast<std::int64_t>(wait->minutes),
          static_cast<std::int64_t>(wait->seconds)})
        AppendRecord(reply, std::to_string(part));
    return Done;
}

} // namespace web
