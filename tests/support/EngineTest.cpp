/*
 * Sets up a fresh engine for each test and offers ways to step it and to build nodes from XML. The
 * constructor first resets what is shared by the process, then starts the engine, so that nothing
 * left by an earlier test is picked up.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <ctime>

#include "core/PlayerState.h"
#include "engine/content/Content.h"
#include "engine/content/Expansion.h"
#include "engine/content/NodeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/services/Services.h"

namespace ferrowind {

EngineTest::EngineTest() {
    setenv("LC_ALL", "C", 1);
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the TZ just set.
    tzset();
    Clock::Simulate(kStartTime.ToTicks());
    // What a test before this one may have changed of the process: a service's fake, its own content, the window.
    Services::UseStandIns();
    Content::ForgetSupplied();
    Screen::SetWindowSize(kReferenceCanvasSize);
    PlayerState::ForgetGame();
    RestartEngine();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine->Step(kFrame);
}

void EngineTest::RunFor(float seconds) {
    // Rounds because the division may land just below a whole number, and cutting it off would
    // lose a frame.
    Step(Saturate<int>(std::round(seconds / kFrame)));
}

void EngineTest::RestartEngine() {
    // The old engine must finish quitting before the new one opens the same folder.
    _engine.reset();
    _engine.emplace(LaunchOptions{.dataFolder = _dataFolder.Path()});
}

Node& EngineTest::Make(std::string_view xml, Node* parent) {
    const Element element = Expand(Element::Parse(xml, "test"));
    NodeBuilder builder;
    Node& node = builder.Build(element);
    builder.Release(parent, std::nullopt);
    return node;
}

}  // namespace ferrowind
