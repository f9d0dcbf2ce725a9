#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace ferrowind {
namespace {

const ComponentTypes<BoxCollider, TriggerSensor> kTypes;

std::vector<BoxCollider*> running;

struct Hit {
    BoxCollider* collider;
    float distance;

    auto Rank() const {
        const Vec2 size = collider->Bounds().Size();
        return std::tuple(distance, -collider->order, size.x * size.y);
    }
};

bool Holds(const std::vector<Ref<BoxCollider>>& colliders, const BoxCollider* wanted) {
    return std::ranges::find(colliders, wanted, &Ref<BoxCollider>::Get) != colliders.end();
}

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("offset", offset);
    fields.Optional("order", order);
    fields.Optional("trigger", trigger);
    fields.Optional("takesPresses", takesPresses);
}

void BoxCollider::OnEnable() {
    running.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(running, this);
}

bool BoxCollider::Contains(Vec2 position) const {
    return DistanceAlong({.origin = position, .length = 0}).has_value();
}

Rect BoxCollider::Bounds() const {
    return GetNode().RestingToWorld().Bounds(Box());
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Affine toWorld = GetNode().RestingToWorld();
    if (!std::isnormal(toWorld.Determinant())) return std::nullopt;
    const Affine toLocal = toWorld.Inverse();
    const Vec2 origin = toLocal.Point(ray.origin);
    const Vec2 step = ray.direction == Vec2{} ? Vec2{} : toLocal.Vector(glm::normalize(ray.direction));
    const Rect box = Box();

    float enters = 0;
    float leaves = ray.length;
    for (const int axis : {0, 1}) {
        const float toMin = box.min[axis] - origin[axis];
        const float toMax = box.max[axis] - origin[axis];
        if (step[axis] != 0) {
            enters = std::max(enters, std::min(toMin / step[axis], toMax / step[axis]));
            leaves = std::min(leaves, std::max(toMin / step[axis], toMax / step[axis]));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::vector<Ref<BoxCollider>> BoxCollider::AllAt(Vec2 position, std::optional<int> layer) {
    return RaycastAll({.origin = position, .length = 0}, layer);
}

BoxCollider* BoxCollider::FirstAt(Vec2 position, std::optional<int> layer) {
    return Raycast({.origin = position, .length = 0}, layer);
}

std::vector<Ref<BoxCollider>> BoxCollider::RaycastAll(const Ray& ray, std::optional<int> layer) {
    std::vector<Hit> hits;
    for (BoxCollider* collider : running) {
        if (layer && collider->GetNode().Layer() != *layer) continue;
        if (const auto distance = collider->DistanceAlong(ray)) hits.push_back({collider, *distance});
    }
    std::ranges::stable_sort(hits, {}, &Hit::Rank);

    std::vector<Ref<BoxCollider>> colliders;
    for (const Hit& hit : hits) colliders.emplace_back(hit.collider);
    return colliders;
}

BoxCollider* BoxCollider::Raycast(const Ray& ray, std::optional<int> layer) {
    const auto hits = RaycastAll(ray, layer);
    return hits.empty() ? nullptr : hits.front().Get();
}

void TriggerSensor::FixedUpdate() {
    const auto& own = Require<BoxCollider>();
    const Rect bounds = own.Bounds();
    std::vector<Ref<BoxCollider>> touching;
    for (BoxCollider* other : running) {
        if (own.Running() && other != &own && other->trigger && other->Bounds().Overlaps(bounds)) {
            touching.emplace_back(other);
        }
    }

    const auto before = std::exchange(_touching, touching);
    for (BoxCollider* other : before) {
        if (other && !Holds(touching, other)) OnExit(*other);
    }
    for (BoxCollider* other : touching) {
        if (!Holds(before, other)) OnEnter(*other);
    }
}

}  // namespace ferrowind
