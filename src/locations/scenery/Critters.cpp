/*
 * Pays the player for tapping a critter, makes it vanish and schedules its successor. A tap runs
 * Pay, then Vanish, which looks up the critter's row in kKinds, asks the scene's SpawnerObjects
 * for a replacement and shrinks the critter; when that ends, icons fly, the tap effect appears and
 * the critter is destroyed. At the start the spawner schedules the kinds whose home is the current
 * location.
 */
#include "locations/scenery/Critters.h"

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/AnimationSource.h"

namespace ferrowind {
namespace {

const ComponentTypes<ClickOnObjects, SpawnerObjects> kTypes;

using enum CLICK_OBJECT_TYPE;

constexpr int kLeastPay = 1;
// Exclusive, so a tap pays 1 to 3 units, and the icon amount is 2 to 6.
constexpr int kPayBound = 4;
constexpr int kIconsPerUnit = 2;
constexpr float kIconSize = 0.7f;
constexpr float kShrinkSeconds = 0.2f;
constexpr int kShortestAbsence = 30;
constexpr int kAbsenceBound = 180;

/// Where the shrinking node goes meanwhile.
enum class Drift { Free, Stays, ToIcons };

/// Nodes are counted in levels above the tappable one.
struct Kind {
    CLICK_OBJECT_TYPE type;
    LOCATION_TYPE home;
    bool iconsFromCollider;
    // The level whose animator is switched off before the shrink; empty leaves any animator
    // running.
    std::optional<int> stoppedAnimator;
    // Must not lie above `destroyed`, so that destroying that node takes the shrunken one with it.
    // A butterfly shrinks one level up and is destroyed three levels up.
    int shrunk;
    int destroyed;
    Drift drift;
};

// clang-format off
constexpr Kind kKinds[] = {
    {SNAKE,      LOCATION_TYPE::DESERT, true,  {}, 1, 1, Drift::ToIcons},
    {CAMEL,      LOCATION_TYPE::DESERT, true,  2,  1, 2, Drift::Stays},
    {TUMBLEWEED, LOCATION_TYPE::DESERT, false, 1,  0, 1, Drift::Free},
    {LADYBUG,    LOCATION_TYPE::JUNGLE, false, 1,  1, 1, Drift::Free},
    {BUTTERFLY,  LOCATION_TYPE::JUNGLE, false, {}, 1, 3, Drift::Stays},
};
// clang-format on

Tween Shrink(Node& node, Drift drift, Vec2 iconsStart) {
    if (drift == Drift::Free) return Tweens::Scale(node, 0.0f, kShrinkSeconds);
    // Stays moves the node to the position it already has, writing that position throughout the
    // shrink, whereas Free leaves the position to whatever else moves the node.
    const Vec2 end = drift == Drift::ToIcons ? iconsStart : node.Position();
    return Sequence(&node)
        .Append(Tweens::Scale(node, 0.0f, kShrinkSeconds).SetEase(Ease::Linear))
        .Join(Tweens::Move(node, end, kShrinkSeconds).SetEase(Ease::Linear));
}

void FlyIcons(Vec2 start, int count) {
    Context::AnimationSource->AnimateObject("productTarget", {.objectName = REWARD_TYPE::PRODUCT_D,
                                                              .startPos = start,
                                                              .amount = kIconsPerUnit * count,
                                                              .resizer = kIconSize});
}

Routine AppearLater(Template critter) {
    // The upper bound is exclusive, so the wait is 30 to 179 whole seconds, rolled anew for each
    // critter.
    co_await Seconds(static_cast<float>(Random::Range(kShortestAbsence, kAbsenceBound)));
    Instantiate(critter);
}

}  // namespace

void ClickOnObjects::OnPointerUp(const PointerEvent& event) {
    if (!event.cancelled) ClickOnObject();
}

void ClickOnObjects::ClickOnObject() {
    // Keeps a second tap from paying again while the critter is still shrinking.
    if (_collected) return;
    PlaySound::ClickBonus();
    const int count = Pay();
    // An object of type NONE pays but stays, and since only Vanish sets _collected, it pays again
    // on the next tap.
    if (_clickObjectType != NONE) Vanish(count);
}

int ClickOnObjects::Pay() const {
    const int count = Random::Range(kLeastPay, kPayBound);
    // Credited at once, so the payment does not depend on the shrink or the icons' flight
    // finishing.
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_D, count, false);
    AnalyticsUtils::SendEvent(
        FirebaseEvents::MiniObjectsCollect,
        {{EventParameters::Location, GameUtils::CurrentLocation}, {EventParameters::Object, _clickObjectType}});
    return count;
}

void ClickOnObjects::Vanish(int count) {
    _collected = true;
    // The result is dereferenced without a check, so each type other than NONE needs a row in
    // kKinds.
    const Kind& kind = *std::ranges::find(kKinds, _clickObjectType, &Kind::type);
    const Vec2 iconsStart = GetNode().Position() + (kind.iconsFromCollider ? Require<BoxCollider>().offset : Vec2{});
    const Ref<SpawnerObjects> spawner = Scene::Find<SpawnerObjects>();
    // The wait runs on the spawner and not on this critter, which is destroyed long before the
    // shortest wait of 30 seconds is over.
    spawner->Respawn(kind.type);
    if (kind.stoppedAnimator) Above(*kind.stoppedAnimator).Require<Animator>().SetEnabled(false);

    // `kind` can be captured by reference because it points into a constant table that outlives
    // the tween; the other values are copied.
    Shrink(Above(kind.shrunk), kind.drift, iconsStart).OnComplete([this, &kind, spawner, iconsStart, count] {
        FlyIcons(iconsStart, count);
        spawner->SpawnEffect(GetNode().Position());
        // Last, because the steps above still read this node's position.
        Above(kind.destroyed).Destroy();
    });
}

// Zero gives the tappable node itself. The node must have at least `levels` ancestors, as each
// parent is followed without a check.
Node& ClickOnObjects::Above(int levels) const {
    Ref<Node> node = GetNode();
    for (; levels > 0; --levels) node = node->Parent();
    return *node;
}

void SpawnerObjects::Describe(Fields& fields) {
    fields.Optional("_snake", _snake);
    fields.Optional("_camels", _camels);
    fields.Optional("_tumbleweed", _tumbleweed);
    fields.Optional("_ladybug", _ladybug);
    fields.Optional("_butterfly", _butterfly);
    fields.Required("_effectTap", _effectTap);
}

// Starts one wait for each local kind, such as the ladybug and the butterfly in the jungle. Vanish
// then replaces each collected critter one for one.
void SpawnerObjects::Start() {
    for (const Kind& kind : kKinds) {
        if (kind.home == GameUtils::CurrentLocation) Respawn(kind.type);
    }
}

void SpawnerObjects::Respawn(CLICK_OBJECT_TYPE kind) {
    StartRoutine(AppearLater(TemplateOf(kind)));
}

void SpawnerObjects::SpawnEffect(Vec2 positionSpawn) const {
    // Created without a parent, so destroying the critter right afterwards does not take the
    // effect with it.
    Instantiate(_effectTap, nullptr, positionSpawn);
}

Template SpawnerObjects::TemplateOf(CLICK_OBJECT_TYPE kind) const {
    switch (kind) {
        case SNAKE: return _snake;
        case CAMEL: return _camels;
        case TUMBLEWEED: return _tumbleweed;
        case LADYBUG: return _ladybug;
        case BUTTERFLY: return _butterfly;
        case NONE: break;
    }
    return {};
}

}  // namespace ferrowind
