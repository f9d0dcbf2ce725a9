#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "platform/OffscreenView.h"
#include "support/LateGame.h"

namespace ferrowind {
namespace {

void StepScene(benchmark::State& state, std::string_view scene) {
    LateGame game;
    game.Enter(scene);
    for ([[maybe_unused]] auto iteration : state) game.Step();
}

/// The draw list, which is all the work of a frame on this side of the graphics driver but for copying it into the
/// vertex buffer. The real renderer then draws the frame once, to count what it asks of the driver.
void PaintScene(benchmark::State& state, std::string_view scene) {
    LateGame game;
    game.Enter(scene);
    Screen::SetWindowSize(kReferenceCanvasSize);
    Painter painter;
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(painter.Paint().quads.data());
    state.counters["quads"] = static_cast<double>(painter.Paint().quads.size());
    OffscreenView view;
    state.counters["draw_calls"] = view.Draw();
}

/// From the request to the first frame's draw list, coming from the map, or to the map from the desert. Then, once,
/// what the real renderer adds to that first frame: mostly decoding the new sprites and copying them to the graphics
/// card.
void LoadScene(benchmark::State& state, std::string_view scene) {
    LateGame game;
    const std::string_view from = scene == "map" ? "desert" : "map";
    game.Enter(scene);
    Painter painter;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Scene::Load(from);
        game.Step();
        state.ResumeTiming();
        Scene::Load(scene);
        game.Step();
        benchmark::DoNotOptimize(painter.Paint().quads.data());
    }
    if (Scene::Name() != scene) state.SkipWithError("the scene did not load");

    Screen::SetWindowSize(kReferenceCanvasSize);
    OffscreenView view;
    Scene::Load(from);
    game.Step();
    view.Draw();
    Scene::Load(scene);
    game.Step();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    view.Draw();
    state.counters["render_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string_view scene : kLocationScenes) {
        const std::string name(scene);
        benchmark::RegisterBenchmark(("StepScene/" + name).c_str(), StepScene, scene)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PaintScene/" + name).c_str(), PaintScene, scene)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadScene/" + name).c_str(), LoadScene, scene)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ferrowind
