#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

namespace ferrowind {
namespace {

/// Every sprite is on screen, and none has its neighbour's order, which is the worst case for sorting.
void PaintThousandSprites(benchmark::State& state) {
    const TemporaryFolder folder;
    const Engine engine({.dataFolder = folder.Path()});
    for (int index = 0; index < 1000; ++index) {
        Node& node = Node::Create("coin");
        node.SetPosition(Vec2{index % 25 - 12, index / 25 - 20} * 0.25f);
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(Sprite("icons/money"));
        renderer.SetOrder(index % 7);
    }
    Painter painter;
    for (auto _ : state) benchmark::DoNotOptimize(painter.Paint().quads.data());
    state.counters["quads"] = static_cast<double>(painter.Paint().quads.size());
}
BENCHMARK(PaintThousandSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ferrowind
