#include "engine/services/PlaceholderAds.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ferrowind {

/// The screen that is shown in an advert's place. It runs on unscaled time, and scene changes leave it alone.
class AdPlaceholder final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_closeButton", _closeButton);
        fields.Required("_rays", _rays);
        fields.Optional("_timeRing", _timeRing);
        fields.Optional("_secondsLeft", _secondsLeft);
    }

    /// Counts down, and then closes as watched.
    void PlayFor(float seconds) {
        const auto show = [this, seconds](float left) {
            _timeRing->SetFillAmount(left / seconds);
            _secondsLeft->SetText(std::to_string(Saturate<int>(std::ceil(left))));
        };
        show(seconds);
        Tweens::Float(this, seconds, 0, seconds, show).SetEase(Ease::Linear).SetUnscaled().OnComplete([this] {
            Close(true);
        });
    }

    /// Raised once, with whether it was watched to the end.
    Event<bool> OnClosed;

private:
    static constexpr float kSecondsPerTurn = 30;

    void OnCreate() override {
        GetNode().KeepAcrossScenes();
        _closeButton->OnClick.Add(this, [this] { Close(false); });
        Input::CaptureBack(this, [this] { Close(false); });
        Tweens::Rotate(*_rays, -360, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(kForever).SetUnscaled();
    }

    void Close(bool watched) {
        if (GetNode().Doomed()) return;
        GetNode().Destroy();
        OnClosed(watched);
    }

    Ref<Button> _closeButton;
    Ref<Node> _rays;
    Ref<Image> _timeRing;
    Ref<Label> _secondsLeft;
};

namespace {

const ComponentTypes<AdPlaceholder> kTypes;

constexpr float kVideoSeconds = 3;

}  // namespace

void PlaceholderAds::Init(std::string_view) {
    Video.AvailabilityChanged(true);
}

bool PlaceholderAds::Showing() const {
    return _view && !_view->GetNode().Doomed();
}

void PlaceholderAds::ShowRewardedVideo() {
    _view = Instantiate<AdPlaceholder>(Template("adverts/placeholder?video=true"));
    _view->OnClosed.Add(kUnowned, [this](bool watched) {
        // A reward that fails must not keep the game from hearing that the video is over.
        if (watched) Log::Guard(Video.Rewarded);
        Video.Closed();
    });
    _view->PlayFor(kVideoSeconds);
    Impression({.adUnit = "rewarded_video"});
}

void PlaceholderAds::ShowInterstitial() {
    _view = Instantiate<AdPlaceholder>(Template("adverts/placeholder"));
    _view->OnClosed.Add(kUnowned, [this](bool) { Interstitial.Closed(); });
    Interstitial.Opened();
    Interstitial.ShowSucceeded();
    Impression({.adUnit = "interstitial"});
}

}  // namespace ferrowind
