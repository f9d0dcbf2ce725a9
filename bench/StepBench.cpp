#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

/// Stands for the many components that do a little every frame.
class Spinner final : public Component {
    void Update() override { GetNode().SetRotation(GetNode().Rotation() + 1); }
};

/// A hundred groups of twenty nodes, each child with a component that updates; 300 of them are tweened too.
void Step2000Nodes300Tweens(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    int tweens = 0;
    for (int group = 0; group < 100; ++group) {
        Node& parent = Node::Create("group");
        for (int index = 1; index < 20; ++index) {
            Node& node = Node::Create("node", &parent);
            node.Add<Spinner>();
            if (++tweens <= 300) Tweens::Move(node, {1, 1}, 1).SetLoops(kForever, Loop::Yoyo);
        }
    }
    for ([[maybe_unused]] auto iteration : state) engine.Step(1.0f / 60);
}
BENCHMARK(Step2000Nodes300Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
