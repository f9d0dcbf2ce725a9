#include "engine/input/HitTest.h"

#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace ferrowind::HitTest {
namespace {

template <class T>
const T* RunningOn(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->Running() ? component : nullptr;
}

bool Covers(const Node& node, Vec2 position, float padding = 0) {
    const Affine toWorld = node.RestingToWorld();
    const Rect rect = node.LocalRect();
    return std::isnormal(toWorld.Determinant()) &&
           Rect{rect.min - padding, rect.max + padding}.Contains(toWorld.Inverse().Point(position));
}

bool TakesPress(const Node& node, Vec2 position) {
    const auto handlers = HandlersOf(node);
    if (handlers.empty()) return false;
    const Vec2 point = node.RestingToWorld().Inverse().Point(position);
    return std::ranges::any_of(handlers,
                               [&](auto* handler) { return Covers(node, position, handler->HitPadding()); }) &&
           std::ranges::none_of(handlers, [&](auto* handler) { return handler->LetsThrough(point); });
}

/// Searches against the order of drawing. A canvas further down is left to its own turn.
Node* Topmost(Node& node, Vec2 position) {
    if (const auto* group = RunningOn<CanvasGroup>(node); group && !group->blocksInput) return nullptr;
    if (RunningOn<RectMask>(node) && !Covers(node, position)) return nullptr;
    for (int index = node.ChildCount() - 1; index >= 0; --index) {
        Node& child = node.Child(index);
        if (!child.Active() || RunningOn<Canvas>(child)) continue;
        if (Node* hit = Topmost(child, position)) return hit;
    }
    return TakesPress(node, position) ? &node : nullptr;
}

}  // namespace

Node* At(Vec2 position) {
    if (!Camera::View().Contains(position)) return nullptr;
    if (Node* hit = InterfaceAt(position)) return hit;
    for (const BoxCollider* collider : BoxCollider::AllAt(position)) {
        if (collider->takesPresses) return &collider->GetNode();
    }
    return nullptr;
}

Node* InterfaceAt(Vec2 position) {
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, &Canvas::Order);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = (*canvas)->Running() ? Topmost((*canvas)->GetNode(), position) : nullptr) return hit;
    }
    return nullptr;
}

std::vector<PointerHandler*> HandlersOf(const Node& node) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = component->Running() ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
        if (handler && handler->TakesPresses()) handlers.push_back(handler);
    }
    return handlers;
}

}  // namespace ferrowind::HitTest
