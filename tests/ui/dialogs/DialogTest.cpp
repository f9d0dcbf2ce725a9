/*
 * Follows a dialog through showing, fading, hiding and destruction, and then the hub's own stack,
 * progress overlay and back key. Handlers append letters to a string, so one comparison checks
 * both how often and in which order they ran. The dialogs come from a shared frame template with a
 * close button and a shaded area wired in.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "state/map/LocationUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/HubTest.h"
#include "ui/exit/ExitDialog.h"

namespace ferrowind {
namespace {

class DialogTest : public HubTest {
protected:
    static Dialog& MakeDialog() {
        return Make<Dialog>(R"(<node template="dialogs/frame">
            <Dialog _closeButton="close" _hideDialogButtonArea="shade"/></node>)");
    }
};

TEST_F(DialogTest, FadesInOnceAndIsDestroyedWhenClosed) {
    const Ref<Dialog> dialog = MakeDialog();
    std::string heard;
    dialog->AddShownHandler(kUnowned, [&](Node&) { heard += 's'; });
    dialog->AddHiddenHandler(kUnowned, [&](Node&) { heard += 'h'; }).DisableHideArea();
    // Hiding before the first show must neither call the hidden handler nor use the dialog up, as
    // the steps below still show it.
    dialog->Hide();
    dialog->Show(DialogPool());
    // The repeated call must not announce the dialog again; "s" appears once in the checks below.
    dialog->Show(DialogPool());
    EXPECT_EQ(dialog->Require<CanvasGroup>().alpha, 0);
    RunFor(0.25f);
    EXPECT_EQ(dialog->Require<CanvasGroup>().alpha, 1);

    // DisableHideArea was called above, so a click on the shade leaves the dialog open and only
    // the close button hides it.
    Click(*dialog, "shade");
    EXPECT_EQ(heard, "s");
    Click(*dialog, "close");
    EXPECT_EQ(heard, "sh");
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, ForceHideEndsEvenOneThatWasNeverShownAndBringsBackTheMasks) {
    Node& mask = Make(R"(<node tag="_mask"/>)");
    auto& cog = Make<AudioSource>(R"(<node tag="_cog"><AudioSource/></node>)");
    const Ref<Dialog> dialog = MakeDialog();
    dialog->UpdateMasks(false);
    dialog->MuteCogs();
    EXPECT_FALSE(mask.Active());
    EXPECT_EQ(cog.volume, 0.1f);

    std::string heard;
    dialog->AddHiddenHandler(kUnowned, [&](Node&) { heard += 'h'; });
    dialog->ForceHide([&] { heard += 'c'; });
    Step();
    // The hidden handlers run before the callback passed to ForceHide.
    EXPECT_EQ(heard, "hc");
    EXPECT_TRUE(mask.Active());
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, TheStackClosesNewestFirstAndIgnoresHubDialogs) {
    std::vector<int> counts;
    Hub().AddCountChangeListener(kUnowned, [&](int count) { counts.push_back(count); });
    Hub().ShowExitDialog();
    // The exit dialog is open but not on the stack, so the stack has nothing to close and the
    // count listener hears nothing.
    EXPECT_FALSE(Hub().OnBackKey());

    Dialog& older = MakeDialog();
    Dialog& newer = MakeDialog();
    Hub().ShowDialog(older.GetNode());
    Hub().ShowDialog(newer.GetNode());
    EXPECT_TRUE(Hub().OnBackKey());
    EXPECT_TRUE(older.Visible());
    EXPECT_FALSE(newer.Visible());
    // One entry for each dialog pushed, then one for the newer dialog closing.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1));
}

TEST_F(DialogTest, ThereIsAtMostOneProgressOverlay) {
    Hub().ShowProgress();
    Hub().ShowProgress();
    EXPECT_NE(Scene::Root().Find("progress"), nullptr);
    Hub().HideProgress();
    // A second hide with no overlay left must do no harm.
    Hub().HideProgress();
    Step();
    EXPECT_EQ(Scene::Root().Find("progress"), nullptr);
}

TEST_F(DialogTest, TheBackKeyOpensAndClosesTheExitDialogWhoseButtonQuits) {
    for (const bool open : {true, false, true}) {
        Input::Back();
        Step();
        // An assertion that stops the test, because the click after the loop dereferences the
        // dialog it looks for.
        ASSERT_EQ(Scene::Find<ExitDialog>() != nullptr, open);
    }
    Click(*Scene::Find<ExitDialog>(), "exit");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(DialogTest, TheDevelopersShortcutOpensTheLateGame) {
    FerrowindDialogsContainer::OpenWhatNeeded();
    EXPECT_EQ(TowerUtils::GetOpenFloorCount(), 25);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_SWAMP_09), MACHINE_PLACE_STATE::UNLOCKED);
}

}  // namespace
}  // namespace ferrowind
