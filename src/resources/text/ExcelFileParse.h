// Reads a table of tab-separated cells whose first line holds the columns' titles.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Common::Util {

class ExcelFileParse {
public:
    // Replaces the content. Throws std::invalid_argument when a title repeats.
    void LoadStr(std::string_view strContent);

    // Row 0 follows the titles. The default stands in for a cell that is missing or is no such number.
    std::string GetString(int iRowIndex, std::string_view k, std::string_view dfValue = {}) const;
    int32_t GetInt(int iRowIndex, std::string_view key, int32_t defval = 0) const;
    float GetFloat(int iRowIndex, std::string_view key, float defval = 0) const;
    // Numbers between commas; 0 for each that is missing.
    engine::Vec2 GetVector2(int iRowIndex, std::string_view key) const;
    engine::Vec3 GetVector3(int iRowIndex, std::string_view key) const;

    bool HasRowIndex(int iRowIndex) const { return iRowIndex >= 0 && iRowIndex < std::ssize(m_listLine); }
    // Both answer -1 when there is none.
    int GetColIndex(std::string_view strKey) const;
    int GetRowIndex(std::string_view strColKey, std::string_view strColValue) const;

private:
    std::optional<std::string_view> Cell(int row, int column) const;

    std::map<std::string, int, std::less<>> m_mapTitleIndex;
    std::vector<std::vector<std::string>> m_listLine;
};

}  // namespace Common::Util
