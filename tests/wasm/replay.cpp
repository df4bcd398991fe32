// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The desktop's side of the comparison with the WebAssembly module: the same
// requests as the page sends (web/wasm/Requests.h), run by this machine's
// own build of the arithmetic. Reads records from standard input, each one
// whole request, and writes two records for each: the status as a decimal
// number, and the reply. With --recovery-wait the requests are the recovery
// tip's (RunRecoveryWaitRequest) instead of clicks. With --declarations FILE
// it writes the calculations' declarations as JSON into FILE instead
// (tools/web/CalculationsJson.h), for the module's tests, which have no
// window tables to take them from.
#include "Records.h"
#include "Requests.h"
#include "tools/web/CalculationsJson.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--declarations") {
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << webjson::CalculationsJson("  ") << '\n';
        out.close();
        return out ? 0 : 1;
    }
    const bool waits = argc > 1 && std::string_view(argv[1]) == "--recovery-wait";
    const auto run = waits ? web::RunRecoveryWaitRequest : web::RunRequest;
    const std::vector<char> input{std::istreambuf_iterator<char>(std::cin),
                                  std::istreambuf_iterator<char>()};
    web::RecordReader requests(
        std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
    std::string output;
    std::string reply;
    while (!requests.atEnd()) {
        const std::optional<std::string_view> request = requests.next();
        if (!request) {
            std::cerr << "replay: the input ends inside a request\n";
            return 1;
        }
        const web::RequestStatus status =
            run(std::span(reinterpret_cast<const std::uint8_t*>(request->data()), request->size()),
                reply);
        web::AppendRecord(output, std::to_string(status));
        web::AppendRecord(output, reply);
    }
    std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
    return std::cout.good() ? 0 : 1;
}
