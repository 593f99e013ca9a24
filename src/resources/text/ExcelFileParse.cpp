#include "resources/text/ExcelFileParse.h"

#include <stdexcept>

#include "resources/text/TextValues.h"
#include "util/StringUtils.h"

namespace Common::Util {

void ExcelFileParse::LoadStr(std::string_view strContent) {
    m_mapTitleIndex.clear();
    m_listLine.clear();
    for (const std::string_view line : ContentLines(strContent)) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (!m_mapTitleIndex.empty()) {
            m_listLine.emplace_back(cells.begin(), cells.end());
            continue;
        }
        for (int column = 0; column < std::ssize(cells); ++column) {
            const std::string title(Vorn::Utilities::StringUtils::Trim(cells[column]));
            if (!m_mapTitleIndex.emplace(title, column).second) {
                throw std::invalid_argument("the table has two columns titled " + title);
            }
        }
    }
}

std::string ExcelFileParse::GetString(int iRowIndex, std::string_view k, std::string_view dfValue) const {
    return std::string(Cell(iRowIndex, GetColIndex(k)).value_or(dfValue));
}

int32_t ExcelFileParse::GetInt(int iRowIndex, std::string_view key, int32_t defval) const {
    return ToInt(GetString(iRowIndex, key)).value_or(defval);
}

float ExcelFileParse::GetFloat(int iRowIndex, std::string_view key, float defval) const {
    return ToFloat(GetString(iRowIndex, key)).value_or(defval);
}

engine::Vec2 ExcelFileParse::GetVector2(int iRowIndex, std::string_view key) const {
    return engine::Vec2(GetVector3(iRowIndex, key));
}

engine::Vec3 ExcelFileParse::GetVector3(int iRowIndex, std::string_view key) const {
    const std::string cell = GetString(iRowIndex, key);
    const std::vector<std::string_view> parts = Split(cell, ',');
    const auto part = [&](size_t index) {
        return index < parts.size() ? ToFloat(parts[index]).value_or(0) : 0;
    };
    return {part(0), part(1), part(2)};
}

int ExcelFileParse::GetColIndex(std::string_view strKey) const {
    const auto found = m_mapTitleIndex.find(strKey);
    return found == m_mapTitleIndex.end() ? -1 : found->second;
}

int ExcelFileParse::GetRowIndex(std::string_view strColKey, std::string_view strColValue) const {
    const int column = GetColIndex(strColKey);
    for (int row = 0; HasRowIndex(row); ++row) {
        if (Cell(row, column) == strColValue) return row;
    }
    return -1;
}

std::optional<std::string_view> ExcelFileParse::Cell(int row, int column) const {
    if (!HasRowIndex(row) || column < 0 || column >= std::ssize(m_listLine[row])) return std::nullopt;
    return m_listLine[row][column];
}

}  // namespace Common::Util
