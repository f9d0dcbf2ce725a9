/*
 * Runs the strip of daily cards, with the scroll position driving the rest. As the strip moves, by
 * tween or by finger, the nearest card becomes the selected one, and a new selection redraws the
 * dots, the button and the description. `Initialize` has to come first, since it makes the claim
 * and the cards that the other methods use. The button acts on the selected card: the claim pays,
 * and the dialog shows the result.
 */
#include "progression/daily/DailyRewardsDialog.h"

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "progression/daily/DailyClaim.h"
#include "progression/daily/DailyReward.h"
#include "state/balance/GameBalance.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<DailyRewardsDialog> kTypes;

using enum DAILY_REWARD_STATE;

/// The strip's offset when it shows the last card.
constexpr float xRightAbsolut = -1407.44f;
constexpr float kOpeningScrollSeconds = 1;
constexpr float kStepScrollSeconds = 0.2f;
constexpr float kHideDelay = 0.25f;

// The cards run in day order from the current day, so the index is enough: 0 is today, 1 is
// tomorrow, and 2 to 5 are locked.
DAILY_REWARD_STATE StateOfCard(std::size_t index) {
    if (index == 0) return ACTIVE;
    return index == 1 ? ACTIVE_FOR_ADS : CLOSED;
}

std::string PlusAmount(int day, REWARD_TYPE type) {
    const auto rewards = GameBalance::GetDailyRewardNew(day);
    const auto reward = std::ranges::find(rewards, type, &GameBalance::DailyReward::type);
    // A day may lack this reward; it then counts as 0, and the end iterator is not read.
    return "+" + TextUtils::FormatShort(reward == rewards.end() ? 0 : reward->amount);
}

void ShowNamedAmount(Label& label, std::string_view term, int day, REWARD_TYPE type) {
    // The lambda keeps `term` as a view, so the text behind it must live as long as the label's
    // binding. The literals passed below do.
    label.Bind([=] { return TextUtils::FirstUpper(Localization::Translate(term)) + " " + PlusAmount(day, type); });
}

}  // namespace

void DailyRewardsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Optional("beforScrollDelay", beforScrollDelay);
    fields.Required("scrollRect", scrollRect);
    fields.Required("_dailyRewardPerfab", _dailyRewardPerfab);
    fields.Required("_points", _points);
    fields.Required("takeButton", takeButton);
    fields.Required("buttonGreen", buttonGreen);
    fields.Required("buttonGray", buttonGray);
    fields.Required("_normalButtonView", _normalButtonView);
    fields.Required("_adsButtonView", _adsButtonView);
    fields.Required("_txtDayNumber", _txtDayNumber);
    fields.Required("_desctiptionWithCostume", _desctiptionWithCostume);
    fields.Required("_txtRewardCount", _txtRewardCount);
    fields.Required("_txtCostume", _txtCostume);
    fields.Required("_productIcon", _productIcon);
    fields.Required("_moneyIcon", _moneyIcon);
    fields.Required("_desctiptionAfter7", _desctiptionAfter7);
    fields.Required("_txtAfter7Money", _txtAfter7Money);
    fields.Required("_rewardEven", _rewardEven);
    fields.Required("_txtPicks", _txtPicks);
    fields.Required("_txtDynamits", _txtDynamits);
    fields.Required("_txtBombs", _txtBombs);
    fields.Required("_rewardUneven", _rewardUneven);
    fields.Required("_txtDiamonds", _txtDiamonds);
}

void DailyRewardsDialog::OnEnable() {
    takeButton->OnClick.Add(WhileEnabled(), [this] { Take(); });
}

void DailyRewardsDialog::Initialize(int currentDay, Event<int>::Handler onTakeReward) {
    _claim = std::make_shared<DailyClaim>(currentDay);
    // Not tied to the dialog, because the claim may still pay after the dialog has gone.
    _claim->OnTakeReward.Add(kUnowned, std::move(onTakeReward));
    for (std::size_t index = 0; index < kCardCount; ++index) {
        auto& card = Instantiate<DailyReward>(_dailyRewardPerfab, &scrollRect->Content());
        // With six cards the divisor is 5: card 1 gets place 0.2 and offset -281.49, card 5 gets 1
        // and -1407.44.
        const float place = static_cast<float>(index) / (kCardCount - 1);
        card.InitializeRelativePosition(place, place * xRightAbsolut);
        card.InitializeView(StateOfCard(index), SaturatingAdd(currentDay, static_cast<int>(index)));
        _dailyRewards[index] = &card;
    }
    // Added once all the cards exist, because `OnScrolled` reads every one of them.
    scrollRect->OnValueChanged.Add(this, [this](float position) { OnScrolled(position); });
    // Starts at the last card, so the opening scroll passes the previews on its way to today's.
    scrollRect->Content().SetAnchoredPosition({xRightAbsolut, 0});
    ScrollToReward(ActiveDay(), kOpeningScrollSeconds, beforScrollDelay);
}

/// The finger overrules an automatic scroll, and the strip comes to rest on a card when it lifts.
void DailyRewardsDialog::Update() {
    // The local holds the last frame's state and the member this frame's, which shows the moment
    // the finger lifts.
    const bool wasDragged = std::exchange(_wasDragged, scrollRect->Dragging());
    if (_wasDragged) return _scroll.Kill();
    // Reached with `wasDragged` set just on the frame of release, so one scroll is started and not
    // one per frame. There is no selection before the first scroll change.
    if (wasDragged && _selectedDailyReward) ScrollToReward(*_selectedDailyReward, kStepScrollSeconds, 0);
}

void DailyRewardsDialog::ScrollToReward(const DailyReward& card, float duration, float delay) {
    // An earlier scroll would go on moving the same strip.
    _scroll.Kill();
    _scroll = Sequence(this).AppendInterval(delay).Append(
        Tweens::AnchoredMove(scrollRect->Content(), {card.AbsolutePosition(), 0}, duration));
    _scroll.SetEase(Ease::InOutSine);
}

void DailyRewardsDialog::OnScrolled(float position) {
    // The cards stand at 0, 0.2, 0.4 and so on to 1. A position of 0.47 is 0.07 from card 2 and
    // 0.13 from card 3, so card 2 wins. A position outside 0 to 1 gives the first or last card.
    const auto nearest = std::ranges::min_element(_dailyRewards, {}, [position](const DailyReward* card) {
        return std::abs(card->NormalizedPosition() - position);
    });
    // The position changes many times while one card stays nearest; without this test the click
    // and the scale tweens would start again each time.
    if (nearest->Get() != _selectedDailyReward.Get()) Select(static_cast<std::size_t>(nearest - _dailyRewards.begin()));
}

void DailyRewardsDialog::Select(std::size_t index) {
    _selectedDailyReward = _dailyRewards[index];
    for (std::size_t other = 0; other < kCardCount; ++other) {
        _dailyRewards[other]->Select(other == index);
        _points[other]->SetActive(other == index);
    }
    ShowTakeButton();
    ShowDescription();
    Context::SoundPlayer->PlaySound("click");
}

void DailyRewardsDialog::ShowTakeButton() {
    const DAILY_REWARD_STATE state = _selectedDailyReward->GetState();
    // Gray is only a look: the button's handler stays, and `Take` turns down a locked or taken
    // card.
    takeButton->SetFaceSprite(state == CLOSED || _selectedDailyReward->IsTaked() ? buttonGray : buttonGreen);
    _normalButtonView->SetActive(state != ACTIVE_FOR_ADS);
    _adsButtonView->SetActive(state == ACTIVE_FOR_ADS);
}

void DailyRewardsDialog::ShowDescription() {
    const int day = _selectedDailyReward->GetDayNumber();
    const bool hasCostume = _selectedDailyReward->HasCostume();
    _txtDayNumber->Bind([day] { return DayCaption(day); });
    // Days 2 to 7 use the costume panel. Day 1, and day 8 onwards, use the other.
    _desctiptionWithCostume->SetActive(hasCostume);
    _desctiptionAfter7->SetActive(!hasCostume);
    hasCostume ? ShowFirstWeekDay(day) : ShowLaterDay(day);
}

void DailyRewardsDialog::ShowFirstWeekDay(int day) {
    // Parity picks the goods that come with the costume: day 4 shows the product, day 5 money.
    const REWARD_TYPE goods = _selectedDailyReward->GetRewardType();
    const bool isMoney = goods == REWARD_TYPE::MONEY;
    _productIcon->SetActive(!isMoney);
    _moneyIcon->SetActive(isMoney);
    ShowNamedAmount(*_txtRewardCount, isMoney ? "CREDITS" : "PRODUCT_A", day, goods);
    _txtCostume->SetTerm("DAILY_REWARD_DAY_" + std::to_string(day));
}

void DailyRewardsDialog::ShowLaterDay(int day) {
    // Parity shows one group and hides the other, yet the labels of both are filled below. What
    // the day does not give reads as zero in the hidden one.
    _rewardEven->SetActive(day % 2 == 0);
    _rewardUneven->SetActive(day % 2 != 0);
    ShowNamedAmount(*_txtAfter7Money, "CREDITS", day, REWARD_TYPE::MONEY);
    ShowNamedAmount(*_txtDiamonds, "NAME_REWARD_LEVEL_UP_DIAMOND", day, REWARD_TYPE::DIAMOND);
    _txtPicks->SetText(PlusAmount(day, REWARD_TYPE::PICK));
    _txtDynamits->SetText(PlusAmount(day, REWARD_TYPE::DYNAMITE));
    _txtBombs->SetText(PlusAmount(day, REWARD_TYPE::BOMB));
}

void DailyRewardsDialog::Take() {
    // Nothing is selected until the strip has first moved. A locked card passes this test but
    // matches neither state below.
    if (!_selectedDailyReward || _selectedDailyReward->IsTaked()) return;
    if (_selectedDailyReward->GetState() == ACTIVE) return TakeToday();
    if (_selectedDailyReward->GetState() == ACTIVE_FOR_ADS) TakeForVideo();
}

void DailyRewardsDialog::TakeToday() {
    // Marks the card before the claim pays, so another press stops at `IsTaked`.
    ActiveDay().Take();
    Context::SoundPlayer->PlaySound("reward_1");
    _claim->TakeToday();
    // The selection has not changed, so the button would otherwise keep its green face until the
    // next card.
    ShowTakeButton();
    _closeButton->GetNode().SetActive(true);
    ScrollToReward(ActiveDayForAds(), kStepScrollSeconds, beforScrollDelay);
}

void DailyRewardsDialog::TakeForVideo() {
    // The claim is held strongly and the dialog by a tested reference: the video pays even if the
    // dialog has gone, and then only the display is skipped.
    const auto reward = [claim = _claim, dialog = Ref(this)] {
        claim->TakeTomorrow();
        if (dialog) dialog->ShowBothTaken();
    };
    Context::AdsHelper->PlayVideo(reward, VideoPlace::DAILY_REWARD);
}

void DailyRewardsDialog::ShowBothTaken() {
    // The video's claim also pays today's reward if it was waiting. If it was taken before, this
    // call does nothing.
    ActiveDay().Take();
    ActiveDayForAds().Take();
    Context::SoundPlayer->PlaySound("reward_1");
    // As long as the cards' own 0.25 second take animation, which can so play out before the
    // dialog hides.
    After(kHideDelay, [this] { Hide(); });
}

}  // namespace ferrowind
