// What works together with a figure's clips.

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {

/// Puts the node's clip at a random moment, so that copies of one figure run out of step.
class RandomAnimationProgressController final : public Component {
private:
    void Start() override { Require<Animator>().SetNormalizedTime(Random::Value()); }
};

class SkeletonShowEffect final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_skeletonAnimation", _skeletonAnimation); }

    void ShowAppearing() {
        if (!_skeletonAnimation) return;
        CanvasGroup& fader = _skeletonAnimation->Fader();
        fader.alpha = 0;
        Tweens::Fade(fader, 1, kFadeSeconds);
        GetNode().SetActive(true);
    }

private:
    static constexpr float kFadeSeconds = 2;

    Ref<Skeleton> _skeletonAnimation;
};

/// Keeps its node by a bone. The node's parent must share the skeleton's space.
class TransformSkeletonAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_offset", _offset);
        fields.Required("sm", sm);
        fields.Required("_nameBone", _nameBone);
    }

    void UpdateState() {
        _bone = sm->FindBone(_nameBone);
        if (_bone) _prevX = BoneInSkeleton().x;
    }

private:
    void Start() override { UpdateState(); }

    void Update() override {
        if (_bone && _bone->LocalPosition().x != _prevX) GetNode().SetLocalPosition(BoneInSkeleton() + _offset);
    }

    Vec2 BoneInSkeleton() const { return sm->GetNode().LocalToWorld().Inverse().Point(_bone->Position()); }

    Vec2 _offset{-2, 1};
    Ref<Skeleton> sm;
    std::string _nameBone;
    float _prevX = 0;
    Ref<Node> _bone;
};

/// Opens and folds a beetle's wings.
class Beatle final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("beatleAnomator", beatleAnomator); }

    void StartFlyAnimation() { beatleAnomator->SetTrigger("startFly"); }
    void StopFlyAnimation() { beatleAnomator->SetTrigger("stopFly"); }

private:
    Ref<Animator> beatleAnomator;
};

/// Kicks up the more snow the faster it runs, and a burst of it where it surfaces or dives.
class Fox final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_psMove", _psMove);
        fields.Required("_psShow", _psShow);
        fields.Optional("_maxSpeed", _maxSpeed);
    }

    void Show() {
        Ref(GetNode().GetInChildren<Skeleton>())->Play("animation");
        _psShow->Play();
    }

    void Hide() { _psShow->Play(); }

private:
    void Start() override { _psMoveStartEmissionRate = _psMove->Rate(); }

    void Update() override {
        const Vec2 position = GetNode().Position();
        const float speed = glm::distance(std::exchange(_tmpPosition, position), position);
        _psMove->SetRate(_psMoveStartEmissionRate * (speed / _maxSpeed));
    }

    Ref<ParticleSystem> _psMove;
    Ref<ParticleSystem> _psShow;
    /// The units a frame at which the trail has the rate that it was given.
    float _maxSpeed = 0.04f;
    Vec2 _tmpPosition{};
    float _psMoveStartEmissionRate = 0;
};

NAMED_ENUM(FigureCall, Show, Hide, StartFlyAnimation, StopFlyAnimation, ShowAppearing, UpdateState)

/// Calls the figures above at set moments of the looping clip that plays on its node.
///
///     <AnimationCues><cue time="0.4" node="fox" call="Hide"/></AnimationCues>
class AnimationCues final : public Component {
public:
    void Describe(Fields& fields) override { fields.Repeated("cue", _cues); }

private:
    struct Cue {
        /// From 0 to 1 within the clip.
        float time = 0;
        Ref<Node> node;
        FigureCall call{};

        void Describe(Fields& fields) {
            fields.Required("time", time);
            fields.Required("node", node);
            fields.Required("call", call);
        }
    };

    void Update() override {
        const float now = Require<Animator>().NormalizedTime();
        const float before = std::exchange(_lastTime, now);
        for (const Cue& cue : _cues) {
            const bool wasAhead = cue.time >= before;
            const bool isBehind = cue.time < now;
            if (now < before ? wasAhead || isBehind : wasAhead && isBehind) Call(*cue.node, cue.call);
        }
    }

    static void Call(const Node& figure, FigureCall call) {
        switch (call) {
            case FigureCall::Show: return figure.Require<Fox>().Show();
            case FigureCall::Hide: return figure.Require<Fox>().Hide();
            case FigureCall::StartFlyAnimation: return figure.Require<Beatle>().StartFlyAnimation();
            case FigureCall::StopFlyAnimation: return figure.Require<Beatle>().StopFlyAnimation();
            case FigureCall::ShowAppearing: return figure.Require<SkeletonShowEffect>().ShowAppearing();
            case FigureCall::UpdateState: return figure.Require<TransformSkeletonAnimation>().UpdateState();
        }
    }

    std::vector<Cue> _cues;
    float _lastTime = 0;
};

namespace {

const ComponentTypes<RandomAnimationProgressController, SkeletonShowEffect, TransformSkeletonAnimation, Beatle, Fox,
                     AnimationCues>
    kTypes;

}  // namespace
}  // namespace ferrowind
