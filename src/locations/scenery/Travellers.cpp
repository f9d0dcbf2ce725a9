// Decorations that cross a scene.

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {

/// Swims off to the left, once.
class FishyController final : public Component {
private:
    static constexpr float kEndX = -5;
    static constexpr float kDive = 1;
    static constexpr float kSeconds = 27;

    void Start() override {
        // The end is a fixed x but a y relative to the start: a fish at (5, 2) goes to (-5, 1). It
        // has to be placed to the right of -5 to swim left.
        Tweens::Move(GetNode(), {kEndX, GetNode().Position().y - kDive}, kSeconds).SetEase(Ease::Linear);
    }
};

/// Sends a rock off along its node's negative x axis, again and again.
class AsteroidFallingSpawnerVFX final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_objAsteroid", _objAsteroid); }

private:
    // Measured in the space of the rock's parent, unlike the fish's end, so turning the parent
    // turns the path.
    static constexpr float kEndX = -16;
    static constexpr float kShortestSeconds = 60;
    static constexpr float kExtraSeconds = 25;

    void Start() override { Restart(); }

    void Restart() {
        // Places the rock at its parent's origin, both for the first run and to bring it back
        // after each one.
        _objAsteroid->SetLocalPosition({});
        const float randomSpeedFalling = kShortestSeconds + Random::Range(0.0f, kExtraSeconds);
        // Chained through `OnComplete` and not looped, so that every run draws a new time. At 60
        // to 85 s for 16 units the rock covers about 0.19 to 0.27 units a second.
        Tweens::LocalMoveX(*_objAsteroid, kEndX, randomSpeedFalling)
            .SetEase(Ease::Linear)
            .SetOwner(this)
            .OnComplete([this] { Restart(); });
    }

    Ref<Node> _objAsteroid;
};

/// Crosses in front of the scenery, and comes back smaller behind it. Each leg begins below the end of the last.
class PlaneFlight final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_endPositionOne", _endPositionOne);
        fields.Required("_endPositionTwo", _endPositionTwo);
        fields.Required("_duration", _duration);
        fields.Required("_smoke", _smoke);
    }

private:
    // What changes between the legs: the turn about the vertical axis, the size, and the drawing
    // orders of the plane and its smoke.
    struct Look {
        float turn;
        float scale;
        int order;
        int smokeOrder;
    };

    // The smoke is one order further out than the plane on both legs: over it when near, under it
    // when far.
    static constexpr Look kNear{0, 0.78f, 47, 48};
    static constexpr Look kFar{180, 0.55f, -30, -31};
    static constexpr float kDrop = 1.5f;

    // `Wear` is not called before the first leg, so the node must come from content already
    // looking as it should on the way out.
    void Start() override { Fly(true); }

    void Fly(bool outward) {
        const Vec2 end = (outward ? _endPositionOne : _endPositionTwo)->Position();
        Tweens::Move(GetNode(), end, _duration).SetEase(Ease::Linear).SetOwner(this).OnComplete([this, end, outward] {
            // Must precede `Fly`, whose tween starts from where the node stands. A leg that ends
            // at (10, 4) is followed by one from (10, 2.5). The drop does not add up, as each leg
            // heads for the position of an end node.
            GetNode().SetPosition({end.x, end.y - kDrop});
            Wear(outward ? kFar : kNear);
            Fly(!outward);
        });
    }

    void Wear(const Look& look) const {
        GetNode().SetTurn(look.turn);
        GetNode().SetScale(look.scale);
        Require<SpriteRenderer>().SetOrder(look.order);
        _smoke->SetOrder(look.smokeOrder);
    }

    Ref<Node> _endPositionOne;
    Ref<Node> _endPositionTwo;
    float _duration = 0;
    Ref<ParticleSystem> _smoke;
};

/// A breathing glow, and up to three satellites that pass before and behind a planet of order 7.
class PlanetEffect final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_sputnikOne", _sputnikOne);
        fields.Optional("_sputnikTwo", _sputnikTwo);
        fields.Optional("_sputnikThree", _sputnikThree);
        fields.Required("_light", _light);
    }

private:
    // `seconds` is the time of one leg, so going out and back takes twice that.
    struct Orbit {
        Vec2 reach;
        float seconds;
        int outwardOrder;
        int returnOrder;
    };

    static constexpr int kInFront = 8;
    static constexpr int kBehind = 6;
    static constexpr float kWidestGlow = 1.2f;
    static constexpr float kNarrowestGlow = 0.8f;

    void Start() override {
        // Read once, so both limits stay relative to the starting size and the glow does not
        // drift. From a scale of 1 it goes to 1.2, then 0.8, then 1.2, a second for each leg.
        const Vec2 lightScale = _light->Scale();
        Breathe(lightScale * kWidestGlow, lightScale * kNarrowestGlow);
        Circle(_sputnikOne, {{1, 0}, 5, kInFront, kBehind});
        Circle(_sputnikTwo, {{1, 1}, 9, kInFront, kBehind});
        // Begins behind the planet and returns in front, the reverse of the other two.
        Circle(_sputnikThree, {{-1, 1}, 7, kBehind, kInFront});
    }

    void Breathe(Vec2 to, Vec2 then) {
        Tweens::Scale(*_light, to, 1).SetEase(Ease::InOutQuad).SetOwner(this).OnComplete([this, to, then] {
            // Swapping the arguments turns the next leg round.
            Breathe(then, to);
        });
    }

    void Circle(Ref<Node> sputnik, const Orbit& orbit) const {
        if (!sputnik) return;
        const Vec2 start = sputnik->Position();
        const auto leg = [&](Vec2 to, int order) {
            // The callback outlives this call, so it copies the reference and the order, while
            // `leg` may capture by reference because it is used only within `Circle`. Setting the
            // order on updates makes it change again on every loop.
            return Tweens::Move(*sputnik, to, orbit.seconds).SetEase(Ease::InOutQuad).OnUpdate([sputnik, order] {
                sputnik->Require<SpriteRenderer>().SetOrder(order);
            });
        };
        // The path is a straight line there and back, and the change of order at its ends makes it
        // look like an orbit. From (3, 2) the second satellite goes to (4, 3) and returns.
        Sequence(this)
            .Append(leg(start + orbit.reach, orbit.outwardOrder))
            .Append(leg(start, orbit.returnOrder))
            .SetLoops(kForever);
    }

    Ref<Node> _sputnikOne;
    Ref<Node> _sputnikTwo;
    Ref<Node> _sputnikThree;
    Ref<Node> _light;
};

/// Picks a load, rocks the wheels and flashes the headlight once.
class TruckAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_wheels", _wheels);
        fields.Required("_trash", _trash);
        fields.Required("_lightAnimation", _lightAnimation);
    }

private:
    static constexpr float kRockSeconds = 0.5f;
    static constexpr int kLeastRock = 5;
    static constexpr int kWidestRock = 15;
    static constexpr int kEarliestFlash = 4;
    static constexpr int kFlashBound = 7;

    void Start() override {
        // Nothing here hides the other loads, so content must leave them inactive. An empty list
        // makes `at` throw.
        _trash.at(Random::Range(0, Saturate<int>(_trash.size())))->SetActive(true);
        RockWheels();
        StartRoutine(Flash());
    }

    void OnDisable() override { Tweens::Kill(&GetNode()); }

    void RockWheels() const {
        const Sequence sequence(WhileEnabled());
        for (const Ref<Node>& wheel : _wheels) {
            // Whole degrees from 5 to 14, drawn once per wheel and kept for all loops.
            const auto degrees = static_cast<float>(Random::Range(kLeastRock, kWidestRock));
            // The swing to -15° is started by the callback and is not part of the sequence, which
            // therefore does not wait for it.
            sequence.Join(Rock(*wheel, degrees).OnComplete([wheel] { Rock(*wheel, -kWidestRock); }));
        }
        // Leaves the swing back its half second before the loop starts over, so a pass lasts 1 s.
        sequence.AppendInterval(kRockSeconds).SetLoops(kForever);
    }

    static Tween Rock(Node& wheel, float degrees) {
        return Tweens::Rotate(wheel, degrees, kRockSeconds).SetEase(Ease::Linear);
    }

    Routine Flash() {
        // Waits 4, 5 or 6 s, as the bound itself is not drawn.
        co_await Seconds(static_cast<float>(Random::Range(kEarliestFlash, kFlashBound)));
        _lightAnimation->Play("TruckLight");
    }

    std::vector<Ref<Node>> _wheels;
    std::vector<Ref<Node>> _trash;
    Ref<Animator> _lightAnimation;
};

namespace {

const ComponentTypes<FishyController, AsteroidFallingSpawnerVFX, PlaneFlight, PlanetEffect, TruckAnimation> kTypes;

}  // namespace
}  // namespace ferrowind
