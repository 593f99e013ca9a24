/*
 * Checks the frame and grid around the open cells, and the corner lists that the dotted outline
 * follows.
 */
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "game/play/AreaOutline.h"
#include "play/Player.h"
#include "puzzle/rules/DrawnBoard.h"

using namespace engine;

namespace {

TEST(OperationAreaTest, TheFrameTurnsAroundABarrierAndOnlyOpenCellsGetAGridCell) {
    Player player;
    player.OpenLevel({"A#/.A"});
    std::vector<std::string> pieces;
    // Three open cells have twelve sides, and two shared borders take away four, which leaves
    // eight pieces. ElementsAre checks their order too.
    for (const Ref<Node>& piece : player.Find("GraphicalOperationArea")->Children())
        pieces.push_back(piece->Name());
    // Cell by cell down each column. The pieces that end at the inner corner are "right3" and "up4".
    EXPECT_THAT(pieces,
                testing::ElementsAre("up1", "left4", "right3", "left1", "down4", "up4", "down1", "right1"));
    EXPECT_EQ(player.Find("Grids")->GetAllBelow<Image>().size(), 3u);
}

// A corner is written as its x and y digits, which works as long as both stay below ten. Each line
// ends on the corner it began with. In the last case the second line goes round the hole in the
// middle.
TEST(OperationAreaTest, TheDottedOutlineClosesAroundEachAreaAndHole) {
    const std::pair<const char*, const char*> kCases[] = {
        {"A.", "00 01 11 21 20 10 00"},
        {"A#A", "00 01 11 10 00 | 31 30 20 21 31"},
        {".../.#./...", "00 01 02 03 13 23 33 32 31 30 20 10 00 | 22 21 11 12 22"},
    };
    for (const auto& [drawing, expected] : kCases) {
        const Board board = drawn::Parse(drawing);
        std::vector<std::string> lines;
        for (const AreaOutline::Corners& corners : AreaOutline(board).GetDifferentOperationAreas()) {
            std::vector<std::string> points;
            for (Vec2i corner : corners) points.push_back(fmt::format("{}{}", corner.x, corner.y));
            lines.push_back(fmt::to_string(fmt::join(points, " ")));
        }
        EXPECT_EQ(fmt::to_string(fmt::join(lines, " | ")), expected) << drawing;
    }
}

}  // namespace
