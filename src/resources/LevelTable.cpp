/*
 * Turns JSON text into the level table and back, and refuses a table that breaks the rules of
 * play. ParseLevelTable reads each row field by field, checks it, files it by id and counts it for
 * its chapter; the chapter totals are judged after the last row. Helpers signal a broken rule with
 * std::invalid_argument, which gathers the field name and then the row on its way out as a
 * LevelTableError.
 */
#include "resources/LevelTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
using QXExcelDataClass::chapterItem;

namespace {

// The play screen has five layer containers, and a scale for sides up to ten cells.
constexpr size_t kMaxLayers = 5;
constexpr int kMaxSide = 10;

// The levels met so far in one chapter.
struct ChapterCount {
    int levels = 0;
    // Where the chapter's latest row stands, kept for the message about a wrong total.
    std::string lastRow;
};

void Require(bool holds, const char* rule) {
    if (!holds) throw std::invalid_argument(rule);
}

// The library would turn 1.5, true or a 64-bit number into an int without a word.
void Read(const Json& json, int& number) {
    // The comparison catches narrowing: 4294967297 would become 1, which no longer equals the
    // stored number.
    Require(json.is_number_integer() && json == json.get<int>(), "must hold whole numbers of 32 bits");
    number = json.get<int>();
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    Require(json.is_array(), "must be a list");
    // For a list of lists, the inner call comes back to this template until it reaches single
    // numbers.
    for (const Json& item : json) Read(item, list.emplace_back());
}

template <class T>
void ReadField(const Json& row, const char* name, T& field) {
    try {
        // Must come before the access by name, which needs an existing key. A row that is no
        // object contains nothing and fails here too.
        Require(row.contains(name), "is missing");
        Read(row[name], field);
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument(fmt::format("{} {}", name, fault.what()));
    }
}

// The one list of fields for both reading and writing, so a new field added here is handled both
// ways. Its order is also the order in the written text.
template <class Row, class Visit>
void ForEachField(Row& row, Visit visit) {
    visit("chapter", row.chapter);
    visit("custom", row.custom);
    visit("matrixLayerParam", row.matrixLayerParam);
    visit("matrixCardLayout", row.matrixCardLayout);
    visit("matrixPropCard", row.matrixPropCard);
    visit("matrixFixedCardLayout", row.matrixFixedCardLayout);
    visit("TimeBar", row.TimeBar);
}

void CheckRow(const chapterItem& row) {
    const size_t layers = row.matrixLayerParam.size();
    Require(row.chapter >= 1, "chapters count from 1");
    Require(layers >= 1 && layers <= kMaxLayers, "matrixLayerParam must hold one to five layers");
    // Guards the indexing in the loop below.
    Require(row.matrixCardLayout.size() >= layers, "matrixCardLayout needs an entry for each layer");
    for (size_t layer = 0; layer < layers; ++layer) {
        const std::vector<int>& size = row.matrixCardLayout[layer];
        // The count is tested first, as the rest reads two entries. The upper limit also keeps the
        // product below at 100 or less.
        Require(size.size() >= 2 && std::min(size[0], size[1]) >= 1 && std::max(size[0], size[1]) <= kMaxSide,
                "matrixCardLayout must give one to ten columns and rows");
        // All layers are measured against the same flat list, so it must cover the largest: a
        // layer of 8 by 9 needs 72 keys.
        Require(std::ssize(row.matrixFixedCardLayout) >= size[0] * size[1],
                "matrixFixedCardLayout needs a key for each cell");
    }
    Require(row.matrixPropCard.size() >= 2, "matrixPropCard needs two counts");
    Require(row.TimeBar > 0, "TimeBar must be positive");
}

}  // namespace

bool QXExcelDataClass::RowMap::Add(int id, chapterItem row) {
    // The index holds the position the row is about to get. A taken id returns before anything is
    // appended, and the earlier row stays.
    if (!mIndex.try_emplace(id, mRows.size()).second) return false;
    mRows.emplace_back(id, std::move(row));
    return true;
}

const chapterItem* QXExcelDataClass::RowMap::Find(int id) const {
    const auto found = mIndex.find(id);
    // The pointer leads into mRows, so do not keep it across a later Add.
    return found == mIndex.end() ? nullptr : &mRows[found->second].second;
}

QXExcelDataClass::chapter ParseLevelTable(std::string_view json) {
    Json rows;
    try {
        rows = Json::parse(json);
    } catch (const Json::exception& fault) {
        throw LevelTableError(fmt::format("level table: {}", fault.what()));
    }
    if (!rows.is_array() || rows.empty()) throw LevelTableError("level table: not a list of rows");

    QXExcelDataClass::chapter table;
    std::map<int, ChapterCount> chapters;
    for (const Json& stored : rows) {
        // Rows count from 1. Each earlier row was added or ended the parse, so the size gives the
        // position; the id joins the text once it is read.
        std::string where = fmt::format("level table, row {}", table.Dict.size() + 1);
        try {
            int id = 0;
            ReadField(stored, "id", id);
            where += fmt::format(" (id {})", id);
            chapterItem row;
            ForEachField(row, [&](const char* name, auto& field) { ReadField(stored, name, field); });
            CheckRow(row);

            // Level n of a chapter is its n-th stored row, whatever its `custom` says.
            ChapterCount& count = chapters[row.chapter];
            count.lastRow = where;
            ++count.levels;
            Require(table.Dict.Add(id, std::move(row)), "the id is taken");
        } catch (const std::invalid_argument& fault) {
            throw LevelTableError(fmt::format("{}: {}", where, fault.what()));
        }
    }
    for (const auto& [number, count] : chapters) {
        const int expected = number == kGuideChapter ? kGuideLevels : kLevelsPerChapter;
        // Too many levels are refused as well as too few.
        if (count.levels == expected) continue;
        throw LevelTableError(fmt::format("{}: chapter {} ends after {} levels instead of {}", count.lastRow,
                                          number, count.levels, expected));
    }
    return table;
}

std::string FormatLevelTable(const QXExcelDataClass::chapter& table) {
    std::string text;
    for (const auto& [id, row] : table.Dict) {
        Json stored{{"id", id}};
        ForEachField(row, [&](const char* name, const auto& field) { stored[name] = field; });
        // The separator goes before each row, so no comma trails the last one and each row has its
        // own line.
        text += (text.empty() ? "\n" : ",\n") + stored.dump();
    }
    return "[" + text + "\n]\n";
}
