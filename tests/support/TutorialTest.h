#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "core/bus/Signals.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "support/HubTest.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"

namespace ferrowind {

/// A new game whose scenes are nothing but a tutorial container and its anchors. The test plays the rest of the game
/// by firing signals.
class TutorialTest : public HubTest {
protected:
    static constexpr float kLeadIn = 0.35f;

    /// Replaces the scene by one of that `TutorSceneType`, and lets the lead-in pass.
    void Enter(std::string_view sceneType, float seconds = kLeadIn) {
        if (_stage) _stage->Destroy();
        Step();
        _stage = Make(fmt::format(R"(<node><Canvas/>
            <node name="map" at="-300 0"/><node name="desert" at="-200 0"/><node name="station" at="-100 0"/>
            <node name="tower" at="100 0"/><node name="laboratory" at="200 0"/><node name="mine" at="300 0"/>
            <node name="energy_bar"/><node name="target" at="0 100"/><node name="pointers" inset="0"/><node name="lessons" inset="0"/>
            <node template="tutorials/container" scene="{}"><TutorialSceneContainer
                buttonOpenMap="map" mapButtonPosition="map" buttonDesertPosition="desert"
                buttonNuclearStationPosition="station" buttonTowerPosition="tower" buttonMinePosition="mine"
                buttonLaboratoryPosition="laboratory" mainMachinePosition="target" firstSecondaryMachinePosition="target"
                activateBusterX2Position="target" buttonBlackMarketPosition="target" buttonStationPosition="target"
                buttonUpgradeNuclearStationPosition="target" buttonBuyFirstFloorPosition="target"
                buttonOpenMinePosition="target" buttonOpenMineUpgradeDialogPosition="target"
                buttonOpenChestDialogPosition="target"/></node></node>)",
                                  sceneType));
        Step();
        RunFor(seconds);
    }

    void SetStep(TutorStep step, int subStep = 0) {
        Save().SetLong("InitializeOldTutorial", 1);
        TutorialUtils::SetStepTutor(step);
        Save().SetLong("StateTutor_" + EnumName(step), subStep);
    }

    template <class... Signals>
    void Fire() {
        ((Context::Instance->SignalBus.Fire<Signals>(), Step(2)), ...);
    }

    static SkinnedTutorNew* OpenDialog() {
        const auto dialogs = Scene::FindAll<SkinnedTutorNew>();
        const auto open = std::ranges::find_if(dialogs, &SkinnedTutorNew::IsOpen);
        return open == dialogs.end() ? nullptr : *open;
    }

    /// Expects the term in the open dialog, and taps it away.
    void Hear(std::string_view term) {
        ASSERT_TRUE(OpenDialog()) << term;
        EXPECT_EQ(OpenDialog()->GetNode().Find("line")->Require<Label>().Text(), Localization::Translate(term));
        OpenDialog()->Close();
        Step(2);
    }

    /// The visible nodes of that name: "pointer_arrow", "pointer_hand" or "black_out".
    static std::vector<Node*> Shown(std::string_view piece) {
        std::vector<Node*> shown;
        for (const Component* component : Scene::Root().SubtreeComponents(false)) {
            Node* node = &component->GetNode();
            if (node->Name() == piece && !std::ranges::count(shown, node)) shown.push_back(node);
        }
        return shown;
    }

    /// The names of the anchors at which arrows stand, run together.
    std::string Arrows() const {
        std::string names;
        for (const Node* arrow : Shown("pointer_arrow")) {
            for (const char* name : {"map", "desert", "station", "tower", "laboratory", "mine", "target"}) {
                if (glm::distance(_stage->Find(name)->Position(), arrow->Position()) < 0.01f) names += name;
            }
        }
        return names;
    }

    /// A letter for each of the fourteen rewards: '.' not reached, Open, Waiting or Complete.
    static std::string Rewards() {
        std::string letters;
        for (const RewardsTutorial& reward : TutorialUtils::GetRewardsTutorials()) {
            letters += reward.State == TutorialRewardState::Close ? '.' : EnumName(reward.State).front();
        }
        return letters;
    }

    Ref<Node> _stage;
};

}  // namespace ferrowind
