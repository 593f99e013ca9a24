/*
 * Checks that a tile takes its event target from its card object's child named eventObj, and that
 * pointer positions convert to canvas coordinates.
 */
#include "puzzle/rules/CardHelp.h"
#include "support/EngineTest.h"

using engine::Node;

using TileObject = EngineTest;

TEST_F(TileObject, BringsItsEventTargetAndStaysOutOfSnapshots) {
    const auto object = Node::Create("tile", TestCanvas());
    const auto target = Node::Create("eventObj", object);
    const Board board = MakeBoard({1, 1}, {101});
    board(0, 0)->SetCardObj(object);
    EXPECT_EQ(board(0, 0)->EventObj, target);

    const Board snapshot = Snapshot(board);
    EXPECT_FALSE(snapshot(0, 0)->CardObj());
    EXPECT_FALSE(snapshot(0, 0)->EventObj);

    board(0, 0)->SetCardObj(Node::Create("bare", TestCanvas()));
    EXPECT_FALSE(board(0, 0)->EventObj);
}

TEST_F(TileObject, PointerPositionsAreMeasuredFromTheCanvasCentre) {
    const auto root = Node::Create("view", Node::Create("screens", TestCanvas()));
    root->SetPosition({50, 50});
    // 370 - 360 = 10 and 620 - 640 = -20: the centre is (360, 640), and the root's own offset of
    // 50 plays no part.
    EXPECT_EQ(CardHelp::ExchangePosition(root, {370, 620}), engine::Vec2(10, -20));
    EXPECT_EQ(CardHelp::ExchangePosition(Node::Create("loose"), {370, 620}), engine::Vec2(370, 620));
}
