#pragma once

#include "tutorials/runtime/BaseTutorial.h"
#include "tutorials/runtime/TutorialSceneContainer.h"

namespace ferrowind {

/// The places of the world at which the flows show a hole, a finger or an arrow without finding the thing there. Each
/// lies over something that a scene or a dialog puts in place, so `LessonSpotsTest` loads the real content and holds
/// every one of them, and every positioned row of the step table, over its target at every shape of screen. A new
/// fixed spot goes here, with a row of its own in that test.
namespace LessonSpots {

/// Step 0: the drill's take button. The finger is the one that the container shows again while the player waits.
inline constexpr TutorSpot kTakeButton{{0.75f, -4.2f}, {0.4f, 0.4f}, TutorialSceneContainer::kCollectFinger};

/// Step 2: the buy button of the drill's upgrade dialog, in the dialog's own units as a 9:16 screen shows them.
inline constexpr TutorSpot kBuyButton{{1.75f, -2.43f}, {1.095f, 0.4f}, {2.35f, -2.65f}};

/// Step 3: the energy bar of the HUD as a 9:16 screen shows it, for a scene that does not mark the bar. Where the scene
/// marks it, the hole follows the bar.
inline constexpr Vec2 kUsualEnergyBar{2.544f, 5.098f};
inline constexpr Vec2 kEnergyBarScale{0.81f, 0.32f};

/// Step 4: the end of the first machine's bar and its ring.
inline constexpr TutorSpot kMachineBar{{-1.787f, -2.524f}, {0.94f, 0.4f}, {-1.29f, -2.676f}};

/// Step 5: the glass of the first floor.
inline constexpr TutorSpot kFirstGlass{{0, -0.68f}, {1.35f, 0.75f}, {0.06f, -0.87f}};
/// Step 7: the glass of the second floor. The finger keeps the same place on it as on the first, one floor higher,
/// since lower it would open the first floor's statistics.
inline constexpr TutorSpot kSecondGlass{{0, 0.28f}, {1.35f, 0.75f}, {0.06f, 0.09f}};
/// Step 7: the laboratory's console, which stands on the origin.
inline constexpr Vec2 kConsole{0, 0};

}  // namespace LessonSpots
}  // namespace ferrowind
