/*
 * Holds the tile catalogue and the key lists from which layouts are dealt. Each table is built
 * inside its accessor on the first call and then handed out by const reference, so callers can
 * keep references and pointers into it. The longer lists grow out of the shorter ones: a range of
 * keys becomes groups of four, and the 12 x 12 set adds two groups to those.
 */
#include "puzzle/rules/CommonConfig.h"

#include <fmt/core.h>

#include <numeric>

namespace {

std::map<int, CardResStruct> BuildCatalogue() {
    std::map<int, CardResStruct> rows;
    const auto add = [&](int key, int canMove, int canAllay, std::string name) {
        // The key is passed twice, as map key and as value, so two tiles have equal values exactly
        // when their keys are equal. A key added again would keep its first row.
        rows.try_emplace(key, key, canMove, canAllay, std::move(name));
    };
    add(kBlankKey, 1, 0, "blank");
    add(kBarrierKey, 0, 0, "barrier");
    add(kEmptyKey, 0, 0, "null");
    // Sprite numbers are the key less an offset: 101 becomes prop2_gem01, 134 prop2_umbrella34,
    // 235 prop_35 and 301 prop_1. Keys 251 to 300 have no row.
    for (int key = 101; key <= 133; ++key) add(key, 1, 1, fmt::format("prop2_gem{:02}", key - 100));
    for (int key = 134; key <= 189; ++key) add(key, 1, 1, fmt::format("prop2_umbrella{}", key - 100));
    for (int key = 190; key <= 234; ++key) add(key, 1, 1, fmt::format("prop2_women{}", key - 100));
    for (int key = 235; key <= 250; ++key) add(key, 1, 1, fmt::format("prop_{}", key - 200));
    for (int key = 301; key <= 303; ++key) add(key, 1, 1, fmt::format("prop_{}", key - 300));
    return rows;
}

// Both ends are included, so 135 to 138 gives four keys.
std::vector<int> KeyRange(int first, int last) {
    std::vector<int> keys(last - first + 1);
    std::iota(keys.begin(), keys.end(), first);
    return keys;
}

CommonConfig::KeyGroups FourOfEach(const std::vector<int>& keys) {
    CommonConfig::KeyGroups groups;
    for (int key : keys) groups.push_back({key, key, key, key});
    return groups;
}

}  // namespace

const std::map<int, CardResStruct>& CommonConfig::CardConfigDic() {
    static const auto rows = BuildCatalogue();
    return rows;
}

const std::vector<int>& CommonConfig::NormalMahList() {
    static const auto keys = KeyRange(101, 134);
    return keys;
}

const CommonConfig::KeyGroups& CommonConfig::FullMahPairList() {
    static const auto groups = FourOfEach(NormalMahList());
    return groups;
}

const CommonConfig::KeyGroups& CommonConfig::FullMahPairList12() {
    static const auto groups = [] {
        KeyGroups all = FullMahPairList();
        // 34 keys four times make 136 tiles. The two groups added here hold eight different keys,
        // once each, which brings the total to 144.
        all.push_back(KeyRange(135, 138));
        all.push_back(KeyRange(139, 142));
        return all;
    }();
    return groups;
}

const std::vector<int>& CommonConfig::NormalFruitsList() {
    static const auto keys = KeyRange(201, 250);
    return keys;
}

const CommonConfig::KeyGroups& CommonConfig::FullFruitsPairList() {
    static const auto groups = FourOfEach(NormalFruitsList());
    return groups;
}

const std::map<int, std::string>& CommonConfig::DicEffect() {
    static const std::map<int, std::string> paths;
    return paths;
}

std::string CommonConfig::GetEffectPath(int nEffectId) {
    const auto found = DicEffect().find(nEffectId);
    return found == DicEffect().end() ? std::string() : found->second;
}
