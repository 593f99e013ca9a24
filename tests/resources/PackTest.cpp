/*
 * Builds packs from small file sets, writes them to the persistent data folder and loads assets
 * from them through AssetBundleLoader, both at once and asynchronously. A load goes from the
 * manifest in the pack named Android to the asset's pack and the packs that one depends on. The
 * later tests work below the loader, on the pack and archive formats, with damaged or oversized
 * input. Tests that need packs must call Install before the load that should succeed.
 */
#include "engine/io/Files.h"
#include "engine/io/ZipSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "resources/AssetBundleLoader.h"
#include "resources/PathTool.h"
#include "support/EngineTest.h"
#include "support/SmallStore.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr auto kUnloadable = "资源 为空，无法加载!!!!!!!";

class PackTest : public EngineTest {
protected:
    static std::string File(const std::string& name) {
        return PathTool::GetPersistentDataPath() + "/" + name;
    }
    static void Install(const FileSet& store = SmallStore()) {
        WritePacks(BuildPacks(store, "1.0.0"), PathTool::GetPersistentDataPath());
    }

    // Runs frames until the callback answers, then two more so that a second answer would show up
    // in the count. If no answer comes, at(0) throws and ends the test.
    template <class T>
    std::shared_ptr<T> Await(const std::string& path) {
        std::vector<std::shared_ptr<T>> answers;
        mLoader.ABAysnLoader<T>(path, [&](auto asset) { answers.push_back(asset); });
        EXPECT_TRUE(AwaitWorkers([&] { return !answers.empty(); }));
        Step(2);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    AssetBundleLoader& mLoader = AssetBundleLoader::Ins();
};

TEST_F(PackTest, ADownloadedFileWinsOverTheShippedOne) {
    const std::string shipped = PathUtils::GetAssetsAP() + "/Android";
    EXPECT_EQ(PathTool::GetABPath("ui/hall.ab"), shipped + "/ui/hall.ab");
    EXPECT_EQ(PathTool::GetScenesPath(), shipped + "/common/scenes.spk");

    const std::string downloaded = Engine::Get().GetFolders().persistent / "Android";
    // Empty files are enough, since only their presence decides which path is returned.
    WriteFile(downloaded + "/ui/hall.ab", "");
    WriteFile(downloaded + "/common/scenes.spk", "");
    EXPECT_EQ(PathTool::GetABPath("ui/hall.ab"), downloaded + "/ui/hall.ab");
    EXPECT_EQ(PathTool::GetScenesPath(), downloaded + "/common/scenes.spk");
    // The downloaded "ui" exists too, but as a folder, and only a file takes precedence.
    EXPECT_EQ(PathTool::GetABPath("ui"), shipped + "/ui");
}

TEST_F(PackTest, ATemplateDrawsOnThePacksItNeedsAndOnTheBuiltInStore) {
    FileSet store = SmallStore();
    store["Shop/Views/Framed.json"] = R"({"base": "Frame"})";
    AddFile("Frame.json", R"({"size": [7, 7]})");
    Install(store);

    // The path differs from the stored one in case and is still found.
    const auto stall = mLoader.ABLoader<Template>("SHOP/views/Stall");
    ASSERT_TRUE(stall);
    const auto coin = stall->Root()->Find("price")->Get<Image>()->GetSprite();
    EXPECT_EQ(coin->Size().x, 10);
    // The sprite is the same object whether reached through the template, by its own path or from
    // its sheet.
    EXPECT_EQ(mLoader.ABLoader<Sprite>("Shop/Icons/GoldCoin"), coin);
    EXPECT_EQ(mLoader.ABLoader<SpriteSheet>("Shop/Icons")->Find("GoldCoin"), coin);
    // Framed lies in a pack while its base lies only in the built-in store, so the size of 7
    // proves that the lookup crosses over.
    EXPECT_EQ(mLoader.ABLoader<Template>("Shop/Views/Framed")->Root()->Size().x, 7);
    EXPECT_EQ(mLoader.ABLoader<TextAsset>("Motto")->text, "pairs");
    EXPECT_FALSE(mLoader.ABLoader<Template>("Shop/Views/Absent"));
    // What a pack holds does not become visible through the built-in store.
    EXPECT_FALSE(Assets::Get().Load<Template>("Shop/Views/Stall"));

    std::filesystem::remove_all(PathTool::GetPersistentDataPath());
    // With the files deleted, only the pack kept in memory can still answer.
    EXPECT_EQ(Await<TextAsset>("Shop/Views/Notice")->text, "open");
}

TEST_F(PackTest, LoadsThatOverlapEachGetTheirOwnAsset) {
    Install();
    std::vector<std::string> names;
    const auto note = [&](const auto& asset) { names.push_back(asset ? asset->name : "nothing"); };
    mLoader.ABAysnLoader<Template>("Shop/Views/Stall", note);
    mLoader.ABAysnLoader<TextAsset>("Shop/Views/Notice", note);
    mLoader.ABAysnLoader<Template>("Shop/Views/Stall", note);
    // Notice exists, but as text; asked for as a sprite it answers with nothing and leaves the
    // text request beside it unharmed.
    mLoader.ABAysnLoader<Sprite>("Shop/Views/Notice", note);
    // No callback runs inside the call that requests the asset; the answers come with later
    // frames, in no set order.
    EXPECT_TRUE(names.empty());
    ASSERT_TRUE(AwaitWorkers([&] { return names.size() == 4; }));
    EXPECT_THAT(names, testing::UnorderedElementsAre("Stall", "Stall", "Notice", "nothing"));

    AssetBundleLoader::PackPtr awaited;
    mLoader.LoadAsynAssetBundle("motto", [&](const auto& pack) { awaited = pack; });
    // The direct load overtakes the pending one for the same pack, and both must end up with a
    // single shared pack.
    const auto hurried = mLoader.LoadAssetBundle("motto");
    ASSERT_TRUE(AwaitWorkers([&] { return awaited != nullptr; }));
    EXPECT_EQ(awaited, hurried);
}

TEST_F(PackTest, WhatCannotBeLoadedIsLoggedAndTriedAgain) {
    EXPECT_FALSE(Await<TextAsset>("Motto"));
    // Without any packs installed, the load already stops at the manifest's pack.
    EXPECT_EQ(mLog.Take(kUnloadable + PathTool::GetABPath("Android")), 1);

    FileSet store = SmallStore();
    store["Shop/Views/Odd.json"] = R"({"NoSuchComponent": {}})";
    Install(store);
    WriteFile(File("motto"), "no archive");
    EXPECT_FALSE(Await<TextAsset>("Motto"));
    EXPECT_FALSE(mLoader.ABLoader<TextAsset>("Motto"));
    // One message for each of the two attempts: a failure is not remembered, so the second one
    // reads the file again.
    EXPECT_EQ(mLog.Take(kUnloadable + File("motto")), 2);

    WriteFile(File("shop/icons.ab"), "");
    EXPECT_FALSE(Await<Template>("Shop/Views/Odd"));
    EXPECT_EQ(mLog.Take(kUnloadable + File("shop/icons.ab")), 1);
    EXPECT_EQ(mLog.Take("NoSuchComponent"), 1);
    // A broken dependency does not keep the pack from serving an asset that makes no use of it.
    EXPECT_TRUE(mLoader.ABLoader<TextAsset>("Shop/Views/Notice"));

    Install();
    EXPECT_TRUE(Await<TextAsset>("Motto"));
}

// The packs depend on each other in a circle, a on b and b on a, but the templates do not: Four
// leads to Two, then to Three, where the size of 3 is set.
TEST_F(PackTest, ACycleOfDependenciesEnds) {
    Install({{"A/One.json", R"({"base": "B/Two"})"},
             {"B/Two.json", R"({"base": "A/Three"})"},
             {"A/Three.json", R"({"size": [3, 3]})"},
             {"C/Four.json", R"({"base": "B/Two"})"}});
    EXPECT_EQ(Await<Template>("C/Four")->Root()->Size().x, 3);
    // Returning at all is the check here.
    mLoader.LoadDependenciesAb("a.ab");

    AssetStore store;
    store.Mount(mLoader.LoadAssetBundle("Android"));
    const auto manifest = store.Load<PackManifest>(PackManifest::kName);
    EXPECT_THAT(manifest->AllDependencies("c.ab"), ElementsAre("a.ab", "b.ab"));
    // The walk from a.ab comes back to a.ab through b.ab, yet a pack is not listed as its own
    // dependency.
    EXPECT_THAT(manifest->AllDependencies("a.ab"), ElementsAre("b.ab"));
}

TEST(PackFormatTest, DamageIsNeverReadAsContent) {
    const std::string text = "a text that is packed";
    const std::string sound = Zip({{Pack::kIndexFile, "{}"}, {"a.txt", text}, {"b.png", text}});
    ASSERT_TRUE(Pack::Parse(sound));
    for (size_t at = 0; at < sound.size(); ++at) {
        // Every proper prefix is refused, including the empty one.
        EXPECT_FALSE(Pack::Parse(sound.substr(0, at))) << at;
        std::string flipped = sound;
        flipped[at] ^= 0x10;
        const auto pack = Pack::Parse(flipped);
        for (const char* name : {"a.txt", "b.png"}) {
            const Blob file = pack ? pack->Read(name) : Blob();
            // A flipped bit may hit a byte that does not matter, so the pack may still parse. Then
            // each file must read either as nothing or as exactly the original text.
            EXPECT_TRUE(!file || file.bytes == text) << at;
        }
    }
    EXPECT_FALSE(Pack::Parse(Zip({{"a.txt", text}})));
    EXPECT_FALSE(Pack::Parse(Zip({{Pack::kIndexFile, R"({"a": 1})"}})));
}

TEST(PackFormatTest, TheLimitCountsWhatAllFilesReallyUnpackTo) {
    std::string archive = Zip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    EXPECT_TRUE(ZipSource::Unpack(archive, 1200));
    EXPECT_FALSE(ZipSource::Unpack(archive, 1199));

    // The high byte of the last file's size in the archive's directory.
    archive[archive.rfind("PK\1\2") + 25] = 0;
    // 600 is 0x0258, so without its high byte the directory claims 0x58 = 88 bytes. The claimed
    // total of 688 would pass the limit of 1199; the real 1200 must not.
    EXPECT_FALSE(ZipSource::Unpack(archive, 1199));
}

TEST(PackBuilderTest, RefusesAssetsThatTheLoaderCouldNotTellApart) {
    // Paths are looked up without regard to case, so these two names would mean the same asset.
    EXPECT_THROW(BuildPacks({{"Sound/Win.wav", ""}, {"Sound/win.wav", ""}}, "1.0"), std::runtime_error);
}

}  // namespace
