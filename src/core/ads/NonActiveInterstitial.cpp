/*
 * Measures the time without a touch in `Update` and runs the countdown beside it as a routine.
 * `StartOver` ends both, and a touch and the start of an advert both go through it.
 */
#include "core/ads/NonActiveInterstitial.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<NonActiveInterstitial> kTypes;

constexpr float kIdleSeconds = 30;
constexpr int kCountFrom = 5;
constexpr float kHiddenX = -300;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void NonActiveInterstitial::Start() {
    Context::AdsHelper->AdsStarted.Add(this, [this] {
        // A slide still under way would carry the banner back into view after the jump.
        Tweens::Kill(&GetNode());
        GetNode().SetAnchoredPosition({kHiddenX, GetNode().AnchoredPosition().y});
        StartOver();
    });
}

void NonActiveInterstitial::Update() {
    if (Input::Touch().pressed || Input::Touch().began) {
        // Asked before `StartOver`, which stops the countdown and would hide that the banner is
        // out.
        if (_countdown.Running()) SlideTo(kHiddenX);
        return StartOver();
    }
    _nonactiveInterstitialTimer += Time::Delta();
    if (_nonactiveInterstitialTimer < kIdleSeconds) return;

    // Starting from -5 puts the next attempt 35 seconds away. It is set even when no advert is
    // available, so the question is not repeated every frame.
    _nonactiveInterstitialTimer = -kCountFrom;
    if (Context::AdsHelper->IsInterstitialAvailableToShow()) _countdown = StartRoutine(CountDown());
}

Routine NonActiveInterstitial::CountDown() {
    SlideTo(0);
    for (int left = kCountFrom; left >= 0; --left) {
        _timer->SetText(fmt::format("{} {}", Localization::Translate("ADS_IN_TEXT"), left));
        co_await Seconds(1);
    }
    Log::Info("Watched passive interstitial");
    // The banner goes even when the advert is no longer allowed.
    SlideTo(kHiddenX);
    // Kept last: a shown advert raises `AdsStarted`, whose listener stops this very routine.
    Context::AdsHelper->ShowInterstitialIfNeed("passive_game");
}

void NonActiveInterstitial::StartOver() {
    _countdown.Stop();
    _nonactiveInterstitialTimer = 0;
}

void NonActiveInterstitial::SlideTo(float x) {
    Tweens::Kill(&GetNode());
    Tweens::AnchoredMove(GetNode(), {x, GetNode().AnchoredPosition().y}, kSlideSeconds);
}

}  // namespace ferrowind
