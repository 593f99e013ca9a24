// The player's progress and settings. Stored values are not cached: every read goes to the preference
// store, and the first read of a missing key writes its default there.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ProgressRecords.h"
#include "resources/LevelTable.h"
#include "util/Singleton.h"

inline constexpr int kLastLevelID = 300;

// A level by its chapter and its place in that chapter, both from 1.
struct LevelPlace {
    int chapter = 1;
    int customs = 1;

    static constexpr LevelPlace OfLevelID(int levelID) {
        return {(levelID - 1) / kLevelsPerChapter + 1, (levelID - 1) % kLevelsPerChapter + 1};
    }
    constexpr int LevelID() const { return (chapter - 1) * kLevelsPerChapter + customs; }
    // As screens show it: "3-7".
    std::string Label() const;
    // Screens call a tutorial level 0 and keep its chapter number, which means nothing to a player, to
    // themselves.
    constexpr bool IsTutorial() const { return chapter >= kGuideChapter; }

    bool operator==(const LevelPlace&) const = default;
};

class GameModel : public Singleton<GameModel> {
public:
    using NoviceGuideRecord = ::NoviceGuideRecord;
    using Rows = std::vector<QXExcelDataClass::chapterItem>;
    using Chapter = std::pair<int, Rows>;

    // Needs the level table loaded. No screen may use the model before this.
    void Init();
    void InitConfig();
    void InitChapterRecord();
    // Loads the account number, or draws one and reports the registration.
    void InitUserData();
    // Wipes the whole preference store and starts over; `AccountID` lasts until the next start.
    void ClearAllData();

    // Empty for a chapter that the table lacks.
    const Rows& ChapterRows(int chapter) const;
    // Empty for a chapter that has none, such as the guide's.
    std::string ChapterName(int chapter) const;

    // The level being played, or last played.
    LevelPlace CurLevel() const { return {mCurChapter, mCurCustoms}; }
    void SetCurLevel(LevelPlace level);
    // Goes on to the next level of the table; after the last there is none to go to.
    void AdvanceLevel();
    int CurLevelID() const { return CurLevel().LevelID(); }
    // The first level without a result, in table order, or the last level when all have one.
    LevelPlace getCurCustoms() const;
    int CurRateChapter() const { return getCurCustoms().chapter; }
    int CurRateCustoms() const { return getCurCustoms().customs; }
    // The first level of the chapter without a result.
    int getCustoms(int chapter) const;

    // Keeps the better time and the better stars, and saves all results.
    void UpdateRecord(const ChapterRecordItem& item);
    std::optional<ChapterRecordItem> GetChapterRecordItem(int chapter, int customs) const;
    bool IsPassed(int chapter, int customs) const;
    const std::vector<ChapterRecordItem>& Results(int chapter) const;
    int GetAllStar() const;
    int getChapterStar(int chapter) const;

    NoviceGuideRecord GetNoviceGuideRecord() const;
    // `number` is "One", "Two", "Last", "Level" or "Over".
    void SetNoviceGuideRecord(std::string_view number, bool value);

    // The highest unlocked level number.
    int mCurMaxLevelID() const;
    void SetCurMaxLevelID(int levelID);

    bool SoundOpen() const;
    void SetSoundOpen(bool open);
    bool MusicOpen() const;
    void SetMusicOpen(bool open);
    bool VitationOpen() const;
    void SetVitationOpen(bool open);
    bool CardSize() const;
    void SetCardSize(bool on);
    bool CardSkin() const;
    void SetCardSkin(bool on);
    bool PrivacyAgreementDeclared() const;
    void SetPrivacyAgreementDeclared(bool declared);
    // True until the first close of a replay has been reported.
    bool FisrtAPPReviewBackFlyerRecord() const;
    void SetFisrtAPPReviewBackFlyerRecord(bool unreported);

    int HintCount() const;
    void SetHintCount(int count);
    int BackOutCount() const;
    void SetBackOutCount(int count);
    int ResetCount() const;
    void SetResetCount(int count);
    // Prop tiles collected on the current level so far: hints, and the second kind.
    int CurGetPropOneNum() const;
    void SetCurGetPropOneNum(int count);
    int CurGetPropTwoNum() const;
    void SetCurGetPropTwoNum(int count);

    static const std::array<std::string_view, kLastLevelID / kLevelsPerChapter> mChapterName;
    // What usage reports carry; no login assigns it yet.
    int iUserID = 0;
    std::string szUserToken;
    int AccountID = 0;
    // Each chapter with its rows, in table order.
    std::vector<Chapter> mChapterData;
    ChapterRecordStruct mChapterRecordData;
    int mCurChapter = 0;
    int mCurCustoms = 0;
    // Not kept up: `CurLevelID` works the number out.
    int mCurLevelID = 0;
    // The level clock may run.
    bool StarCounting = false;
};
