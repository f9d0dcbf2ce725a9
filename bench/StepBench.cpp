#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

void Step2000Nodes300Tweens(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    int tweens = 0;
    for (int group = 0; group < 100; ++group) {
        Node& parent = Node::Create("group");
        for (int index = 1; index < 20; ++index) {
            Node& node = Node::Create("node", &parent);
            node.Add<Component>();
            if (++tweens <= 300) Tweens::Move(node, {1, 1}, 1).SetLoops(kForever, Loop::Yoyo);
        }
    }
    for ([[maybe_unused]] auto iteration : state) engine.Step(1.0f / 60);
}
BENCHMARK(Step2000Nodes300Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
