#include "engine/input/Gesture.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/base/Log.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"

namespace ferrowind {
namespace {

/// How far the finger may slip, in world units, before a press is a drag.
constexpr float kDragThreshold = 0.12f;

/// True when a handler of the node took the event. One that fails has taken it.
bool Send(const Node* node, PointerHandler::Hook hook, const PointerEvent& event) {
    if (!node) return false;
    bool taken = false;
    for (PointerHandler* handler : HitTest::HandlersOf(*node)) {
        bool passedOn = false;
        Log::Guard([&] { passedOn = !handler->Offer(hook, event); });
        taken |= !passedOn;
    }
    return taken;
}

/// The first of the nodes to take the event.
Node* Bubble(std::span<const Ref<Node>> nodes, PointerHandler::Hook hook, const PointerEvent& event) {
    for (Node* node : nodes) {
        if (Send(node, hook, event)) return node;
    }
    return nullptr;
}

bool Holds(std::span<const Ref<Node>> nodes, const Node* wanted) {
    return wanted && std::ranges::find(nodes, wanted, &Ref<Node>::Get) != nodes.end();
}

}  // namespace

Gesture::Gesture(Vec2 pixel) : _pressPixel(pixel), _pixel(pixel), _pressed(ChainAt(pixel)), _holders(_pressed) {
    SetHovered(_pressed);
    if (Node* taker = Bubble(_pressed, &PointerHandler::OnPointerDown, EventFrom(pixel))) _holders = {taker};
}

void Gesture::Move(Vec2 pixel) {
    const Vec2 previous = std::exchange(_pixel, pixel);
    if (previous == pixel) return;
    Hover();
    if (_dragging) {
        Bubble(_holders, &PointerHandler::OnDrag, EventFrom(previous));
    } else {
        OfferDrag();
    }
}

void Gesture::Hover() {
    SetHovered(ChainAt(_pixel));
}

void Gesture::Release() {
    Hover();
    const PointerEvent event = EventFrom(_pixel);
    Bubble(_holders, &PointerHandler::OnPointerUp, event);
    if (_dragging) {
        Bubble(_holders, &PointerHandler::OnEndDrag, event);
    } else {
        Click(event);
    }
    SetHovered({});
}

void Gesture::Scroll(Vec2 pixel, float notches) {
    const Vec2 position = Camera::WindowToWorld(pixel);
    Bubble(ChainAt(pixel), &PointerHandler::OnScroll,
           {.position = position, .pressPosition = position, .notches = notches});
}

Gesture::Chain Gesture::ChainAt(Vec2 pixel) {
    Chain chain;
    for (Node* node = HitTest::At(Camera::WindowToWorld(pixel)); node; node = node->Parent()) chain.emplace_back(node);
    return chain;
}

PointerEvent Gesture::EventFrom(Vec2 previousPixel) const {
    const Vec2 position = Camera::WindowToWorld(_pixel);
    return {.position = position,
            .pressPosition = Camera::WindowToWorld(_pressPixel),
            .delta = position - Camera::WindowToWorld(previousPixel)};
}

void Gesture::SetHovered(Chain hovered) {
    const Chain before = std::exchange(_hovered, std::move(hovered));
    const PointerEvent event = EventFrom(_pixel);
    for (const Node* node : before) {
        if (!Holds(_hovered, node)) Send(node, &PointerHandler::OnPointerExit, event);
    }
    for (const Node* node : _hovered) {
        if (!Holds(before, node)) Send(node, &PointerHandler::OnPointerEnter, event);
    }
}

void Gesture::OfferDrag() {
    const PointerEvent event = EventFrom(_pressPixel);
    if (glm::length(event.delta) < kDragThreshold) return;
    for (auto node = _pressed.cbegin(); node != _pressed.cend(); ++node) {
        const bool began = Send(*node, &PointerHandler::OnBeginDrag, event);
        if (Send(*node, &PointerHandler::OnDrag, event) || began) return TakeOver(node);
    }
}

void Gesture::TakeOver(Chain::const_iterator dragged) {
    PointerEvent event = EventFrom(_pixel);
    event.cancelled = true;
    const auto losersEnd = std::ranges::find(_holders, dragged->Get(), &Ref<Node>::Get);
    Bubble({_holders.begin(), losersEnd}, &PointerHandler::OnPointerUp, event);
    _holders = {*dragged};
    _dragging = true;
}

void Gesture::Click(const PointerEvent& event) const {
    const auto stillUnderFinger = [this](const Node* node) { return Holds(_hovered, node); };
    // A press that has slid off what took it is no click on whatever lies around that.
    if (std::ranges::none_of(_holders, stillUnderFinger)) return;
    Bubble({std::ranges::find_if(_pressed, stillUnderFinger), _pressed.end()}, &PointerHandler::OnPointerClick, event);
}

}  // namespace ferrowind
