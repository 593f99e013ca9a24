/*
 * Picks a level's faces from the unbroken run of keys that belongs to its theme, by shuffling the
 * run and cutting it to the wanted count.
 */
#include "Faces.h"

#include <algorithm>
#include <numeric>

#include "util/MathUtils.h"

namespace {

constexpr int kLastEarlyChapter = 5;

struct FaceSet {
    int first;
    int last;
    // No two of these look alike.
    std::vector<int> distinct;
};

FaceSet SetOf(Theme theme) {
    switch (theme) {
        case Theme::Mahjong:
            return {101, 142, {101, 110, 111, 114, 118, 119, 121, 126, 128, 131, 132, 133, 134, 135}};
        case Theme::Fruit:
            return {
                201,
                250,
                {201, 202, 203, 204, 205, 207, 208, 210, 211, 213, 214, 218, 219, 220, 221, 232, 236, 239}};
        default:
            return {
                143,
                200,
                {143, 146, 147, 149, 156, 159, 162, 165, 166, 170, 171, 173, 179, 180, 181, 185, 190, 191}};
    }
}

}  // namespace

std::vector<int> PickFaces(Theme theme, int count, int chapter, engine::Random& random) {
    const FaceSet set = SetOf(theme);
    // Both ends belong to the set, hence the 1: 101 to 142 makes 42 keys.
    std::vector<int> all(set.last - set.first + 1);
    std::iota(all.begin(), all.end(), set.first);
    std::vector<int> faces = MathUtils::RandomList(all, random);
    if (chapter <= kLastEarlyChapter) {
        // Being stable, this keeps the shuffled order within both groups, so chance still decides
        // which distinct keys survive the cut.
        std::ranges::stable_partition(faces,
                                      [&](int key) { return std::ranges::count(set.distinct, key) > 0; });
    }
    faces.resize(count);
    // Without a second shuffle the distinct faces would always go to the lowest indexes.
    return MathUtils::RandomList(faces, random);
}
