// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "RgbaQuantiser.h"

#include "BoxCut.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <stdexcept>

namespace imaging {
namespace {

using Channels = std::array<int, 4>; // premultiplied r, g, b and alpha

Channels Premultiplied(std::uint32_t argb) {
    const int a = static_cast<int>(argb >> 24);
    auto channel = [a](std::uint32_t v) { return (static_cast<int>(v & 0xffu) * a + 127) / 255; };
    return {channel(argb >> 16), channel(argb >> 8), channel(argb), a};
}

struct Weighted {
    std::uint32_t argb;
    Channels channels;
    std::uint64_t count;
};

// The box's pixel-weighted mean, taken back out of premultiplied form.
std::uint32_t Mean(const std::vector<Weighted>& colours, const boxcut::Box& box) {
    if (box.end - box.begin == 1) {
        return colours[box.begin].argb;
    }
    std::array<double, 4> sum{};
    double total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const auto n = static_cast<double>(colours[i].count);
        for (std::size_t axis = 0; axis < 4; ++axis) {
            sum[axis] += colours[i].channels[axis] * n;
        }
        total += n;
    }
    const double alpha = sum[3] / total;
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha + 0.5, 0.0, 255.0));
    if (a == 0) {
        return 0;
    }
    auto channel = [&](std::size_t axis) {
        return static_cast<std::uint32_t>(
            std::clamp(sum[axis] / total * 255.0 / alpha + 0.5, 0.0, 255.0));
    };
    return a << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
}

int Distance(const Channels& a, const Channels& b) {
    int distance = 0;
    for (std::size_t axis = 0; axis < 4; ++axis) {
        const int d = a[axis] - b[axis];
        distance += d * d;
    }
    return distance;
}

} // namespace

IndexedImage QuantiseRgba(std::span<const std::uint32_t> argb, int maxColours) {
    if (maxColours < 1 || maxColours > 256) {
        throw std::invalid_argument("a palette holds 1 to 256 colours");
    }
    // Every invisible pixel is the same colour; an ordered map keeps the
    // result the same from one standard library to the next.
    auto visible = [](std::uint32_t pixel) { return (pixel >> 24) == 0 ? 0u : pixel; };
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (const std::uint32_t pixel : argb) {
        ++histogram[visible(pixel)];
    }
    std::vector<Weighted> colours;
    colours.reserve(histogram.size());
    for (const auto& [pixel, count] : histogram) {
        colours.push_back({pixel, Premultiplied(pixel), count});
    }

    // Invisible, partly covered and opaque pixels start in boxes of their
    // own, so that no cut mixes the edge's coverage into the solid inside
    // or into the ground. The map's order, alpha first, has them in a row.
    std::vector<boxcut::Box> boxes;
    auto kind = [](const Weighted& c) {
        return c.channels[3] == 0 ? 0 : c.channels[3] < 255 ? 1 : 2;
    };
    for (std::size_t begin = 0; begin < colours.size();) {
        std::size_t end = begin;
        while (end < colours.size() && kind(colours[end]) == kind(colours[begin])) {
            ++end;
        }
        boxes.push_back(boxcut::Measure(colours, begin, end));
        begin = end;
    }
    if (boxes.size() > static_cast<std::size_t>(maxColours)) {
        boxes.assign(1, boxcut::Measure(colours, 0, colours.size()));
    }
    boxcut::CutUntil(colours, boxes, static_cast<std::size_t>(maxColours),
                     [](auto first, auto last, auto less) { std::stable_sort(first, last, less); });

    IndexedImage image;
    std::vector<Channels> slots;
    for (const boxcut::Box& box : boxes) {
        image.palette.push_back(Mean(colours, box));
        slots.push_back(Premultiplied(image.palette.back()));
    }
    std::map<std::uint32_t, std::uint8_t> nearest;
    image.indices.reserve(argb.size());
    for (const std::uint32_t pixel : argb) {
        const std::uint32_t colour = visible(pixel);
        auto [found, isNew] = nearest.try_emplace(colour, std::uint8_t{0});
        if (isNew) {
            const Channels wanted = Premultiplied(colour);
            int best = std::numeric_limits<int>::max();
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (const int distance = Distance(slots[slot], wanted); distance < best) {
                    best = distance;
                    found->second = static_cast<std::uint8_t>(slot);
                }
            }
        }
        image.indices.push_back(found->second);
    }
    return image;
}

} // namespace imaging
