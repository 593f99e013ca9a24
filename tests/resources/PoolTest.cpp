/*
 * Exercises a pool that lends out copies of a template, takes them back and destroys those left
 * idle too long. A Ref turns false once its node is destroyed, which is how the tests see what the
 * pool removed.
 */
#include "resources/PoolToolMgr.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        AddFile("Tile.json", "{}");
        // The 20 is the idle limit in seconds that the sweep test relies on.
        mPool = mPools.PoolCreatePool("tiles", "Tile", 20);
    }

    PoolToolMgr& mPools = PoolToolMgr::Ins();
    std::shared_ptr<Pool> mPool;
};

TEST_F(PoolTest, ReusesTheFirstIdleCopyAndTellsItsListeners) {
    std::vector<Ref<Node>> spawned, returned;
    mPool->AddListenerSpawnEvent([&](auto node) { spawned.push_back(node); });
    mPool->AddListenerUnSpawnEvent([&](auto node) { returned.push_back(node); });

    const auto first = mPool->Spawn(), second = mPool->Spawn();
    EXPECT_TRUE(mPool->UnSpawn(second));
    mPool->UnSpawnAll();
    mPool->Spawn();

    // The third hand-out is the first copy created, although the second was returned earlier.
    // UnSpawnAll reports only the first, as the second was already back.
    EXPECT_THAT(spawned, ElementsAre(first, second, first));
    EXPECT_THAT(returned, ElementsAre(second, first));
    EXPECT_EQ(mPool->nPoolCount(), 2);
}

TEST_F(PoolTest, ReplacesACopyThatWasDestroyedElsewhere) {
    const auto copy = mPool->Spawn();
    mPool->UnSpawn(copy);
    copy->Destroy();
    EXPECT_TRUE(mPool->Spawn());
}

TEST_F(PoolTest, TheSweepCountsIdleTimeFromTheHandOut) {
    const auto early = mPool->Spawn(), alsoEarly = mPool->Spawn(), kept = mPool->Spawn();
    Wait(22);
    const auto late = mPool->Spawn();
    for (const auto& copy : {early, alsoEarly, late}) mPool->UnSpawn(copy);

    // At 26 seconds the early copies have been idle for only 4, but their hand-out lies 26 back,
    // beyond the limit of 20.
    Wait(4);
    EXPECT_FALSE(early);
    EXPECT_FALSE(alsoEarly);
    Wait(18);
    // At 44 seconds this copy is 22 past its hand-out and still there: the sweep runs at
    // intervals, so a copy can outlive the limit a little. The copy still lent out is spared.
    EXPECT_TRUE(late);
    Wait(2);
    EXPECT_FALSE(late);
    EXPECT_TRUE(kept);
}

TEST_F(PoolTest, ClearingDestroysEveryCopyAndFreesTheName) {
    const auto lent = mPool->Spawn(), idle = mPool->CreateItem(false);
    mPool->ClearPool();
    EXPECT_FALSE(lent);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(mPools.GetPool("tiles"));

    const auto successor = mPools.PoolCreatePool("tiles", "Tile", 1);
    const auto copy = successor->CreateItem(false);
    // Clearing the old pool again must not remove the successor that now owns the name.
    mPool->ClearPool();
    EXPECT_EQ(mPools.GetPool("tiles"), successor);
    Wait(6);
    EXPECT_FALSE(copy);
}

TEST_F(PoolTest, RefusesStrangersTakenNamesAndMissingTemplates) {
    EXPECT_FALSE(mPool->UnSpawn(Node::Create("stranger")));
    EXPECT_EQ(mLog.Take("strangerNot Have !!!!!!!!"), 1);

    EXPECT_ANY_THROW(mPools.PoolCreatePool("tiles", "Tile", 1));
    EXPECT_EQ(mPools.GetPool("tiles"), mPool);
    EXPECT_ANY_THROW(mPools.PoolCreatePool("empty", "No/Such", 1)->Spawn());
}

}  // namespace
