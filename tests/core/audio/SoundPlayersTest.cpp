/*
 * Checks how effects, voices and music reach the loudspeaker: which source plays them, at what
 * level, and what stops them. Tests call the players directly, and a recording loudspeaker tells
 * what was started and what still sounds. Volumes come from saved preferences, turn into decibels
 * per mixer group and take effect on a later step.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioHelper.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Preferences.h"
#include "support/Loudspeaker.h"
#include "support/SaveTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MasterMixerGroup;

class SoundPlayersTest : public SaveTest {
protected:
    static AudioSource* Play(std::string_view name) { return Context::SoundPlayer->PlaySound(name, SFX, 1); }

    Loudspeaker _speaker;
};

TEST_F(SoundPlayersTest, ASixthEffectCutsOffTheFirstAndAnIdleSourceIsReusedNewestFirst) {
    AudioSource* first = Play("truck");
    for (const char* name : {"crane", "money", "rollet", "click"}) Play(name);
    EXPECT_EQ(Play("slider"), first);
    EXPECT_THAT(_speaker.Playing(), ElementsAre("crane", "money", "rollet", "click", "slider"));

    // By now all the effects have ended. The source that played last is taken first, and that is
    // the one the slider sound took over from the truck. An unknown name still returns it, but
    // nothing is heard.
    RunFor(3);
    EXPECT_EQ(Play("no_such_sound"), first);
    EXPECT_THAT(_speaker.Playing(), IsEmpty());
}

TEST_F(SoundPlayersTest, ALoopingSourceIsPassedOverUntilLoopsAreStopped) {
    AudioSource* looping = Play("click");
    looping->loop = true;
    // Started again so that it plays as a loop. After a second a plain click would be over and its
    // source free to be taken by the next sound.
    looping->Play();
    RunFor(1);
    EXPECT_NE(Play("money"), looping);
    Context::SoundPlayer->StopLoops();
    EXPECT_THAT(_speaker.Playing(), ElementsAre("money"));
}

TEST_F(SoundPlayersTest, SwitchingEffectsOffStopsThemAndIsRemembered) {
    Play("truck");
    Context::SoundPlayer->SetEnabled(false);
    EXPECT_THAT(_speaker.Playing(), IsEmpty());
    RestartOnSameSave();
    EXPECT_EQ(Play("truck"), nullptr);
}

TEST_F(SoundPlayersTest, EveryNamedSoundIsHeard) {
    using namespace PlaySound;
    for (const auto play :
         {CommonClick, BadClick,     ClickBonus,  LevelUP,       SliderChange,   TransferOpen, TransferClose,
          RewardPlay,  ClickProduct, AppendMoney, RefuelProduct, MachineUpgrade, TutorShow,    TrashExplosion,
          MoveCamera,  ClickTrain,   TakeTools,   DestroyGrass,  ClickGrass,     OpenRollet,   PlayerSpeech}) {
        const std::size_t before = _speaker.Played().size();
        play();
        ASSERT_EQ(_speaker.Played().size(), before + 1);
    }
}

TEST_F(SoundPlayersTest, EachSpeakerTakesThreeLinesInTurn) {
    using namespace PlaySound;
    // Each speaker keeps a count of its own, so the lines of others in between do not disturb the
    // banker's 1, 2, 3 and back to 1.
    for (const auto speak : {BankerSpeech, BankerSpeech, OrvidSpeech, BankerSpeech, WomenSpeech, BankerSpeech}) speak();
    EXPECT_THAT(_speaker.Played(), ElementsAre("voice_banker_1", "voice_banker_2", "voice_orvid_1", "voice_banker_3",
                                               "voice_woman_1", "voice_banker_1"));
    EXPECT_FLOAT_EQ(_speaker.Last().gain, 0.7f);
}

TEST_F(SoundPlayersTest, SettingsBecomeDecibelsAndAMutedGroupComesBackToItsOwn) {
    // The level is 25 * log10(setting), with the setting held between 0.0001 and 1: 0.5 gives 25 *
    // -0.30103 = -7.526, 0 gives -100 as 0.0001 does, and 3 gives 0 as 1 does.
    for (const auto& [setting, decibels] : {std::pair{0.0f, -100.0f}, {0.0001f, -100}, {0.5f, -7.526f}, {3, 0}}) {
        EXPECT_NEAR(AudioMixerController::ValueToVolume(setting), decibels, 0.001f);
    }
    Preferences::SetFloat("sfx_volume", 0.1f);
    Step();
    EXPECT_FLOAT_EQ(AudioMixer::Level(SFXCONST), -25);
    EXPECT_EQ(AudioMixer::Level(MUSIC), 0);

    AudioMixerController::SetMixerGroupVolume(SFX, -80);
    // The fade must end at the level the preference asks for, 25 * log10(0.1) = -25, and not at
    // full volume.
    Scene::Find<AudioMixerController>()->SetSlowUnMuteMixerGroup(SFX, 0.5f);
    RunFor(0.25f);
    EXPECT_LT(AudioMixer::Level(SFX), -26);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(AudioMixer::Level(SFX), -25);
}

TEST_F(SoundPlayersTest, ATrackRestartsOnlyForANewNameOrVolume) {
    // A change of 0.00005 is too small to count as a new volume, so the track plays on; a change
    // of about 0.001 starts it again.
    for (const auto& [volume, starts] : {std::pair{0.5f, 1u}, {0.50005f, 1u}, {0.501f, 2u}}) {
        Context::MusicPlayer->PlayMusic("ambient_map", MUSIC, MusicPlayer::Channel::Music, volume);
        EXPECT_EQ(_speaker.Played().size(), starts);
    }
    Context::MusicPlayer->PlayMusic("ambient_mine", MUSIC, MusicPlayer::Channel::Ambient, 1);
    EXPECT_THAT(_speaker.Playing(), ElementsAre("ambient_map", "ambient_mine"));
    Context::MusicPlayer->StopMusic();
    EXPECT_THAT(_speaker.Playing(), IsEmpty());
}

TEST_F(SoundPlayersTest, AHeldLoopPlaysOnceAtTheMusicVolumeUntilTheSceneChanges) {
    Preferences::SetFloat("music_volume", 0);
    Step();
    Context::AudioHelper->PlayAndSave(SOUND::AMBIENT_MAP, 1, true);
    Context::AudioHelper->PlayAndSave(SOUND::AMBIENT_MAP, 1, true);
    EXPECT_THAT(_speaker.Playing(), ElementsAre("ambient_map"));
    // A music setting of 0 means -100 decibels, a gain of 0.00001: the loop goes on playing but
    // cannot be heard.
    EXPECT_LT(_speaker.Last().gain, 0.001f);

    Content::Supply("scenes/empty.xml", "<scene/>");
    Scene::Load("empty");
    Step();
    EXPECT_THAT(_speaker.Playing(), IsEmpty());
}

}  // namespace
}  // namespace ferrowind
