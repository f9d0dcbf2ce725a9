// The small butterflies, which only decorate.

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Releases a few copies of a template one by one, and never replaces them.
class ButterfliesSpawner final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("butterfyPrefabs", butterfyPrefabs);
        fields.Optional("startDelay", startDelay);
        fields.Required("delay", delay);
        fields.Optional("maxCont", maxCont);
    }

private:
    void Start() override {
        Every(startDelay, delay, [this] { Spawn(); });
    }

    void Spawn() {
        if (count >= maxCont) return;
        Instantiate(butterfyPrefabs, &GetNode());
        ++count;
    }

    Template butterfyPrefabs;
    float startDelay = 0;
    float delay = 0;
    int maxCont = 3;
    int count = 0;
};

/// Gives each copy a heading, a look and a size of its own.
class Butterfly final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("waypoint", waypoint);
        fields.Required("graphics", graphics);
    }

private:
    static constexpr float kSmallest = 0.5f;
    static constexpr float kLargest = 0.8f;

    void OnCreate() override {
        waypoint->SetRotation(static_cast<float>(Random::Range(0, 360)));
        Node& look = *graphics.at(Random::Range(0, Saturate<int>(graphics.size())));
        look.SetScale(look.Scale() * Random::Range(kSmallest, kLargest));
        look.SetActive(true);
    }

    Ref<Node> waypoint;
    std::vector<Ref<Node>> graphics;
};

namespace {

const ComponentTypes<ButterfliesSpawner, Butterfly> kTypes;

}  // namespace
}  // namespace ferrowind
