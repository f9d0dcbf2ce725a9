#include "support/EngineTest.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/Random.h"
#include "engine/content/Expansion.h"
#include "engine/content/NodeBuilder.h"
#include "engine/services/Services.h"

namespace ferrowind {

EngineTest::EngineTest() {
    setenv("LC_ALL", "C", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::Simulate(kStartTime.ToTicks());
    Random::Seed(1);
    // A test may have put a fake of its own in a service's place.
    Services::UseStandIns();
    RestartEngine();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine->Step(kFrame);
}

void EngineTest::RunFor(float seconds) {
    Step(Saturate<int>(std::round(seconds / kFrame)));
}

void EngineTest::RestartEngine() {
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
