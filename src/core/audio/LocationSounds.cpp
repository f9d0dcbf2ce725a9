/*
 * Picks a looping ambient sound for the current location and hands it to the audio helper as a
 * held sound. The mine chooses between two sounds by the level of its first plant and can switch
 * when an upgrade message arrives; other locations are looked up in a table, and one without an
 * entry stays without ambience.
 */
#include <algorithm>

#include "core/Context.h"
#include "core/audio/AudioHelper.h"
#include "core/bus/Messenger.h"
#include "locations/mine/MineUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {

/// Starts the ambient loop of the location on screen. It must start after whatever sets that location.
class LocationSounds final : public Component {
private:
    struct Ambient {
        LOCATION_TYPE location;
        SOUND sound;
        float volume;
    };

    // The mine has its two entries outside the table because its choice depends on the plant's
    // level as well as the location.
    static constexpr Ambient kIdleMine{LOCATION_TYPE::MINE, SOUND::AMBIENT_NUCLEAR, 0.5f};
    static constexpr Ambient kWorkingMine{LOCATION_TYPE::MINE, SOUND::AMBIENT_MINE, 0.15f};
    static constexpr Ambient kAmbients[] = {
        {LOCATION_TYPE::DESERT, SOUND::AMBIENT_DESERT, 1},
        {LOCATION_TYPE::JUNGLE, SOUND::AMBIENT_DESERT, 1},
        {LOCATION_TYPE::SWAMP, SOUND::AMBIENT_DESERT, 1},
        {LOCATION_TYPE::MAP, SOUND::AMBIENT_MAP, 1},
        {LOCATION_TYPE::NUCLEAR, SOUND::AMBIENT_NUCLEAR, 1},
        {LOCATION_TYPE::TOWNCITY, SOUND::AMBIENT_TOWNCITY, 0.1f},
        {LOCATION_TYPE::LABORATORY, SOUND::AMBIENT_LABORATORY, 1},
    };

    void OnEnable() override {
        Messenger::AddListener(MessengerKeys::MINE_UPGRADE, WhileEnabled(), [] { ChangeMineAmbientIfNeed(); });
    }

    void Start() override {
        const LOCATION_TYPE location = GameUtils::CurrentLocation;
        // Level 0 takes the idle sound, level 1 and above the working one.
        if (location == LOCATION_TYPE::MINE) return Play(FirstPlantLevel() < 1 ? kIdleMine : kWorkingMine);
        const auto* ambient = std::ranges::find(kAmbients, location, &Ambient::location);
        if (ambient != std::end(kAmbients)) Play(*ambient);
    }

    static void ChangeMineAmbientIfNeed() {
        // Only level 1 calls for a switch, since from level 2 on the working sound is the one
        // already chosen.
        if (FirstPlantLevel() != 1) return;
        // Held sounds are kept by identifier, so starting the working loop would not replace the
        // idle one and both would be heard. If the working loop is already held, this finds
        // nothing to destroy and the Play below has no effect.
        Context::AudioHelper->DestroySound(kIdleMine.sound);
        Play(kWorkingMine);
    }

    static void Play(const Ambient& ambient) { Context::AudioHelper->PlayAndSave(ambient.sound, ambient.volume, true); }

    static std::int64_t FirstPlantLevel() { return MineUtils::GetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT); }
};

namespace {
const ComponentTypes<LocationSounds> kTypes;
}  // namespace

}  // namespace ferrowind
