#pragma once

#include <vector>

#include "engine/content/Setup.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "locations/mine/digging/GroundType.h"

namespace ferrowind {

class ParticleSystem;
class SpriteRenderer;

/// The looks of each ground.
struct MineSlotsData {
    static constexpr std::string_view kFile = "mine_slots";

    struct SlotData {
        GroundType _groundType{};
        std::vector<Sprite> _sprites;

        void Describe(Fields& fields);
        const std::vector<Sprite>& Sprites() const { return _sprites; }
    };

    void Describe(Fields& fields) { fields.Required("_mineSlotData", _mineSlotData); }

    /// One of them at random; no sprite for a ground that has none.
    Sprite GetSlotSprite(GroundType ground) const;

    std::vector<SlotData> _mineSlotData;
};

/// One block of the digging board.
class MineSlot final : public Component {
public:
    /// A preference: 1 from a blast until shortly after it, while breaking blocks burn.
    static constexpr auto SMALL_DINAMIT_KEY = "SMALL_DINAMIT_KEY";

    void Describe(Fields& fields) override;

    int SlotNumber() const { return _slotNumber; }
    GroundType SlotGroundType() const { return _ground; }
    bool Contains(Vec2 position) const;

    void SetSlotType(GroundType ground);
    /// As saved under this key: a value that is no ground loads as earth.
    void LoadSlot(const std::string& key);
    void SaveSlot(const std::string& key) const;
    /// Reveals a dark slot.
    void SetRandomGround();
    /// One hit: cracks stone, and opens anything softer, releasing its prize.
    void BreakSlot(bool isExplosion);
    void SetLight(bool lit);

    /// Throws a few clods into the prize cart.
    void AppendTrash();

private:
    void Crack();
    void DestroyGround();
    void Crumble();
    void ReleasePrize();
    void DelaySetKeyDinamit(float delay);

    Ref<ParticleSystem> _explozionParticle1;
    Ref<ParticleSystem> _explozionParticle4;
    Ref<ParticleSystem> _stoneChips;
    Ref<Node> _higelight;
    Ref<Node> _cracks;
    Ref<Node> _glints;
    /// A copy of the block that was just broken, which swells and fades.
    Ref<SpriteRenderer> _remains;
    Ref<SpriteRenderer> _spriteRenderer;
    Setup<MineSlotsData> _mineSlotsData;
    int _slotNumber = 0;
    Template _treasure;
    std::vector<Ref<SpriteRenderer>> _trashCubes;

    GroundType _ground = GroundType::NONE;
};

/// A row of slots. Its number stays with it as it is recycled, and names its slots in the preferences.
class MineRow final : public Component {
public:
    /// A preference: 1 once there are saved slots to load.
    static constexpr auto kSlotsLoadedKey = "slots_loaded";

    void Describe(Fields& fields) override { fields.Required("_slots", _slots); }

    /// Takes the number and loads its slots.
    void Setup(int number);
    int RowNumber() const { return _rowNumber; }
    /// From the left.
    const std::vector<Ref<MineSlot>>& Slots() const { return _slots; }

    void SaveSlots() const;
    void SetDarkSlots();

private:
    void LoadSlots();
    /// A new board's: dark at the bottom, then a row of earth, then open rows.
    void LoadDefaultStateSlots();
    std::string KeyOf(const MineSlot& slot) const;

    int _rowNumber = 0;
    std::vector<Ref<MineSlot>> _slots;
};

}  // namespace ferrowind
