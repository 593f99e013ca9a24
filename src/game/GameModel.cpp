/*
 * Keeps progress in memory and settings in the preference store. `Init` groups the level table
 * into chapters, loads the results and points the current level at the first one without a result;
 * the order matters, since each step reads what the earlier ones built. `UpdateRecord` merges a
 * new result into the loaded records and saves them all, and the level and star queries work from
 * those records. Settings and prop counts go straight through small key-and-default descriptors,
 * so the model holds no copy of them that could fall out of step.
 */
#include "game/GameModel.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/MessageDef.h"
#include "engine/Random.h"
#include "engine/io/Preferences.h"
#include "kernel/EventMsgMgr.h"
#include "resources/DataManager.h"
#include "util/PlayerPrefsHelper.h"

namespace {

// The odd spellings are what players' stores hold.
constexpr auto kResultsKey = "PlinkORAChapterRecord";
constexpr auto kGuideKey = "NoviceGuide";
constexpr auto kFirstReplayKey = "APPReviewBackFlyerRecord";
constexpr auto kAccountKey = "UserID";

// Both limits have nine digits, so every number drawn between them has nine too.
constexpr int kFirstAccountID = 100'000'000, kAccountIDLimit = 999'999'999;
constexpr int kStartingProps = 30;

// An integer preference whose first read stores its default.
struct Stored {
    const char* key;
    int initial;

    int Get() const {
        if (!PlayerPrefsHelper::HasKey(key)) Set(initial);
        return PlayerPrefsHelper::GetInt(key, initial);
    }
    // Switches are stored as 1 and 0; another number, 2 for instance, reads as off.
    bool IsOn() const { return Get() == 1; }
    void Set(int value) const { PlayerPrefsHelper::SaveInt(key, value); }
};

constexpr Stored kMaxLevel{"MaxLevelID", 0};
// Consent starts off, whereas sound, music, vibration and the two card switches start on.
constexpr Stored kConsent{"PrivacyAgreementDeclared", 0};
constexpr Stored kSound{"PlinkoraSoundTurn", 1};
constexpr Stored kMusic{"PlinkorMusicTurn", 1};
constexpr Stored kVibration{"PlinkoraVitationTurn", 1};
constexpr Stored kCardSize{"PlinkoraCardSize", 1};
constexpr Stored kCardSkin{"PlinkoraCardSkin", 1};
constexpr Stored kHints{"PlinkoraHintCount", kStartingProps};
constexpr Stored kUndos{"PlinkoraBackOutCount", kStartingProps};
constexpr Stored kResets{"PlinkoraResetCount", kStartingProps};
constexpr Stored kFirstPropsCollected{"CurGetPropOneNum", 0};
constexpr Stored kSecondPropsCollected{"CurGetPropTwoNum", 0};

// Reading comes first: it sets a damaged record aside, which leaves the key missing too.
template <class Record>
Record ReadOrStore(const char* key, const Record& initial) {
    const Record record = PlayerPrefsHelper::GetObj(key, initial);
    if (!PlayerPrefsHelper::HasKey(key)) PlayerPrefsHelper::SaveObj(key, record);
    return record;
}

// Compares the place in the chapter only, which is enough because each list belongs to one
// chapter. Being stable, it keeps duplicates of a level in their order, so a search for the first
// match goes on finding the same one.
void SortByLevel(std::vector<ChapterRecordItem>& results) {
    std::ranges::stable_sort(results, {}, &ChapterRecordItem::mCustoms);
}

// The numbers are captured by value, so the returned test stays valid after this call ends.
auto IsResultOf(int chapter, int customs) {
    return
        [=](const ChapterRecordItem& item) { return item.mChapter == chapter && item.mCustoms == customs; };
}

}  // namespace

const decltype(GameModel::mChapterName) GameModel::mChapterName = {
    "康乃馨", "红蔷薇", "月季花", "矢车菊", "红蔷薇", "白蜡花", "三色堇", "铃兰花", "海棠花", "牡丹花",
    "百合花", "郁金香", "木兰花", "迎春花", "君子兰", "彼岸花", "天兰葵", "天兰葵", "风信子", "桔梗",
    "金铃花", "海棠花", "海芋花", "茉莉花", "山茶花", "紫藤花", "水仙花", "栀子花", "睡莲花", "腊梅花",
};

std::string LevelPlace::Label() const { return fmt::format("{}-{}", chapter, customs); }

void GameModel::Init() {
    InitConfig();
    InitChapterRecord();
    SetCurLevel(getCurCustoms());
}

void GameModel::InitConfig() {
    // `ClearAllData` runs `Init` again, and without this the rows would be added a second time.
    mChapterData.clear();
    for (const auto& [id, row] : DataManager::Ins().p_chapter.value().Dict) {
        // Rows of one chapter need not be adjacent in the table: each is looked up among the
        // chapters seen so far, and chapters keep the order in which they first turn up.
        const auto found = std::ranges::find(mChapterData, row.chapter, &Chapter::first);
        Chapter& chapter =
            found != mChapterData.end() ? *found : mChapterData.emplace_back(row.chapter, Rows());
        chapter.second.push_back(row);
    }
}

void GameModel::InitChapterRecord() {
    mChapterRecordData = PlayerPrefsHelper::GetObj(kResultsKey, ChapterRecordStruct());
    for (const auto& [chapter, rows] : mChapterData) {
        // Inserting does nothing when the chapter was loaded from the store. A chapter without
        // results gets an empty entry, which `UpdateRecord` needs before it accepts a result; the
        // entry reaches the store with the next save.
        const auto entry = mChapterRecordData.recordDict.insert({chapter, {chapter, {}}}).first;
        SortByLevel(entry->second.mList);
    }
}

void GameModel::InitUserData() {
    if (PlayerPrefsHelper::HasKey(kAccountKey)) {
        AccountID = PlayerPrefsHelper::GetInt(kAccountKey);
        return;
    }
    AccountID = engine::Random::Shared().Range(kFirstAccountID, kAccountIDLimit);
    // Saved before the event goes out, so a handler that reads the store already finds the number.
    PlayerPrefsHelper::SaveInt(kAccountKey, AccountID);
    EventMsgMgr::Ins().SendEvent(MessageDef::REPORT_USER_REGISTER_EVENT);
}

// With the store empty, the settings fall back to their defaults at the next read, since none is
// cached. The results and the current level are held in memory, so `Init` has to rebuild them.
void GameModel::ClearAllData() {
    engine::Preferences::Get().RemoveAll();
    Init();
}

const GameModel::Rows& GameModel::ChapterRows(int chapter) const {
    // A reference is returned, so the empty answer must outlive the call.
    static const Rows kNone;
    const auto found = std::ranges::find(mChapterData, chapter, &Chapter::first);
    return found == mChapterData.end() ? kNone : found->second;
}

std::string GameModel::ChapterName(int chapter) const {
    // Chapters count from 1 and the array from 0: chapter 1 reads index 0, and chapter 0 gives an
    // empty string.
    return chapter >= 1 && chapter <= std::ssize(mChapterName) ? std::string(mChapterName[chapter - 1]) : "";
}

void GameModel::SetCurLevel(LevelPlace level) {
    mCurChapter = level.chapter;
    mCurCustoms = level.customs;
}

void GameModel::AdvanceLevel() {
    // With ten rows in chapters 3 and 4, 3-9 goes to 3-10 and 3-10 to 4-1. If chapter 4 had no
    // rows, the level would stay at 3-10.
    if (mCurCustoms < std::ssize(ChapterRows(mCurChapter))) {
        ++mCurCustoms;
    } else if (!ChapterRows(mCurChapter + 1).empty()) {
        SetCurLevel({mCurChapter + 1, 1});
    }
}

LevelPlace GameModel::getCurCustoms() const {
    // Starts as 1-1, which is the answer when the table has no levels to visit. Later it holds the
    // level visited last, so falling out of the loops returns the final one.
    LevelPlace level;
    for (const auto& [chapter, rows] : mChapterData) {
        // The guide's levels never get results, and would stay unpassed for good.
        if (chapter == kGuideChapter) continue;
        // A level is its row's place in the chapter, whatever number the row was stored with.
        for (int customs = 1; customs <= std::ssize(rows); ++customs) {
            level = {chapter, customs};
            if (!IsPassed(chapter, customs)) return level;
        }
    }
    return level;
}

// Counts up until a level has no result and does not look at the number of rows: a chapter of ten
// levels that all have results gives 11.
int GameModel::getCustoms(int chapter) const {
    int customs = 1;
    while (IsPassed(chapter, customs)) ++customs;
    return customs;
}

void GameModel::UpdateRecord(const ChapterRecordItem& item) {
    const auto entry = mChapterRecordData.recordDict.find(item.mChapter);
    // A chapter that is neither in the table nor in the store has no entry; its result is dropped
    // and nothing is saved.
    if (entry == mChapterRecordData.recordDict.end()) return;

    std::vector<ChapterRecordItem>& results = entry->second.mList;
    const auto best = std::ranges::find_if(results, IsResultOf(item.mChapter, item.mCustoms));
    if (best == results.end()) {
        results.push_back(item);
    } else {
        // Time and stars are merged separately. After 50000 ms with 2 stars, a pass of 60000 ms
        // with 3 stars leaves 50000 ms and 3 stars. The other members stay as first stored.
        best->mBestTime = std::min(best->mBestTime, item.mBestTime);
        best->mStar = std::max(best->mStar, item.mStar);
    }
    SortByLevel(results);
    PlayerPrefsHelper::SaveObj(kResultsKey, mChapterRecordData);
}

// The reference points into the loaded records, so a later `UpdateRecord` or `Init` can change the
// list under a caller that still holds it.
const std::vector<ChapterRecordItem>& GameModel::Results(int chapter) const {
    static const std::vector<ChapterRecordItem> kNone;
    const auto entry = mChapterRecordData.recordDict.find(chapter);
    return entry == mChapterRecordData.recordDict.end() ? kNone : entry->second.mList;
}

// Hands out a copy, which later updates do not touch.
std::optional<ChapterRecordItem> GameModel::GetChapterRecordItem(int chapter, int customs) const {
    const auto& results = Results(chapter);
    const auto found = std::ranges::find_if(results, IsResultOf(chapter, customs));
    return found == results.end() ? std::nullopt : std::optional(*found);
}

// Having a result at all is what counts as passed; neither `mIsPass` nor the stars are looked at,
// so a result with 0 stars passes too.
bool GameModel::IsPassed(int chapter, int customs) const {
    return GetChapterRecordItem(chapter, customs).has_value();
}

int GameModel::GetAllStar() const {
    int stars = 0;
    // Runs over the records and not over the table, so stored chapters that the table lacks count
    // as well.
    for (const auto& [chapter, entry] : mChapterRecordData.recordDict) stars += getChapterStar(chapter);
    return stars;
}

int GameModel::getChapterStar(int chapter) const {
    int stars = 0;
    for (const ChapterRecordItem& item : Results(chapter)) stars += item.mStar;
    return stars;
}

NoviceGuideRecord GameModel::GetNoviceGuideRecord() const {
    return ReadOrStore(kGuideKey, NoviceGuideRecord());
}

// Loads the whole record, changes one flag and saves it all, so the other members survive. A name
// outside the five changes no flag, but the record is still written.
void GameModel::SetNoviceGuideRecord(std::string_view number, bool value) {
    NoviceGuideRecord record = GetNoviceGuideRecord();
    if (number == "One") record.noviceGuideNumberOne = value;
    if (number == "Two") record.noviceGuideNumberTwo = value;
    if (number == "Last") record.noviceGuideNumberLast = value;
    if (number == "Level") record.isPassGuideLevelID = value;
    if (number == "Over") record.isOverNoviceGuideLevel = value;
    PlayerPrefsHelper::SaveObj(kGuideKey, record);
}

bool GameModel::FisrtAPPReviewBackFlyerRecord() const { return ReadOrStore(kFirstReplayKey, true); }

void GameModel::SetFisrtAPPReviewBackFlyerRecord(bool unreported) {
    // The read sets a damaged record aside before it is overwritten.
    if (FisrtAPPReviewBackFlyerRecord() != unreported)
        PlayerPrefsHelper::SaveObj(kFirstReplayKey, unreported);
}

// The number is stored as given, without comparing it to the old one: setting 5 after 8 leaves 5.
int GameModel::mCurMaxLevelID() const { return kMaxLevel.Get(); }
void GameModel::SetCurMaxLevelID(int levelID) { kMaxLevel.Set(levelID); }

bool GameModel::SoundOpen() const { return kSound.IsOn(); }
void GameModel::SetSoundOpen(bool open) { kSound.Set(open); }

bool GameModel::MusicOpen() const { return kMusic.IsOn(); }
void GameModel::SetMusicOpen(bool open) { kMusic.Set(open); }

bool GameModel::VitationOpen() const { return kVibration.IsOn(); }
void GameModel::SetVitationOpen(bool open) { kVibration.Set(open); }

bool GameModel::CardSize() const { return kCardSize.IsOn(); }
void GameModel::SetCardSize(bool on) { kCardSize.Set(on); }

bool GameModel::CardSkin() const { return kCardSkin.IsOn(); }
void GameModel::SetCardSkin(bool on) { kCardSkin.Set(on); }

bool GameModel::PrivacyAgreementDeclared() const { return kConsent.IsOn(); }
void GameModel::SetPrivacyAgreementDeclared(bool declared) { kConsent.Set(declared); }

// The prop counts are plain numbers to the model: setters neither add to the old value nor limit
// the new one, so a caller that spends a prop reads the count, subtracts and writes it back.
int GameModel::HintCount() const { return kHints.Get(); }
void GameModel::SetHintCount(int count) { kHints.Set(count); }

int GameModel::BackOutCount() const { return kUndos.Get(); }
void GameModel::SetBackOutCount(int count) { kUndos.Set(count); }

int GameModel::ResetCount() const { return kResets.Get(); }
void GameModel::SetResetCount(int count) { kResets.Set(count); }

int GameModel::CurGetPropOneNum() const { return kFirstPropsCollected.Get(); }
void GameModel::SetCurGetPropOneNum(int count) { kFirstPropsCollected.Set(count); }

int GameModel::CurGetPropTwoNum() const { return kSecondPropsCollected.Get(); }
void GameModel::SetCurGetPropTwoNum(int count) { kSecondPropsCollected.Set(count); }
