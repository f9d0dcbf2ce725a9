#pragma once

#include <array>
#include <memory>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class DailyClaim;
class DailyReward;
class Label;
class ScrollView;

/// A strip of six days: today's reward, tomorrow's for a video, and four previews. It cannot be closed before today's
/// is taken.
class DailyRewardsDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    /// `onTakeReward` pays a day. It may outlive the dialog.
    void Initialize(int currentDay, Event<int>::Handler onTakeReward);
    /// Takes the card in the middle, if it can be had.
    void Take();

private:
    static constexpr std::size_t kCardCount = 6;

    void OnEnable() override;
    void Update() override;

    void ScrollToReward(const DailyReward& card, float duration, float delay);
    void OnScrolled(float position);
    void Select(std::size_t index);
    void ShowTakeButton();
    void ShowDescription();
    void ShowFirstWeekDay(int day);
    void ShowLaterDay(int day);
    void TakeToday();
    void TakeForVideo();
    void ShowBothTaken();

    DailyReward& ActiveDay() const { return *_dailyRewards[0]; }
    DailyReward& ActiveDayForAds() const { return *_dailyRewards[1]; }

    float beforScrollDelay = 0.25f;
    Ref<ScrollView> scrollRect;
    Template _dailyRewardPerfab;
    std::array<Ref<Node>, kCardCount> _points;
    Ref<Button> takeButton;
    Sprite buttonGreen;
    Sprite buttonGray;
    Ref<Node> _normalButtonView;
    Ref<Node> _adsButtonView;

    Ref<Label> _txtDayNumber;
    Ref<Node> _desctiptionWithCostume;
    Ref<Label> _txtRewardCount;
    Ref<Label> _txtCostume;
    Ref<Node> _productIcon;
    Ref<Node> _moneyIcon;
    Ref<Node> _desctiptionAfter7;
    Ref<Label> _txtAfter7Money;
    Ref<Node> _rewardEven;
    Ref<Label> _txtPicks;
    Ref<Label> _txtDynamits;
    Ref<Label> _txtBombs;
    Ref<Node> _rewardUneven;
    Ref<Label> _txtDiamonds;

    std::array<Ref<DailyReward>, kCardCount> _dailyRewards;
    Ref<DailyReward> _selectedDailyReward;
    std::shared_ptr<DailyClaim> _claim;
    Sequence _scroll;
    bool _wasDragged = false;
};

}  // namespace ferrowind
