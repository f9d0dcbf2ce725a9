/*
 * Covers the shared message dialogs, the toast and the count chooser from the click to the
 * callback. Dialogs are held through Ref, which turns false once its object is destroyed, so
 * closing can be checked after the click. Results are collected in a string or a vector, which
 * reveals a handler that runs twice or not at all.
 */
#include "ui/dialogs/CommonDialogs.h"

#include "engine/ui/Label.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using CommonDialogsTest = HubTest;

TEST_F(CommonDialogsTest, EachButtonAnswersAndCloses) {
    std::string answers;
    for (const char* button : {"positive", "negative"}) {
        const Ref dialog = &Hub().ShowTwoButtonsDialog(
            "EXIT_TITLE", "EXIT", [&] { answers += "yes "; }, [&] { answers += "no"; });
        EXPECT_FALSE(dialog->GetNode().Find("neutral")->Active());
        Click(*dialog, button);
        EXPECT_FALSE(dialog);
    }
    // The first pass adds "yes " and the second "no", so an extra or swapped call would change the
    // string.
    EXPECT_EQ(answers, "yes no");

    // Join turns each key into its text before joining, here SHOP into "Shop" and EXIT into
    // "Quit". The handler is left empty, and the neutral button must still close the dialog.
    auto& notice = Hub().ShowOneButtonDialog("SHOP", DialogText::Join(", ", {"SHOP", "EXIT"}), {});
    EXPECT_EQ(notice.GetNode().Find("message")->Require<Label>().Text(), "Shop, Quit");
    EXPECT_TRUE(Hub().HasActiveDialog());
    Click(notice, "neutral");
    EXPECT_FALSE(Hub().HasActiveDialog());
}

TEST_F(CommonDialogsTest, AToastReplacesTheLastAndGoesAfterTwoSeconds) {
    Hub().ShowToast("EXIT", "SHOP");
    RunFor(1);
    Hub().ShowToast("EXIT", "SHOP");
    EXPECT_EQ(Scene::FindAll<Toast>().size(), 1u);
    // This is 2.9 seconds after the first toast but 1.9 after the second, so the toast survives
    // only if its time runs from the later call.
    RunFor(1.9f);
    EXPECT_TRUE(Scene::Find<Toast>());
    RunFor(0.2f);
    EXPECT_FALSE(Scene::Find<Toast>());
}

TEST_F(CommonDialogsTest, AcceptAppliesTheChosenCountAndOnlyClosesTheShell) {
    const Ref chooser = &Make<ChooseCountDialog>(R"(<node><ChooseCountDialog _acceptButton="accept"/>
        <ChooseCountView _lessButton="less" _moreButton="more" _countText="count"/>
        <node name="accept"><Button/></node><node name="less"><Button/></node><node name="more"><Button/></node>
        <node name="count"><TextAdapter/></node></node>)");
    const Ref shell = &Make<TaxDialogs>(R"(<node><TaxDialogs _acceptButton="accept"/>
        <node name="accept"><Button/></node></node>)");
    std::vector<std::int64_t> applied;
    const auto apply = [&](float, std::int64_t count) { applied.push_back(count); };
    chooser->Setup(1, 1, 20).SetApplyHandler(apply).Show(DialogPool());
    shell->Setup(1, 1, 20).SetApplyHandler(apply).Show(DialogPool());

    Click(*chooser, "less");
    Click(*chooser, "accept");
    Click(*shell, "accept");
    // Both dialogs received the same handler, so a single entry proves that the shell applied
    // nothing.
    EXPECT_EQ(applied, std::vector<std::int64_t>{10});
    EXPECT_FALSE(chooser || shell);
}

}  // namespace
}  // namespace ferrowind
