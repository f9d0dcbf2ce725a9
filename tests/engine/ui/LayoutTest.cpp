/*
 * Checks where rows, columns and grids put their children and how they resize themselves to fit.
 * Layout happens during a frame, so the tests change nodes, step once and then read positions and
 * sizes.
 */
#include "engine/ui/Label.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

using LayoutTest = PointerTest;

TEST_F(LayoutTest, PlacesActiveChildren) {
    // Centres are compared, so the second child's top left pivot must not shift it, and the
    // inactive fourth takes no room. In the padded row the first centre is -300 + 20 + 50 = -230
    // across and 200 - 10 - 20 = 170 up. Grid cells take the largest child, 100 by 60, so rows lie
    // 60 + 20 = 80 apart.
    const std::pair<std::string, std::vector<Vec2>> cases[] = {
        {R"(<Row spacing="10"/>)", {{-110, 0}, {0, 0}, {110, 0}}},
        {R"(<Row align="0 1" padding="20 10"/>)", {{-230, 170}, {-130, 160}, {-30, 170}}},
        {R"(<Column spacing="10" align="1 0"/>)", {{250, -60}, {250, -120}, {250, -180}}},
        {R"(<Grid columns="2" spacing="10 20"/>)", {{-55, 40}, {55, 40}, {0, -40}}},
    };
    for (const auto& [layout, centres] : cases) {
        const Node& node = MakeUi(R"(<node size="600 400">)" + layout + R"(<node size="100 40"/>
            <node size="100 60" pivot="top left"/><node size="100 40"/><node size="999" active="false"/></node>)");
        Step();
        for (int index = 0; index < 3; ++index) {
            EXPECT_LT(glm::distance(CentreOf(node.Child(index)), centres[index]), 0.01f) << layout << index;
        }
    }
}

TEST_F(LayoutTest, NestedLayoutsFitInOneFrameAndThenLeaveTheirChildrenAlone) {
    Node& outer = MakeUi(R"(<node><Column fit="true" padding="5"/><node size="50"/>
        <node name="inner"><Column fit="true"/><node name="leaf" size="30"/><node size="30"/></node></node>)");
    Step();
    // 5 + 50 + (30 + 30) + 5 = 120, right after one step only if the inner column is sized before
    // the outer. Hiding the leaf takes 30 away.
    EXPECT_FLOAT_EQ(outer.Size().y, 120);
    outer.Find("leaf")->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(outer.Size().y, 90);

    // Nothing that affects the layout has changed, so the next frame must not pull the child back.
    outer.Child(0).SetLocalPosition({7, 7});
    Step();
    EXPECT_EQ(outer.Child(0).LocalPosition(), Vec2(7, 7));
}

TEST_F(LayoutTest, AnIconAndItsPriceStayCentredTogether) {
    const Node& button = MakeUi(R"(<node template="widgets/price_button" size="300 118"/>)");
    auto& price = button.Find("price")->Require<Label>();
    for (const char* text : {"5", "123.45K"}) {
        price.SetText(text);
        Step();
        // World units become canvas lengths here. The text's right edge must mirror the icon's
        // left edge about the centre, whatever the price's width.
        const float left = button.Find("icon")->WorldRect().min.x * kPixelsPerUnit;
        EXPECT_NEAR(CentreOf(price.GetNode()).x + price.PreferredSize().x / 2, -left, 0.01) << text;
    }
}

}  // namespace
}  // namespace ferrowind
