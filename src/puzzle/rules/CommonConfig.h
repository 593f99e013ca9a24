// The tile catalogue: what each key looks like and does, and the key lists of the random layouts.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kBlankKey = 1;
inline constexpr int kBarrierKey = 2;
inline constexpr int kEmptyKey = 3;
// Keys below this are never faces.
inline constexpr int kLowestFaceKey = 50;

// One row of the catalogue.
struct CardResStruct {
    CardResStruct(int point, int canMove, int canAllay, std::string resName)
        : mCanMove(canMove == 1), mCanAllay(canAllay == 1), mImageName(std::move(resName)), mValue(point) {}

    bool mCanMove;
    bool mCanAllay;
    std::string mImageName;
    int mValue;
};

class CommonConfig {
public:
    using KeyGroups = std::vector<std::vector<int>>;

    // The node that carries the global managers across scenes.
    static constexpr const char* kGlobalMgrName = "GlobalMgr";

    static const std::map<int, CardResStruct>& CardConfigDic();

    static const std::vector<int>& NormalMahList();
    // Four of each mahjong key.
    static const KeyGroups& FullMahPairList();
    // The same, then the flowers and the seasons: the 144 tiles of a 12 x 12 board.
    static const KeyGroups& FullMahPairList12();
    static const std::vector<int>& NormalFruitsList();
    static const KeyGroups& FullFruitsPairList();

    static const std::map<int, std::string>& DicEffect();
    // Empty when the effect has no path.
    static std::string GetEffectPath(int nEffectId);
};
