#include "engine/services/Services.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/services/AppEvents.h"
#include "engine/services/GameServices.h"
#include "engine/services/Notifications.h"
#include "engine/services/PlaceholderAds.h"

namespace ferrowind {
namespace {

class LoggedNotifications final : public Notifications {
public:
    void Initialize(const NotificationChannel&) override {}

    void Schedule(const Notification& notification) override {
        // The delivery time is already local, so it is split into fields without a zone
        // conversion. Five past nine is logged as 09:05.
        const DateTime at = DateTime::FromTicks(notification.deliveryTime);
        Log::Info("Notification for {}-{:02}-{:02} {:02}:{:02}: {}: {}", at.year, at.month, at.day, at.hour, at.minute,
                  notification.title, notification.body);
    }

    void CancelAll() override { Log::Info("Scheduled notifications cancelled"); }
};

class LoggedAppEvents final : public AppEvents {
public:
    void Init() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }

    void LogEvent(std::string_view name, float valueToSum, const Parameters& parameters) override {
        Log::Info("App event {} {} {}", name, valueToSum, parameters);
    }

private:
    bool _initialized = false;
};

}  // namespace

std::unique_ptr<AdNetwork> Services::adverts;
std::unique_ptr<GameServices> Services::gameServices;
std::unique_ptr<Notifications> Services::notifications;
std::unique_ptr<AppEvents> Services::appEvents;
std::function<void(const std::string&)> Services::linkOpener;

namespace {
// Must stay below the definitions above. Dynamic initialisers in one file run in order, and
// linkOpener, if constructed after this call, would start out empty again.
const bool kStandInsReady = (Services::UseStandIns(), true);
}  // namespace

void Services::UseStandIns() {
    // Each assignment destroys the service that stood there, so a pointer or reference taken from
    // a slot earlier must not be used afterwards.
    adverts = std::make_unique<PlaceholderAds>();
    gameServices = std::make_unique<NoGameServices>();
    notifications = std::make_unique<LoggedNotifications>();
    appEvents = std::make_unique<LoggedAppEvents>();
    linkOpener = [](const std::string& address) { Log::Info("Link: {}", address); };
}

void Services::OpenLink(const std::string& address) {
    if (!address.empty()) linkOpener(address);
}

}  // namespace ferrowind
