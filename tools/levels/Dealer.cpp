#include "Dealer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Pattern.h"
#include "TimeBar.h"
#include "puzzle/rules/CardHelp.h"
#include "util/MathUtils.h"

namespace {

// Budgets count steps, never seconds, so that every machine finds the same boards.
constexpr int kPatternsToTune = 4;
constexpr int kMaxPatterns = 60;
constexpr int kClearingSwaps = 3000;
constexpr int kTuningSwaps = 6000;
constexpr int kTuningPlayouts = 16000;
constexpr int kRounds[] = {16, 48, 160, 500, 2000};

constexpr double kCloseEnough = 0.012;
// The chance of keeping a swap that strands one more pair; it falls off geometrically.
constexpr double kSetbackChance = 0.1;
// The first move is never a search for the only pair.
constexpr size_t kLeastOpeningPairs = 3;
// The hints lead to a chain wave or a double pair at least once in this many pairs.
constexpr int kPairsPerTreat = 8;

bool HasFacingPair(const Board& board) { return !CardHelp::CheckCanAutoAllayCard(board).empty(); }

}  // namespace

Board Dealer::Deal() {
    std::optional<Candidate> best;
    for (int pattern = 0, tuned = 0; pattern < kMaxPatterns && tuned < kPatternsToTune; ++pattern) {
        mCells = DrawPattern(*mPlan.outline, mPlan.pairs, mRandom);
        const std::optional<Board> clearable = MakeClearable(Scatter());
        if (!clearable) continue;
        ++tuned;
        const Candidate candidate = Tune(*clearable);
        if (!best || candidate.miss < best->miss) best = candidate;
        if (best->miss <= kCloseEnough) break;
    }
    if (!best) throw std::runtime_error(fmt::format("no board found on {}", mPlan.outline->name));
    return best->board;
}

Board Dealer::Scatter() {
    Grid<int> keys = mPlan.outline->keys;
    while (true) {
        std::vector<engine::Vec2i> cells = mCells;
        int dealt = 0;
        for (engine::Vec2i cell : MathUtils::RandomList(cells, mRandom)) {
            keys[cell] = CommonConfig::NormalMahList().front() + dealt++ / 2;
        }
        Board board = MakeBoard({keys.Width(), keys.Height()}, {keys.begin(), keys.end()});
        if (!HasFacingPair(board)) return board;
    }
}

Board Dealer::Swapped(const Board& board, int initID) {
    const engine::Vec2i from =
        *std::ranges::find(mCells, initID, [&](auto cell) { return board[cell]->initID; });
    Board swapped = Snapshot(board);
    while (true) {
        // Drawing `from` itself changes nothing, so this ends even when every real swap makes a pair face.
        const engine::Vec2i to = mCells[Draw(mCells.size())];
        std::swap(swapped[from], swapped[to]);
        if (!HasFacingPair(swapped)) {
            swapped[from]->SetCell(from);
            swapped[to]->SetCell(to);
            return swapped;
        }
        std::swap(swapped[from], swapped[to]);
    }
}

std::optional<Board> Dealer::MakeClearable(Board board) {
    HintedPlay play = PlayByHints(board);
    for (int swap = 0; swap < kClearingSwaps; ++swap) {
        if (IsWorthPlaying(board, play)) return board;
        // Moving a stranded tile tends to leave the moves before the dead end as they were.
        const int tile = play.stuck.empty() ? Draw(mCells.size()) : play.stuck[Draw(play.stuck.size())];
        Board next = Swapped(board, tile);
        HintedPlay nextPlay = PlayByHints(next);
        const int setback = (std::ssize(nextPlay.stuck) - std::ssize(play.stuck)) / 2;
        if (mRandom.Range(0.0f, 1.0f) > std::pow(kSetbackChance, setback)) continue;
        board = std::move(next);
        play = std::move(nextPlay);
    }
    return std::nullopt;
}

Dealer::Candidate Dealer::Tune(Board board) {
    mPlayouts = 0;
    Candidate best{board, *Miss(board, 2)};
    for (int swap = 0; swap < kTuningSwaps && mPlayouts < kTuningPlayouts && best.miss > kCloseEnough;
         ++swap) {
        Board next = Swapped(best.board, Draw(mCells.size()));
        if (!IsWorthPlaying(next, PlayByHints(next))) continue;
        if (const std::optional<double> miss = Miss(next, best.miss)) best = {std::move(next), *miss};
    }
    return best;
}

bool Dealer::IsWorthPlaying(const Board& board, const HintedPlay& play) const {
    const int pairs = mCells.size() / 2;
    const int treats = std::max(pairs / kPairsPerTreat, mPlan.chapter == 1 ? 0 : 1);
    return play.stuck.empty() && play.waves + play.doubles >= treats &&
           CardHelp::GetNumberPair(board).size() >= kLeastOpeningPairs &&
           KeepsTimePressure(mPlan, pairs, play);
}

std::optional<double> Dealer::Miss(const Board& board, double toBeat) {
    int played = 0;
    int clears = 0;
    double miss = 0;
    for (int total : kRounds) {
        clears += CountRandomClears(board, total - played, mRandom);
        mPlayouts += total - played;
        played = total;
        miss = std::abs(std::pow(static_cast<double>(clears) / played, mPlan.layers) - mPlan.clearRate);
        // A short round cannot land nearer than its own coarseness.
        if (miss >= toBeat + 0.5 / played) return std::nullopt;
        // While the board is far off, a rough figure steers well enough.
        if (played >= kRounds[1] && miss > 1.5 / std::sqrt(played)) break;
    }
    return miss;
}
