/*
 * Animates chests and prizes, and pays nothing. `Chest` plays its opening as one sequence and
 * ends, played out or skipped, in `Settle`, which raises `OnOpened` for whoever shows the prizes.
 * `CellPrizeChest` draws the prize it is given and turns over in two halves, while `ChestEffect`
 * flies a picture and runs an action on landing. Tweens are killed before a node is placed by
 * hand, or a running one would overwrite the new values.
 */
#include "progression/chests/ChestViews.h"

#include "core/audio/PlaySound.h"
#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<Chest, CellPrizeChest, ChestEffect> kTypes;

constexpr float kShakeSeconds = 0.5f;
// A share of the chest's own scale: at scale 2 the punch is 0.1.
constexpr float kPunch = 0.05f;
constexpr int kPunchVibrato = 5;
constexpr float kRattleDegrees = 7;
constexpr int kRattleVibrato = 22;
constexpr float kLidFrameSeconds = 0.02f;
constexpr float kOpenPause = 0.3f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettledScale = 0.5f;

constexpr float kEdgeOn = 90;
constexpr float kTurnAwaySeconds = 0.12f;
constexpr float kTurnUpSeconds = 0.3f;

constexpr float kLandingScale = 0.8f;
constexpr float kLargestBow = 0.4f;

std::string_view FigureOf(CHEST_PRIZE_TYPE prize) {
    switch (prize) {
        case CHEST_PRIZE_TYPE::BONUS_MINING_X4: return "x4";
        case CHEST_PRIZE_TYPE::BONUS_MINING_X6: return "x6";
        case CHEST_PRIZE_TYPE::BONUS_MINING_X10: return "x10";
        default: return {};
    }
}

}  // namespace

void Chest::Describe(Fields& fields) {
    fields.Required("_chestType", _chestType);
    fields.Required("_effectsOpen", _effectsOpen);
    fields.Required("_objectsCap", _objectsCap);
    fields.Required("_objectOpenChest", _objectOpenChest);
    fields.Required("_objectCloseChest", _objectCloseChest);
    fields.Required("_transformTarget", _transformTarget);
}

// The shake takes 0.5 seconds and ends in the burst. Three more lids follow at steps of 0.02, then
// a pause of 0.3 and a move of 0.3, so the chest settles after about 1.16 seconds.
void Chest::OpenChest() {
    Node& chest = GetNode();
    _sequence = Sequence(this)
                    .Append(Tweens::PunchScale(chest, chest.Scale() * kPunch, kShakeSeconds, kPunchVibrato))
                    .Join(Tweens::PunchRotation(*_objectCloseChest, kRattleDegrees, kShakeSeconds, kRattleVibrato))
                    .AppendCallback([this] { Burst(); });
    // Starts at 2, because lid 0 is the shut one and `Burst` shows lid 1.
    for (std::size_t frame = 2; frame < _objectsCap.size(); ++frame) {
        _sequence.AppendInterval(kLidFrameSeconds).AppendCallback([this, frame] { ShowLid(frame); });
    }
    _sequence.AppendInterval(kOpenPause)
        .Append(Tweens::AnchoredMove(chest, _transformTarget->AnchoredPosition(), kSettleSeconds))
        .Join(Tweens::Scale(chest, kSettledScale, kSettleSeconds))
        .OnComplete([this] { Settle(); });
}

// Jumps to the end state of the sequence. Position and scale are set outright, so it does not
// matter how far the shake or the move had come.
void Chest::SkipOpenChest() {
    _sequence.Kill();
    // An active open chest means that the burst has played already; its sound and particles are
    // not repeated then.
    if (!_objectOpenChest->ActiveSelf()) Burst();
    ShowLid(_objectsCap.size() - 1);
    GetNode().SetAnchoredPosition(_transformTarget->AnchoredPosition());
    GetNode().SetScale(kSettledScale);
    Settle();
}

void Chest::Burst() {
    _objectOpenChest->SetActive(true);
    _objectCloseChest->SetActive(false);
    ShowLid(1);
    for (ParticleSystem* effect : _effectsOpen) effect->Play();
    PlaySound::ClickBonus();
}

void Chest::ShowLid(std::size_t frame) {
    for (std::size_t index = 0; index < _objectsCap.size(); ++index) _objectsCap[index]->SetActive(index == frame);
}

// The flag is set before the event, so a listener already finds the chest open.
void Chest::Settle() {
    _isOpen = true;
    OnOpened();
}

void CellPrizeChest::Describe(Fields& fields) {
    fields.Required("_objectPrize", _objectPrize);
    fields.Required("_iconPrize", _iconPrize);
    fields.Required("_countPrize", _countPrize);
    fields.Required("_figure", _figure);
    fields.Required("_back", _back);
}

void CellPrizeChest::SetPrizeInCell(const PrizeFromChest& prize) {
    const auto& look = Setup<PrizeIconsSetup>::Get().FindChestPrize(prize.PrizeType);
    _objectPrize->SetSprite(look.Card);
    _iconPrize->SetSprite(look.Icon);
    _figure->SetText(FigureOf(prize.PrizeType));
    _countPrize->SetText("x" + TextUtils::FormatShort(static_cast<double>(prize.AmountPrize)));
}

// The back is taken away at 90 degrees, when the card is edge-on and the change cannot be seen.
// With a delay of 0.14 that happens at 0.26 seconds, and the card is face up at 0.56.
void CellPrizeChest::Flip(float delay) {
    _back->SetActive(true);
    Tweens::Turn(GetNode(), kEdgeOn, kTurnAwaySeconds).SetEase(Ease::InQuad).SetDelay(delay).OnComplete([this] {
        PlaySound::ClickProduct();
        TurnFaceUp();
    });
}

// Works without a `Flip` before it too, since it sets the start angle itself.
void CellPrizeChest::TurnFaceUp() {
    _back->SetActive(false);
    Tweens::Kill(&GetNode());
    GetNode().SetTurn(kEdgeOn);
    Tweens::Turn(GetNode(), 0, kTurnUpSeconds).SetEase(Ease::OutBack);
}

// A flight under way is dropped, and the picture starts afresh at full size.
void ChestEffect::MoveEffectChest(Action action, Sprite spriteChest, const Node& startPosition, const Node& target,
                                  float time) {
    Stop();
    Node& chest = GetNode();
    chest.SetPosition(startPosition.Position());
    chest.SetScale(1);
    Require<Image>().SetSprite(spriteChest);

    const Vec2 end = target.Position();
    const float bow = Random::Range(-kLargestBow, kLargestBow);
    // Height changes evenly over the whole time, while the sideways move is split in two. With an
    // end x of 2, a bow of 0.4 and a time of 1, x is 2.4 at half time and 2 on landing. The easing
    // slows the sideways move where it turns.
    _sequence = Sequence(this)
                    .Append(Tweens::MoveY(chest, end.y, time).SetEase(Ease::Linear))
                    .Join(Tweens::Scale(chest, kLandingScale, time).SetEase(Ease::Linear))
                    .Join(Tweens::MoveX(chest, end.x + bow, time / 2).SetEase(Ease::OutCubic))
                    .Insert(time / 2, Tweens::MoveX(chest, end.x, time / 2).SetEase(Ease::InCubic));
    _sequence.OnComplete([this, action = std::move(action)] {
        // The picture is hidden before `action` runs, so this does not undo what `action` does to
        // it. An empty `action` is allowed.
        GetNode().SetScale(0);
        if (action) action();
    });
}

void ChestEffect::Stop() {
    _sequence.Kill();
    Tweens::Kill(&GetNode());
}

}  // namespace ferrowind
