/*
 * Shows one slot of the digging board and carries out what MineRules decides for it. BreakSlot is
 * the centre: it draws what a hit leaves, then either shows the weaker ground or releases the
 * prize, plays the blast and opens the slot. SetSlotType changes the ground and its look together,
 * so anything that needs the old ground or sprite has to run before it. Rows load and save their
 * slots in Preferences under keys made of the row and slot numbers.
 */
#include "locations/mine/digging/MineSlot.h"

#include "core/bus/Messenger.h"
#include "engine/base/Random.h"
#include "engine/content/Preferences.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/digging/MineRules.h"
#include "locations/mine/digging/MineTreasure.h"
#include "progression/tasks/TasksUtils.h"
#include "state/setups/SetupLookup.h"
#include "ui/flights/AnimationSource.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineSlot, MineRow> kTypes;

constexpr std::string_view kPrizeParentTag = "moveBackground";
constexpr float kBlastSeconds = 0.5f;

constexpr float kPopFromScale = 0.75f;
constexpr float kPopSeconds = 0.3f;
constexpr float kCrumbleScale = 1.25f;
constexpr float kCrumbleSeconds = 0.22f;

struct ScaleStep {
    float scale;
    float seconds;
};

// Played one after another, 1.1 seconds in all, beside the flight and independent of it.
constexpr ScaleStep kTrashScales[] = {{0.8f, 0.3f}, {0.3f, 0.1f}, {0.65f, 0.3f}, {0.4f, 0.4f}};
constexpr float kTrashFadeSeconds = 0.2f;
constexpr float kTrashScatterSeconds = 0.5f;
constexpr float kTrashRiseSeconds = 0.9f;
constexpr float kTrashSpread = 0.3f;
// Falls within the landing of the pieces: scatter with its delay takes 0.6 to 0.8 seconds and the
// flight with its hesitation 0.95 to 1.2, so they arrive after about 1.55 to 2.0 seconds.
constexpr float kTrashArrivalSeconds = 1.7f;

void Pop(Node& node) {
    // Ends a pop that is still running, which would otherwise go on setting the scale against the
    // new one.
    Tweens::Kill(&node);
    node.SetScale(kPopFromScale);
    Tweens::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void ThrowTrash(SpriteRenderer& piece, Vec2 target) {
    Node& node = piece.GetNode();
    node.SetActive(true);
    node.SetLocalPosition({});
    Tweens::Fade(piece, 1, kTrashFadeSeconds);

    const auto hesitation = [] { return Random::Range(0.05f, 0.2f); };
    const Tween scatter = Tweens::LocalMove(node, Random::InsideUnitCircle(), kTrashScatterSeconds);
    const float x = target.x + Random::Range(-kTrashSpread, kTrashSpread);
    // The sideways and upward moves run together with different easing and delays, which bends the
    // path. The scatter is in local space, the flight to the target in world space.
    Sequence(&node)
        .Append(scatter.SetDelay(Random::Range(0.1f, 0.3f)))
        .Append(Tweens::MoveX(node, x, Random::Range(0.8f, 1.0f)).SetEase(Ease::OutBack).SetDelay(hesitation()))
        .Join(Tweens::MoveY(node, target.y, kTrashRiseSeconds).SetEase(Ease::Linear).SetDelay(hesitation()))
        .Append(Tweens::Fade(piece, 0, kTrashFadeSeconds));

    const Sequence tumble(&node);
    for (const auto& [scale, seconds] : kTrashScales) tumble.Append(Tweens::Scale(node, scale, seconds));
    tumble.SetDelay(Random::Range(0.03f, 0.15f));
}

}  // namespace

void MineSlotsData::SlotData::Describe(Fields& fields) {
    fields.Required("_groundType", _groundType);
    fields.Required("_sprites", _sprites);
}

Sprite MineSlotsData::GetSlotSprite(GroundType ground) const {
    const auto& sprites = FindSetupRow(_mineSlotData, &SlotData::_groundType, ground).Sprites();
    // A ground without sprites is drawn as nothing. Otherwise one of its variants is picked at
    // random, so setting the same ground again can change the picture.
    if (sprites.empty()) return {};
    return sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
}

void MineSlot::Describe(Fields& fields) {
    fields.Required("_explozionParticle1", _explozionParticle1);
    fields.Required("_explozionParticle4", _explozionParticle4);
    fields.Required("_stoneChips", _stoneChips);
    fields.Required("_higelight", _higelight);
    fields.Required("_cracks", _cracks);
    fields.Required("_glints", _glints);
    fields.Required("_remains", _remains);
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Required("_slotNumber", _slotNumber);
    fields.Required("_treasure", _treasure);
    fields.Required("_trashCubes", _trashCubes);
    fields.Optional("SlotGroundType", _ground);
}

bool MineSlot::Contains(Vec2 position) const {
    return Require<BoxCollider>().Contains(position);
}

void MineSlot::SetSlotType(GroundType ground) {
    _ground = ground;
    _spriteRenderer->SetSprite(_mineSlotsData->GetSlotSprite(ground));
    // Fresh ground starts without cracks, so Crack has to come after this method, as it does in
    // BreakSlot.
    _cracks->SetActive(false);
    _glints->SetActive(MineRules::IsPrize(ground));
}

void MineSlot::LoadSlot(const std::string& key) {
    // A saved number that matches no GroundType is read as REGULAR instead of failing.
    SetSlotType(EnumFrom<GroundType>(Preferences::GetInt(key)).value_or(GroundType::REGULAR));
}

void MineSlot::SaveSlot(const std::string& key) const {
    // The ground is stored as its number, so renumbering GroundType would change the meaning of
    // boards already saved.
    Preferences::SetInt(key, EnumValue(_ground));
}

void MineSlot::SetRandomGround() {
    SetSlotType(MineRules::RollRevealed(ConstructorItemUtils::IsFindAllItem()));
    Pop(_spriteRenderer->GetNode());
}

void MineSlot::BreakSlot(bool isExplosion) {
    // An open slot reacts to explosions alone: it stays open and plays the blast, but skips the
    // crumbling and the task progress below.
    if (_ground == GroundType::NONE || (_ground == GroundType::DESTROYED && !isExplosion)) return;
    const GroundType left = MineRules::RollAfterHit(_ground);
    if (left != GroundType::DESTROYED) {
        // Remembered now because SetSlotType overwrites the ground. Stone turned to regular ground
        // shows cracks; dark ground that turns out to be stone does not.
        const bool wasStone = MineRules::IsStone(_ground);
        Crumble();
        SetSlotType(left);
        if (wasStone) Crack();
        return;
    }
    // The prize is made from the current ground, so it must be released before DestroyGround marks
    // the slot as open.
    if (MineRules::IsPrize(_ground)) ReleasePrize();
    if (_ground != GroundType::DESTROYED) {
        Crumble();
        TasksUtils::AppendProgress(TASK_TYPE::DESTROY_BLOCKS, 1);
        TasksUtils::BroadcastUpdate(TASK_TYPE::DESTROY_BLOCKS);
    }
    DestroyGround();
}

void MineSlot::SetLight(bool lit) {
    _higelight->SetActive(lit);
}

void MineSlot::Crack() {
    _stoneChips->Play();
    _cracks->SetActive(true);
    Pop(_spriteRenderer->GetNode());
}

void MineSlot::DestroyGround() {
    // Strike sets this key to 1 before an explosion breaks the slots, so each slot that it opens
    // adds the blast particles. The key is cleared after a delay and not here, or the first slot
    // would take the blast from the rest.
    if (Preferences::GetInt(SMALL_DINAMIT_KEY) == 1) {
        _explozionParticle4->Play();
        DelaySetKeyDinamit(kBlastSeconds);
    }
    _explozionParticle1->Play();
    Messenger::Broadcast(MessengerKeys::MINE_SLOT_DESTROY);
    SetSlotType(GroundType::DESTROYED);
}

// Lets a copy of the old ground swell and fade over the new one. It takes the sprite now on show,
// so it must run before SetSlotType replaces it.
void MineSlot::Crumble() {
    Node& remains = _remains->GetNode();
    auto& fader = remains.Require<CanvasGroup>();
    // A slot can be hit again within the 0.22 seconds of the fade. The old sequence is ended first
    // so that it cannot hide the new remains halfway.
    Tweens::Kill(&remains);
    _remains->SetSprite(_spriteRenderer->GetSprite());
    remains.SetActive(true);
    remains.SetScale(1);
    fader.alpha = 1;
    Sequence(&remains)
        .Append(Tweens::Scale(remains, kCrumbleScale, kCrumbleSeconds))
        .Join(Tweens::Fade(fader, 0, kCrumbleSeconds).SetEase(Ease::InCubic))
        .OnComplete([&remains] { remains.SetActive(false); });
}

void MineSlot::ReleasePrize() {
    auto& treasure = Instantiate<MineTreasure>(_treasure, Scene::FindByTag(kPrizeParentTag), GetNode().Position());
    treasure.Setup(_ground);
    treasure.MovePrize();
}

void MineSlot::DelaySetKeyDinamit(float delay) {
    // The timer belongs to no node, so the key is cleared even if the window closes or the slot
    // goes first. It lives in Preferences and would otherwise stay at 1.
    Timers::After(kUnowned, delay, [] { Preferences::SetInt(SMALL_DINAMIT_KEY, 0); });
}

void MineSlot::AppendTrash() {
    Node& cart = *Ref(Scene::FindByTag(MineTreasure::kCartTag));
    for (SpriteRenderer* piece : _trashCubes) ThrowTrash(*piece, cart.Position());
    AnimationSource::AnimateMapButton(cart, {}, kTrashArrivalSeconds);
}

void MineRow::Setup(int number) {
    // The number must be set before loading, since both the keys and the default ground are worked
    // out from it.
    _rowNumber = number;
    LoadSlots();
}

void MineRow::LoadSlots() {
    // The mark is shared by all rows, so either each row reads its saved slots or each starts from
    // the default ground.
    if (Preferences::GetInt(kSlotsLoadedKey) == 0) return LoadDefaultStateSlots();
    for (MineSlot* slot : _slots) slot->LoadSlot(KeyOf(*slot));
}

void MineRow::LoadDefaultStateSlots() {
    for (MineSlot* slot : _slots) slot->SetSlotType(MineRules::DefaultGround(_rowNumber));
}

void MineRow::SaveSlots() const {
    for (const MineSlot* slot : _slots) slot->SaveSlot(KeyOf(*slot));
}

void MineRow::SetDarkSlots() {
    for (MineSlot* slot : _slots) slot->SetSlotType(GroundType::DARK);
}

// Slot 5 of row 2 is kept as "slot_2_5". Loading and saving both build the key here, so they
// cannot drift apart, but another format would lose the boards already saved.
std::string MineRow::KeyOf(const MineSlot& slot) const {
    return fmt::format("slot_{}_{}", _rowNumber, slot.SlotNumber());
}

}  // namespace ferrowind
