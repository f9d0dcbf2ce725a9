#pragma once

#include <array>

#include "engine/base/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

class Image;
class Label;

/// A locked preview, today's reward, or tomorrow's for a video.
NAMED_ENUM(DAILY_REWARD_STATE, CLOSED = 0, ACTIVE = 1, ACTIVE_FOR_ADS = 2)

/// One day's card in the strip of daily rewards.
class DailyReward final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its place as a fraction of the scroll range, and as the offset of the strip that centres it.
    void InitializeRelativePosition(float normalized, float absolute);
    void InitializeView(DAILY_REWARD_STATE state, int dayNumber);
    void Select(bool selected);
    /// Only the look.
    void Take();

    DAILY_REWARD_STATE GetState() const { return _dailyRewardState; }
    int GetDayNumber() const { return _dayNumber; }
    bool IsTaked() const { return _isTaked; }
    REWARD_TYPE GetRewardType() const { return _dayNumber % 2 == 0 ? REWARD_TYPE::PRODUCT_A : REWARD_TYPE::MONEY; }
    bool HasCostume() const;
    float NormalizedPosition() const { return _normalizedPosition; }
    float AbsolutePosition() const { return _absolutePosition; }

private:
    /// The picture of the card's day.
    Sprite GetRewardObject() const;
    void AnimateLight();

    Ref<Node> light;
    Ref<Node> lockIcon;
    Ref<Node> _takenMark;
    Ref<Image> _rewardImage;
    Ref<Label> _txtDay;
    /// By state.
    std::array<Sprite, 3> _faces;
    /// For days 2 to 7.
    std::array<Sprite, 6> _rewardImagesWithCostume;
    Sprite _rewardImagesProduct;
    Sprite _rewardImagesMoney;

    DAILY_REWARD_STATE _dailyRewardState = DAILY_REWARD_STATE::CLOSED;
    int _dayNumber = 0;
    bool _isTaked = false;
    float _normalizedPosition = 0;
    float _absolutePosition = 0;
};

/// "Day 3".
std::string DayCaption(int day);

}  // namespace ferrowind
