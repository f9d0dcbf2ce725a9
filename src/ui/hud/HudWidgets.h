#pragma once

#include "engine/scene/Component.h"
#include "tutorials/progress/TutorialTypes.h"

namespace ferrowind {

NAMED_ENUM(ENABLED_OBJECT, NONE = 0, NUCLEAR_BUTTON_ARROW = 1, DRONES_BUTTON_ARROW = 2)

/// Shows an arrow while the next station building, or the next level of the robots, can be paid for.
class CheckEnabledObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override { CheckEnabled(); }
    void CheckEnabled();

    ENABLED_OBJECT _enabledObjectType = ENABLED_OBJECT::NONE;
    Ref<Node> _enabledObject;
};

/// Hides a node from a step of the tutorial's table on.
class RefreshActivityStateByTutor final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override { CheckAndRefreshActivityState(); }
    void CheckAndRefreshActivityState();

    Ref<Node> _object;
    TUTOR_MAIN _selectedTutorStepForHidding{};
};

/// Lets a tap on its button close the black-out of the lesson on taking a product.
class BlackOutSkipWindowsBlock final : public Component {
public:
    static void SkipBlockIfNeed();
    static void ForceCloseBlackOut();

private:
    void Start() override;
};

/// Makes the input field of its node take Latin letters only.
class EnglishOnlyInputField final : public Component {
    void OnCreate() override;
};

/// Follows the position of another node.
class Pin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Node> target;
};

/// These two only mark a node.
class ButtonController final : public Component {};
class NewBehaviourScript final : public Component {};

}  // namespace ferrowind
