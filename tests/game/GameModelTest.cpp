/*
 * Checks what GameModel stores in the preferences and what it works out from them: the next level,
 * the stars, the guide's flags. The tests act through the fixture's model and then look at the
 * same store by key, so the keys and the exact JSON are fixed here as well. Progress records are
 * held in memory and read by Init, which a test calls after changing the stored text or the
 * tables, or after a restart; a simple setting such as the sound is read from the store when asked
 * for.
 */
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/MenusFixture.h"
#include "support/ProjectFile.h"

using engine::Preferences;
using testing::StartsWith;

namespace {

constexpr auto kResults = "PlinkORAChapterRecord";

using GameModelTest = ProgressFixture;

TEST_F(GameModelTest, AFirstReadStoresTheDefault) {
    const struct {
        const char* key;
        // Takes the model's methods as they are, and turns a bool result into 0 or 1.
        std::function<int(GameModel&)> read;
        int initial;
    } cases[] = {
        {"MaxLevelID", &GameModel::mCurMaxLevelID, 0},
        {"PrivacyAgreementDeclared", &GameModel::PrivacyAgreementDeclared, 0},
        {"PlinkoraSoundTurn", &GameModel::SoundOpen, 1},
        {"PlinkorMusicTurn", &GameModel::MusicOpen, 1},
        {"PlinkoraVitationTurn", &GameModel::VitationOpen, 1},
        {"PlinkoraCardSize", &GameModel::CardSize, 1},
        {"PlinkoraCardSkin", &GameModel::CardSkin, 1},
        {"PlinkoraHintCount", &GameModel::HintCount, 30},
        {"PlinkoraBackOutCount", &GameModel::BackOutCount, 30},
        {"PlinkoraResetCount", &GameModel::ResetCount, 30},
        {"CurGetPropOneNum", &GameModel::CurGetPropOneNum, 0},
        {"CurGetPropTwoNum", &GameModel::CurGetPropTwoNum, 0},
    };
    Preferences& store = Preferences::Get();
    for (const auto& [key, read, initial] : cases) {
        // Has to come before the read, which itself stores the default. The -1 below is no default
        // in the table, so a key that was not written shows up.
        EXPECT_FALSE(store.Has(key)) << key;
        EXPECT_EQ(read(mModel), initial) << key;
        EXPECT_EQ(store.GetInt(key, -1), initial) << key;
    }
    EXPECT_TRUE(mModel.FisrtAPPReviewBackFlyerRecord());
    EXPECT_EQ(store.GetString("APPReviewBackFlyerRecord"), "true");
    // Results are different: reading them writes nothing.
    EXPECT_FALSE(store.Has(kResults));

    // Neither of the two usual values: 2 reads as off, so the setting is not simply anything but
    // zero.
    store.Set("PlinkoraSoundTurn", 2);
    EXPECT_FALSE(mModel.SoundOpen());
}

TEST_F(GameModelTest, TheNextLevelIsTheFirstWithoutAResultAndNeverTheGuides) {
    // Level 4 has a result, but the gap at 3 comes first.
    for (const int levelID : {1, 2, 4}) Pass(levelID);
    EXPECT_EQ(mModel.getCurCustoms().Label(), "1-3");
    EXPECT_EQ(mModel.getCustoms(1), 3);

    // A chapter has ten levels, so after the tenth comes the first of chapter 2.
    PassThrough(10);
    EXPECT_EQ(mModel.getCurCustoms().Label(), "2-1");

    // With no level left to play, the model stays at the last, 300, which is level 10 of chapter
    // 30.
    PassThrough(kLastLevelID);
    mModel.Init();
    EXPECT_EQ(mModel.CurLevelID(), 300);
    EXPECT_NE(mModel.ChapterName(30), "");
    EXPECT_EQ(mModel.ChapterName(kGuideChapter), "");
}

TEST_F(GameModelTest, TheNextLevelGoesByTheRowsPlaceWhenRowsAreStoredOutOfOrder) {
    const std::string kFile = "BinConfigData/chapter.json";
    // The pattern's comma keeps level 10 from matching, and both texts are 11 characters long.
    std::string table = engine::ReadFile(ProjectFile("assets") / kFile).value();
    // The first two rows of the first chapter, stored as levels 2 and 1.
    table.replace(table.find(R"("custom":1,)"), 11, R"("custom":2,)");
    // The row just changed is now the first match, so the search starts again one character after
    // it and finds the row that was 2 from the beginning.
    table.replace(table.find(R"("custom":2,)", table.find(R"("custom":2,)") + 1), 11, R"("custom":1,)");
    AddFile(kFile, table);
    DataManager::Ins().LoadAll();
    mModel.Init();
    // Makes sure the swap reached the model; with the rows in their usual order the loop below
    // would prove nothing.
    ASSERT_EQ(mModel.ChapterRows(1).at(0).custom, 2);

    for (const std::string expected : {"1-1", "1-2", "1-3"}) {
        const LevelPlace next = mModel.getCurCustoms();
        EXPECT_EQ(next.Label(), expected);
        Pass(next.LevelID());
    }
}

TEST_F(GameModelTest, TheBestTimeAndTheBestStarsAreKeptApartAndOutlastARestart) {
    Pass(7);
    // Level 5 ends with the time of its first result and the stars of its second, 5000000000 and
    // 2, though no single result had both. The times are beyond 32 bits, so a narrower type would
    // spoil them.
    Pass(5, 1, 5'000'000'000);
    Pass(5, 2, 6'000'000'000);
    Pass(5, 1, 5'500'000'000);
    Pass(7, 1, 900);
    // There is no chapter 77, so this result must be dropped and not stored.
    mModel.UpdateRecord({1, 77, 1, 3, true});

    RestartEngine();
    mModel.Init();
    // Two stars for level 5 and three for level 7. Level 7 was passed first, yet the stored list
    // below has 5 before it.
    EXPECT_EQ(mModel.getChapterStar(1), 5);
    EXPECT_FALSE(mModel.IsPassed(77, 1));
    EXPECT_THAT(Preferences::Get().GetString(kResults),
                StartsWith(R"({"recordDict":{"1":{"mCurChapter":1,"mList":[)"
                           R"({"mBestTime":5000000000,"mChapter":1,"mCustoms":5,"mStar":2,"mIsPass":true},)"
                           R"({"mBestTime":900,"mChapter":1,"mCustoms":7,"mStar":3,"mIsPass":true}]},)"
                           R"("2":{"mCurChapter":2,"mList":[]})"));
}

TEST_F(GameModelTest, GuideFlagsAreSetByTheirExactNames) {
    // In lower case the name matches no flag: all keep their defaults, but the record is still
    // written.
    mModel.SetNoviceGuideRecord("level", true);
    EXPECT_EQ(Preferences::Get().GetString("NoviceGuide"),
              R"({"noviceGuideNumberOne":true,"noviceGuideNumberTwo":false,"guideLevelID":4,)"
              R"("isPassGuideLevelID":false,"noviceGuideNumberLast":false,"isOverNoviceGuideLevel":false})");

    using Record = NoviceGuideRecord;
    Record expected;
    for (const auto& [name, flag] : {std::pair{"One", &Record::noviceGuideNumberOne},
                                     {"Two", &Record::noviceGuideNumberTwo},
                                     {"Last", &Record::noviceGuideNumberLast},
                                     {"Level", &Record::isPassGuideLevelID},
                                     {"Over", &Record::isOverNoviceGuideLevel}}) {
        // Each flag is turned from its default, whichever that is, and the whole record is
        // compared, so a name that also changed another flag would be noticed.
        expected.*flag = !(expected.*flag);
        mModel.SetNoviceGuideRecord(name, expected.*flag);
        EXPECT_EQ(mModel.GetNoviceGuideRecord(), expected) << name;
    }
}

TEST_F(GameModelTest, ADamagedRecordReadsAsTheDefaultOnceAndItsTextIsKept) {
    const auto withResult = [](const char* result) {
        return fmt::format(R"({{"recordDict":{{"1":{{"mCurChapter":1,"mList":[{}]}}}}}})", result);
    };
    // Each text fails in its own way. 4294967297 is 2^32 + 1 and would pass for chapter 1 if cut
    // to 32 bits; the star count is the largest int, to which nothing can be added; 100,000 nested
    // brackets could exhaust the stack of a recursive reader. In the last guide record the first
    // flag is good, but must not survive the bad one after it.
    const std::pair<std::string, std::string> cases[] = {
        {kResults, R"({"recordDict":{"1")"},
        {kResults, "null"},
        {kResults, "{}"},
        {kResults, R"({"recordDict":[]})"},
        {kResults, R"({"recordDict":{"1x":{"mList":[]}}})"},
        {kResults, R"({"recordDict":{"1":{"mList":null}}})"},
        {kResults, withResult("7")},
        {kResults, withResult(R"({"mChapter":1,"mCustoms":1.5})")},
        {kResults, withResult(R"({"mChapter":4294967297,"mCustoms":1})")},
        {kResults, withResult(R"({"mChapter":1,"mCustoms":1,"mStar":2147483647})")},
        {"NoviceGuide", R"({"guideLevelID":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"NoviceGuide", "[]"},
        {"NoviceGuide", "null"},
        {"NoviceGuide", R"({"noviceGuideNumberTwo":true,"isOverNoviceGuideLevel":"yes"})"},
        {"APPReviewBackFlyerRecord", "0"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text.substr(0, 100));
        Preferences::Get().RemoveAll();
        Preferences::Get().Set(key, text);
        // The second round reads after the damage has been dealt with; the single log entry
        // expected below shows that it is not reported again.
        for (int read = 0; read < 2; ++read) {
            mModel.Init();
            EXPECT_EQ(mModel.CurLevelID(), 1);
            EXPECT_EQ(mModel.GetNoviceGuideRecord(), NoviceGuideRecord());
            EXPECT_TRUE(mModel.FisrtAPPReviewBackFlyerRecord());
        }
        // Saving a new result must not touch the copy of the damaged text.
        Pass(1);
        EXPECT_EQ(mLog.Take(key), 1);
        EXPECT_EQ(Preferences::Get().GetString(key + ".damaged"), text);
    }
}

TEST_F(GameModelTest, ClearingAllDataStartsOverButKeepsTheAccountInMemory) {
    mModel.InitUserData();
    const int account = mModel.AccountID;
    PassThrough(12);
    mModel.SetHintCount(2);

    mModel.ClearAllData();
    EXPECT_EQ(mModel.GetAllStar(), 0);
    EXPECT_EQ(mModel.CurLevelID(), 1);
    EXPECT_EQ(mModel.HintCount(), 30);
    EXPECT_FALSE(Preferences::Get().Has("UserID"));
    // The stored UserID is gone, but the running model goes on with the number it had.
    EXPECT_EQ(mModel.AccountID, account);
}

}  // namespace
