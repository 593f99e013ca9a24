/*
 * Turns the progress records into JSON and back. Writing nests results in chapters, and chapters
 * in one object keyed by chapter number; reading walks the same nesting and checks as it goes.
 * Integers pass through one range-checked reader and chapter keys through a strict parser. Either
 * throws on a bad value, which ends the whole read, so a caller must not use the half-filled
 * record.
 */
#include "game/ProgressRecords.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// `kind` completes the message, as in "mStar is not a count of stars".
void Require(bool holds, std::string_view name, std::string_view kind) {
    if (!holds) throw std::invalid_argument(fmt::format("{} is not {}", name, kind));
}

// Throws if the value is not an object. The underlying map lets a loop take each name and value as
// a pair.
const Json::object_t& AsObject(const Json& json) { return json.get_ref<const Json::object_t&>(); }

// A missing member keeps its default.
void Read(const Json& object, const char* name, bool& value) { value = object.value(name, value); }

// The library alone would turn 1.5, true or a number out of range into some integer.
template <class Integer>
void Read(const Json& object, const char* name, Integer& value) {
    const Json member = object.value(name, Json(value));
    // Unsigned comes first because the library counts unsigned numbers as integers too, and
    // reading a huge one as `int64_t` could turn it negative. For an `int` member 3000000000 is
    // refused, while the 64-bit `mBestTime` takes it.
    const bool fits = member.is_number_unsigned()
                          ? std::in_range<Integer>(member.get<uint64_t>())
                          : member.is_number_integer() && std::in_range<Integer>(member.get<int64_t>());
    Require(fits, name, "an integer in range");
    value = member.get<Integer>();
}

int ChapterNumber(const std::string& name) {
    int chapter = 0;
    const char* const last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data(), last, chapter);
    // The parse must use up the whole name: "12" gives 12, but "12a" stops early and an empty name
    // has no digits, so both throw.
    Require(error == std::errc() && end == last, name, "a chapter number");
    return chapter;
}

ChapterRecordItem ReadResult(const Json& json) {
    ChapterRecordItem item;
    Read(json, "mBestTime", item.mBestTime);
    Read(json, "mChapter", item.mChapter);
    Read(json, "mCustoms", item.mCustoms);
    Read(json, "mStar", item.mStar);
    Read(json, "mIsPass", item.mIsPass);
    Require(item.mStar >= 0 && item.mStar <= kMostStars, "mStar", "a count of stars");
    return item;
}

}  // namespace

void to_json(Json& json, const ChapterRecordStruct& records) {
    // Made an object explicitly: with no chapters a plain value would be written as null, which
    // the reader rejects. The empty array below is there for the same reason.
    Json chapters = Json::object();
    for (const auto& [chapter, entry] : records.recordDict) {
        Json results = Json::array();
        for (const ChapterRecordItem& item : entry.mList) {
            results.push_back({{"mBestTime", item.mBestTime},
                               {"mChapter", item.mChapter},
                               {"mCustoms", item.mCustoms},
                               {"mStar", item.mStar},
                               {"mIsPass", item.mIsPass}});
        }
        chapters[std::to_string(chapter)] = {{"mCurChapter", entry.mCurChapter}, {"mList", results}};
    }
    json = {{"recordDict", chapters}};
}

void from_json(const Json& json, ChapterRecordStruct& records) {
    records = {};
    for (const auto& [name, stored] : AsObject(json.at("recordDict"))) {
        // Names that parse to the same number, such as "1" and "01", share an entry, and their
        // results are appended to one list.
        ChapterRecordItemStruct& entry = records.recordDict[ChapterNumber(name)];
        Read(stored, "mCurChapter", entry.mCurChapter);
        for (const Json& result : stored.at("mList").get_ref<const Json::array_t&>()) {
            entry.mList.push_back(ReadResult(result));
        }
    }
}

void to_json(Json& json, const NoviceGuideRecord& record) {
    json = {{"noviceGuideNumberOne", record.noviceGuideNumberOne},
            {"noviceGuideNumberTwo", record.noviceGuideNumberTwo},
            {"guideLevelID", record.guideLevelID},
            {"isPassGuideLevelID", record.isPassGuideLevelID},
            {"noviceGuideNumberLast", record.noviceGuideNumberLast},
            {"isOverNoviceGuideLevel", record.isOverNoviceGuideLevel}};
}

// Members that are absent leave `record` as it was passed in, so a fresh one keeps its defaults,
// such as 4 for `guideLevelID`. A flag that is not true or false throws.
void from_json(const Json& json, NoviceGuideRecord& record) {
    Read(json, "noviceGuideNumberOne", record.noviceGuideNumberOne);
    Read(json, "noviceGuideNumberTwo", record.noviceGuideNumberTwo);
    Read(json, "guideLevelID", record.guideLevelID);
    Read(json, "isPassGuideLevelID", record.isPassGuideLevelID);
    Read(json, "noviceGuideNumberLast", record.noviceGuideNumberLast);
    Read(json, "isOverNoviceGuideLevel", record.isOverNoviceGuideLevel);
}
