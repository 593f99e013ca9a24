// The records in which progress is stored, and their JSON form. The member names are the stored names.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <vector>

inline constexpr int kMostStars = 3;

// The best of all passes of one level; its time and its stars may come from different attempts.
struct ChapterRecordItem {
    // Milliseconds, pauses included.
    int64_t mBestTime = 0;
    int mChapter = 0;
    int mCustoms = 0;
    int mStar = 0;
    bool mIsPass = false;

    bool operator==(const ChapterRecordItem&) const = default;
};

struct ChapterRecordItemStruct {
    int mCurChapter = 0;
    // Sorted by level.
    std::vector<ChapterRecordItem> mList;
};

struct ChapterRecordStruct {
    std::map<int, ChapterRecordItemStruct> recordDict;
};

struct NoviceGuideRecord {
    // Guide one counts as done from the start, so it never runs.
    bool noviceGuideNumberOne = true;
    bool noviceGuideNumberTwo = false;
    int guideLevelID = 4;
    bool isPassGuideLevelID = false;
    // The replay button of the level-failed pop-up has been pressed once.
    bool noviceGuideNumberLast = false;
    bool isOverNoviceGuideLevel = false;

    bool operator==(const NoviceGuideRecord&) const = default;
};

// The readers throw on JSON of another shape, so that a damaged record is noticed and set aside.
void to_json(nlohmann::ordered_json& json, const ChapterRecordStruct& records);
void from_json(const nlohmann::ordered_json& json, ChapterRecordStruct& records);
void to_json(nlohmann::ordered_json& json, const NoviceGuideRecord& record);
void from_json(const nlohmann::ordered_json& json, NoviceGuideRecord& record);
