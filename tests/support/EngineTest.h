#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"

namespace ferrowind {

/// A running engine with an empty scene, a fresh data folder, seeded chance and a simulated clock in the UTC zone.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr DateTime kStartTime{2030, 1, 15, 12};

    EngineTest();

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// Quits in good order and starts again on the same data folder.
    void RestartEngine();

    /// Instantiates a `<node>` written in the test.
    static Node& Make(std::string_view xml, Node* parent = nullptr);

    template <class T>
    static T& Make(std::string_view xml, Node* parent = nullptr) {
        return Make(xml, parent).Require<T>();
    }

    TemporaryFolder _dataFolder;
    std::optional<Engine> _engine;
};

}  // namespace ferrowind
