#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// A box in its node's space that takes presses in the world and answers queries. Only running colliders count.
/// Where several overlap, the highest `order` is in front, and of equals the smallest.
class BoxCollider final : public Component {
public:
    void Describe(Fields& fields) override;

    bool Contains(Vec2 position) const;
    /// The upright box around it, in the world.
    Rect Bounds() const;

    /// Front first. With a layer, only the colliders whose node is on it.
    static std::vector<Ref<BoxCollider>> AllAt(Vec2 position, std::optional<int> layer = {});
    static BoxCollider* FirstAt(Vec2 position, std::optional<int> layer = {});

    struct Ray {
        Vec2 origin{};
        Vec2 direction{0, -1};
        float length = std::numeric_limits<float>::max();
    };

    /// Nearest first. A ray hits the colliders that it starts in, at no distance.
    static std::vector<Ref<BoxCollider>> RaycastAll(const Ray& ray, std::optional<int> layer = {});
    static BoxCollider* Raycast(const Ray& ray, std::optional<int> layer = {});

    Vec2 size{1, 1};
    Vec2 offset{};
    int order = 0;
    /// Whether a `TriggerSensor` notices it.
    bool trigger = false;
    /// When false it answers queries only, and presses pass through.
    bool takesPresses = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Rect Box() const { return Rect::Around(offset, size); }
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

/// Reports, at the fixed step, when the `BoxCollider` of its node starts or stops overlapping a trigger.
class TriggerSensor final : public Component {
public:
    Event<BoxCollider&> OnEnter;
    Event<BoxCollider&> OnExit;

private:
    void FixedUpdate() override;
    void OnDisable() override { _touching.clear(); }

    std::vector<Ref<BoxCollider>> _touching;
};

}  // namespace ferrowind
