// Reads and writes text of "[section]" headers and "key = value" lines. The lines before the first header
// are the section with the empty name. A value's own brackets are written doubled: `size = [[1,2]]`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Common::Util {

class ConfFileParse {
public:
    // Both replace the content. A line without "=" is logged and ignored; a key's first value wins.
    void Load(std::string_view bytes);
    void LoadStr(std::string_view strContent);

    // The default stands in for a value that is missing or is no such number.
    std::string GetString(std::string_view section, std::string_view k, std::string_view dfValue = {}) const;
    int32_t GetInt(std::string_view section, std::string_view k, int32_t dfValue = 0) const;
    float GetFloat(std::string_view section, std::string_view k, float dfValue = 0) const;
    bool HasKey(std::string_view section, std::string_view k) const { return Find(section, k).has_value(); }
    bool Contains(std::string_view section, std::string_view k) const { return HasKey(section, k); }

    // The value split at `s`, without the parts that are no numbers.
    std::vector<int32_t> GetIntList(std::string_view section, std::string_view k, char s) const;
    std::vector<float> GetFloatList(std::string_view section, std::string_view k, char s) const;
    // Appends the integers between "|". Throws std::invalid_argument at the first part that is none.
    void ParesSection(std::vector<int32_t>& listInfo, std::string_view szSection,
                      std::string_view szKey) const;

    void SetString(std::string_view section, std::string_view k, std::string_view v);
    void SetInt(std::string_view section, std::string_view k, int32_t v);
    // With three decimals.
    void SetFloat(std::string_view section, std::string_view k, float v);
    void Delete(std::string_view section, std::string_view k);

    // Sections and keys come in the order in which they were first set.
    std::string GetSerialString() const;
    std::vector<uint8_t> GetSerialBytes() const;

private:
    template <class Value>
    using OrderedMap = std::vector<std::pair<std::string, Value>>;

    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    void ReadPair(std::string_view section, std::string_view line);

    OrderedMap<OrderedMap<std::string>> m_mapLines;
};

}  // namespace Common::Util
