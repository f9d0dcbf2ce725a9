#pragma once

#include <memory>
#include <optional>

#include "core/pool/Pool.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual float Apply(float a) const = 0;
};

class AccelerateInterpolator final : public IInterpolator {
public:
    float Apply(float a) const override { return a * a; }
};

/// Runs a progress from 0 to 1 over `Duration` seconds, and stands still while it is disabled.
class ProgressSceneObject : public Component, public IPoolable {
public:
    using CompleteHandler = Event<Node&>::Handler;

    void Describe(Fields& fields) override { fields.Optional("_duration", Duration); }

    float Duration = 0.6f;
    /// Linear without one.
    std::unique_ptr<IInterpolator> Interpolator;
    Event<Node&> OnComplete;

    /// The handler replaces every listener of `OnComplete`. With no duration the end shows at once, and nothing
    /// completes.
    virtual void Run(CompleteHandler completeHandler = {});
    virtual void Stop() { _active = false; }
    void Reset() override { _progress = 0; }

    float Progress() const { return _progress; }
    void SetProgress(float progress);

protected:
    /// Given the eased progress.
    virtual void OnProgressChange(float progress) = 0;

private:
    void Update() override;

    float _progress = 0;
    bool _active = false;
};

/// A straight line, or a curve that is pulled toward its middle point.
struct Course {
    Vec2 start{};
    std::optional<Vec2> middle;
    Vec2 dest{};

    Vec2 At(float progress) const;
};

/// Moves its node through the world.
class GameMovingObject final : public ProgressSceneObject {
public:
    void Move(Vec2 start, Vec2 dest, CompleteHandler handler = {});
    void Move(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler handler = {});
    /// Follows `dest` as it moves.
    void Move(Vec2 start, Vec2 middle, Node& dest, CompleteHandler handler = {});

private:
    void Follow(const Course& course, Node* destTransform, CompleteHandler handler);
    void OnProgressChange(float progress) override;

    Course _course;
    Ref<Node> _destTransform;
};

class GameScalingObject final : public ProgressSceneObject {
public:
    void Scale(Vec2 start, Vec2 dest, CompleteHandler handler = {});
    void Scale(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler handler = {});

private:
    void OnProgressChange(float progress) override { GetNode().SetScale(_course.At(progress)); }

    Course _course;
};

}  // namespace ferrowind
