// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Median cut over a list of colours, each with its pixel count: a box is a
// run of the list, measured along the channel where its pixels spread the
// most, and the box that spreads the most is cut at its weighted median
// until there are enough boxes or none spreads at all. Shared by the GIF's
// palette (three channels) and the icons' (premultiplied, four); a colour
// is anything with `channels` (a std::array of numbers) and `count`.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace imaging::boxcut {

struct Box {
    std::size_t begin;
    std::size_t end;
    std::size_t axis = 0;
    double error = 0; // pixel-weighted variance along the widest axis
};

template <class Colour>
Box Measure(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
    constexpr std::size_t axes = std::tuple_size_v<decltype(Colour::channels)>;
    Box box{begin, end};
    double widest = -1;
    for (std::size_t axis = 0; axis < axes; ++axis) {
        double sum = 0;
        double squares = 0;
        double total = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const double v = colours[i].channels[axis];
            const auto n = static_cast<double>(colours[i].count);
            sum += v * n;
            squares += v * v * n;
            total += n;
        }
        const double spread = squares - sum * sum / total;
        if (spread > widest) {
            widest = spread;
            box.axis = axis;
        }
    }
    box.error = end - begin > 1 ? widest : 0;
    return box;
}

// Cuts boxes until there are `wanted` of them. `order(first, last, less)`
// sorts a box's colours along its axis: the caller's choice of sort decides
// where colours of the same value land, and so the exact palette.
template <class Colour, class Order>
void CutUntil(std::vector<Colour>& colours, std::vector<Box>& boxes, std::size_t wanted,
              Order order) {
    while (boxes.size() < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst == boxes.end() || worst->error <= 0) {
            break;
        }
        const Box box = *worst;
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        order(first, last, [axis = box.axis](const Colour& a, const Colour& b) {
            return a.channels[axis] < b.channels[axis];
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
}

} // namespace imaging::boxcut
