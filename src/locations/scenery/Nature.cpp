// Water, plants and leaves.

#include "engine/base/Random.h"
#include "engine/content/Template.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

/// A whole number of degrees below the bound.
float DrawDegrees(int bound) {
    return static_cast<float>(Random::Range(0, bound));
}

/// The equal of the angle that is at most half a turn from upright.
float NearUpright(float degrees) {
    // `std::remainder` gives a result from -180 to 180, so 270 becomes -90 and 350 becomes -10.
    return std::remainder(degrees, 360.0f);
}

}  // namespace

/// A double ring that spreads on the water and fades.
class WaterWaveEffect final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_waveSprites", _waveSprites);
        fields.Optional("_interval", _interval);
    }

private:
    static constexpr float kWidestScale = 1.5f;
    static constexpr float kPeakAlpha = 0.7f;
    static constexpr float kRiseSeconds = 4;
    static constexpr float kFadeSeconds = 1;

    void Start() override {
        const Sequence sequence(WhileEnabled());
        // The growth lasts 4 + 1 = 5 s, so the rings go on spreading through both the rise and the
        // fade of their alpha.
        sequence.AppendInterval(_interval).Append(Tweens::Scale(GetNode(), kWidestScale, kRiseSeconds + kFadeSeconds));
        for (const Ref<SpriteRenderer>& ring : _waveSprites) {
            sequence.Join(Tweens::Fade(*ring, kPeakAlpha, kRiseSeconds));
            // The time counts from the start of the sequence, so it has to include the interval:
            // with an interval of 2 the fade runs from 6 to 7 s and ends together with the growth.
            sequence.Insert(_interval + kRiseSeconds, Tweens::Fade(*ring, 0, kFadeSeconds));
        }
        sequence.SetLoops(kForever);
    }

    std::array<Ref<SpriteRenderer>, 2> _waveSprites;
    // Seconds of waiting within the loop, so the pause comes before every ring and not just the
    // first.
    float _interval = 0;
};

// The kind decides what moves: `WOOD` sways trunk and foliage, `BUSH` its trunk alone, and `GRASS`
// stands still.
NAMED_ENUM(PLANT_TYPE, WOOD = 1, GRASS = 2, BUSH = 3)

/// Sways a plant in the wind. The loop has no jump when the trunk stands at -5° and the foliage at 5°.
class WoodEffect final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_plantType", _plantType);
        // Both parts are optional because grass uses neither. `Start` dereferences them unchecked,
        // so a `WOOD` plant must name both and a `BUSH` its trunk.
        fields.Optional("_follage", _follage);
        fields.Optional("_trunk", _trunk);
        fields.Optional("_duration", _duration);
    }

private:
    // The draw stays below these bounds: 0 to 9 degrees for a tree, 0 to 4 for a bush.
    static constexpr int kTreeSwayBound = 10;
    static constexpr int kBushSwayBound = 5;
    static constexpr float kLean = 5;

    void Start() override {
        if (_plantType == PLANT_TYPE::GRASS) return;
        const bool isTree = _plantType == PLANT_TYPE::WOOD;
        // The gust is drawn once, so a plant repeats the same sway while its neighbours differ. A
        // draw of 7 takes the trunk to 7° and then back to -5°.
        Sway(*_trunk, DrawDegrees(isTree ? kTreeSwayBound : kBushSwayBound), -kLean);
        // The signs are opposite to the trunk's, so the crown bends against it: a draw of 6 goes
        // to -6° and settles at 5°.
        if (isTree) Sway(*_follage, -DrawDegrees(kTreeSwayBound), kLean);
    }

    // The way back takes twice as long as the gust, which makes a whole pass three times
    // `_duration`.
    void Sway(Node& part, float gust, float rest) const {
        Sequence(this)
            .Append(Tweens::Rotate(part, gust, _duration))
            .Append(Tweens::Rotate(part, rest, 2 * _duration))
            .SetLoops(kForever);
    }

    PLANT_TYPE _plantType = PLANT_TYPE::WOOD;
    Ref<Node> _follage;
    Ref<Node> _trunk;
    float _duration = 1;
};

// Holds no state of its own: `SwampLeavesAnimation` calls `GravityMove` when it creates the leaf
// and `WindMove` once the fall is over. Both drive the same position and rotation, so they must
// not overlap.
class SwampLeaf final : public Component {
public:
    /// Drifts down to somewhere near the target, and lies flat.
    void GravityMove(const Node& target, const Curve& curve, float duration) const {
        Node& leaf = GetNode();
        // Kept within half a turn of upright so that the turn to 0 below is short: a leaf at 0
        // that draws 300 starts at -60 and turns 60 degrees, not 300.
        leaf.SetRotation(NearUpright(leaf.Rotation() + DrawDegrees(360)));
        leaf.SetScale(leaf.Scale() * Scattered(1, kSizeScatter));
        SetTrail(false);
        Tweens::MoveY(leaf, Scattered(target.Position().y, kLandingScatter.y), duration);
        // Height and x are separate tweens so that the curve bends the path sideways while the
        // descent keeps its own pace.
        Tweens::MoveX(leaf, Scattered(target.Position().x, kLandingScatter.x), duration).SetEase(curve);
        Tweens::Rotate(leaf, 0, duration).SetEase(curve);
    }

    /// Blows away toward the target, growing as it comes nearer.
    void WindMove(const Node& target, const Curve& curve, float duration) const {
        Node& leaf = GetNode();
        SetTrail(true);
        Tweens::MoveY(leaf, Scattered(target.Position().y, kWindScatter), duration).SetEase(curve);
        // The x has no scatter, so the leaves end in one column and spread up to 2 units above or
        // below the target.
        Tweens::MoveX(leaf, target.Position().x, duration).SetEase(Ease::InSine);
        Tweens::Rotate(leaf, NearUpright(DrawDegrees(360)), duration).SetEase(curve);
        // Doubles the size that the leaf got when it fell, so the scatter carries over: 1.1
        // becomes 2.2.
        Tweens::Scale(leaf, leaf.Scale() * 2.0f, duration);
    }

private:
    static constexpr float kSizeScatter = 0.2f;
    static constexpr Vec2 kLandingScatter{0.4f, 0.2f};
    static constexpr float kWindScatter = 2;

    static float Scattered(float middle, float scatter) { return middle + Random::Range(-scatter, scatter); }

    void SetTrail(bool emitting) const {
        // A leaf without a trail is allowed and simply moves without one.
        if (auto* trail = GetNode().GetInChildren<TrailRenderer>()) trail->SetEmitting(emitting);
    }
};

/// Lets a few leaves fall one by one, blows them away together, and begins again.
class SwampLeavesAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("leafPrefabs", leafPrefabs);
        fields.Optional("leavesCount", leavesCount);
        fields.Required("spawner", spawner);
        fields.Required("target_1", target_1);
        fields.Required("target_2", target_2);
        fields.Optional("delayBetweenSpawns", delayBetweenSpawns);
        fields.Optional("gravityMoveDuration", gravityMoveDuration);
        fields.Optional("windMoveDuration", windMoveDuration);
        fields.Optional("delayBeforWind", delayBeforWind);
        fields.Optional("delayBeforNewCycle", delayBeforNewCycle);
        fields.Required("windCurves", windCurves);
        fields.Required("fallCurves", fallCurves);
    }

private:
    struct Path {
        Curve curve;

        void Describe(Fields& fields) { fields.Required("keys", curve); }
    };

    static constexpr float kShortestGustGap = 0.1f;
    static constexpr float kLongestGustGap = 0.2f;

    void Start() override { LeavesCycle(); }
    void LeavesCycle() { StartRoutine(Cycle()); }

    Routine Cycle() {
        // Parent of all the leaves of one round, so that destroying it clears them together.
        const Ref<Node> holder = Node::Create("liefsParrent", &GetNode());
        std::vector<Ref<SwampLeaf>> leaves;
        for (int index = 0; index < leavesCount; ++index) {
            co_await Seconds(delayBetweenSpawns);
            // `at` throws when the index is out of range, so `fallCurves` and `windCurves` each
            // need at least `leavesCount` entries.
            leaves.push_back(DropLeaf(*holder, fallCurves.at(index).curve));
        }
        // Counted from the last drop, so that leaf too has landed before the wind starts. With the
        // defaults this is 12 s: 10 of falling and 2 of lying still.
        co_await Seconds(gravityMoveDuration + delayBeforWind);
        for (int index = 0; index < leavesCount; ++index) {
            leaves[index]->WindMove(*target_2, windCurves.at(index).curve, windMoveDuration);
            co_await Seconds(Random::Range(kShortestGustGap, kLongestGustGap));
        }
        // Runs from shortly after the last gust and has to outlast `windMoveDuration`, or leaves
        // would vanish in flight. The defaults leave 7 s for a flight of 3.
        co_await Seconds(delayBeforNewCycle);
        holder->Destroy();
        // Starts a fresh routine as the last step, with its own holder and list, so no reference
        // to a destroyed leaf is carried over.
        LeavesCycle();
    }

    SwampLeaf& DropLeaf(Node& holder, const Curve& fall) const {
        // Drawn anew for every leaf, so one look can appear several times in a round. The list
        // must not be empty, since `at` would throw.
        const Template& look = leafPrefabs.at(Random::Range(0, Saturate<int>(leafPrefabs.size())));
        auto& leaf = Instantiate<SwampLeaf>(look, &holder, spawner->Position());
        leaf.GravityMove(*target_1, fall, gravityMoveDuration);
        return leaf;
    }

    std::vector<Template> leafPrefabs;
    int leavesCount = 5;
    Ref<Node> spawner;
    Ref<Node> target_1;
    Ref<Node> target_2;
    float delayBetweenSpawns = 1;
    float gravityMoveDuration = 10;
    float windMoveDuration = 3;
    float delayBeforWind = 2;
    float delayBeforNewCycle = 7;
    /// One of each for every leaf.
    std::vector<Path> windCurves;
    std::vector<Path> fallCurves;
};

namespace {

const ComponentTypes<WaterWaveEffect, WoodEffect, SwampLeaf, SwampLeavesAnimation> kTypes;

}  // namespace
}  // namespace ferrowind
