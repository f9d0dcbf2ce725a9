#pragma once

#include "engine/content/Template.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

NAMED_ENUM(CLICK_OBJECT_TYPE, NONE = 0, SNAKE = 1, CAMEL = 5, TUMBLEWEED = 10, LADYBUG = 15, BUTTERFLY = 20)

/// The tappable part of a critter, which pays a little caesium and shrinks away. Each kind expects its own depth of
/// nodes above this one; see `kKinds`.
class ClickOnObjects final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("_clickObjectType", _clickObjectType); }

    /// Does nothing once the critter is shrinking.
    void ClickOnObject();

private:
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    /// Returns how much it paid.
    int Pay() const;
    void Vanish(int count);
    Node& Above(int levels) const;

    CLICK_OBJECT_TYPE _clickObjectType = CLICK_OBJECT_TYPE::NONE;
    bool _collected = false;
};

/// Brings each critter of the location once a visit, and once more after each collection.
class SpawnerObjects final : public Component {
public:
    void Describe(Fields& fields) override;

    /// One of the kind appears in 30 to 179 s.
    void Respawn(CLICK_OBJECT_TYPE kind);
    void SpawnEffect(Vec2 positionSpawn) const;

private:
    void Start() override;
    Template TemplateOf(CLICK_OBJECT_TYPE kind) const;

    Template _snake;
    Template _camels;
    Template _tumbleweed;
    Template _ladybug;
    Template _butterfly;
    Template _effectTap;
};

}  // namespace ferrowind
