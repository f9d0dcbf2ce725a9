#include "engine/input/Input.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Gesture.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"

namespace ferrowind::Input {
namespace {

struct BackCapture {
    Lifetime owner;
    Action handler;
};

struct State {
    std::vector<Action> queue;
    TouchState touch;
    std::optional<Gesture> gesture;
    std::optional<BackCapture> backCapture;
    bool backPressed = false;
    bool enabled = true;
};

State state;

void MoveFinger(Vec2 pixel) {
    TouchState& touch = state.touch;
    if (!touch.pressed) return;
    touch.position = Camera::WindowToWorld(pixel);
    touch.delta += touch.position - Camera::WindowToWorld(std::exchange(touch.pixel, pixel));
    if (state.gesture) state.gesture->Move(pixel);
}

void LiftFinger() {
    if (!std::exchange(state.touch.pressed, false)) return;
    state.touch.ended = true;
    if (auto gesture = std::exchange(state.gesture, {})) gesture->Release();
}

void LandFinger(Vec2 pixel) {
    LiftFinger();
    TouchState& touch = state.touch;
    touch.pressed = touch.began = true;
    touch.pixel = pixel;
    touch.position = Camera::WindowToWorld(pixel);
    touch.onInterface = HitTest::InterfaceAt(touch.position) != nullptr;
    if (state.enabled) state.gesture.emplace(pixel);
}

void DeliverBack() {
    if (const auto capture = state.backCapture; capture && capture->owner.Alive()) return capture->handler();
    state.backPressed = true;
    OnBack();
}

void BeginFrame() {
    state.backPressed = false;
    state.touch.began = state.touch.ended = false;
    state.touch.delta = {};
    if (state.touch.pressed) state.touch.position = Camera::WindowToWorld(state.touch.pixel);
    if (state.gesture) state.gesture->Hover();
}

}  // namespace

void PointerDown(Vec2 pixel) {
    state.queue.emplace_back([pixel] { LandFinger(pixel); });
}

void PointerMove(Vec2 pixel) {
    state.queue.emplace_back([pixel] { MoveFinger(pixel); });
}

void PointerUp(Vec2 pixel) {
    PointerMove(pixel);
    state.queue.emplace_back(LiftFinger);
}

void Wheel(Vec2 pixel, float notches) {
    state.queue.emplace_back([pixel, notches] {
        if (state.enabled) Gesture::Scroll(pixel, notches);
    });
}

void Back() {
    state.queue.emplace_back(DeliverBack);
}

void Type(std::string text) {
    state.queue.emplace_back([text = std::move(text)] { OnText(text); });
}

void Press(EditKey key) {
    state.queue.emplace_back([key] { OnEditKey(key); });
}

const TouchState& Touch() {
    return state.touch;
}

bool BackPressed() {
    return state.backPressed;
}

void CaptureBack(Lifetime owner, Action handler) {
    state.backCapture = {owner, std::move(handler)};
}

void SetEnabled(bool enabled) {
    state.enabled = enabled;
}

bool Enabled() {
    return state.enabled;
}

void Dispatch() {
    BeginFrame();
    for (const Action& event : std::exchange(state.queue, {})) Log::Guard(event);
}

void Reset() {
    state = {};
}

}  // namespace ferrowind::Input
