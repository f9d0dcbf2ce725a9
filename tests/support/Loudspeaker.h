/*
 * Replaces the audio device with one that makes no sound and keeps a record of each sound played.
 * The record is shared between the list here and the voice handed to the game: the voice writes
 * changes of gain, pause and end into it, and the test reads them, even after the voice is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ferrowind {

/// While one exists, it hears what the game plays.
class Loudspeaker final : public AudioDevice {
public:
    struct Heard {
        std::string name;
        bool loop = false;
        float gain = 0;
        bool paused = false;
        bool over = false;
    };

    std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, float gain) override {
        // The stem drops folder and extension, so tests name a sound by its bare file name.
        _heard.push_back(std::make_shared<Heard>(Heard{file.stem(), loop, gain}));
        return std::make_unique<HeardVoice>(_heard.back());
    }

    /// The names of all sounds so far, in order.
    std::vector<std::string> Played() const { return Names(true); }
    /// Those that have not ended.
    std::vector<std::string> Playing() const { return Names(false); }
    // With nothing played the index wraps round to a huge number, and at() throws instead of
    // reading past the end.
    const Heard& Last() const { return *_heard.at(_heard.size() - 1); }

private:
    struct HeardVoice final : Voice {
        explicit HeardVoice(std::shared_ptr<Heard> record) : heard(std::move(record)) {}
        // A sound counts as ended once its voice is destroyed. No time runs here, so even one that
        // does not loop stays in Playing() until then.
        ~HeardVoice() override { heard->over = true; }
        void SetGain(float gain) override { heard->gain = gain; }
        void SetPaused(bool paused) override { heard->paused = paused; }

        std::shared_ptr<Heard> heard;
    };

    std::vector<std::string> Names(bool includeOver) const {
        std::vector<std::string> names;
        for (const auto& heard : _heard) {
            if (includeOver || !heard->over) names.push_back(heard->name);
        }
        return names;
    }

    std::vector<std::shared_ptr<Heard>> _heard;
};

}  // namespace ferrowind
