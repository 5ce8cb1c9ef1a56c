// Encoding the 540 x 1080 headless frame as a PNG file, as every run with a screenshot ends. The picture is made in
// code to look like a screen: a sky gradient, a dithered ground, flat panels and small glyph-like marks. Setting
// SCOPESHOT_BENCH_PNG to a PNG file encodes that picture instead (a real screenshot, say). The "bytes" counter is
// the size of the file written.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/ImageCodec.h"

namespace {

namespace render = engine::render;

constexpr int kWidth = 540;
constexpr int kHeight = 1080;

render::ImageData ScreenLikeFrame() {
    render::ImageData image{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4)};
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &image.rgba[(std::size_t{static_cast<unsigned>(y)} * kWidth + x) * 4];
            noise = noise * 1664525u + 1013904223u;
            if (y > kHeight * 2 / 5) {  // sky, bottom row first: brighter towards the horizon
                const int t = (y - kHeight * 2 / 5) * 255 / (kHeight * 3 / 5);
                p[0] = static_cast<std::uint8_t>(120 - t / 3), p[1] = static_cast<std::uint8_t>(170 - t / 4);
                p[2] = static_cast<std::uint8_t>(235 - t / 8);
            } else {  // ground, lit by distance, with a little texture
                const int shade = 60 + y * 80 / (kHeight * 2 / 5) + static_cast<int>(noise >> 29);
                p[0] = static_cast<std::uint8_t>(shade / 2), p[1] = static_cast<std::uint8_t>(shade);
                p[2] = static_cast<std::uint8_t>(shade / 3);
            }
            p[3] = 255;
            const bool panel = (y < 140 && x > 20 && x < 520) || (y > 990 && y < 1050 && x > 30 && x < 200);
            if (panel) {
                const bool glyph = ((x / 3) ^ (y / 4)) % 7 == 0 && (x % 24) < 16;
                p[0] = p[1] = p[2] = glyph ? 250 : 30;
            }
        }
    }
    return image;
}

render::ImageData BenchPicture() {
    if (const char* path = std::getenv("SCOPESHOT_BENCH_PNG")) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        render::ImageData image;
        if (render::DecodeImage(bytes, image)) return image;
    }
    return ScreenLikeFrame();
}

void EncodeHeadlessFrame(benchmark::State& state) {
    const render::ImageData image = BenchPicture();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = render::EncodePng(image);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["width"] = image.width;
    state.counters["height"] = image.height;
}
BENCHMARK(EncodeHeadlessFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
