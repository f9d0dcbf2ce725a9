/*
 * Checks how pools lend out nodes, take them back and let them go. Obtain reuses a free node or
 * makes a new one, Free returns it up to the pool's maximum, and Clear destroys what is free.
 * Nodes are held by Ref, which turns false once its node is destroyed.
 */
#include "core/pool/SceneObjectPool.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class PoolTest : public EngineTest {
protected:
    // The parent's scale of 4 exposes a copy that kept its size in the world: its local scale
    // would become 0.5 / 4 = 0.125 and not stay 0.5.
    Node& _parent = Make(R"(<node scale="4"/>)");
    Node& _original = Make(R"(<node at="8 4" scale="0.5"/>)");
};

TEST_F(PoolTest, ReusesInTheOrderGivenBackUpToItsMaximum) {
    SceneObjectPool pool(_original, &_parent, 2);
    const Ref<Node> nodes[] = {pool.Obtain(), pool.Obtain(), pool.Obtain()};
    // With a maximum of 2, the third node finds no room, so the third Obtain below has to give a
    // different one.
    for (const Ref<Node>& node : nodes) pool.Free(node);
    EXPECT_EQ(pool.GetFree(), 2);
    EXPECT_EQ(pool.Obtain().Get(), nodes[0].Get());
    EXPECT_EQ(pool.Obtain().Get(), nodes[1].Get());
    EXPECT_NE(pool.Obtain().Get(), nodes[2].Get());
    EXPECT_EQ(pool.Peak(), 2);
    EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
}

TEST_F(PoolTest, ANewNodeHasItsSourcesLocalScale) {
    const Ref<Node> copy = SceneObjectPool(_original, &_parent).Obtain();
    EXPECT_EQ(copy->Scale(), Vec2(0.5f));
    EXPECT_EQ(copy->Position(), Vec2(8, 4));

    Content::Supply("templates/coin.xml", R"(<template><node scale="2"/></template>)");
    const Ref<Node> coin = SceneObjectPool(Template("coin"), &_parent).Obtain();
    EXPECT_EQ(coin->Scale(), Vec2(2));
    EXPECT_EQ(coin->Parent(), &_parent);
}

TEST_F(PoolTest, ClearingDestroysOnlyTheFreeNodes) {
    SceneObjectPool pool(_original);
    const Ref<Node> out = pool.Obtain();
    const Ref<Node> free = pool.Obtain();
    pool.Free(free);
    pool.Clear();
    EXPECT_EQ(pool.GetFree(), 0);
    Step();
    EXPECT_TRUE(out);
    EXPECT_FALSE(free);
}

TEST_F(PoolTest, NodesDestroyedWhileFreeAreSkipped) {
    SceneObjectPool pool(_original, &_parent);
    // Leaves the pool holding a node that has died, since destroying the parent's children takes
    // the free node with them.
    const auto freeOneAndLoseIt = [&] {
        pool.Free(pool.Obtain());
        _parent.DestroyChildren();
        Step();
    };
    freeOneAndLoseIt();
    EXPECT_TRUE(pool.Obtain());
    freeOneAndLoseIt();
    EXPECT_NO_THROW(pool.Clear());
}

TEST_F(PoolTest, APoolableIsResetEvenWhenThereIsNoRoomForIt) {
    struct Bar final : IPoolable {
        void Reset() override { fill = 0; }
        int fill = 1;
    };
    struct BarPool final : Pool<std::shared_ptr<Bar>> {
        using Pool::Pool;
        std::shared_ptr<Bar> NewObject() override { return std::make_shared<Bar>(); }
    };
    const auto bar = std::make_shared<Bar>();
    // A maximum of 0 means that the object cannot be kept, but fill still goes from 1 to 0.
    BarPool(0).Free(bar);
    EXPECT_EQ(bar->fill, 0);
}

}  // namespace
}  // namespace ferrowind
