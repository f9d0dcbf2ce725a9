/*
 * Binds each named effect to a clip and a volume and passes it to the sound player, in the mixer
 * group SFXCONST. Speakers with several lines take them in rotation, using counters held in one
 * state object for the whole program, so that a single assignment can reset them together.
 */
#include "core/audio/PlaySound.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"

namespace ferrowind::PlaySound {
namespace {

constexpr float kVoiceVolume = 0.7f;
constexpr int kLinesPerVoice = 3;

/// The state of a run, each member as a run begins it; `ResetRun` puts back a new one. It holds the line that each
/// speaker said last.
struct Run {
    int bankeerSpeech = 0;
    int orvidSpeech = 0;
    int assistantSpeech = 0;
};

Run _run;

void Play(std::string_view clip, float volume = 1) {
    // With no sound player in the context, the effect is silently dropped.
    if (Context::SoundPlayer) Context::SoundPlayer->PlaySound(clip, MasterMixerGroup::SFXCONST, volume);
}

void Speak(std::string_view speaker, int& line) {
    // The counter holds the line said last, with 0 for none yet. It runs 0, 1, 2, 3 and then back
    // to 1, since 3 % 3 + 1 is 1. It moves on even when effects are off and nothing is heard.
    line = line % kLinesPerVoice + 1;
    // The speaker is part of the clip's name: the banker's first line is "voice_banker_1". A new
    // speaker needs clips numbered 1 to 3.
    Play(fmt::format("voice_{}_{}", speaker, line), kVoiceVolume);
}

}  // namespace

// clang-format off
void CommonClick() { Play("good_click"); }
void BadClick() { Play("bad_click"); }
void ClickBonus() { Play("click_bonus"); }
void LevelUP() { Play("level_up"); }
void SliderChange() { Play("slider"); }
void TransferOpen() { Play("transfer_open"); }
void TransferClose() { Play("transfer_close"); }
void RewardPlay() { Play("reward_1", 0.45f); }
void ClickProduct() { Play("click_product", 0.45f); }
void AppendMoney() { Play("money"); }
void RefuelProduct() { Play("reactor_charge"); }
void MachineUpgrade() { Play("machine_buy"); }
void TutorShow() { Play("open_window"); }
void TrashExplosion() { Play("musor_vzryv"); }
void MoveCamera() { Play("move_camera"); }
void ClickTrain() { Play("click_train"); }
void TakeTools() { Play("take_tool"); }
void DestroyGrass() { Play("destroy_grass", 0.5f); }
void ClickGrass() { Play("click_grass", 0.6f); }
void OpenRollet() { Play("rollet"); }

void BankerSpeech() { Speak("banker", _run.bankeerSpeech); }
void OrvidSpeech() { Speak("orvid", _run.orvidSpeech); }
void WomenSpeech() { Speak("woman", _run.assistantSpeech); }
// This voice has a single clip, so it needs no counter.
void PlayerSpeech() { Play("voice_player", kVoiceVolume); }
// clang-format on

void ResetRun() {
    _run = {};
}

}  // namespace ferrowind::PlaySound
