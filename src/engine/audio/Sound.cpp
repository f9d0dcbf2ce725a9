/*
 * Looks up sounds by name and works out their length from the file size alone, without reading the
 * samples.
 */
#include "engine/audio/Sound.h"

#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace ferrowind {

Sound Sound::Find(std::string_view name) {
    constexpr std::uintmax_t kHeaderBytes = 44;
    static StringMap<Sound> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;

    Sound sound;
    sound._name = name;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(sound.File(), error);
    // A file with no samples counts as missing. Failures are not remembered, so such a name is
    // looked up afresh each time.
    if (error || bytes <= kHeaderBytes) return {};
    // 64,044 bytes leave 64,000 after the header, which is 1 second at 2 bytes a sample.
    sound._seconds = static_cast<double>(bytes - kHeaderBytes) / (sizeof(std::int16_t) * kSampleRate);
    return known.emplace(name, sound).first->second;
}

std::filesystem::path Sound::File() const {
    return Content::DataRoot() / "sounds" / (_name + ".wav");
}

void ReadField(Sound& member, const FieldValue& value) {
    member = Sound::Find(value.text);
    if (!member) value.Reject("is not a sound");
}

}  // namespace ferrowind
