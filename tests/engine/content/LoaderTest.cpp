/*
 * Loads nodes from markup and preferences from disk, and checks both what a good input yields and
 * how a bad one is reported. The fixture supplies two templates, and FieldProbe exposes the loaded
 * values so that the tests can compare them. The preference tests plant a file in the data folder,
 * restart the engine so that it is read anew, and then look at the settings, the log and the files
 * left behind. A write runs apart from its caller, so a test that calls Save waits with AwaitSaved
 * before it reads the file.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/content/Content.h"
#include "engine/content/Localization.h"
#include "engine/content/Preferences.h"
#include "support/EngineTest.h"
#include "support/ExpectedErrors.h"
#include "support/FileSizeLimit.h"

namespace ferrowind {
namespace {

struct FieldProbe : Component {
    int count = 0;
    std::string word;
    Color color;
    Term term;
    Ref<Node> target;
    std::vector<Ref<Node>> parts;

    // One field for each kind of value the tests convert; only count is required, so the other
    // fields can be left out of the markup.
    void Describe(Fields& fields) override {
        fields.Required("count", count);
        fields.Optional("word", word);
        fields.Optional("color", color);
        fields.Optional("term", term);
        fields.Optional("target", target);
        fields.Optional("parts", parts);
    }
};

// Makes FieldProbe known by name, so that the markup below can use it as an element.
const ComponentTypes<FieldProbe> kTypes;

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        // The attributes of the template are its parameters with their defaults: two items and,
        // with lid empty, no lid. The braces in ${count}x keep the x out of the parameter's name.
        // The repeat numbers its nodes from 1 and moves each by the step, so three items stand at
        // 0, 5 and 10.
        Content::Supply("templates/box.xml", R"(<template count="2" lid="">
            <node name="box" size="10 10">
              <FieldProbe count="$count" word="${count}x" target="inside" parts="inside/*"/>
              <node name="inside">
                <repeat count="$count" first="1" step="5 0"><node name="item$i" at="$at"/></repeat>
                <slot/>
              </node>
              <node name="lid" if="$lid"/>
            </node></template>)");
        Content::Supply("templates/endless.xml", R"(<template><node template="endless"/></template>)");
    }
};

TEST_F(LoaderTest, AUseOfATemplateSetsParametersFieldsInnerNodesAndTheSlot) {
    // The inner FieldProbe changes the one from the template rather than adding a second: it sets
    // the color, while word still comes from the template.
    auto& probe = Make<FieldProbe>(R"(<node template="box" count="3" size="7 8">
        <FieldProbe color="ink 0.5"/><set node="inside/item3" tag="last"/><node name="extra"/></node>)");
    EXPECT_EQ(probe.GetNode().Size(), Vec2(7, 8));
    EXPECT_EQ(probe.word, "3x");
    EXPECT_EQ(probe.color, Color::Hex(0x2b2140, 0.5f));
    ASSERT_EQ(probe.parts.size(), 4);
    EXPECT_EQ(probe.parts[3]->Name(), "extra");
    EXPECT_EQ(Scene::FindByTag("last")->Position(), Vec2(10, 0));
    EXPECT_EQ(probe.GetNode().Find("lid"), nullptr);
    // Parameters can also follow the template's name in a string; lid is now set, so the node that
    // depends on it exists.
    EXPECT_NE(Instantiate(Template("box?lid=true;count=0")).Find("lid"), nullptr);
}

TEST_F(LoaderTest, ANameMeansTheNearestNodeAndACloneRefersToItsOwn) {
    Node& shelf = Make(R"(<node><node template="box"/><node template="box"><FieldProbe target="wall"/></node>
        <node name="wall"/></node>)");
    auto& second = shelf.Child(1).Require<FieldProbe>();
    // Both boxes have a node called "inside", and each probe must find the one in its own box.
    EXPECT_TRUE(second.parts[0]->IsInside(second.GetNode()));

    // Set after loading, so the clone can only get the 9 from the live component and not from the
    // markup.
    second.count = 9;
    const auto& clone = Instantiate<FieldProbe>(second.GetNode(), &shelf);
    EXPECT_EQ(clone.count, 9);
    // References into the copied tree move to the copy, while one that leads out of it, as to
    // "wall", keeps its target.
    EXPECT_TRUE(clone.parts[0]->IsInside(clone.GetNode()));
    EXPECT_EQ(clone.target, shelf.Find("wall"));
}

TEST_F(LoaderTest, AMistakeIsReportedWithFileLineAndReason) {
    const std::pair<const char*, const char*> kCases[] = {
        {"<node>\n<Nothing/></node>", "test:2: there is no component Nothing"},
        {"<node><FieldProbe count='1'\n cuont='1'/></node>", "test:2: FieldProbe has no field cuont"},
        {"<node>\n\n<FieldProbe count=''/></node>", "test:3: FieldProbe needs count"},
        {"<node><FieldProbe count='1.5'/></node>", "test:1: \"1.5\" is not a number"},
        {"<node><FieldProbe count='1' term='NO_SUCH'/></node>", "test:1: \"NO_SUCH\" is not a term"},
        {"<node><FieldProbe count='1' target='x'/></node>", "test:1: \"x\" names no node"},
        {"<node><FieldProbe count='1' target='x'/><node name='x'/><node name='x'/></node>", "more than one node"},
        {"<node template='box'\n count='many'/>", "test:2: \"many\" is not a number"},
        {"<node template='box' lidd='true'/>", "test:1: lidd is neither"},
        {"<node template='crate'/>", "test:1: there is no template \"crate\""},
        {"<node template='endless'/>", "endless.xml:1: a template contains itself"},
        {"<node>\n<node></node>", "test:2: "},
    };
    for (const auto& [xml, message] : kCases) {
        EXPECT_THAT([xml = xml] { Make(xml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
    // After one more frame nothing of the trees that failed to load may be left in the scene.
    Step();
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(LoaderTest, PreferencesSurviveARestartAndChooseTheLanguage) {
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetString("language", "Russian");
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    // The key exists but holds a string, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("language", 7), 7);
    EXPECT_EQ(Localization::Language(), "ru");
}

/// A change waits to be gathered with others, but a pause writes it before it returns: a game that is minimised and
/// then ended by the system keeps it.
TEST_F(LoaderTest, APauseWritesTheGatheredPreferencesBeforeItReturns) {
    const auto file = _dataFolder.Path() / "preferences.json";
    Preferences::SetFloat("volume", 0.5f);
    // A frame alone does not write the change, which shows that the write seen below comes from
    // the pause.
    Step();
    EXPECT_THAT(ReadFile(file).value_or(""), testing::Not(testing::HasSubstr("\"volume\"")));
    _engine->SetPaused(true);
    EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"volume\": 0.5"));
}

/// Each under a name of its own: neither a copy set aside before nor whatever else stands beside the file is replaced.
TEST_F(LoaderTest, UnreadablePreferencesAreSetAside) {
    const auto file = _dataFolder.Path() / "preferences.json";
    // The first name has no number and the second ends in -2, so copy 1 is ".unreadable" and copy
    // 2 is ".unreadable-2".
    const auto aside = [&](int copy) {
        return file.string() + ".unreadable" + (copy > 1 ? fmt::format("-{}", copy) : "");
    };
    // A folder with a file in it holds the first name, so the first bad file must move on to the
    // second.
    std::filesystem::create_directory(aside(1));
    ASSERT_TRUE(ReplaceFile(std::filesystem::path(aside(1)) / "notes", "mine"));
    const std::string deep = "{\"volume\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string nested = "{\"volume\": " + std::string(3'000, '[') + std::string(3'000, ']') + "}";
    const std::string large = "{\"volume\": 0.3, \"padding\": \"" + std::string(2 << 20, ' ') + "\"}";
    // Each text fails for a different cause or by a different degree: cut short, not an object,
    // nested 100,000 and 3,000 deep, and padded with 2 MiB of spaces.
    const std::pair<std::string, std::string> kCases[] = {
        {"{\"volume\": 0.3", "syntax error"},
        {"[0.3]", "it is not a JSON object"},
        {deep, "nests more than 16"},
        {nested, "nests more than 16"},
        {large, "larger than"},
    };
    int copy = 1;
    for (const auto& [text, reason] : kCases) {
        SCOPED_TRACE(text.substr(0, 40));
        // No change is waiting to be written, so the engine that ends in the restart leaves this
        // text for the next one to read.
        ASSERT_TRUE(ReplaceFile(file, text));
        testing::internal::CaptureStderr();
        RestartEngine();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("preferences cannot be read from " + file.string()));
        EXPECT_THAT(log, testing::HasSubstr(reason));
        EXPECT_THAT(log, testing::HasSubstr("They are kept as " + aside(++copy) + ","));
        EXPECT_FALSE(Preferences::HasKey("volume"));
    }
    // Copy 2 holds the first case and copy 6 the fifth, each byte for byte as it was planted.
    for (int each = 2; each <= copy; ++each) EXPECT_EQ(ReadFile(aside(each)), kCases[each - 2].first);
    EXPECT_EQ(ReadFile(std::filesystem::path(aside(1)) / "notes"), "mine");

    // A named pipe would keep the game from starting until something wrote to it.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    RestartEngine();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("it is a named pipe"));
    // The pipe itself is renamed, not read or copied, and takes copy 7. That frees the name, so
    // the save below can create a regular file there.
    EXPECT_EQ(std::filesystem::status(aside(++copy)).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(file));
    Preferences::SetFloat("volume", 0.5f);
    Preferences::Save();
    Preferences::AwaitSaved();
    EXPECT_THAT(ReadFile(file).value_or(""), testing::HasSubstr("\"volume\": 0.5"));

    // With every name taken the bad file stays where it is only until the next write, and the log says so.
    for (int each = copy + 1; each <= 1000; ++each) std::ofstream(aside(each)) << "taken";
    // Copies 1 to 7 are taken by now and the loop has filled 8 to 1000, the last name that is
    // tried.
    ASSERT_TRUE(ReplaceFile(file, "[1]"));
    testing::internal::CaptureStderr();
    RestartEngine();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("They are not set aside, since every name from " + aside(1) + " to " + aside(1000) +
                                   " is taken: the defaults are used, and take their place in the file"));
    EXPECT_EQ(ReadFile(aside(1000)), "taken");
}

TEST_F(LoaderTest, APreferenceThatHoldsAnArrayOrAnObjectIsLeftOut) {
    const auto file = _dataFolder.Path() / "preferences.json";
    ASSERT_TRUE(ReplaceFile(file, R"({"volume": 0.3, "list": [[1]], "table": {"a": 1}, "name": "Jo"})"));
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), "Jo");
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Preferences::HasKey("table"));
    Preferences::SetInt("count", 1);
    Preferences::Save();
    Preferences::AwaitSaved();
    // The rewritten file has the loaded and the new settings, ordered by key; the array and the
    // object are gone from it too.
    EXPECT_EQ(ReadFile(file), "{\n  \"count\": 1,\n  \"name\": \"Jo\",\n  \"volume\": 0.3\n}");
}

/// A write that fails says the file and the reason once, and its changes wait for the next write. What the quit
/// cannot write makes it a failure that says the file, the reason and how much is lost. Here a disk with no room (a
/// limit on the size of a file) and a folder where the new file is written first.
TEST_F(LoaderTest, PreferencesThatCannotBeWrittenAreTriedAgainAndTheirLossIsTold) {
    const auto file = _dataFolder.Path() / "preferences.json";
    const ExpectedErrors errors;
    {
        // With a limit of 0 not a single byte can be written, so both flushes fail, yet one
        // message is expected. The limit ends with this block, and the restart can then write the
        // waiting 0.4.
        const FileSizeLimit full(0);
        Preferences::SetFloat("volume", 0.4f);
        Preferences::Flush();
        Preferences::Flush();
    }
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::AllOf(testing::HasSubstr(file.string()),
                                                                     testing::HasSubstr("File too large"))));
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.4f);

    // Putting a file beneath the draft's path makes a folder of it, so the draft cannot be written
    // there. Since the folder is not empty, it also shows whether its contents are left alone.
    const auto inTheWay = DraftOf(file) / "notes";
    ASSERT_TRUE(ReplaceFile(inTheWay, "mine"));
    Preferences::SetFloat("volume", 0.6f);
    Preferences::SetString("language", "Russian");
    // Ends the engine without starting another, so that the failure of the quit can be read before
    // the restart.
    _engine.reset();
    EXPECT_THAT(Application::Failure().value_or(""),
                testing::AllOf(testing::HasSubstr("Cannot write the preferences " + file.string()),
                               testing::HasSubstr("a folder stands at " + DraftOf(file).string()),
                               testing::HasSubstr("The changes to 2 of the settings are lost.")));
    RestartEngine();
    // Neither change reached the disk: the old file still stands with the 0.4 written before.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.4f);
    EXPECT_EQ(ReadFile(inTheWay), "mine");
}

}  // namespace
}  // namespace ferrowind
