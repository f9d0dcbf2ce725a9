#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "support/EngineTest.h"

namespace ferrowind {

/// An engine with a canvas and a finger. Points are canvas pixels from the centre, and each action takes a frame.
class PointerTest : public EngineTest {
protected:
    Node& MakeUi(std::string_view xml) { return Make(xml, _canvas); }

    template <class T>
    T& MakeUi(std::string_view xml) {
        return Make<T>(xml, _canvas);
    }

    static Vec2 Pixel(Vec2 point) { return Camera::WorldToWindow(point / kPixelsPerUnit); }
    static Vec2 CentreOf(const Node& node) { return node.WorldRect().Centre() * kPixelsPerUnit; }

    void Down(Vec2 point) { Feed(Input::PointerDown, point); }
    void Move(Vec2 point) { Feed(Input::PointerMove, point); }
    void Up(Vec2 point) { Feed(Input::PointerUp, point); }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    Ref<Node> _canvas = Make("<node><Canvas/></node>");

private:
    void Feed(void (*action)(Vec2), Vec2 point) {
        action(Pixel(point));
        Step();
    }
};

}  // namespace ferrowind
