#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace ferrowind {

class CanvasGroup;
class Graphic;

/// Moves one node. Each channel is a curve over the clip's time from 0 to 1. Position, rotation and turn are added to
/// the pose that the node was made with, scale multiplies it, and a channel without keys is left alone.
class Track {
public:
    void Describe(Fields& fields);

    /// Notes the rest pose. A track that names no node moves `owner`.
    void Bind(Node& owner);
    void Apply(float clipTime) const;
    void Reset() const;

private:
    float Sample(const Curve& channel, float time, float neutral) const;
    void ApplyPlacement(float time) const;
    void ApplyLook(float time) const;
    void SetAlpha(float alpha) const;

    Ref<Node> _node;
    Curve _x;
    Curve _y;
    Curve _rotation;
    Curve _turn;
    Curve _scale;
    Curve _scaleX;
    Curve _scaleY;
    Curve _alpha;
    /// Shown one after another.
    std::vector<Sprite> _frames;
    /// How often the keys play in one clip, and how far into them the clip begins.
    float _repeat = 1;
    float _phase = 0;
    /// Straight lines between the keys, in place of a smooth curve.
    bool _linear = false;

    Ref<Graphic> _graphic;
    Ref<CanvasGroup> _group;
    Vec2 _restPosition{};
    Vec2 _restScale{};
    float _restRotation = 0;
    float _restTurn = 0;
    float _restAlpha = 1;
};

struct Clip {
    std::string name;
    /// In seconds.
    float length = 1;
    bool loop = true;
    /// The trigger that starts this clip.
    std::string trigger;
    /// The clip that follows one that does not loop. Without it the last pose stays.
    std::string next;
    std::vector<Track> tracks;

    void Describe(Fields& fields);
};

}  // namespace ferrowind
