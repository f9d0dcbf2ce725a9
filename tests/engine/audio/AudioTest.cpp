/*
 * Measures the samples of each sound that Content lists, then follows playing sources over
 * simulated time. The recipe test works on files alone, without the engine fixture. The source
 * tests load an AudioSource from markup, change its state or the mixer, let RunFor carry the
 * change through the frames, and compare the result with what the Loudspeaker recorded.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"
#include "support/Loudspeaker.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::int16_t> SamplesOf(const Sound& sound) {
    const std::string bytes = ReadFile(sound.File()).value();
    // The samples begin eight bytes after the start of the word "data": its four letters and the
    // four bytes behind them are skipped, and the rest of the file is read as 16-bit samples.
    const std::size_t start = bytes.find("data") + 8;
    std::vector<std::int16_t> samples((bytes.size() - start) / 2);
    std::memcpy(samples.data(), bytes.data() + start, samples.size() * 2);
    return samples;
}

/// The largest jump between neighbours.
int SteepestStep(std::span<const std::int16_t> samples) {
    int steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(SoundRecipes, AreAudibleBelowMinusThreeDecibelsAndFreeOfClicks) {
    constexpr double kFullScale = 32768;
    constexpr std::size_t kNearTheSeam = 400;
    const auto names = Content::List("sounds", ".sound");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound sound = Sound::Find(name);
        ASSERT_TRUE(sound);
        const auto samples = SamplesOf(sound);
        EXPECT_DOUBLE_EQ(sound.Duration(), static_cast<double>(samples.size()) / kSampleRate);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The larger swing of the two signs counts, as an int, so that -32768 can be negated. A
        // peak of 16384 gives about -6 dB and passes; pure silence gives minus infinity and fails
        // the lower bound.
        const double peak = 20 * std::log10(std::max<int>(-lowest, highest) / kFullScale);
        EXPECT_LT(peak, -3);
        EXPECT_GT(peak, -30);

        if (Content::ReadText("sounds/" + name + ".sound").find("\nloop ") != std::string::npos) {
            const std::span all(samples);
            // A loop jumps from its last sample to its first, so that jump may be no steeper than
            // the steps the sound makes anyway within 400 samples of either end.
            const int usual = std::max(SteepestStep(all.first(kNearTheSeam)), SteepestStep(all.last(kNearTheSeam)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), usual);
        } else {
            // A sound that plays once starts from silence and returns to it, so both ends must lie
            // within 32 of zero.
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), kFullScale / 1000);
        }
    }
}

class AudioSourceTest : public EngineTest {
protected:
    Loudspeaker _speaker;
};

TEST_F(AudioSourceTest, RejectsAnUnknownClipAtLoad) {
    EXPECT_THROW(Make(R"(<node><AudioSource clip="no_such_sound"/></node>)"), ContentError);
}

TEST_F(AudioSourceTest, PlaysForItsLengthOfRealTimeLessItsPauses) {
    auto& source = Make<AudioSource>(R"(<node><AudioSource clip="truck" playOnEnable="true"/></node>)");
    // With game time stopped the clip must still run on, since its length is counted in real time.
    Time::SetScale(0);
    RunFor(static_cast<float>(source.clip.Duration()) - 0.2f);
    source.Pause();
    RunFor(5);
    EXPECT_TRUE(_speaker.Last().paused);

    source.Play();
    // Only 0.2 s of the clip were left at the pause, and the 5 s spent paused take nothing from
    // them. After 0.1 s it still plays; 0.2 s more carry it past its end.
    RunFor(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(_speaker.Last().paused);
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(_speaker.Played(), ElementsAre("truck"));
}

TEST_F(AudioSourceTest, ALoopFollowsTheMixerUntilItsNodeIsSwitchedOff) {
    Node& node = Make(R"(<node><AudioSource clip="click" loop="true" volume="0.5" group="MUSIC"/></node>)");
    node.Require<AudioSource>().Play();
    AudioMixer::SetLevel(MasterMixerGroup::MUSIC, -15);
    AudioMixer::SetLevel(MasterMixerGroup::MASTER, -5);
    AudioMixer::SetLevel(MasterMixerGroup::SFX, -80);
    AudioMixer::listenerVolume = 0.4f;
    RunFor(2);
    // MUSIC and MASTER add up to -20 dB, a factor of 0.1; times the volume 0.5 and the listener's
    // 0.4 that makes 0.02. The level of SFX must not touch a source in MUSIC.
    EXPECT_FLOAT_EQ(_speaker.Last().gain, 0.02f);

    // The pause silences the speaker at once, without another frame, but the loop stays among the
    // playing sounds; only switching its node off ends it.
    _engine->SetPaused(true);
    EXPECT_EQ(_speaker.Last().gain, 0);
    EXPECT_THAT(_speaker.Playing(), ElementsAre("click"));
    node.SetActive(false);
    EXPECT_THAT(_speaker.Playing(), IsEmpty());
}

}  // namespace
}  // namespace ferrowind
