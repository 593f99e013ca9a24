#include "resources/text/ConfFileParse.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Console.h"
#include "resources/text/TextValues.h"
#include "util/StringUtils.h"

using Vorn::Utilities::StringUtils;

namespace Common::Util {
namespace {

auto Position(auto& map, std::string_view key) {
    return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
}

auto& Slot(auto& map, std::string_view key) {
    if (const auto found = Position(map, key); found != map.end()) return found->second;
    map.emplace_back().first = key;
    return map.back().second;
}

std::string WithSingleBrackets(std::string_view line) {
    std::string single;
    for (size_t open; (open = line.find("[[")) != line.npos;) {
        const size_t close = line.find("]]", open);
        if (close == line.npos) break;
        single.append(line.substr(0, open)).append(line.substr(open + 1, close - open));
        line.remove_prefix(close + 2);
    }
    return single.append(line);
}

std::optional<std::string_view> SectionName(std::string_view line) {
    const size_t open = line.find('['), close = line.find(']');
    if (close == line.npos || close < open) return std::nullopt;
    return StringUtils::Trim(line.substr(open + 1, close - open - 1));
}

template <class Number>
std::vector<Number> Numbers(std::string_view text, char separator,
                            std::optional<Number> (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string_view part : Split(text, separator)) {
        if (const std::optional<Number> number = parse(part)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void ConfFileParse::Load(std::string_view bytes) { LoadStr(StringUtils::GetStringUtf8(bytes)); }

void ConfFileParse::LoadStr(std::string_view strContent) {
    m_mapLines.clear();
    std::string_view section;
    for (const std::string_view line : ContentLines(strContent)) {
        if (line.find("[[") != line.npos) {
            ReadPair(section, WithSingleBrackets(line));
        } else if (const auto header = SectionName(line)) {
            section = *header;
        } else {
            ReadPair(section, line);
        }
    }
}

std::string ConfFileParse::GetString(std::string_view section, std::string_view k,
                                     std::string_view dfValue) const {
    return std::string(Find(section, k).value_or(dfValue));
}

int32_t ConfFileParse::GetInt(std::string_view section, std::string_view k, int32_t dfValue) const {
    return ToInt(GetString(section, k)).value_or(dfValue);
}

float ConfFileParse::GetFloat(std::string_view section, std::string_view k, float dfValue) const {
    return ToFloat(GetString(section, k)).value_or(dfValue);
}

std::vector<int32_t> ConfFileParse::GetIntList(std::string_view section, std::string_view k, char s) const {
    return Numbers(GetString(section, k), s, ToInt);
}

std::vector<float> ConfFileParse::GetFloatList(std::string_view section, std::string_view k, char s) const {
    return Numbers(GetString(section, k), s, ToFloat);
}

void ConfFileParse::ParesSection(std::vector<int32_t>& listInfo, std::string_view szSection,
                                 std::string_view szKey) const {
    const std::string value = GetString(szSection, szKey);
    for (const std::string_view part : Split(value, '|')) {
        if (part.empty()) continue;
        const std::optional<int32_t> number = ToInt(part);
        if (!number)
            throw std::invalid_argument(fmt::format("[{}] {}: {} is no integer", szSection, szKey, part));
        listInfo.push_back(*number);
    }
}

void ConfFileParse::SetString(std::string_view section, std::string_view k, std::string_view v) {
    Slot(Slot(m_mapLines, section), k) = v;
}

void ConfFileParse::SetInt(std::string_view section, std::string_view k, int32_t v) {
    SetString(section, k, std::to_string(v));
}

void ConfFileParse::SetFloat(std::string_view section, std::string_view k, float v) {
    SetString(section, k, fmt::format("{:.3f}", v));
}

void ConfFileParse::Delete(std::string_view section, std::string_view k) {
    if (!HasKey(section, k)) return;
    auto& values = Slot(m_mapLines, section);
    values.erase(Position(values, k));
}

std::string ConfFileParse::GetSerialString() const {
    std::string text;
    for (const auto& [section, values] : m_mapLines) {
        text += fmt::format("[{0}]\n", section);
        for (const auto& [key, value] : values) text += fmt::format("{0}={1}\n", key, value);
    }
    return text;
}

std::vector<uint8_t> ConfFileParse::GetSerialBytes() const {
    const std::string text = GetSerialString();
    return {text.begin(), text.end()};
}

std::optional<std::string_view> ConfFileParse::Find(std::string_view section, std::string_view key) const {
    const auto values = Position(m_mapLines, section);
    if (values == m_mapLines.end()) return std::nullopt;
    const auto entry = Position(values->second, key);
    if (entry == values->second.end()) return std::nullopt;
    return entry->second;
}

void ConfFileParse::ReadPair(std::string_view section, std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == line.npos) return engine::Console::Info(fmt::format("conf in bad format: {}", line));
    const std::string_view key = StringUtils::Trim(line.substr(0, equals));
    if (!HasKey(section, key)) SetString(section, key, StringUtils::Trim(line.substr(equals + 1)));
}

}  // namespace Common::Util
