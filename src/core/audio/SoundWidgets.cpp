/*
 * Gives buttons a click and a slider a ticking sound while it is dragged. For the slider, a timer
 * and not the pointer events decides when to tick, which limits the rate however fast the pointer
 * moves.
 */
#include "core/audio/SoundWidgets.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "engine/ui/Button.h"

namespace ferrowind {
namespace {

const ComponentTypes<ButtonSound, SoundSlider> kTypes;

constexpr float kClickVolume = 0.4f;
constexpr float kTickSeconds = 0.1f;

}  // namespace

void ButtonSound::PlaySound() {
    if (Context::SoundPlayer) Context::SoundPlayer->PlaySound("button_click", MasterMixerGroup::SFX, kClickVolume);
}

void ButtonSound::ListenChildren(const Node& obj) {
    // Only buttons present at this moment are found; those added later need another call.
    for (Button* button : obj.GetAllInChildren<Button>()) button->OnClick.Add(this, PlaySound);
}

void ButtonSound::RemoveListener(const Node& obj) {
    for (Button* button : obj.GetAllInChildren<Button>()) button->OnClick.Remove(this);
}

void SoundSlider::OnPointerDown(const PointerEvent& event) {
    // Both positions start equal, so a press without movement makes no sound.
    positionHandle = eventPosition = event.position;
    _ticking.Stop();
    _ticking = Timers::Every(WhileEnabled(), kTickSeconds, kTickSeconds, [this] { TickIfMoved(); });
}

void SoundSlider::TickIfMoved() {
    // Only the positions at the ticks matter: a move out and back between two ticks is silent.
    if (positionHandle == eventPosition) return;
    positionHandle = eventPosition;
    PlaySound::SliderChange();
}

}  // namespace ferrowind
