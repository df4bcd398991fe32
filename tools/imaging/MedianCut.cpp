// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "MedianCut.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace imaging {
namespace {

std::uint32_t Pack(Rgb c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

struct Weighted {
    std::array<std::uint8_t, 3> channel;
    std::uint64_t count;
};

struct Box {
    std::size_t begin;
    std::size_t end;
    int axis = 0;
    double error = 0; // pixel-weighted variance along the widest axis
};

Box Measure(const std::vector<Weighted>& colours, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    double bestSpread = -1;
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0;
        double squares = 0;
        double total = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const double v = colours[i].channel[static_cast<std::size_t>(axis)];
            const auto n = static_cast<double>(colours[i].count);
            sum += v * n;
            squares += v * v * n;
            total += n;
        }
        const double spread = squares - sum * sum / total;
        if (spread > bestSpread) {
            bestSpread = spread;
            box.axis = axis;
        }
    }
    box.error = end - begin > 1 ? bestSpread : 0;
    return box;
}

Rgb Mean(const std::vector<Weighted>& colours, const Box& box) {
    std::array<double, 3> sum{};
    double total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const auto n = static_cast<double>(colours[i].count);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            sum[axis] += colours[i].channel[axis] * n;
        }
        total += n;
    }
    auto channel = [&](std::size_t axis) {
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
              [](const Weighted& a, const Weighted& b) { return a.channel < b.channel; });
    if (colours.empty()) {
        return {};
    }

    std::vector<Box> boxes{Measure(colours, 0, colours.size())};
    while (boxes.size() < static_cast<std::size_t>(maxColours)) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0) {
            break;
        }
        const Box box = *worst;
        const auto axis = static_cast<std::size_t>(box.axis);
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [axis](const Weighted& a, const Weighted& b) {
            return a.channel[axis] < b.channel[axis];
        });
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it) {
            total += it->count;
        }
        std::uint64_t running = 0;
        std::size_t cut = box.begin;
        while (cut < box.end - 1 && (running + colours[cut].count) * 2 <= total) {
            running += colours[cut].count;
            ++cut;
        }
        cut = std::max(cut, box.begin + 1);
        *worst = Measure(colours, box.begin, cut);
        boxes.push_back(Measure(colours, cut, box.end));
    }

    std::vector<Rgb> result;
    result.reserve(boxes.size());
    for (const Box& box : boxes) {
        result.push_back(Mean(colours, box));
    }
    return result;
}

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
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    memo_.emplace(key, best);
    return best;
}

} // namespace imaging
