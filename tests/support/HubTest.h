#pragma once

#include "support/GameTest.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {

/// A new game with a bare canvas and the dialog hub, but no HUD.
class HubTest : public GameTest {
protected:
    HubTest() {
        Make(R"(<node><Canvas/><node tag="CommonDialogPool" inset="0"/><node name="topmost" inset="0"/>
            <node template="hud/dialog_hub"/></node>)");
    }

    static FerrowindDialogsContainer& Hub() { return *FerrowindDialogsContainer::InScene(); }
    static Node& DialogPool() { return *Scene::FindByTag("CommonDialogPool"); }

    /// Lets the component start, clicks the button of that name below it, and ends the frame.
    void Click(const Component& component, std::string_view button) {
        Step();
        Ref(component.GetNode().Find(button))->Require<Button>().Click();
        Step();
    }
};

}  // namespace ferrowind
