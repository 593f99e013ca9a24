/*
 * Decides whether a released line goes back or lands, and runs the chain that a landing sets off.
 * MoveEnd pushes an undo snapshot and calls Snap, which changes the cells at once and schedules
 * Land for when the objects have caught up. Land plans all waves in advance, writes them to the
 * replay record, and then plays them from that record on timers. The flags in the board's activity
 * hold off input meanwhile.
 */
#include "puzzle/play/MoveCommit.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/Moves.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

constexpr float kSlideBackSeconds = 0.1f;
// A line let go this near its cells needs no tween.
constexpr float kNearEnough = 2;
constexpr float kNearSnapSeconds = 0.06f, kSnapSeconds = 0.2f;
constexpr float kWaveInterval = 0.8f;
// After the last wave, input is held off for this share of the time that the chain took.
constexpr float kChainAfterglow = 0.41f;

std::string Printed(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

}  // namespace

MoveCommit::MoveCommit(PlayBoard& board, MoveHistory& history, Elimination& elimination, Grading& grading)
    : mBoard(board), mHistory(history), mElimination(elimination), mGrading(grading) {}

// The dragged tile's resting place plus the offset gives the target cell. From column 2 to column
// 4 of a row, the shift is (2, 0) for every tile. The snapshot must come before Snap changes the
// board, and Land later attaches its record to it.
void MoveCommit::MoveEnd(const CardList& line, Vec2 movePos) {
    if (line.empty() || movePos == Vec2(0, 0)) return;
    const CardPtr& dragged = line.front();
    const CardPtr target =
        CardHelp::GetClosestCell(dragged, mBoard.Centres(), dragged->originalPosition + movePos);
    if (!MakesPair(line, movePos, target)) {
        for (const CardPtr& card : line) {
            LogMgr::Ins().LogRed(card->Name + "回到原处！" + Printed(card->CardObj()->Position()) + "=>" +
                                 Printed(card->originalPosition));
        }
        SlideBack(line);
        LogMgr::Ins().LogRed("没有配对！！！！！！！！！！！！！！");
        return;
    }
    mHistory.ExecuteCommand(mBoard.Cards());
    // One shift for all: rounding each tile by itself could put two in one cell.
    Snap(line, target->Cell() - dragged->Cell());
}

// The cells were never changed by the drag, so moving the objects is enough.
void MoveCommit::SlideBack(const CardList& line) {
    for (const CardPtr& card : line) {
        Tween::Move(card->CardObj(), card->originalPosition, kSlideBackSeconds).With(Ease::SineInOut);
    }
}

// Either check is enough, and the second runs only if the first finds nothing. The line is still
// in its old cells here, so both must be told where it would go.
bool MoveCommit::MakesPair(const CardList& line, Vec2 movePos, const CardPtr& target) const {
    const Board& cards = mBoard.Cards();
    const CardList across =
        mGameMode == GameMode::Lines
            ? CardHelp::CheckListCanAllay(line, cards, mBoard.Centres(), movePos)
            : CardHelp::CheckMovecanAllay(
                  target, cards,
                  CardHelp::GetVectorDirection(target->originalPosition - line.front()->originalPosition));
    return !across.empty() ||
           !CardHelp::CheckOtherDirectionAllayCard(line, cards, DragDirection::None, movePos).empty();
}

void MoveCommit::Snap(const CardList& line, Vec2i shift) {
    mBoard.MoveLine(line, shift);
    mBoard.activity.isLanding = true;
    // MoveLine has already set the new resting place, so this is the distance still to go.
    const bool near =
        Length(line.front()->CardObj()->Position() - line.front()->originalPosition) < kNearEnough;
    if (!near) {
        for (const CardPtr& card : line) {
            Tween::Move(card->CardObj(), card->originalPosition, kSnapSeconds).With(Ease::SineInOut);
        }
    }
    mBoard.Later(
        near ? kNearSnapSeconds : kSnapSeconds, [this, line] { Land(line); }, "adjust");
}

void MoveCommit::Land(const CardList& line) {
    mBoard.activity.isLanding = false;
    // The tween and the timer both last 0.2 s, so a tween may still be running and has to be
    // stopped.
    for (const CardPtr& card : line) PlayBoard::Settle(*card);
    mBoard.SetCardLayer();

    const Landing landing = PlanLanding(mBoard.Cards(), mGameMode == GameMode::Lines);
    ReviewLayoutDt record;
    MoveCardRiewRecord(line, record);
    AllayCardRiewRecord(landing.eliminated, record);
    for (const CardList& wave : landing.waves) RecordWave(wave, record);

    mElimination.AllayAnimation(landing.eliminated);
    mGrading.PlaySpecialAllayEffectByAllayCards(landing.facing);
    mBoard.activity.autoAllayProtect = !landing.waves.empty();
    for (size_t i = 0; i < landing.waves.size(); ++i) {
        AutoAllayOnTime(static_cast<float>(i + 1) * kWaveInterval, i, record.autoAllayCardList);
    }
    // Moved away last, because the loop above still reads the waves from it.
    mHistory.Record(std::move(record));
}

// The wave is copied into the closure, as the record will have moved on. With three waves the last
// starts at 2.4 s, and input is released 0.984 s after it.
void MoveCommit::AutoAllayOnTime(float time, size_t index, const std::vector<ReviewCards>& waves) {
    const auto play = [this, time, wave = waves[index], isLast = index + 1 == waves.size()] {
        AutoAllayCardsByReviewCardDt(wave);
        if (isLast)
            mBoard.Later(time * kChainAfterglow, [this] { mBoard.activity.autoAllayProtect = false; });
    };
    mBoard.Later(time, play, fmt::format("AutoAllay - {}", index));
}

void MoveCommit::AutoAllayCardsByReviewCardDt(const ReviewCards& wave) {
    // Tiles are looked up on the board as it is when the wave starts.
    const CardList pairs = GetPairsByReviewLayoutDt(mBoard.Cards(), wave);
    mElimination.AllayAnimation(pairs);
    mGrading.PlaySpecialAllayEffectByAllayCards(pairs);
}
