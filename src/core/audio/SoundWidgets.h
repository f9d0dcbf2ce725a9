#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Gives a click to every button that is active on or under its node when it starts.
class ButtonSound final : public Component {
public:
    static void PlaySound();

    void ListenChildren(const Node& obj);
    void RemoveListener(const Node& obj);

private:
    void Start() override { ListenChildren(GetNode()); }
};

/// Ticks, at most ten times a second, while the slider on its node is dragged.
class SoundSlider final : public Component, public PointerHandler {
private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { eventPosition = event.position; }
    void OnPointerUp(const PointerEvent&) override { _ticking.Stop(); }
    void TickIfMoved();

    /// Where the pointer was at the last tick, and where it is now.
    Vec2 positionHandle{};
    Vec2 eventPosition{};
    RoutineHandle _ticking;
};

}  // namespace ferrowind
