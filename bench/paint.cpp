// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// What painting a grid label costs as its text grows. A page of furniture-
// table lines (Chinese and ASCII characters, blanks and a rule of
// underscores) is painted into an image at 1, 2 and 4 times its length; the
// time per paint should grow with the length, no faster. bench/run prints the
// ratios of the longer pages to the shortest.
#include "ui/controls/CellGridLabel.h"
#include "ui/runtime/Runtime.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

// Lines shaped like the furniture recipes: a name, counts, blanks between
// columns, and a rule under every fourth line.
QString Page(int lines) {
    QString text;
    for (int line = 0; line < lines; ++line) {
        if (line > 0)
            text += QStringLiteral("\r\n");
        text +=
            line % 4 == 3
                ? QStringLiteral("________________________________________")
                : QStringLiteral("木板x2  铁块x%1  普通家具  %2级").arg(line % 10).arg(line % 9);
    }
    return text;
}

void PaintGridLabel(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    ui::CellGridLabel label;
    label.setText(Page(lines));
    label.resize(label.sizeHint());
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    label.render(&image); // the first paint measures the glyphs' fit once
    for (auto _ : state) {
        label.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(label.text().size());
}
// 16 lines are the length of the longest furniture page.
BENCHMARK(PaintGridLabel)->Arg(16)->Arg(32)->Arg(64)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Runtime runtime(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
