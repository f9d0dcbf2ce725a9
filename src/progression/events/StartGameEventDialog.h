#pragma once

#include <vector>

#include "engine/content/Localization.h"
#include "engine/render/Sprite.h"
#include "progression/events/GameEventTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class CountdownTimer;
class Image;
class Label;

struct GameEventConfiguration {
    GAME_EVENT_TYPE EventType = GAME_EVENT_TYPE::NONE;
    Sprite PreviewIcon;
    Term NameKey;

    void Describe(Fields& fields);
};

/// The picture and the name of each event.
struct GameEventConfig {
    static constexpr std::string_view kFile = "game_events";

    void Describe(Fields& fields) { fields.Required("_configurations", _configurations); }

    /// Throws for an event that has no row.
    const GameEventConfiguration& Get(GAME_EVENT_TYPE event) const;

    std::vector<GameEventConfiguration> _configurations;
};

/// Announces an event that has just been started or scheduled.
class StartGameEventDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    void Setup(GAME_EVENT_TYPE event);

private:
    void OnCountdownFinish();

    Ref<Label> _title;
    Ref<Label> _claimText;
    Ref<Label> _descriptionText;
    Ref<Image> _eventIcon;
    Ref<Button> _claimButton;
    Ref<CountdownTimer> _timer;
};

}  // namespace ferrowind
