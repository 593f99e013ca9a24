/*
 * Tests the two text formats, sectioned settings and tab-separated tables, together with the
 * caches and folder keys that sit in front of them. The parsers are fed strings directly; the
 * cache tests go through the store, where a file added late shows whether an earlier result was
 * kept. Bad values mostly fall back to a default, while a few calls throw.
 */
#include "engine/render/Sprite.h"
#include "resources/AssetUtilPack.h"
#include "resources/text/GCConf.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Common::Util;
using testing::ElementsAre;

namespace {

using TextConfigurationTest = EngineTest;

TEST_F(TextConfigurationTest, ReadsSectionsAndWritesThemBackInOrder) {
    ConfFileParse conf;
    conf.LoadStr("old=1");
    conf.Load(
        "\xEF\xBB\xBFtop=0\r\n# note=1\n\n[ z ]\rk = 1\nk = 2\nv=[[x]]+[[y]] [[z\nsum=a=b\nodd=][\n \n"
        "[empty]\nlost=[a]\nk=3");
    // Loading replaces what was there, so "old" is gone. The first k wins over its duplicate,
    // double brackets become single ones, and only the first equals sign splits a line. The line
    // "lost=[a]" opens section a, and the section without entries is not written.
    EXPECT_EQ(conf.GetSerialString(), "[]\ntop=0\n[z]\nk=1\nv=[x]+[y] [[z\nsum=a=b\nodd=][\n[a]\nk=3\n");
    EXPECT_EQ(mLog.Take("conf in bad format: "), 1);

    conf.LoadStr("[b]\nx=1\ny=2");
    conf.SetFloat("a", "f", 2.5f);
    conf.SetInt("b", "x", -4);
    conf.Delete("b", "y");
    conf.Delete("c", "y");
    // A changed key keeps its place, a new section goes to the end, and floats are written with
    // three decimals. Deleting from an unknown section does nothing.
    EXPECT_EQ(conf.GetSerialString(), "[b]\nx=-4\n[a]\nf=2.500\n");
}

TEST_F(TextConfigurationTest, NumbersThatDoNotParseGiveTheDefault) {
    ConfFileParse conf;
    conf.LoadStr("plus=+7\nhuge=2147483648\nhalf=0.5\ntail=1x\nlist=1, x,2.5,,3\nbars=1||2|x|3");
    EXPECT_EQ(conf.GetInt("", "plus", -1), 7);
    EXPECT_EQ(conf.GetFloat("", "plus", -1), 7);
    // 2147483648 is one more than a 32-bit int can hold, so it counts as unparsable like the
    // fraction and the trailing letter.
    for (const char* key : {"huge", "half", "tail", "absent"}) EXPECT_EQ(conf.GetInt("", key, -1), -1) << key;
    EXPECT_EQ(conf.GetFloat("", "tail", -1), -1);
    // The lists skip entries that do not parse instead of putting a default in their place.
    EXPECT_THAT(conf.GetIntList("", "list", ','), ElementsAre(1, 3));
    EXPECT_THAT(conf.GetFloatList("", "list", ','), ElementsAre(1, 2.5f, 3));

    std::vector<int32_t> list{9};
    conf.ParesSection(list, "", "absent");
    EXPECT_THROW(conf.ParesSection(list, "", "bars"), std::invalid_argument);
    // ParesSection appends: the 9 stays, the empty entry is skipped, and the values read before
    // the throw at x remain.
    EXPECT_THAT(list, ElementsAre(9, 1, 2));
}

TEST_F(TextConfigurationTest, ReadsATableByRowAndTitle) {
    ExcelFileParse table;
    table.LoadStr("# note\nid\t name \tat\n7\t x\t1,2\n\n8\n9\t\tq,4,5");
    EXPECT_EQ(table.GetInt(0, "id"), 7);
    // Titles are trimmed but cells are not, hence the leading space.
    EXPECT_EQ(table.GetString(0, "name"), " x");
    // An empty cell is a value for text, yet a number read from it gives the default. Row 1 ends
    // before this column, so there even text falls back.
    EXPECT_EQ(table.GetString(2, "name", "none"), "");
    EXPECT_EQ(table.GetFloat(2, "name", 6), 6);
    for (const int row : {-1, 1, 3}) EXPECT_EQ(table.GetString(row, "name", "none"), "none") << row;
    EXPECT_EQ(table.GetVector3(0, "at"), Vec3(1, 2, 0));
    // In "q,4,5" the unreadable part becomes 0 and the surplus one is dropped.
    EXPECT_EQ(table.GetVector2(2, "at"), Vec2(0, 4));
    EXPECT_EQ(table.GetRowIndex("id", "9"), 2);
    EXPECT_EQ(table.GetRowIndex("absent", ""), -1);
    // After trimming, both titles are the same.
    EXPECT_THROW(table.LoadStr("id\t id"), std::invalid_argument);
}

TEST_F(TextConfigurationTest, AParseIsKeptUntilItIsCleaned) {
    EXPECT_EQ(GCConf::GetValueInt("k", "Tuning", "a", -1), -1);
    EXPECT_FALSE(GCExcelConf::GetConfPare("Tuning", false)->HasRowIndex(0));
    EXPECT_EQ(mLog.Take("LoadAsset error:Tuning"), 2);
    EXPECT_TRUE(mLog.Has("conf in bad format: null"));

    AddFile("Tuning.txt", "[a]\nk=1");
    // GCConf also keeps the empty parse of a file that was not there, until CleanCache; the table
    // call with false reads afresh.
    EXPECT_EQ(GCConf::GetValueInt("k", "Tuning", "a", -1), -1);
    EXPECT_TRUE(GCExcelConf::GetConfPare("Tuning", false)->HasRowIndex(0));
    GCConf::CleanCache("Tuning");
    EXPECT_EQ(GCConf::GetValueInt("k", "Tuning", "a", -1), 1);
    EXPECT_THROW(AssetUtilPack::LoadSound("Tuning", false), std::logic_error);
}

TEST_F(TextConfigurationTest, AnAtlasComesFromTheFirstFolderThatHasItAndMissesAreRemembered) {
    const auto addSheet = [&](const std::string& path) {
        AddFile(path + ".sheet", R"({"size": [1, 1], "sprites": {}})");
        AddFile(path + "@1x.png", "pixels");
    };
    const auto request = [](const std::string& tag) {
        std::string found;
        // The handler must answer within Raise, because the result is returned right after it. On
        // a miss the callback does not run and the name stays empty.
        Assets::Get().onSheetRequested.Raise(tag, [&](const auto& sheet) { found = sheet->page->name; });
        return found;
    };
    AssetUtilPack::Init();
    AssetUtilPack::AddAtlasDirKey("A");
    AssetUtilPack::AddAtlasDirKey("B");
    addSheet("B/icons");
    EXPECT_EQ(request("icons"), "B/icons");

    addSheet("A/icons");
    // Folder A comes first and now has the sheet, but its earlier miss is remembered until that
    // path is cleaned.
    EXPECT_EQ(request("icons"), "B/icons");
    AssetUtilPack::CleanAssert("A/icons");
    EXPECT_EQ(request("icons"), "A/icons");

    EXPECT_EQ(request("absent"), "");
    EXPECT_EQ(mLog.Take("OnAtlasRequested load failed strAtlasPath:B/absent"), 1);
}

TEST_F(TextConfigurationTest, OnlyAPackFolderKeyNamesAWholeFolder) {
    AssetUtilPack::AddBundleDirKey("ui");
    AssetUtilPack::AddResourceDirKey("ui");
    EXPECT_TRUE(AssetUtilPack::CheckBundleDir("res/ui/hall"));
    // "guide" contains the letters "ui" but is not a folder of that name; a resource key matches
    // it all the same.
    EXPECT_FALSE(AssetUtilPack::CheckBundleDir("res/guide"));
    EXPECT_TRUE(AssetUtilPack::CheckResourceDir("res/guide"));
}

}  // namespace
