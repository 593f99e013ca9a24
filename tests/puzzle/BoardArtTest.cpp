// What the code asks for by name is in the store that the build makes.

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/audio/Clip.h"
#include "engine/io/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "puzzle/rules/CommonConfig.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class BoardArtTest : public EngineTest {
protected:
    // Loaded while the fixture is constructed, so SetUp can already test it. A failure there keeps
    // the test body from running with a null sheet.
    const std::shared_ptr<SpriteSheet> mSheet = Assets::Get().Load<SpriteSheet>("Atlas/allCard");

    void SetUp() override { ASSERT_TRUE(mSheet); }
};

TEST_F(BoardArtTest, EveryCatalogueRowHasAPictureOfItsOwnAtOneSize) {
    const Bitmap page = mSheet->page->Pixels();
    // The raw pixels are the key. A second row with the same pixels is not inserted, and emplace
    // hands back the earlier entry, whose key the failure message then names.
    std::map<std::vector<uint8_t>, int> keyOfPicture;
    std::set<std::pair<int, int>> sizes;
    for (const auto& [key, row] : CommonConfig::CardConfigDic()) {
        const auto face = mSheet->Find(row.mImageName);
        ASSERT_TRUE(face) << row.mImageName;
        const Vec2i corner(face->rect.Min()), size(face->Size());
        sizes.emplace(size.x, size.y);

        // The empty cell's picture is among them, so a face that came out empty shows as its twin.
        const auto [first, isNew] =
            keyOfPicture.emplace(page.Cropped(corner.x, corner.y, size.x, size.y).pixels, key);
        EXPECT_TRUE(isNew) << key << " looks like " << first->second;
    }
    // The set keeps one entry for each distinct width and height, so a single entry means that all
    // pictures share one size.
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(BoardArtTest, EveryGradeHasItsBadgeAndFiveMultipliers) {
    for (const auto& [grade, prefix] :
         {std::pair{"Combo", "combox"}, {"Cool", "coolx"}, {"Perfect", "perfectx"}}) {
        const auto badge = Assets::Get().Load<Template>(fmt::format("Templates/SpecialEffect/{}", grade));
        ASSERT_TRUE(badge) << grade;
        EXPECT_TRUE(badge->Root()->Find("multiple")) << grade;
        for (int count = 1; count <= 5; ++count) {
            // Combo with a count of 3 asks for ui_plinkora2_bm_combox3; the sheet must hold five
            // such pictures for each of the three prefixes.
            EXPECT_TRUE(mSheet->Find(fmt::format("ui_plinkora2_bm_{}{}", prefix, count))) << grade << count;
        }
    }
}

TEST_F(BoardArtTest, EveryClipLoadsAndHasAFittingLength) {
    // Both limits are inclusive, so a clip of exactly the shortest or longest length still passes.
    const struct {
        const char* path;
        float shortest, longest;
    } kClips[] = {
        {"Sound/Bgm", 60, 180},
        {"Sound/Button", 0.05f, 0.5f},
        {"Sound/Click", 0.05f, 0.5f},
        {"Sound/Eliminate", 0.2f, 1.5f},
        {"Sound/item", 0.2f, 1.5f},
        {"Sound/Win", 1, 5},
        {"Sound/lose", 1, 5},
        {"Common/Res/Music/Bgm/Hall", 5, 180},
        {"Common/Res/Music/Button/Button1", 0.05f, 0.5f},
        {"Common/Res/Music/Button/Button2", 0.05f, 0.5f},
        {"Common/Res/Music/Button/Button3", 0.05f, 0.5f},
    };
    for (const auto& [path, shortest, longest] : kClips) {
        const auto clip = Assets::Get().Load<Clip>(path);
        // A clip that fails to load ends the test here, since the next line follows the pointer. A
        // wrong length is only noted, and the remaining clips are still measured.
        ASSERT_TRUE(clip) << path;
        EXPECT_THAT(clip->Length(), testing::AllOf(testing::Ge(shortest), testing::Le(longest))) << path;
    }
}

}  // namespace
