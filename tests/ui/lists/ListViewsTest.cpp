/*
 * Drives three kinds of list view through small in-memory adapters whose items are single
 * characters that become view names. A test edits the adapter's string first and then tells the
 * list what changed, because the adapter itself sends no notice. The names of the active children
 * are read back as one string, so the state of a list compares in one line. Child counts also take
 * in hidden views and so show how far views are reused.
 */
#include "support/ExpectedErrors.h"
#include "support/PointerTest.h"
#include "ui/lists/RecycleListView.h"

namespace ferrowind {
namespace {

/// Each character is an item and names its view. Capitals are the second kind.
struct Letters final : ITypedListAdapter {
    std::string items;

    int GetItemsCount() const override { return static_cast<int>(items.size()); }
    int GetViewTypeNumber(int position) const override { return std::isupper(items.at(position)) ? 1 : 0; }
    void SetupView(int position, int, Node& view) override { view.SetName({items.at(position)}); }
};

struct PlainLetters final : SimpleListView::IListAdapter {
    std::string items;

    int GetItemsCount() const override { return static_cast<int>(items.size()); }
    void SetupView(int position, Node& view) override { view.SetName({items.at(position)}); }
};

class ListViewsTest : public PointerTest {
protected:
    RecycleListView& MakeRecycler(const std::string& fields, std::string items) {
        const Node& scroll = MakeUi(R"(<node name="scroll" size="300 500"><ScrollView content="list"/>
            <node name="list" anchor="top" pivot="top" size="300 0">
              <RecycleListView _scrollRect="scroll" _itemSamples="sample" )" +
                                    fields + R"(/>
              <node name="sample" anchor="top" size="100"/></node></node>)");
        auto& list = *scroll.GetInChildren<RecycleListView>();
        _letters.items = std::move(items);
        // The list gets the address of the fixture's member, so a test can edit _letters.items in
        // place later and need only report the change.
        list.SetAdapter(&_letters);
        Step();
        return list;
    }

    /// From the top down, and else in the order of drawing.
    static std::string Shown(const Component& list) {
        auto views = list.GetNode().Children();
        std::ranges::stable_sort(views, std::greater{}, [](const Node* view) { return view->Position().y; });
        std::string names;
        // Hidden views remain children of the list, so they have to be skipped here. A sample left
        // active among the children would show up by its name.
        for (const Node* view : views) names += view->Active() ? view->Name() : "";
        return names;
    }

    Letters _letters;
};

TEST_F(ListViewsTest, ARecyclerHasViewsOnlyNearWhatIsVisible) {
    auto& list = MakeRecycler("", "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Shown(list), "abcdef");

    // Without b the string starts "acdefg", x at 3 makes it "acdxef" and y at 0 makes it "ycdxef".
    // No frame runs in between, so each notice must update the views at once.
    _letters.items.erase(1, 1);
    list.OnItemRemoved(1);
    EXPECT_EQ(Shown(list), "acdefg");
    _letters.items.insert(3, "x");
    list.OnItemAdded(3);
    _letters.items[0] = 'y';
    list.OnItemChanged(0);
    EXPECT_EQ(Shown(list), "ycdxef");

    list.ScrollRect().SetNormalizedPosition(0);
    Step();
    EXPECT_EQ(Shown(list), "uvwxyz");
    // The 26 items are served by seven views, one more than the six shown, even after a jump from
    // one end to the other.
    EXPECT_EQ(list.GetNode().ChildCount(), 7);
}

TEST_F(ListViewsTest, ItemsAreLaidOutInLines) {
    // Each row gives the centre of the fifth item and the size of the list. In the first, five
    // items of 100, four gaps of 10 and two paddings of 5 make 550, and the last centre is 5 + 4 *
    // 110 + 50 = 495 down. The grids hold two items a line unless _lineSize says otherwise, so the
    // fifth is alone on the third line and _alignment decides its x.
    const std::tuple<std::string, Vec2, Vec2> cases[] = {
        {"_scrollPadding='5' _itemsPadding='0 10'", {0, -495}, {300, 550}},
        {"_layoutType='GRID'", {0, -250}, {300, 300}},
        {"_layoutType='GRID' _alignment='Left' _itemsPadding='10'", {-55, -270}, {300, 320}},
        {"_layoutType='GRID' _alignment='Right' _itemsPadding='10'", {55, -270}, {300, 320}},
        {"_orientation='Horizontal' _itemsPadding='10'", {490, 0}, {540, 0}},
        {"_orientation='Horizontal' _layoutType='GRID' _lineSize='3'", {150, -50}, {200, 0}},
    };
    for (const auto& [fields, last, size] : cases) {
        const auto& list = MakeRecycler(fields, "abcde");
        EXPECT_EQ(std::pair(list.GetItemPosition(4), list.GetNode().Size()), std::pair(last, size)) << fields;
    }
}

TEST_F(ListViewsTest, ASimpleListReusesItsViewsInOrder) {
    auto& list = Make<SimpleListView>(R"(<node><SimpleListView _itemSample="sample"/><node name="sample"/></node>)");
    PlainLetters letters;
    letters.items = "abcde";
    list.SetAdapter(&letters);
    Step();
    letters.items = "xyz";
    list.OnItemsChanged();
    letters.items = "yz";
    list.OnItemRemoved(0);
    letters.items = "yzq";
    list.OnItemAdded();
    EXPECT_EQ(Shown(list), "yzq");
    // Five views made for "abcde" plus the sample. Shrinking to two items hides views instead of
    // destroying them, and the added q takes a hidden one.
    EXPECT_EQ(list.GetNode().ChildCount(), 6);
}

TEST_F(ListViewsTest, ATypedListKeepsItsOrderAndRejectsBadPositions) {
    auto& list = Make<TypedListView>(R"(<node><TypedListView _itemSamples="small large"/>
        <node name="small"/><node name="large" size="50"/></node>)");
    _letters.items = "abc";
    list.SetAdapter(&_letters);
    Step();
    _letters.items = "aBc";
    // The capital changes the view type at position 1, so the view has to be replaced by one made
    // from the "large" sample, in the same place among its siblings.
    list.OnItemChanged(1);

    const ExpectedErrors errors;
    list.OnItemRemoved(3);
    list.OnItemChanged(-1);
    // The adapter still has three items, so there is no new one to add and this is the third
    // error.
    list.OnItemAdded();
    EXPECT_EQ(errors.messages.size(), 3u);
    EXPECT_EQ(Shown(list), "aBc");
    EXPECT_EQ(list.GetNode().Find("B")->Size(), Vec2(50));
}

}  // namespace
}  // namespace ferrowind
