#pragma once

#include "engine/base/NamedEnum.h"
#include "tutorials/runtime/BaseTutorial.h"
#include "tutorials/runtime/TutorialSceneContainer.h"

namespace ferrowind {

/// The places of the world at which the lessons show a hole, a finger or an arrow, or end a finger's drag, without
/// finding the thing there. Each lies over something that a scene or a dialog puts in place, so `LessonSpotsTest` loads
/// the real content and holds every one of them, and every positioned row of the step table, over its target at every
/// shape of screen. It walks `LessonSpots::kSpots` and fails on a spot that it has no row for, so a new fixed spot gets
/// a name here, its place in that table, and a row of its own in the test.
NAMED_ENUM(LessonSpot, TakeButton, BuyButton, EnergyBar, MachineBar, FirstGlass, SecondGlass, Console, PickDrag,
           DynamiteDrag, BombDrag)

namespace LessonSpots {

/// `centre` and `scale` give the hole, and `finger` the place of the finger or the arrow, or the end of the drag.
struct Fixed {
    LessonSpot name;
    TutorSpot place;
};

/// For a spot that shows a finger, an arrow or a drag alone.
constexpr TutorSpot Point(Vec2 at) {
    return {at, {}, at};
}

/// For a spot that shows a hole alone.
constexpr TutorSpot Hole(Vec2 centre, Vec2 scale) {
    return {centre, scale, centre};
}

inline constexpr Fixed kSpots[] = {
    // Step 0: the drill's take button. The finger is the one that the container shows again while the player waits.
    {LessonSpot::TakeButton, {{0.75f, -4.2f}, {0.4f, 0.4f}, TutorialSceneContainer::kCollectFinger}},
    // Step 2: the buy button of the drill's upgrade dialog, in the dialog's own units as a 9:16 screen shows them.
    {LessonSpot::BuyButton, {{1.75f, -2.43f}, {1.095f, 0.4f}, {2.35f, -2.65f}}},
    // Step 3: the energy bar of the HUD as a 9:16 screen shows it, for a scene that does not mark the bar. Where the
    // scene marks it, the hole follows the bar.
    {LessonSpot::EnergyBar, Hole({2.544f, 5.098f}, {0.81f, 0.32f})},
    // Step 4: the end of the first machine's bar and its ring.
    {LessonSpot::MachineBar, {{-1.787f, -2.524f}, {0.94f, 0.4f}, {-1.29f, -2.676f}}},
    // Step 5: the glass of the first floor.
    {LessonSpot::FirstGlass, {{0, -0.68f}, {1.35f, 0.75f}, {0.06f, -0.87f}}},
    // Step 7: the glass of the second floor. The finger keeps the same place on it as on the first, one floor higher,
    // since lower it would open the first floor's statistics.
    {LessonSpot::SecondGlass, {{0, 0.28f}, {1.35f, 0.75f}, {0.06f, 0.09f}}},
    // Step 7: the laboratory's console, which stands on the origin.
    {LessonSpot::Console, Point({0, 0})},
    // The digging game's tool lessons, in the units of the fingers' parent: the pick's drag ends on the fourth slot of
    // the first earth of a new board. The board then sinks by a row, which brings that hole up to where the dynamite's
    // drag ends, and the bomb's drag ends in the row that the dynamite cleared, over the ground that it laid open.
    {LessonSpot::PickDrag, Point({0.15f, -3.67f})},
    {LessonSpot::DynamiteDrag, Point({0.2f, -2.86f})},
    {LessonSpot::BombDrag, Point({0.22f, -2.87f})},
};

/// A name without a place in `kSpots` does not compile.
consteval TutorSpot Of(LessonSpot name) {
    for (const Fixed& spot : kSpots) {
        if (spot.name == name) return spot.place;
    }
    throw "a lesson's spot has no place in kSpots";
}

}  // namespace LessonSpots
}  // namespace ferrowind
