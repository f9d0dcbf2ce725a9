/*
 * Runs adverts through the advert service and answers its events. `InitAds` must come first: it
 * subscribes, starts the service and sets off the pacing timer. A video goes from `PlayVideo` to
 * `StartVideo`, which stops time and sound and stores the callback; the service's events then pay
 * the reward and set the game going again. Interstitials are loaded by the pacing timer and shown
 * on request. Both kinds set `_interstitialTimer` back to 0, so a video also puts off the next
 * interstitial.
 */
#include "core/ads/AdsHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "core/config/GameRemoteConfig.h"
#include "core/config/ServicesSetup.h"
#include "core/session/SessionUtils.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/statistics/StatisticUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<AdsHelper> kTypes;

using GameRemoteConfig::GetConfigValue;

constexpr float kPacingStep = 5;
// Caps the wait between two loads at 5 steps of 5 seconds, 25 seconds.
constexpr int kLongestBackOffSteps = 5;
constexpr int kDaysOfCountingClicks = 7;
constexpr std::int64_t kReportedWatchCounts[] = {5, 10, 15, 50, 100};

void ResumeGame() {
    Time::SetScale(1);
    AudioMixer::listenerVolume = 1;
}

bool ClicksAreCounted() {
    return SessionUtils::GetDaysAfterInstallation() < kDaysOfCountingClicks;
}

void CountVideoRequest() {
    StatisticUtils::AppendAnalythicsWatch();
    const std::int64_t count = StatisticUtils::GetWatch();
    // Only an exact match is reported: a count of 10 sends ADS_MULTIPLY5_10, and 11 sends nothing.
    if (std::ranges::count(kReportedWatchCounts, count) == 0) return;
    AnalyticsUtils::SendEvent(fmt::format("ADS_MULTIPLY5_{}", count), "retention");
}

bool IsNoInterOfferDue() {
    if (PremiumPurchaseUtils::IsActiveNoADS()) return false;
    const auto sinceFirst = SessionUtils::GetInterstitialShown() - GetConfigValue(RemoteConfigs::Pop_up_show_inter_n);
    const auto period = GetConfigValue(RemoteConfigs::Pop_up_delay_show_inter);
    // With a first offer at 3 and a period of 4, it is due at 3, 7 and 11 interstitials shown. A
    // period of 0 or less means every one from the first on, and is tested before `%` so that
    // nothing is divided by zero.
    return sinceFirst >= 0 && (period <= 0 || sinceFirst % period == 0);
}

}  // namespace

void AdsHelper::OnPause(bool paused) {
    Services::adverts->OnApplicationPause(paused);
}

void AdsHelper::InitAds(bool accepted) {
    ShowOfferBanner = PremiumPurchaseUtils::GetTimeSaleVipPack() != 0 &&
                      !PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::VIP);
    // Consent is passed on before the early return, so a later call can change the answer without
    // subscribing a second time.
    Services::adverts->SetConsent(accepted);
    Services::adverts->SetMetaData("do_not_sell", accepted ? "False" : "True");
    if (_initialized) return;

    // The listeners are in place before `Init`, so an event raised during it is not missed.
    ListenToVideos();
    ListenToInterstitials();
    Services::adverts->Init(ServicesSetup::Get().advertAppKey);
    TryLoadInterstitial();
    Services::adverts->ValidateIntegration();
    Timers::Every(WhileEnabled(), kPacingStep, kPacingStep, [this] { PaceInterstitials(); });
    _initialized = true;
}

void AdsHelper::ListenToVideos() {
    auto& video = Services::adverts->Video;
    video.AvailabilityChanged.Add(this, [this](bool available) { OnVideoStateChanged(available); });
    video.ShowFailed.Add(this, ResumeGame);
    video.Rewarded.Add(this, [this] { OnRewardShown(); });
    video.Closed.Add(this, [this] { OnRewardChanel(); });
    video.Clicked.Add(this, [] {
        if (!ClicksAreCounted()) return;
        Messenger::Broadcast(MessengerKeys::ADS_CLICKED_COUNT_CHANGED);
        SessionUtils::AppendAdsClicksInSevenDays();
    });
}

bool AdsHelper::HasVideo() const {
    return _initialized && Services::adverts->IsRewardedVideoAvailable();
}

// A ticket is spent before a video is considered, even when one is ready. The request is counted
// whichever way it goes, also when there is neither.
void AdsHelper::PlayVideo(Action callback, VideoPlace videoPlace) {
    if (_initialized && PremiumPurchaseUtils::GetSkippedRewardsState()) {
        PremiumPurchaseUtils::UseFreeRewardTicket();
        if (callback) callback();
    } else if (HasVideo()) {
        StartVideo(std::move(callback), videoPlace);
    }
    CountVideoRequest();
}

void AdsHelper::StartVideo(Action callback, VideoPlace videoPlace) {
    AnalyticsUtils::SendEvent("ADS_START_" + EnumName(videoPlace), "retention");
    AdsStarted();
    AudioMixer::listenerVolume = 0;
    Time::SetScale(0);
    OnRewardShow = std::move(callback);
    _videoPlace = videoPlace;
    _interstitialTimer = 0;
    SendVideoEvent(FirebaseEvents::AdRewardShow);
    // Last, because the answer may come before it returns.
    Services::adverts->ShowRewardedVideo();
}

void AdsHelper::OnRewardShown() {
    AudioMixer::listenerVolume = 1;
    _interstitialTimer = 0;
    SendVideoEvent(FirebaseEvents::AdRewardShown);
    // The member is emptied before the reward runs. A second Rewarded event then pays nothing, and
    // a reward that starts another video can store a new callback that is not wiped afterwards.
    if (const Action reward = std::exchange(OnRewardShow, nullptr)) reward();
}

void AdsHelper::OnRewardChanel() {
    ResumeGame();
    _interstitialTimer = 0;
    SendVideoEvent(FirebaseEvents::AdRewardCancel);
}

void AdsHelper::SendVideoEvent(std::string_view name) const {
    AnalyticsUtils::SendEvent(name, {{EventParameters::Type, _videoPlace}});
}

void AdsHelper::ListenToInterstitials() {
    auto& interstitial = Services::adverts->Interstitial;
    interstitial.Opened.Add(this, [] { SessionUtils::AppendInterstitialShown(); });
    interstitial.ShowSucceeded.Add(this, [this] {
        SessionUtils::AppendAdsShown();
        AnalyticsUtils::SendEvent(FirebaseEvents::AdInterstitialShown, {{EventParameters::Placement, place}});
    });
    interstitial.Clicked.Add(this, [] {
        if (ClicksAreCounted()) SessionUtils::AppendAdsClicksInSevenDays();
    });
    interstitial.Closed.Add(this, [] {
        if (IsNoInterOfferDue()) OnNoInterOfferDue();
    });
}

void AdsHelper::PaceInterstitials() {
    // Time is added in whole steps, so an interval of 12 seconds is met at the third tick, at 15.
    // A reset does not realign the ticks, so the first step after one may come early.
    _interstitialTimer += kPacingStep;
    if (!Services::adverts->IsInterstitialReady()) TryLoadInterstitial();
}

// Each load asked for lengthens the wait before the next: the counter starts at 1, so the first
// load sets a delay of 10 seconds, then 15, 20, 25, and 25 from there on. A call refused for being
// too early, or for want of a rewarded video, returns before the last line and changes neither the
// counter nor the delay.
void AdsHelper::TryLoadInterstitial() {
    if (Services::adverts->IsInterstitialReady()) {
        counterTryingInterstitial = 1;
    } else {
        if (Time::Now() < cooldownIntestitialTimeDelay || !Services::adverts->IsRewardedVideoAvailable()) return;
        Services::adverts->LoadInterstitial();
        counterTryingInterstitial = std::min(counterTryingInterstitial + 1, kLongestBackOffSteps);
    }
    cooldownIntestitialTimeDelay = Time::Now() + double{kPacingStep} * counterTryingInterstitial;
}

bool AdsHelper::IsInterstitialAvailableToShow() const {
    return _initialized && !PremiumPurchaseUtils::IsActiveNoADS() &&
           Time::Now() > static_cast<double>(GetConfigValue(RemoteConfigs::Inter_start_n)) &&
           _interstitialTimer >= static_cast<float>(GetConfigValue(RemoteConfigs::Inter_interval_n)) &&
           Services::adverts->IsInterstitialReady();
}

void AdsHelper::ShowInterstitialIfNeed(std::string_view placeShow) {
    // Stored as a copy because the ShowSucceeded listener reads it later, when the caller's text
    // may be gone.
    place = placeShow;
    if (!IsInterstitialAvailableToShow()) return;
    _interstitialTimer = 0;
    AdsStarted();
    Services::adverts->ShowInterstitial();
    StatisticUtils::AppendAnalythicsWatch();
}

}  // namespace ferrowind
