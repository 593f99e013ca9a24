/*
 * Covers loading by path, copying templates into the scene, and the groups of DepthResMgr that
 * keep assets alive. Weak pointers show when an asset is really dropped, since they do not hold it
 * themselves.
 */
#include "config/AppBaseDataVO.h"
#include "engine/audio/Clip.h"
#include "resources/DepthResMgr.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Loading = EngineTest;

constexpr auto kGray = "Common/Res/Materials/Gray";

TEST_F(Loading, ACopyIsNamedAndResetButKeepsTheRest) {
    AddFile("Card.json", R"json({"name": "(Clone)Card(Clone)", "active": false, "anchor": [0, 0],
                             "position": [5, 6], "size": [30, 40], "scale": 2, "rotation": 30})json");
    SimpleResMgr& resources = SimpleResMgr::Ins();

    const auto loose = resources.Instantiation("Card");
    // Both "(Clone)" marks are gone from the name, and without a parent the path is the name
    // alone.
    EXPECT_EQ(loose->Path(), "Card");

    const auto copy = resources.Instantiation("Card", TestCanvas(), "Ace");
    EXPECT_EQ(copy->Path(), "TestCanvas/Ace");
    // Position, scale and rotation are reset, while the size and the inactive state come from the
    // template.
    EXPECT_EQ(copy->Position(), Vec2(0));
    EXPECT_EQ(copy->Scale(), Vec2(1));
    EXPECT_EQ(copy->Rotation(), 0);
    EXPECT_EQ(copy->Size(), Vec2(30, 40));
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(Loading, WhatIsMissingLoadsAsNothingAndCannotBeCopied) {
    // The path holds a material, so asking for a clip there finds nothing.
    EXPECT_FALSE(SimpleResMgr::Ins().Load<Clip>(kGray));
    EXPECT_THAT([] { SimpleResMgr::Ins().Instantiation("No/Such"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No/Such")));
}

TEST_F(Loading, TheAsynchronousLoadFindsNothingWithoutPacks) {
    AppBaseDataVO::Ins().ResLoadType = ResLoadType::Resource;
    int calls = 0;
    SimpleResMgr::Ins().LoadAsyn<Material>(kGray, [&](const auto& material) {
        EXPECT_FALSE(material);
        ++calls;
    });
    EXPECT_ANY_THROW(SimpleResMgr::Ins().InstantiationAsyn("Templates/Quad", {}, [&](auto) { ++calls; }));
    // The load reports its miss through the callback; the copy throws instead and leaves its
    // callback uncalled. Each logs the message once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mLog.Take("找不到该文件的后缀名"), 2);
}

TEST_F(Loading, AGroupHoldsItsAssetsUntilItIsReleased) {
    DepthResMgr& cache = DepthResMgr::Ins();
    const std::weak_ptr gray = cache.Load<Material>("first", kGray);
    cache.Load<Material>("second", kGray);
    const std::weak_ptr unheld = SimpleResMgr::Ins().Load<Clip>("Sound/Button");
    // Within a group a path stays bound to the type it was first loaded as.
    EXPECT_THROW(cache.Load<Clip>("first", kGray), std::logic_error);

    cache.Release("never used");
    EXPECT_FALSE(unheld.expired());
    cache.Release("first");
    // Releasing a group that exists also drops assets nobody holds, even ones loaded outside it.
    // The unknown group above did not cause that. The material stays because the second group
    // still has it.
    EXPECT_TRUE(unheld.expired());
    EXPECT_FALSE(gray.expired());
    cache.Release("second");
    EXPECT_TRUE(gray.expired());
}

TEST_F(Loading, AGroupRemembersThatAPathHeldNothing) {
    DepthResMgr& cache = DepthResMgr::Ins();
    EXPECT_FALSE(cache.Load<Template>("group", "Late"));
    AddFile("Late.json", "{}");
    // The remembered miss hides the new file until the group is released.
    EXPECT_FALSE(cache.Load<Template>("group", "Late"));
    cache.Release("group");
    EXPECT_EQ(cache.Instantiation("group", "Late", TestCanvas())->Path(), "TestCanvas/Late");
}

}  // namespace
