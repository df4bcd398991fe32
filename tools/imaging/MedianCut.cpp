// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "MedianCut.h"

#include "BoxCut.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace imaging {
namespace {

// Reduces pixels to a few representative colours and maps colours onto palette slots. MedianCut
// counts equal pixels under a packed 24-bit key, sorts the distinct colours, has boxcut split that
// list into boxes and averages each box. NearestColour works independently of it: it searches its
// candidate slots by squared distance and remembers each answer under the same kind of key.
std::uint32_t Pack(Rgb c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

struct Weighted {
    std::array<std::uint8_t, 3> channels;
    std::uint64_t count;
};

Rgb Mean(const std::vector<Weighted>& colours, const boxcut::Box& box) {
    std::array<double, 3> sum{};
    double total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const auto n = static_cast<double>(colours[i].count);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            sum[axis] += colours[i].channels[axis] * n;
        }
        total += n;
    }
    auto channel = [&](std::size_t axis) {
        // Adding 0.5 before the truncating cast rounds to nearest: two pixels of 10 and one of 20
        // average 13.33, become 13.83 and give 13.
        return static_cast<std::uint8_t>(std::clamp(sum[axis] / total + 0.5, 0.0, 255.0));
    };
    return {channel(0), channel(1), channel(2)};
}

} // namespace

std::vector<Rgb> MedianCut(std::span<const Rgb> pixels, int maxColours) {
    if (maxColours < 1) {
        throw std::invalid_argument("median cut needs room for one colour");
    }
    std::unordered_map<std::uint32_t, std::uint64_t> histogram;
    for (Rgb pixel : pixels) {
        ++histogram[Pack(pixel)];
    }
    std::vector<Weighted> colours;
    colours.reserve(histogram.size());
    for (auto [packed, count] : histogram) {
        colours.push_back(
            {{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
              static_cast<std::uint8_t>(packed)},
             count});
    }
    // Hash order is not stable across libraries; the result should be.
    std::sort(colours.begin(), colours.end(),
              [](const Weighted& a, const Weighted& b) { return a.channels < b.channels; });
    // With no colours the single box would have a total count of 0, and Mean would divide by it.
    if (colours.empty()) {
        return {};
    }

    std::vector<boxcut::Box> boxes{boxcut::Measure(colours, 0, colours.size())};
    // Sorting rearranges colours only inside the box being cut, so the ranges of the other boxes
    // stay valid.
    boxcut::CutUntil(colours, boxes, static_cast<std::size_t>(maxColours),
                     [](auto first, auto last, auto less) { std::sort(first, last, less); });

    std::vector<Rgb> result;
    result.reserve(boxes.size());
    for (const boxcut::Box& box : boxes) {
        result.push_back(Mean(colours, box));
    }
    return result;
}

// The palette is kept by reference: it must outlive this object, and changing it later would leave
// outdated answers in the memo.
NearestColour::NearestColour(const Palette& palette, std::vector<std::uint8_t> candidates)
    : palette_(palette), candidates_(std::move(candidates)) {
    if (candidates_.empty()) {
        throw std::invalid_argument("no palette candidates to choose from");
    }
}

std::uint8_t NearestColour::operator()(Rgb colour) {
    const std::uint32_t key = Pack(colour);
    if (auto found = memo_.find(key); found != memo_.end()) {
        return found->second;
    }
    std::uint8_t best = candidates_.front();
    int bestDistance = std::numeric_limits<int>::max();
    for (std::uint8_t slot : candidates_) {
        const Rgb& p = palette_[slot];
        const int dr = p.r - colour.r;
        const int dg = p.g - colour.g;
        const int db = p.b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the earlier candidate win a tie, so candidate order matters:
        // grey 15 is equally far from greys 10 and 20.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    memo_.emplace(key, best);
    return best;
}

} // namespace imaging
