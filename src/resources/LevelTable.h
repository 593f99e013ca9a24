// The level table: one row for each level, in the order in which they are stored.
#pragma once

#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr int kLevelsPerChapter = 10;
inline constexpr int kGuideChapter = 1001;
inline constexpr int kGuideLevels = 2;

namespace QXExcelDataClass {

// One level.
struct chapterItem {
    int chapter = 0;
    // The level's number within its chapter, from 1, as it was stored. The game finds a level by its row's
    // place among its chapter's rows, not by this.
    int custom = 0;
    // One entry for each layer; only their number is read.
    std::vector<std::vector<int>> matrixLayerParam;
    // The columns and rows of each layer.
    std::vector<std::vector<int>> matrixCardLayout;
    // How many tiles of each layer carry a hint, and how many the second prop.
    std::vector<int> matrixPropCard;
    // The catalogue key of every cell, row by row from the top. Every layer reads the same keys.
    std::vector<int> matrixFixedCardLayout;
    // The seconds of a full time bar.
    int TimeBar = 0;
};

// Rows by id that enumerate, as (id, row), in the order in which they were added.
class RowMap {
public:
    // False when the id is taken.
    bool Add(int id, chapterItem row);
    const chapterItem* Find(int id) const;

    size_t size() const { return mRows.size(); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }

private:
    std::vector<std::pair<int, chapterItem>> mRows;
    std::unordered_map<int, size_t> mIndex;
};

struct chapter {
    RowMap Dict;
};

}  // namespace QXExcelDataClass

struct LevelTableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the stored form, a JSON array of rows, and checks all that the game relies on. Throws a
// LevelTableError that names the row at fault.
QXExcelDataClass::chapter ParseLevelTable(std::string_view json);

// The stored form, one row a line.
std::string FormatLevelTable(const QXExcelDataClass::chapter& table);
