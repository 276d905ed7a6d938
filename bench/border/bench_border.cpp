// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Benchmark: DisplayBorder on window-sized and 4K surfaces next to filling the same four bands with fillRect.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "border/border_host.h"
#include "border/image_surface.h"
#include "border/morph_border.h"

namespace {

constexpr qint32 kBorderWidth = 25;

class Container final : public border::BorderContainer {
  public:
    explicit Container(border::DrawingSurface* surface) : m_surface(surface) {}
    border::DrawingSurface* surface() override { return m_surface; }
    int controlCount() const override { return 0; }
    QString controlName(int) const override { return {}; }
    border::DrawingSurface* controlSurface(int) override { return nullptr; }

  private:
    border::DrawingSurface* m_surface;
};

void DisplayBorder(benchmark::State& state) {
    border::ImageSurface surface(QSize(int(state.range(0)), int(state.range(1))));
    Container container(&surface);
    MorphBorder control;
    control.setContainer(&container);
    control.setBorderWidth(kBorderWidth);
    control.setColor2(0x00FF8080);
    for (auto _ : state) {
        control.DisplayBorder();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

// As above, but Color2 changes before every paint, so that the strips are filled anew each time.
void DisplayBorderNewColour(benchmark::State& state) {
    border::ImageSurface surface(QSize(int(state.range(0)), int(state.range(1))));
    Container container(&surface);
    MorphBorder control;
    control.setContainer(&container);
    control.setBorderWidth(kBorderWidth);
    quint32 colour = 0x00FF8080;
    for (auto _ : state) {
        colour ^= 0x00000101;
        control.setColor2(colour);
        control.DisplayBorder();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

// The same four bands, each one solid fill: the least any frame painter has to do.
void FillRectBaseline(benchmark::State& state) {
    border::ImageSurface surface(QSize(int(state.range(0)), int(state.range(1))));
    QImage& image = const_cast<QImage&>(surface.image());
    const int w = image.width();
    const int h = image.height();
    const QColor colour(0x80, 0x80, 0xFF);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, w, kBorderWidth, colour);
        painter.fillRect(0, kBorderWidth, kBorderWidth, h - 2 * kBorderWidth, colour);
        painter.fillRect(w - kBorderWidth, kBorderWidth, kBorderWidth, h - 2 * kBorderWidth, colour);
        painter.fillRect(0, h - kBorderWidth, w, kBorderWidth, colour);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(DisplayBorder)->Args({778, 642})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(DisplayBorderNewColour)->Args({778, 642})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(FillRectBaseline)->Args({778, 642})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
