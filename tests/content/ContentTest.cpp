/*
 * Checks the game's content files as a whole. One test builds the scenes, setups and templates,
 * one searches the scene and template files for components that should not be placed, and one
 * compares the terms and placeholders of the languages. The building test works in stages that
 * share `_built`, the set of templates already built, and the last stage relies on what the
 * earlier ones have read.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Localization.h"
#include "engine/content/Setup.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

/// Content is built under an inactive node, where every field is read and checked but no hook runs.
class ContentTest : public EngineTest {
protected:
    ContentTest() { _shelf.SetActive(false); }

    static void LoadSetups() {
        for (const auto load : SetupLoaders()) Log::Guard(load);
    }

    /// Building one can bring others to light.
    void BuildKnownTemplates() {
        // Passes repeat until one adds nothing to `_built`. `SIZE_MAX` differs from any real
        // count, so the first pass always runs; if it takes the count from 0 to 12, a second pass
        // follows, and the loop ends if that one leaves it at 12.
        for (std::size_t before = SIZE_MAX; std::exchange(before, _built.size()) != _built.size();) {
            for (const Template& known : Template::Known()) {
                // Recorded before it is built, so each template is tried once, even if building it
                // fails or leads back to itself.
                if (_built.insert(&known.Root()).second) Log::Guard([&] { Instantiate(known, &_shelf); });
            }
        }
    }

    /// Such a one is used from code, with its default parameters.
    void BuildUnreadTemplates() {
        const auto ids = Content::List("templates", ".xml");
        std::vector<std::string> unread;
        std::ranges::copy_if(ids, std::back_inserter(unread),
                             [](const std::string& id) { return !Content::WasRead("templates/" + id + ".xml"); });
        // Joined so that one search tells whether any unread file names a template as an attribute
        // value. If one contains `icon="star"`, then `star` moves behind the templates that no
        // unread file names.
        std::string allText;
        for (const std::string& id : unread) allText += Content::ReadText("templates/" + id + ".xml");

        // One that another uses may need that one's parameters, so the users go first.
        std::ranges::stable_partition(
            unread, [&](const std::string& id) { return allText.find("=\"" + id + '"') == std::string::npos; });
        for (const std::string& id : unread) {
            // Asked again because building an earlier one may have read this file since the list
            // was made.
            if (Content::WasRead("templates/" + id + ".xml")) continue;
            Log::Guard([&] { Template{id}; });
            BuildKnownTemplates();
        }
    }

    Node& _shelf = Node::Create("shelf");
    // Keyed by the address of the root element, so two templates that share a root count as one.
    std::set<const Element*> _built;
};

// Returns a set, so a translation may reorder or repeat placeholders: "{0} of {1}" matches "{1}:
// {0}". The pattern is part of the entry, so "{0:00}" differs from "{0}". The language stays
// switched after the call.
std::set<std::string> PlaceholdersOf(const std::string& term, const std::string& language) {
    static const std::regex kPlaceholder(R"(\{[^{}]*\})");
    Localization::SetLanguage(language);
    const std::string text = Localization::Translate(term);
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(ContentTest, EverySceneTemplateAndSetupLoads) {
    const auto scenes = Content::List("scenes", ".xml");
    // An empty list would let the loop below pass without checking a scene.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) Log::Guard([&] { InstantiateScene("scenes/" + scene + ".xml", &_shelf); });
    LoadSetups();
    BuildKnownTemplates();
    // Must come last: it takes only the templates that no earlier step has read.
    BuildUnreadTemplates();
}

/// The components that only tests run, and `EnergyPackDialog` and `AnalyticksController`, which nothing runs.
constexpr std::string_view kNeverRun =
    "PassiveMachineController ProductSlider MainMachineViewController AnimationPassiveMachine AutomaticCollectTrail "
    "FlyingCollector Collector TakeMoneyButton OnScenePointerSimpleController InGameCountdownTimer RewardItem "
    "SimpleListView TypedListView RecycleListView ChooseCountDialog TaxDialogs ChooseCountView KeyboardChooseCountView "
    "Keyboard CounterText DoubleCounterText CrossToggleButton OpaqueClickButton ResizeProgressBar ItemsSlider "
    "SwipeDetector GameMovingObject GameScalingObject SwipeWindow ChestEffect EnergyPackDialog AchievementsController "
    "AnalyticksController GameDebug TestMoneyCounter TestSceneController";

// docs/architecture.md and src/machines/legacy/README.md send a fix to the live path, since no file places these.
TEST_F(ContentTest, NoSceneOrTemplatePlacesAComponentThatTheGameNeverRuns) {
    static const std::vector<std::string_view> neverRun = Split(kNeverRun);
    // Matches opening tags only, since a slash right after the bracket is no word character. The
    // whole name is captured, so a longer name that merely begins with a listed one does not
    // count.
    static const std::regex kElement(R"(<(\w+)[\s/>])");
    std::vector<std::string> placing;
    for (const std::string folder : {"scenes", "templates"}) {
        for (const std::string& id : Content::List(folder, ".xml")) {
            const std::string file = folder + "/" + id + ".xml";
            const std::string text = Content::ReadText(file);
            for (std::sregex_iterator element(text.begin(), text.end(), kElement); element != std::sregex_iterator();
                 ++element) {
                const std::string name = (*element)[1].str();
                // Gathered rather than failed at once, so that one run names every file and
                // component at fault.
                if (std::ranges::find(neverRun, name) != neverRun.end()) placing.push_back(file + ": " + name);
            }
        }
    }
    EXPECT_THAT(placing, testing::IsEmpty());
}

TEST_F(ContentTest, EveryLanguageHasTheSameTermsAndPlaceholders) {
    const std::string english(Localization::kFallbackLanguage);
    const auto terms = Localization::TermsOf(english);
    ASSERT_THAT(Localization::Languages(), testing::IsSupersetOf({"en", "ru"}));
    for (const std::string& language : Localization::Languages()) {
        std::vector<std::string> inOnlyOne;
        // The algorithm needs both ranges sorted in the same order. What it yields are the terms
        // that just one of the two languages has.
        std::ranges::set_symmetric_difference(terms, Localization::TermsOf(language), std::back_inserter(inOnlyOne));
        EXPECT_THAT(inOnlyOne, testing::IsEmpty()) << "between English and " << language;
        for (const std::string& term : terms) {
            EXPECT_EQ(PlaceholdersOf(term, language), PlaceholdersOf(term, english)) << term << " in " << language;
        }
    }
}

}  // namespace
}  // namespace ferrowind
