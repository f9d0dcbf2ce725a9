/*
 * Draws one day's card and animates it. The owner places the card, then gives it a state and a day
 * number; the day alone decides the picture, and the state decides the face, the light and the
 * lock. Taking a card sets a flag and plays an animation, and credits nothing.
 */
#include "progression/daily/DailyReward.h"

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<DailyReward> kTypes;

constexpr int kFirstCostumeDay = 2;
constexpr int kLastCostumeDay = 7;
constexpr float kLightSwell = 1.1f;
constexpr float kLightSeconds = 1;
constexpr float kUnselectedScale = 0.8f;
constexpr float kSelectSeconds = 0.2f;
constexpr float kTakeSeconds = 0.25f;

}  // namespace

std::string DayCaption(int day) {
    return Localization::Translate("DAY") + " " + std::to_string(day);
}

void DailyReward::Describe(Fields& fields) {
    fields.Required("light", light);
    fields.Required("lockIcon", lockIcon);
    fields.Required("_takenMark", _takenMark);
    fields.Required("_rewardImage", _rewardImage);
    fields.Required("_txtDay", _txtDay);
    fields.Required("_faces", _faces);
    fields.Required("_rewardImagesWithCostume", _rewardImagesWithCostume);
    fields.Required("_rewardImagesProduct", _rewardImagesProduct);
    fields.Required("_rewardImagesMoney", _rewardImagesMoney);
}

void DailyReward::InitializeRelativePosition(float normalized, float absolute) {
    _normalizedPosition = normalized;
    _absolutePosition = absolute;
    // The card moves against the strip's offset: one with offset -281.49 is shifted 281.49 to the
    // right, so the strip at that offset centres it.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() - Vec2{absolute, 0});
}

void DailyReward::InitializeView(DAILY_REWARD_STATE state, int dayNumber) {
    _dailyRewardState = state;
    _dayNumber = dayNumber;
    GetNode().SetName("reward_day_" + std::to_string(dayNumber));
    // The state is the index into `_faces`, so the enum's values and the order of the sprites must
    // agree.
    Require<Image>().SetSprite(_faces.at(static_cast<std::size_t>(state)));
    _rewardImage->SetSprite(GetRewardObject());
    _txtDay->Bind([dayNumber] { return DayCaption(dayNumber); });
    light->SetActive(state != DAILY_REWARD_STATE::CLOSED);
    lockIcon->SetActive(state == DAILY_REWARD_STATE::CLOSED);
    AnimateLight();
}

bool DailyReward::HasCostume() const {
    return _dayNumber >= kFirstCostumeDay && _dayNumber <= kLastCostumeDay;
}

Sprite DailyReward::GetRewardObject() const {
    // Day 2 gives index 0 and day 7 gives index 5, the last of the six.
    if (HasCostume()) return _rewardImagesWithCostume[static_cast<std::size_t>(_dayNumber - kFirstCostumeDay)];
    return GetRewardType() == REWARD_TYPE::MONEY ? _rewardImagesMoney : _rewardImagesProduct;
}

void DailyReward::AnimateLight() {
    Tweens::Scale(*light, light->Scale() * kLightSwell, kLightSeconds).SetLoops(kForever, Loop::Yoyo);
}

void DailyReward::Select(bool selected) {
    // Ends the tween of an earlier selection, so that two do not pull at one scale.
    Tweens::Kill(&GetNode());
    Tweens::Scale(GetNode(), selected ? 1 : kUnselectedScale, kSelectSeconds);
}

void DailyReward::Take() {
    // A second call must not start the fade and the mark again.
    if (std::exchange(_isTaked, true)) return;
    Tweens::Fade(*_rewardImage, 0, kTakeSeconds);
    _takenMark->SetActive(true);
    Tweens::Scale(*_takenMark, 1, kTakeSeconds).SetEase(Ease::OutBack);
}

}  // namespace ferrowind
