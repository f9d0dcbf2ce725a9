/*
 * Records the hooks a component hears, as "name hook" strings, and compares their order through
 * creation, activation, scene changes and shutdown. The probes write to the shared list calls, and
 * Heard() takes what has gathered since it was last asked. Destruction and scene loading wait for
 * a frame to end or begin, so the tests step the engine before they look. The last test checks the
 * placing of nodes instead.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;

// Global, because probes still write to it while their engine is being taken down, after the test
// body is over.
std::vector<std::string> calls;

// Notes each hook except Update, which runs onUpdate if one is set. The field last comes from the
// XML and decides what GoesLast answers.
class HookProbe : public Component {
public:
    Action onUpdate;
    bool last = false;

    void Describe(Fields& fields) override { fields.Optional("last", last); }

private:
    void Note(std::string_view hook) const { calls.push_back(GetNode().Name() + " " + std::string(hook)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }
    bool GoesLast() const override { return last; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

const ComponentTypes<HookProbe> kTypes;

// Empties the list as it returns it, so each check sees just the hooks since the one before.
std::vector<std::string> Heard() {
    return std::exchange(calls, {});
}

class SceneTest : public EngineTest {
protected:
    // The probes of an earlier test note their last hooks while its engine goes down.
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, HooksRunInFileOrderAndStartWaitsForTheCaller) {
    Node& a = Make(R"(<node name="a"><HookProbe/>
        <node name="b"><HookProbe/></node><node name="off" active="false"><HookProbe/></node></node>)");
    EXPECT_THAT(Heard(), ElementsAre("a create", "a enable", "b create", "b enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start"));

    a.SetActive(false);
    // The parent is inactive, so switching the child on has no effect yet: "off" is created when
    // "a" comes back. "a" and "b" are then enabled again but not started a second time.
    a.Find("off")->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("a disable", "b disable"));
    EXPECT_EQ(Scene::Find<HookProbe>(), nullptr);

    a.SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a enable", "b enable", "off create", "off enable", "off start"));
}

TEST_F(SceneTest, AnObjectDestroyedInItsOwnCallbackLastsUntilTheFrameEnds) {
    const Ref<HookProbe> probe = Make<HookProbe>(R"(<node name="a"><HookProbe/></node>)");
    probe->onUpdate = [probe] {
        // Drops the create, enable and start notes, so that the list begins with this callback.
        Heard();
        probe->GetNode().Destroy();
        // The second call must not lead to a second "disable" or "destroy".
        probe->GetNode().Destroy();
        calls.push_back(probe->GetNode().Name() + " still here");
    };
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("a still here", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, ADelayedDestroyWaitsForGameTimeAndEndsWithTheFrame) {
    const Ref<Node> node = Make(R"(<node name="a"><HookProbe/></node>)");
    node->Destroy(0.5f);
    Time::SetScale(0.5f);
    // At half speed 0.9 seconds are 0.45 of game time, short of the 0.5 asked for; 0.2 more make
    // 0.55.
    RunFor(0.9f);
    EXPECT_TRUE(node);
    RunFor(0.2f);
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, AnErrorInOneHookIsLoggedAndTheFrameGoesOn) {
    const ExpectedErrors errors;
    int updates = 0;
    // Using the empty Ref raises an error that names its type. The second probe must still get its
    // update in the same frame.
    Make<HookProbe>("<node><HookProbe/></node>").onUpdate = [] { Ref<Node>()->Destroy(); };
    Make<HookProbe>("<node><HookProbe/></node>").onUpdate = [&] { ++updates; };
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(errors.messages, ElementsAre(testing::HasSubstr("Node")));
}

TEST_F(SceneTest, TheOldSceneIsGoneBeforeTheNewOneIsMadeAndKeptNodesStay) {
    Content::Supply("scenes/next.xml", R"(<scene><node name="new"><HookProbe/></node>
        <node name="newer" tag="target"><HookProbe/></node></scene>)");
    Make(R"(<node name="old"><HookProbe/></node>)");
    Make(R"(<node name="kept"><HookProbe/></node>)").KeepAcrossScenes();
    const LifetimeSource listening;
    Scene::OnChanged.Add(listening.Token(), [] { calls.push_back(Scene::Name() + " changed"); });
    Step();
    Heard();
    // Load by itself changes nothing; the swap comes with the next Step. The old nodes are
    // destroyed before the new ones are created, OnChanged follows once both new nodes are
    // enabled, and their start comes after that. "kept" hears none of it.
    Scene::Load("next");
    EXPECT_THAT(Heard(), ElementsAre());
    Step();
    EXPECT_THAT(Heard(), ElementsAre("old disable", "old destroy", "new create", "new enable", "newer create",
                                     "newer enable", "next changed", "new start", "newer start"));
    EXPECT_EQ(Scene::FindByTag("target")->Name(), "newer");
}

TEST_F(SceneTest, TheStoreHearsOfAPauseAFocusAndTheQuitAndGoesDownAfterAllOthers) {
    // The store is made first and would also be heard first if last were not set.
    Make(R"(<node name="store"><HookProbe last="true"/></node>)").KeepAcrossScenes();
    Make(R"(<node name="other"><HookProbe/></node>)").KeepAcrossScenes();
    Heard();
    _engine->SetPaused(true);
    _engine->SetFocused(false);
    // Focus is lost already, so this call must not reach the probes.
    _engine->SetFocused(false);
    _engine.reset();
    EXPECT_THAT(Heard(), ElementsAre("other pause", "store pause", "other focus", "store focus", "other quit",
                                     "store quit", "other disable", "other destroy", "store disable", "store destroy"));
}

TEST_F(SceneTest, AnchorsFollowTheParentAndANewParentKeepsThePlaceInTheWorld) {
    Node& panel = Make(R"(<node at="1 2" size="400 200" scale="0.01">
        <node name="corner" anchor="top right" pivot="top right" at="-10 -10" size="40 20"/>
        <node name="body" inset="10 20 30 40"/></node>)");
    Node& corner = *panel.Find("corner");
    // The top right of the 400 × 200 panel is at 200, 100, and the corner's own pivot sits 10
    // inside it. The insets are left, top, right, bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
    // 140, with the centre moved by half the differences.
    EXPECT_EQ(corner.LocalPosition(), Vec2(190, 90));
    EXPECT_EQ(panel.Find("body")->Size(), Vec2(360, 140));
    EXPECT_EQ(panel.Find("body")->LocalPosition(), Vec2(-10, 10));

    corner.SetParent(&Make(R"(<node at="-3 0" rotation="90" scale="2"/>)"));
    // In the world the corner is at 1 + 190 × 0.01 and 2 + 90 × 0.01, and 40 × 0.01 wide. The new
    // parent's turn and scale must not change that.
    EXPECT_NEAR(glm::distance(corner.Position(), {2.9f, 2.9f}), 0, 1e-5);
    EXPECT_NEAR(corner.WorldRect().Size().x, 0.4f, 1e-5);
    // A node placed below its own child would close a loop.
    EXPECT_THROW(corner.Parent()->SetParent(&corner), std::logic_error);
}

}  // namespace
}  // namespace ferrowind
