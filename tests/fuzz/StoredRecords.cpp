// The records of the player's progress. The input is a line with a preference's key, then its text.
#include "engine/io/Preferences.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/QuietEngine.h"
#include "game/GameModel.h"
#include "resources/DataManager.h"

using engine::Preferences;

bool Feed(std::string_view input) {
    QuietEngine();
    GameModel& model = GameModel::Ins();
    // The tables are loaded by the first call only and serve every later input.
    if (!DataManager::Ins().p_chapter) {
        DataManager::Ins().LoadAll();
        model.InitConfig();
    }
    const std::string key = TakeUpTo(input, '\n');
    // The store is emptied first, so that a record left by the previous input cannot decide this
    // one.
    Preferences::Get().RemoveAll();
    Preferences::Get().Set(key, std::string(input));

    model.InitChapterRecord();
    model.FisrtAPPReviewBackFlyerRecord();
    model.SetNoviceGuideRecord("Two", true);
    const LevelPlace next = model.getCurCustoms();
    Require(next.LevelID() >= 1 && next.LevelID() <= kLastLevelID, "play goes on at a level of the table");

    const int stars = model.GetAllStar();
    // One star is the least a result can bring and the level may already hold more, so the total
    // must not fall below the count taken before.
    model.UpdateRecord({.mBestTime = 1, .mChapter = next.chapter, .mCustoms = next.customs, .mStar = 1});
    // Reading the records again makes the check below go by what was stored, not by what
    // UpdateRecord left in memory.
    model.InitChapterRecord();
    Require(model.IsPassed(next.chapter, next.customs) && model.GetAllStar() >= stars, "results read back");
    // The model copies a text it cannot read to the key with this suffix, so the copy's presence
    // means that the input was refused.
    return !Preferences::Get().Has(key + ".damaged");
}

std::vector<std::string> Seeds() {
    return {R"(PlinkORAChapterRecord
{"recordDict":{"1":{"mCurChapter":1,"mList":[
{"mBestTime":9000,"mChapter":1,"mCustoms":2,"mStar":3,"mIsPass":true},{"mChapter":1,"mCustoms":1}]},
"2":{"mList":[]}}})",
            R"(NoviceGuide
{"noviceGuideNumberOne":true,"noviceGuideNumberTwo":false,"guideLevelID":4,"isPassGuideLevelID":false,
"noviceGuideNumberLast":false,"isOverNoviceGuideLevel":true})",
            "APPReviewBackFlyerRecord\nfalse"};
}
