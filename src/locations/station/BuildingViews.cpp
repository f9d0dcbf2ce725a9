/*
 * Drives how the station's buildings look: hidden or shown by purchase, with a burst for a new
 * one, a squash and shine for the storage, and pistons that run for ever. A building view compares
 * the purchase state with what its sprites show at present, so an upgrade message can go to all of
 * them and only a newly bought one bursts. The shine is split in two: a routine moves one number,
 * and drawing turns that number into bands of light.
 */
#include "locations/station/BuildingViews.h"

#include "core/bus/Messenger.h"
#include "engine/base/Numbers.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "state/buildings/BuildingUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<LocationBuildingView, EffectUpgradeNuclearBuildings, NuclearWarehouse, NuclearEngineMove> kTypes;

constexpr float kFadeSeconds = 1;

constexpr float kSquashScale = 0.93f;
constexpr float kSquashSeconds = 0.4f;
constexpr float kReboundSeconds = 0.1f;
constexpr int kShineSteps = 40;
constexpr float kShineStepSeconds = 0.01f;
/// Bands of light, one inside the other, in shares of the sprite's width.
constexpr float kShineHalfWidths[] = {0.16f, 0.1f, 0.05f};
constexpr Color kShineColor{1, 1, 1, 0.5f};

constexpr float kPistonTop = 0.16f;

// The first stroke ends at firstY and the second at the opposite end, kPistonTop - firstY. The row
// {0, 0.5, 0.9} goes down to 0 in 0.5 seconds and up to 0.16 in 0.9.
struct PistonStrokes {
    float firstY;
    float firstSeconds;
    float secondSeconds;
};

// clang-format off
constexpr PistonStrokes kPistons[] = {
    {kPistonTop, 0.55f, 0.55f},
    {kPistonTop, 0.5f,  0.5f},
    {0,          0.5f,  0.9f},
    {0,          0.75f, 0.35f},
    {kPistonTop, 0.5f,  0.8f},
    {0,          0.45f, 0.35f},
};
// clang-format on

void PlayEffectBelow(const Node& node) {
    // The effect is optional; a building without one just skips the burst.
    if (auto* effect = node.GetInChildren<EffectUpgradeNuclearBuildings>()) effect->PlayParticle();
}

}  // namespace

void LocationBuildingView::Describe(Fields& fields) {
    fields.Required("_buildingType", _buildingType);
    fields.Required("_spriteBuildings", _spriteBuildings);
    fields.Optional("_particleSystem", _particleSystem);
    fields.Optional("_plot", _plot);
}

void LocationBuildingView::OnEnable() {
    Messenger::AddListener(MessengerKeys::SCENE_UPGRADE, WhileEnabled(), [this] { UpdateBuildingView(); });
}

void LocationBuildingView::OnDisable() {
    for (const auto& sprite : _spriteBuildings) Tweens::Kill(sprite);
}

void LocationBuildingView::Start() {
    // A bought building is left untouched, so the scene has to hold the finished look: sprites
    // opaque, particles on and plot hidden.
    if (!IsPurchased()) EnableSpriteBuildings(0, 0);
}

bool LocationBuildingView::IsPurchased() const {
    return BuildingUtils::GetBuildingState(_buildingType) == BUILDING_STATE::PURCHASED;
}

void LocationBuildingView::UpdateBuildingView() {
    EnableSpriteBuildings(IsPurchased() ? 1 : 0, kFadeSeconds);
}

void LocationBuildingView::EnableSpriteBuildings(float value, float duration) {
    for (SpriteRenderer* sprite : _spriteBuildings) {
        // The alpha must be read before the fade or SetAlpha changes it. A building that is fully
        // visible already gets no burst. The exact comparison with 1 works because callers pass
        // just 0 or 1.
        if (value == 1 && sprite->Alpha() < 1) PlayEffectBelow(GetNode());
        if (duration > 0) {
            Tweens::Fade(*sprite, value, duration);
        } else {
            sprite->SetAlpha(value);
        }
    }
    // Particles and plot switch at once, while the sprites may still be fading.
    for (const ParticleSystem* particles : _particleSystem) particles->GetNode().SetActive(value != 0);
    if (_plot) _plot->SetActive(value == 0);
}

void EffectUpgradeNuclearBuildings::Describe(Fields& fields) {
    fields.Required("_particleSystem", _particleSystem);
}

void EffectUpgradeNuclearBuildings::PlayParticle() {
    for (ParticleSystem* particles : _particleSystem) particles->Play();
}

void NuclearWarehouse::Describe(Fields& fields) {
    fields.Required("_spriteNuclearStation", _spriteNuclearStation);
}

void NuclearWarehouse::Play() {
    PlayEffectBelow(GetNode());
    Sequence(this)
        .Append(Tweens::Scale(GetNode(), kSquashScale, kSquashSeconds))
        .AppendCallback([this] { StartRoutine(Shine()); })
        .Append(Tweens::Scale(GetNode(), 1, kReboundSeconds));
}

Routine NuclearWarehouse::Shine() {
    // Runs from 39 to 0, so the position goes from 0.975 to 0 and never passes through 1, which
    // means no shine. The value after the loop switches the drawing off.
    for (int step = kShineSteps - 1; step >= 0; --step) {
        _ShineLocation = static_cast<float>(step) / kShineSteps;
        co_await Seconds(kShineStepSeconds);
    }
    _ShineLocation = 1;
}

void NuclearWarehouse::Draw(Painter& painter) {
    if (_ShineLocation >= 1) return;
    const Rect frame = Rect::Around({}, _spriteNuclearStation->Size());
    const Brush light{.sprite = _spriteNuclearStation->GetSprite(), .color = kShineColor, .additive = true};
    painter.SetOrder(_spriteNuclearStation->Order());
    for (const float half : kShineHalfWidths) {
        // Clamped so that the light stays on the sprite: at position 0 the widest band covers 0 to
        // 0.16, at 0.5 it covers 0.34 to 0.66. The same shares pick the place and the piece of the
        // sprite, so the light follows its shape. Where the three bands overlap, their light adds
        // up.
        const Rect band{{Clamp01(_ShineLocation - half), 0}, {Clamp01(_ShineLocation + half), 1}};
        painter.AddSprite(light, {frame.At(band.min), frame.At(band.max)}, band);
    }
}

void NuclearEngineMove::Describe(Fields& fields) {
    fields.Required("_pistols", _pistols);
}

void NuclearEngineMove::Start() {
    for (std::size_t index = 0; index < _pistols.size(); ++index) {
        // Paired by index, so kPistons needs a row for each entry of _pistols.
        const auto& [firstY, firstSeconds, secondSeconds] = kPistons[index];
        Node& piston = *_pistols[index];
        const float secondY = kPistonTop - firstY;
        // Each piston begins where its stroke ends, so that the loop runs round without a jump or a halt.
        piston.SetLocalPosition({piston.LocalPosition().x, secondY});
        Sequence(this)
            .Append(Tweens::LocalMoveY(piston, firstY, firstSeconds).SetEase(Ease::Linear))
            .Append(Tweens::LocalMoveY(piston, secondY, secondSeconds).SetEase(Ease::Linear))
            .SetLoops(kForever);
    }
}

}  // namespace ferrowind
