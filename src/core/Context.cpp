/*
 * Keeps one context alive across scenes and points the static service slots at the components on
 * its node. Creation claims the place and publishes, and destruction empties the slots again,
 * while a second context withdraws without touching them. It also moves reminders out of the
 * night.
 */
#include "core/Context.h"

#include "core/ads/AdsHelper.h"
#include "core/analytics/Analytics.h"
#include "core/audio/AudioHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/cloud/SavingHalper.h"
#include "core/config/NotificationSwitch.h"
#include "core/delay/DelayedCallback.h"
#include "engine/scene/Application.h"
#include "engine/services/Notifications.h"
#include "engine/services/Services.h"

namespace ferrowind {
namespace {

const ComponentTypes<Context> kTypes;

// Counted from the midnight that began today.
constexpr Ticks kNightBegins = 23 * kTicksPerHour;
// Past 24 hours because it falls on the next day: 32 hours is 08:00 tomorrow, and the morning
// below is 08:30.
constexpr Ticks kNightEnds = kTicksPerDay + 8 * kTicksPerHour;
constexpr Ticks kMorning = kNightEnds + 30 * kTicksPerMinute;

template <class Service>
void Publish(Service*& slot, const Node* node) {
    slot = node ? node->Get<Service>() : nullptr;
}

}  // namespace

Context::~Context() {
    // A redundant context is destroyed too, and must leave the slots of the living one alone.
    if (Instance != this) return;
    Instance = nullptr;
    IsTakePassiveMining = false;
    PublishServicesOf(nullptr);
}

void Context::OnCreate() {
    Redundant = Instance != nullptr;
    if (Redundant) {
        GetNode().SetActive(false);
        return GetNode().Destroy();
    }

    Instance = this;
    PublishServicesOf(&GetNode());
    GetNode().KeepAcrossScenes();
}

void Context::Start() {
    Application::keepScreenAwake = true;
    if (AdsHelper) AdsHelper->SetEnabled(true);
    Services::notifications->Initialize({"ID", "NAME", "DESCRIPTION"});
    Services::notifications->CancelAll();
}

void Context::CreateNotification(std::string title, std::string body, Ticks deliveryTime) {
    if (!NotificationSwitch::IsOn()) return;
    // Whole division drops the time of day. A reminder for 02:00 tomorrow is 26 hours after this
    // midnight, between 23 and 32, and so moves to 32.5 hours, 08:30.
    const Ticks today = Clock::LocalNow() / kTicksPerDay * kTicksPerDay;
    if (deliveryTime >= today + kNightBegins && deliveryTime <= today + kNightEnds) deliveryTime = today + kMorning;
    Services::notifications->Schedule({std::move(title), std::move(body), deliveryTime});
}

// `DataHelper` and `AnimationSource` are left out, as they are published elsewhere.
void Context::PublishServicesOf(const Node* node) {
    Publish(SavingHalper, node);
    Publish(DelayedCallback, node);
    Publish(MusicPlayer, node);
    Publish(SoundPlayer, node);
    Publish(AudioHelper, node);
    Publish(AdsHelper, node);
    Publish(Analytics, node);
}

}  // namespace ferrowind
