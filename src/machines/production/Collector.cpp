/*
 * Shows, hides and lights up a drone graphic. Activate works at once, while Deactivate drops the
 * active flag, slides the graphic aside and leaves the hiding to FinishLeaving when the move
 * completes.
 */
#include "machines/production/Collector.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "machines/production/ProductMoveEffect.h"

namespace ferrowind {
namespace {

const ComponentTypes<Collector> kTypes;

constexpr Vec2 kActivatedPosition{0, 0};
constexpr Vec2 kDeactivatedPosition{6, 0};
constexpr float kLeaveSeconds = 1;
constexpr float kFlashSeconds = 0.2f;
constexpr float kWingFadeSeconds = 1;

void Flash(SpriteRenderer& light, float fadeSeconds) {
    // Rises in 0.2 s and falls in `fadeSeconds`, so a wing flash lasts 1.2 s and one of the top
    // light 0.4 s.
    Sequence(&light).Append(Tweens::Fade(light, 1, kFlashSeconds)).Append(Tweens::Fade(light, 0, fadeSeconds));
}

}  // namespace

void Collector::Describe(Fields& fields) {
    fields.Required("_graphic", _graphic);
    fields.Required("_upperLight", _upperLight);
    fields.Required("_wingLights", _wingLights);
    fields.Required("_particle", _particle);
}

void Collector::Start() {
    _graphic->SetLocalPosition(kActivatedPosition);
    Deactivate();
}

void Collector::Activate() {
    _particle->SetActive(true);
    _graphic->SetActive(true);
    _isActive = true;
}

void Collector::Deactivate() {
    _particle->SetActive(false);
    // IsActive turns false here, a second before the graphic is hidden.
    _isActive = false;
    Tweens::LocalMove(*_graphic, kDeactivatedPosition, kLeaveSeconds).SetOwner(this).OnComplete([this] {
        FinishLeaving();
    });
}

void Collector::FinishLeaving() {
    // Flights only display a take and the wallet is credited apart from them, so destroying them
    // loses no product.
    for (ProductMoveEffect* flight : Scene::FindAll<ProductMoveEffect>()) flight->GetNode().Destroy();
    // Activate sets no position, so the graphic has to be put back here, ready for the next time
    // it is shown.
    _graphic->SetLocalPosition(kActivatedPosition);
    _graphic->SetActive(false);
    Tweens::Kill(_graphic);
}

void Collector::ActivateEffect() const {
    for (SpriteRenderer* light : _wingLights) Flash(*light, kWingFadeSeconds);
}

void Collector::ProductOutEffect() const {
    Flash(*_upperLight, kFlashSeconds);
}

}  // namespace ferrowind
