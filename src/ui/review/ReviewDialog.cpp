/*
 * Turns a press or a drag over a row of stars into a rating, reports it to analytics and sends the
 * good ones on to the store. A press starts `FollowFinger`, `Update` repeats it until the release,
 * and each pass refills the row from the finger's position. The rating is not stored: it is
 * counted from the filled points whenever it is needed, so submitting and closing agree. The
 * controller at the end decides, when its scene starts, whether to ask.
 */
#include "ui/review/ReviewDialog.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/config/ServicesSetup.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<ReviewPoint, ReviewDialog, ReviewController> kTypes;

constexpr float kCurrentNumberScale = 1.3f;
// From 4 up the store page opens; 1 to 3 only get the thanks.
constexpr int kLowestGoodRating = 4;
constexpr float kThanksSeconds = 1;
constexpr int kFloorsBeforeAsking = 3;

}  // namespace

void ReviewPoint::Describe(Fields& fields) {
    fields.Optional("_animationTime", _animationTime);
    fields.Required("_on", _on);
    fields.Required("_background", _background);
    fields.Required("_backgroundColorOn", _backgroundColorOn);
    fields.Required("_backgroundColorOff", _backgroundColorOff);
    fields.Required("_txtNumber", _txtNumber);
}

void ReviewPoint::Activate(bool value) {
    // `FollowFinger` calls this in each frame of a drag. Without the check the fade would restart
    // every time and not get to its end.
    if (value == _isActivate) return;
    _isActivate = value;
    // An opposite fade may still be running when the finger turns back, and both would drive the
    // same images.
    Tweens::Kill(_on.Get());
    Tweens::Kill(_background.Get());
    Tweens::Fade(*_on, value ? 1 : 0, _animationTime);
    Tweens::Tint(*_background, value ? _backgroundColorOn : _backgroundColorOff, _animationTime);
}

void ReviewPoint::SetCurrent(bool value) {
    _txtNumber->SetScale(value ? kCurrentNumberScale : 1);
}

void ReviewDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_reviewPoints", _reviewPoints);
    fields.Required("_reviewButton", _reviewButton);
    fields.Required("_points", _points);
    fields.Required("_txtThanks", _txtThanks);
    fields.Required("buttonsViewController", buttonsViewController);
}

void ReviewDialog::Review() {
    const int rating = FilledPoints();
    if (rating == 0) return;
    AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::RATE_US_, std::to_string(rating));
    _points->SetActive(false);
    _txtThanks->SetActive(true);
    // The dialog stays open for the second of thanks, and another press would report the rating
    // again.
    _reviewButton->SetInteractable(false);

    if (rating < kLowestGoodRating) {
        After(kThanksSeconds, [this] { Hide(); });
    } else {
        Services::OpenLink(ServicesSetup::Get().storeLink);
        Hide();
    }
}

void ReviewDialog::Hide() {
    // The player may close the dialog before the delayed call from `Review` arrives; that call
    // must neither report nor close again. Stars left filled count as a result even if they were
    // not submitted.
    if (!Visible()) return;
    if (const int rating = FilledPoints(); rating > 0) {
        AnalyticsUtils::SendEvent(FirebaseEvents::UiRateUsResult, {{EventParameters::Rate, rating}});
    } else {
        AnalyticsUtils::SendEvent(FirebaseEvents::UiRateUsClose);
    }
    Dialog::Hide();
}

void ReviewDialog::OnCreate() {
    Dialog::OnCreate();
    for (ReviewPoint* point : _reviewPoints) {
        point->OnSelectBegin.Add(this, [this](ReviewPoint& pressed) {
            _selectedPoint = &pressed;
            _isUpdated = true;
            // A quick tap is over before the next update.
            FollowFinger();
        });
        point->OnSelectEnd.Add(this, [this] { _isUpdated = false; });
    }
    AnalyticsUtils::SendEvent(FirebaseEvents::UiRateUsShow);
    buttonsViewController->SetCenterStateBtn(false);
    _reviewButton->OnClick.Add(this, [this] { Review(); });
    _reviewButton->OnClick.Add(this, PlaySound::CommonClick);
}

void ReviewDialog::Update() {
    if (_isUpdated) FollowFinger();
}

void ReviewDialog::FollowFinger() {
    for (ReviewPoint* point : _reviewPoints) {
        // With pivots at 100, 200 and 300, a finger at 250 fills the first two, a rating of 2.
        point->Activate(point->GetNode().Position().x <= Input::Touch().position.x);
        // The points run from left to right, so the last one assigned is the rightmost filled.
        if (point->IsActivate()) _selectedPoint = point;
    }
    for (ReviewPoint* point : _reviewPoints) point->SetCurrent(point == _selectedPoint.Get());
    buttonsViewController->SetCenterStateBtn(FilledPoints() > 0);
}

int ReviewDialog::FilledPoints() const {
    // The flag flips at once while the picture still fades, so the count is right in the middle of
    // an animation.
    return static_cast<int>(
        std::ranges::count_if(_reviewPoints, [](const auto& point) { return point->IsActivate(); }));
}

void ReviewController::ShowReviewDialogIfNeed() const {
    // Called for its side effect: it brings the tutorial's current step up to date.
    TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH::TOWNCITY);
    // `isMap` is false unless the layout sets it, so other scenes do not ask. Two open floors are
    // too few, three are enough.
    if (!isMap || GameUtils::GetRateUSConutShown() > 0 || TowerUtils::GetOpenFloorCount() < kFloorsBeforeAsking) return;
    FerrowindDialogsContainer::InScene()->ShowRevewDialog();
    GameUtils::AppendRateUSState();
}

}  // namespace ferrowind
