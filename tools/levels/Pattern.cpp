/*
 * Chooses which open cells of an outline hold tiles. DrawPattern collects a few random drafts with
 * an even number of tiles and returns the filled cells of the one that Flaws scores lowest. Draft
 * opens its gaps in mirrored groups, using the symmetries that SymmetriesOf finds in the barriers.
 */
#include "Pattern.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/rules/CommonConfig.h"
#include "util/MathUtils.h"

using engine::Vec2i;

namespace {

constexpr int kDrafts = 3;

// Both flags together make a half turn, and neither leaves the cell where it is.
struct Mirror {
    bool leftRight;
    bool topBottom;

    Vec2i Apply(Vec2i cell, const Grid<int>& grid) const {
        return {leftRight ? grid.Width() - 1 - cell.x : cell.x,
                topBottom ? grid.Height() - 1 - cell.y : cell.y};
    }
};

std::vector<Vec2i> CellsWith(const Grid<int>& grid, int key) {
    std::vector<Vec2i> cells;
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (grid(x, y) == key) cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<Mirror> SymmetriesOf(const Grid<int>& keys) {
    const std::vector<Vec2i> barriers = CellsWith(keys, kBarrierKey);
    std::vector<Mirror> mirrors = {{false, false}, {true, false}, {false, true}, {true, true}};
    // A mirror stays if it takes every barrier to a barrier; as it maps cells one to one, open
    // cells then land on open cells too. The identity always passes, so Draft always opens the
    // drawn cell itself.
    std::erase_if(mirrors, [&](Mirror mirror) {
        return std::ranges::any_of(barriers,
                                   [&](Vec2i cell) { return keys[mirror.Apply(cell, keys)] != kBarrierKey; });
    });
    return mirrors;
}

// Fills the outline with blanks, then opens mirrored gaps until few enough are left.
Grid<int> Draft(const Grid<int>& outline, int tiles, engine::Random& random) {
    const std::vector<Mirror> mirrors = SymmetriesOf(outline);
    std::vector<Vec2i> open = CellsWith(outline, kEmptyKey);
    Grid<int> draft = outline;
    for (Vec2i cell : open) draft[cell] = kBlankKey;
    for (Vec2i cell : MathUtils::RandomList(open, random)) {
        // Tried on a copy, because a group has up to four cells and may open too many. With 20
        // blanks and 18 wanted, a group of four is skipped, but a later group of two on a middle
        // line still fits.
        Grid<int> opened = draft;
        for (Mirror mirror : mirrors) opened[mirror.Apply(cell, outline)] = kEmptyKey;
        if (std::ranges::count(opened, kBlankKey) >= tiles) draft = opened;
    }
    return draft;
}

// Lower is better: the wanted number of tiles, few that stand alone, and gaps that leave the rim whole.
int Flaws(const Grid<int>& draft, int tiles) {
    const auto neighbours = [&](Vec2i cell, int key) {
        int count = 0;
        for (Vec2i next : {cell + Vec2i{1, 0}, cell - Vec2i{1, 0}, cell + Vec2i{0, 1}, cell - Vec2i{0, 1}}) {
            // Cells beyond the grid count as barriers, so the grid's edge is part of the rim.
            count += (draft.Contains(next) ? draft[next] : kBarrierKey) == key;
        }
        return count;
    };
    const std::vector<Vec2i> filled = CellsWith(draft, kBlankKey);
    // Both counts are even, so the smallest miss is two tiles and costs 8, as much as eight lone
    // tiles.
    int flaws = 4 * std::abs(static_cast<int>(filled.size()) - tiles);
    for (Vec2i cell : filled) flaws += neighbours(cell, kBlankKey) == 0;
    for (Vec2i cell : CellsWith(draft, kEmptyKey)) flaws += neighbours(cell, kBarrierKey);
    return flaws;
}

}  // namespace

std::vector<Vec2i> DrawPattern(const Outline& outline, int pairs, engine::Random& random) {
    std::vector<Grid<int>> drafts;
    while (drafts.size() < kDrafts) {
        Grid<int> draft = Draft(outline.keys, 2 * pairs, random);
        // An odd draft cannot be split into pairs and is drawn again, so the outline must allow an
        // even count.
        if (std::ranges::count(draft, kBlankKey) % 2 == 0) drafts.push_back(std::move(draft));
    }
    const auto flaws = [&](const Grid<int>& draft) { return Flaws(draft, 2 * pairs); };
    return CellsWith(*std::ranges::min_element(drafts, {}, flaws), kBlankKey);
}
