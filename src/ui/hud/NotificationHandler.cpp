/*
 * Shows or blinks a badge according to a saved flag that belongs to its marker. The marker's "on"
 * message sets the flag and its "off" message clears it, and `Check` then turns the flag into what
 * is seen. `kRules` ties each marker to its flag, messages and blink, so a new marker needs a row
 * there. Since the flag is saved, `Start` can show something that became pending earlier.
 */
#include "ui/hud/NotificationHandler.h"

#include <algorithm>

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<NotificationHandler> kTypes;

constexpr float kPulseAlpha = 0.5f;
constexpr float kPulseSeconds = 1;

// `on` and `off` are the messages that raise and clear `flag`. The two blink fields matter only to
// `HIDE` badges: how long the icon stays lit, and whether the end of the blink clears the flag.
struct MarkerRule {
    NotificationMarker marker;
    std::string_view flag;
    MessengerKeys on;
    MessengerKeys off;
    float blinkSeconds;
    bool blinkClears;
};

using enum MessengerKeys;
using Handler = NotificationHandler;

// clang-format off
constexpr MarkerRule kRules[] = {
    {NotificationMarker::COSTUME,         Handler::STR_NOTIFICATION_COSTUME,         NOTIFICATION_COSTUME_ON,         NOTIFICATION_COSTUME_OFF,         0.5f, true},
    {NotificationMarker::TASK,            Handler::STR_NOTIFICATION_TASK,            NOTIFICATION_TASK_ON,            NOTIFICATION_TASK_OFF,            0.5f, true},
    {NotificationMarker::FREE_DIAMONDS,   Handler::STR_NOTIFICATION_FREE_DIAMOND,    NOTIFICATION_FREE_DIAMOND_ON,    NOTIFICATION_FREE_DIAMOND_OFF,    200,  false},
    {NotificationMarker::FIRST_BUY_CHEST, Handler::STR_NOTIFICATION_FIRST_BUY_CHEST, NOTIFICATION_FIRST_BUY_CHEST_ON, NOTIFICATION_FIRST_BUY_CHEST_OFF, 200,  false},
};
// clang-format on

/// Null for `NONE`.
const MarkerRule* RuleOf(NotificationMarker marker) {
    const auto* rule = std::ranges::find(kRules, marker, &MarkerRule::marker);
    return rule == std::end(kRules) ? nullptr : rule;
}

// Once the saved first-purchase value is non-zero, the chest marker is no longer raised.
bool IsOutdated(NotificationMarker marker) {
    return marker == NotificationMarker::FIRST_BUY_CHEST &&
           Context::DataHelper->GetLong(Constants::FIRST_BUY_UNIQUE_ADS) != 0;
}

}  // namespace

void NotificationHandler::Describe(Fields& fields) {
    fields.Required("_notificationIcon", _notificationIcon);
    fields.Optional("_notificationMarker", _notificationMarker);
    fields.Optional("_notificationMarkerState", _notificationMarkerState);
}

void NotificationHandler::OnEnable() {
    const MarkerRule* rule = RuleOf(_notificationMarker);
    // A badge without a rule never subscribes, which is why the two handlers can use the result of
    // `RuleOf` without a null test.
    if (!rule) return;
    Messenger::AddListener(rule->on, WhileEnabled(), [this] { SaveNotification(); });
    Messenger::AddListener(rule->off, WhileEnabled(), [this] { DeleteNotification(); });
}

void NotificationHandler::Start() {
    // The icon fades to half alpha and back, one second each way, for as long as the tween lives.
    // `Check` only switches the node on or off and does not touch the fade.
    Tweens::Fade(*_notificationIcon, kPulseAlpha, kPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, Loop::Yoyo)
        .SetOwner(this);
    Check();
}

void NotificationHandler::SaveNotification() {
    const std::string_view flag = RuleOf(_notificationMarker)->flag;
    // A flag that is already 1 is no news, so a repeated message does not make a `HIDE` badge
    // blink again.
    const bool isNews = Context::DataHelper->GetLong(flag) == 0 && !IsOutdated(_notificationMarker);
    if (isNews) Context::DataHelper->SetLong(flag, 1);
    // Another badge of the marker may have heard first and set the flag already.
    if (isNews || _notificationMarkerState == NotificationMarkerState::SHOW) Check();
}

void NotificationHandler::DeleteNotification() {
    Context::DataHelper->SetLong(RuleOf(_notificationMarker)->flag, 0);
    Check();
}

void NotificationHandler::Check() {
    const MarkerRule* rule = RuleOf(_notificationMarker);
    const bool isActivate = rule && Context::DataHelper->GetLong(rule->flag) == 1;
    // A `SHOW` badge follows the flag both ways, and without a rule it is hidden. A `HIDE` badge
    // acts only on a set flag and otherwise leaves its icon as it is.
    if (_notificationMarkerState == NotificationMarkerState::SHOW) {
        Activate(isActivate);
    } else if (isActivate) {
        StartRoutine(Blink());
    }
}

Routine NotificationHandler::Blink() {
    const MarkerRule& rule = *RuleOf(_notificationMarker);
    Activate(true);
    co_await Seconds(rule.blinkSeconds);
    Activate(false);
    // The broadcast reaches all enabled badges of the marker, this one included: they clear the
    // flag, and a `SHOW` badge goes dark too. This one then finds the flag at 0 and does not blink
    // again.
    if (rule.blinkClears) Messenger::Broadcast(rule.off);
}

void NotificationHandler::Activate(bool value) {
    Log::Info("Activate _notificationIcon");
    _notificationIcon->GetNode().SetActive(value);
}

}  // namespace ferrowind
