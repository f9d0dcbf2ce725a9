#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

/// The part of the window that shows the game, in pixels: all of it from 9:21 to 3:4, and less bars beyond that.
namespace Screen {

/// 720 × 1280 until the platform says otherwise.
void SetWindowSize(Vec2 pixels);
Vec2 WindowSize();
/// Within the window, from its top left corner.
Rect Viewport();
Vec2 Size();

inline Event<> OnResized;

}  // namespace Screen

/// Looks straight at the world from its node's position.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 6.4f;
    static constexpr Color kDefaultBackground = Color::Hex(0x2b2140);

    void Describe(Fields& fields) override;

    /// The running camera, if the scene has one.
    static Camera* Main();
    /// What is on screen, in the world. Without a camera it is what a default one at the origin would show.
    static Rect View();
    /// From pixels counted from the window's top left corner, and back.
    static Vec2 WindowToWorld(Vec2 pixel);
    static Vec2 WorldToWindow(Vec2 position);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    const Color& Background() const { return _background; }

    /// A node on a layer that is not drawn is left out with all its descendants. Layer 0 is always drawn.
    bool DrawsLayer(int layer) const;
    void SetLayerDrawn(int layer, bool drawn);

private:
    void OnEnable() override;

    float _orthographicSize = kDefaultSize;
    Color _background = kDefaultBackground;
    std::vector<int> _hiddenLayers;
};

}  // namespace ferrowind
