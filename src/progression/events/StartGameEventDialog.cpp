/*
 * Fills a popup with the picture and name that the content gives for an event, and closes it on a
 * press of the button or when its countdown runs out. Setup does all the wiring and must be called
 * for the popup to show anything of the event.
 */
#include "progression/events/StartGameEventDialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/Setup.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "progression/events/EventSchedule.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<StartGameEventDialog> kTypes;

/// The popup counts to this long after the event's end.
constexpr Ticks kCountdownOverrun = kTicksPerDay;

}  // namespace

void GameEventConfiguration::Describe(Fields& fields) {
    fields.Required("EventType", EventType);
    fields.Required("PreviewIcon", PreviewIcon);
    fields.Required("NameKey", NameKey);
}

const GameEventConfiguration& GameEventConfig::Get(GAME_EVENT_TYPE event) const {
    const auto row = std::ranges::find(_configurations, event, &GameEventConfiguration::EventType);
    if (row != _configurations.end()) return *row;
    throw std::invalid_argument(fmt::format("Can not get configuration with type:[{}]", EnumName(event)));
}

void StartGameEventDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_title", _title);
    fields.Required("_claimText", _claimText);
    fields.Required("_descriptionText", _descriptionText);
    fields.Required("_eventIcon", _eventIcon);
    fields.Required("_claimButton", _claimButton);
    fields.Required("_timer", _timer);
}

void StartGameEventDialog::Setup(GAME_EVENT_TYPE event) {
    // Qualified, because inside the class the plain name means this method. An event without a row
    // throws here, before a widget has been touched.
    const GameEventConfiguration& configuration = ferrowind::Setup<GameEventConfig>::Get().Get(event);
    _eventIcon->SetSprite(configuration.PreviewIcon);
    _title->SetTerm(configuration.NameKey.key);
    _claimText->SetTerm("TUTOR_ANSWER_001B");
    _descriptionText->SetTerm("DIALOG_START_EVENT_DESCRIPTION");

    const Ticks now = Clock::UtcNow();
    // With five hours left in the event, the countdown runs for 29.
    _timer->StartCountdown(now, EventSchedule::EndOf(event) - now + kCountdownOverrun);
    _timer->OnCountdownFinish.Add(this, [this] { OnCountdownFinish(); });
    // The button pays nothing, despite its name; it just closes the popup.
    _claimButton->OnClick.Add(this, [this] { Hide(); });
}

void StartGameEventDialog::OnCountdownFinish() {
    // The listener goes first, so that nothing raised while stopping can lead back here.
    _timer->OnCountdownFinish.Remove(this);
    _timer->StopCountdown();
    Hide();
}

}  // namespace ferrowind
