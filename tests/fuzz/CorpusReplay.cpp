// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// A fuzz target's entry point run once on every seed of its corpus, without
// libFuzzer: what the target expects of the code holds in every build, on
// every compiler, under ctest. A target reports a fault by aborting with its
// message; a seed that cannot be read fails the run.
//
//   fuzz_replay_<target> FOLDER...   every file of each folder, in name order

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> seeds;
    for (int at = 1; at < argc; ++at) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[at], error))
            if (entry.is_regular_file())
                seeds.push_back(entry.path());
        if (error) {
            std::fprintf(stderr, "cannot list %s: %s\n", argv[at], error.message().c_str());
            return 1;
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds to replay\n");
        return 1;
    }
    std::sort(seeds.begin(), seeds.end());
    for (const fs::path& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        if (in.bad()) {
            std::fprintf(stderr, "cannot read %s\n", seed.string().c_str());
            return 1;
        }
        // The seed's name first, so that a target's report says which one it was.
        std::fprintf(stderr, "%s\n", seed.filename().string().c_str());
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::printf("%zu seeds replayed\n", seeds.size());
    return 0;
}
