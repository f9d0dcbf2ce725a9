/*
 * Picks the frame rate from the device's memory, then holds back the ads, SavingHalper and the
 * logo controller until the player has consented. Start runs CheckOnGDPR, which goes straight to
 * OnGdprAccepted when consent is already there, and otherwise subscribes to both answers and shows
 * the form. Declining quits the application.
 */
#include "core/startup/TycoonContext.h"

#include "core/ads/AdsHelper.h"
#include "core/bus/Messenger.h"
#include "core/cloud/SavingHalper.h"
#include "core/consent/GdprService.h"
#include "core/startup/LogoController.h"
#include "engine/scene/Application.h"

namespace ferrowind {
namespace {

const ComponentTypes<TycoonContext> kTypes;

constexpr int kSmallDeviceMegabytes = 2500;
constexpr int kSmallDeviceFrameRate = 30;
constexpr int kFrameRate = 60;

}  // namespace

void TycoonContext::Describe(Fields& fields) {
    fields.Required("GDPRTransform", GDPRTransform);
    fields.Optional("_logoController", _logoController);
}

void TycoonContext::OnCreate() {
    // A device with exactly 2500 megabytes still counts as small and gets 30 frames a second.
    const bool smallDevice = Application::Options().systemMemoryMegabytes <= kSmallDeviceMegabytes;
    Application::targetFrameRate = smallDevice ? kSmallDeviceFrameRate : kFrameRate;
    Context::OnCreate();
}

void TycoonContext::OnEnable() {
    Messenger::AddListener(MessengerKeys::GDPR_STATE, WhileEnabled(), [] { ActivateCollectStats(); });
}

void TycoonContext::Start() {
    Context::Start();
    CheckOnGDPR();
}

void TycoonContext::ActivateCollectStats() {
    AdsHelper->SetEnabled(true);
}

void TycoonContext::CheckOnGDPR() {
    GdprService& consent = GdprService::Instance();
    if (consent.GetGdprState() == GdprState::ACCEPTED) return OnGdprAccepted();
    // Both handlers are added before the form is shown, so that even an immediate answer is heard.
    consent.Accepted.Add(this, [this] { OnGdprAccepted(); });
    consent.Decline.Add(this, [this] { OnGdprDecline(); });
    consent.ShowGdpr(GDPRTransform);
}

void TycoonContext::OnGdprAccepted() {
    GdprService::Instance().Accepted.Remove(this);
    AdsHelper->InitAds(true);
    SavingHalper->Init();
    // The controller is an optional field, so a scene may do without one.
    if (_logoController) _logoController->SetReadyToStart();
}

void TycoonContext::OnGdprDecline() {
    GdprService::Instance().Decline.Remove(this);
    Application::Quit();
}

}  // namespace ferrowind
