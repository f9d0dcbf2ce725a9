#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bus/SignalBusExtensions.h"
#include "tutorials/progress/FAQ.h"
#include "tutorials/runtime/TutorialStateMachine.h"

namespace ferrowind {

class Node;
class Pointer;

/// What a character says in a flow, and the step of the table that it stands for.
struct TutorLine {
    SkinType skin;
    std::string_view text;
    TUTOR_MAIN id;
    TUTOR_SUBBRANCH branch = TUTOR_SUBBRANCH::NONE;
    LOCATION_TYPE location = LOCATION_TYPE::NONE;
    std::string_view task{};
    double taskCount = FAQ::kNoCount;
    SkinPosition position = SkinPosition::Right;
    /// A line that stands for no step of the table is NONE.
    FAQ_TYPE type = FAQ_TYPE::MAN_CLOUD;
};

/// A black-out with a tapping finger, at fixed places of the world.
struct TutorSpot {
    Vec2 centre;
    Vec2 scale;
    Vec2 finger;

    /// For a spot given in a dialog's own units, as a 9:16 screen shows them: where it is with the dialog as it stands.
    TutorSpot InDialog(const Node& dialog) const;
};

/// A guided flow, and the words in which its states are written.
class BaseTutorial : public TutorialStateMachine {
public:
    static constexpr Vec2 kFingerScale{0.4f, 0.4f};

    virtual bool IsTimeToRun() const { return true; }

protected:
    /// Begins with a short pause in which the game takes no taps.
    Routine RunAsync(int state) override;

    TutorialSceneContainer& Stage() const;

    /// Earlier signals are not remembered.
    template <class Signal>
    Wait Await() const {
        return SignalBusExtensions::WaitForSignalAsync<Signal>(*SignalBus);
    }
    /// Lasts until the run is cancelled.
    static Wait Park();

    /// Shows the line and waits until its dialog begins to close.
    Wait Say(const TutorLine& line);
    void StartSaying(const TutorLine& line);

    Ref<Pointer> PointAt(const Ref<Node>& anchor, bool fromBelow = false) const;
    /// An arrow that stays on the map button until the scene is left.
    void PointAtMap() const;
    Ref<Pointer> Highlight(const TutorSpot& spot) const;
    /// On the newest open dialog, with which it closes.
    Ref<Pointer> HighlightInDialog(const TutorSpot& spot) const;
    /// Nothing happens to a pointer that is gone.
    static void Hide(const Ref<Pointer>& pointer);

    /// Nothing happens to a button that the scene lacks.
    static void SetShown(const Ref<Node>& button, bool isShown);
    void SetMapButtonShown(bool isShown) const;

    /// Neither touches a reward that has been taken, so that a replay cannot pay it again.
    static void OpenTask(TUTOR_MAIN reward);
    static void FinishTask(TUTOR_MAIN reward);
    static void Report(std::string_view event);

private:
    std::shared_ptr<FAQ> _currentFaq;
};

}  // namespace ferrowind
